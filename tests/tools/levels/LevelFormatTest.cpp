/*
 * Checks how a level written as XML becomes a puzzle message, and how mistakes in it are reported.
 * The first test parses a level that uses many features, sends it through the binary format and
 * back, and reads the fields from the copy. The others parse broken levels and compare the whole
 * fault text, including the file name and line a level designer would see.
 */
#include "tools/levels/LevelFormat.h"

#include "messages/puzzle/LevelGoalMessage.h"
#include "messages/puzzle/PuzzleSettingsMessage.h"
#include "messages/puzzle/SlotMessage.h"
#include "messages/puzzle/SlotPropertiesMessage.h"
#include "messages/puzzle/TileKindMessages.h"
#include "messages/puzzle/TileMessage.h"
#include "messages/puzzle/TutorialMessage.h"

namespace velmora {
namespace {

// The grid is written row by row but its slots are stored column by column: "#" is slot 0 and
// "b+i", below it, is slot 1. A "+" joins legend keys, so that slot gets the breakable tile of b
// and the inlet and chain of i.
TEST(LevelFormat, ReadsTheGridTheLegendAndAnyOtherField) {
    Ptr<PuzzleMessage> written = LevelFormat::Parse(R"(
      <Level id="3" ruleset="Arctic" moves="9" colors="1 2" goal="Glass" preGameItemIds="1710 1720">
        <Goal color="2" amount="30"/>
        <Key is="b" tile="Breakable count=2" noScatter="true"/>
        <Key is="i" slot="PortalInlet id=1; Chain regions=1,2"/>
        <Key is="x" slot="PortalOutlet id=1"/>
        <Tile is="Plastic hitpoints=1" fall="0.25"/>
        <Grid>
          # x
          b+i 2
        </Grid>
        <goal><glass><collectiblesToAdd values="2"><keys width="1" height="2"/></collectiblesToAdd></glass></goal>
        <settings initialFallTiles="Colored color=1; Box">
          <customEntrances location="1,0"><tileAttributes><Tile is="Box" fall="1"/></tileAttributes></customEntrances>
        </settings>
        <seedPool><data key="all"><data key="1-10" value="5 6"/></data></seedPool>
        <tutorial><steps slotsToHighlight="0,1 1,1">
          <action actionType="Swap" swap="slot1X=0 slot2X=1"/><components><dialog text="Swap"/></components>
        </steps></tutorial>
      </Level>)");
    // The checks read a message that was serialized and parsed back, so a field that the format
    // loses fails here too.
    auto level = ProtobufMessage::Deserialize<PuzzleMessage>(written->Serialize());

    const SlotMessage& corner = *level->slots.at(1);
    EXPECT_EQ(level->slots.at(0)->type, SlotType::Blocked);
    EXPECT_EQ(corner.tileProperty->breakable->count, 2);
    EXPECT_TRUE(corner.noScatter);
    EXPECT_EQ(corner.properties->chain->regions, (std::vector{1, 2}));
    // The legend writes id=1, and the number arrives in the inlet's x.
    EXPECT_EQ(corner.properties->portalInlet->x, 1);
    // The settings list no entrances of their own, only a custom one, so this entrance was worked
    // out while parsing.
    EXPECT_EQ(level->settings->entrances.at(0)->Position(), (IntVector2{0, 1}));
    EXPECT_EQ(level->settings->initialFallTiles.at(1)->property->type, TilePropertyType::Box);
    EXPECT_EQ(level->settings->customEntrances.at(0)->tileAttributes->data.size(), 1u);
    EXPECT_EQ(level->tileAttributes->data.size(), 3u);
    EXPECT_EQ(level->goal->glass->collectiblesToAdd->data.begin()->first->height, 2);
    EXPECT_TRUE(level->IsRecipeColor(TileColor::Color2));
    // The range "1-10" contains level 3, so its seeds are 5 and 6.
    EXPECT_EQ(level->seedPool->data.at("all")->SeedsForLevel(3), (std::vector{5, 6}));
    EXPECT_EQ(level->tutorial->steps.at(0)->action->swap->slot2X, 1);
    // The list of types is filled from the child elements present; here that is the dialog alone.
    EXPECT_EQ(level->tutorial->steps.at(0)->components->types, std::vector{TutorialComponentType::Dialog});
}

TEST(LevelFormat, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Level>\n<Grid>\n. .\n. ?\n</Grid></Level>", "a.xml:4: \"?\" is not in the legend"},
        {"<Level>\n<Grid>\n. .\n.\n</Grid></Level>", "a.xml:4: this row has 1 cells, the first 2"},
        {"<Level>\n<Key is='x' tile='Teapot'/><Grid>x</Grid></Level>", "a.xml:2: \"Teapot\" is not a TilePropertyType"},
        {"<Level>\n\n<settings speed='2'/></Level>", "a.xml:3: PuzzleSettingsMessage has no field \"speed\""},
        {"<Level>\n<Goal color='1' amount='0'/><Grid>.</Grid></Level>", "a.xml:2: a goal's amount must be at least 1"},
        {"<Level>\n<Goal color='1' amount='-5'/><Grid>.</Grid></Level>", "a.xml:2: a goal's amount must be at least 1"},
        {"\n<Level goal='Drop'><Grid>.</Grid></Level>", "a.xml:2: a Drop level needs a <Goal>"},
    };
    for (const auto& [xml, fault] : cases) {
        EXPECT_THAT([&] { LevelFormat::Parse(xml, "a.xml"); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(fault)));
    }
}

TEST(LevelFormat, RefusesNestingTooDeepToReadWithItsLine) {
    std::string xml = "<Level>\n";
    constexpr int kDepth = 50000;
    for (int i = 0; i < kDepth; ++i) {
        xml += "<settings>";
    }
    // Closing every element keeps the XML balanced, so the depth is reported and not a missing end
    // tag.
    for (int i = 0; i < kDepth; ++i) {
        xml += "</settings>";
    }
    xml += "</Level>";
    EXPECT_THAT([&] { LevelFormat::Parse(xml, "a.xml"); },
                testing::ThrowsMessage<ContentError>(testing::StrEq("a.xml:2: nested more than 200 deep")));
}

} // namespace
} // namespace velmora
