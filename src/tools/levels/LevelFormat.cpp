/*
 * Turns a level element into a PuzzleMessage. LevelReader makes the goal and the colour weights
 * first, lets RecordReader fill the plain fields, and only then reads the grid, since cells need
 * the level's own legend keys. While fields are read, RecordReader calls back into the overrides
 * here for compact texts such as "Colored color=1", for the children that are no fields, and for
 * the final touch on a record. Portals and default entrances come last because both look at the
 * finished slots.
 */
#include "tools/levels/LevelFormat.h"

#include "engine/core/Strings.h"
#include "messages/puzzle/LevelGoalMessage.h"
#include "messages/puzzle/PuzzleSettingsMessage.h"
#include "messages/puzzle/SlotMessage.h"
#include "messages/puzzle/SlotPropertiesMessage.h"
#include "messages/puzzle/TileKindMessages.h"
#include "messages/puzzle/TileMessage.h"
#include "messages/puzzle/TutorialMessage.h"
#include "tools/levels/RecordReader.h"

namespace velmora {

namespace {

// Besides what its key sets, a cell with this symbol adds its position to the level's entrances.
constexpr std::string_view kEntrance = "v";

// The symbols that a level can use without declaring them. A level's own Key with the same symbol
// replaces the one here.
constexpr std::string_view kStandardLegend = R"(<Legend>
  <Key is="."/>
  <Key is="v"/>
  <Key is="#" type="Blocked"/>
  <Key is="_" type="Hole"/>
  <Key is="o" dontFill="true"/>
  <Key is="1" tile="Colored color=1"/>
  <Key is="2" tile="Colored color=2"/>
  <Key is="3" tile="Colored color=3"/>
  <Key is="4" tile="Colored color=4"/>
  <Key is="5" tile="Colored color=5"/>
  <Key is="6" tile="Colored color=6"/>
  <Key is="-" tile="Special specialType=RowBlaster"/>
  <Key is="|" tile="Special specialType=ColumnBlaster"/>
  <Key is="*" tile="Special specialType=Bomb"/>
  <Key is="^" tile="Special specialType=Rocket"/>
  <Key is="R" tile="Special specialType=TypeDestroyer"/>
</Legend>)";

// The Kind{} value only selects the table of names; its own value plays no part.
template <class Kind>
Kind KindNamed(std::string_view name) {
    return static_cast<Kind>(ValueParsers::Enum(name, EnumTableOf(Kind{})).AsInt());
}

/// The record in which a holder keeps the settings of a kind, made now; null when the kind has none.
Record* SettingsOf(Record& holder, std::string kindName) {
    // Only the first letter is lowered, as the fields are named in camel case: the kind WallRight
    // has its settings in wallRight.
    kindName[0] = ToLower(kindName)[0];
    const MetaFieldInfo* field = holder.MetaType().Find(kindName);
    return field ? &field->GetFieldType().As<RecordPtrType>().GetOrCreate(field->GetValue(holder)) : nullptr;
}

// The exception carries no position; RecordReader::Read catches it and reports it at the Goal
// element.
Ptr<RecipeAmountToIntDictionaryMessage> GoalItems(const PuzzleMessage& level) {
    if (!level.goal->Items()) {
        throw std::invalid_argument("only Recipe, Drop and Glass goals take items");
    }
    return level.goal->Items();
}

/// Points each end of a portal at the other end with its id.
void LinkPortals(const PuzzleMessage& level) {
    // Compares each slot with every slot, so the order of the two ends in the grid does not
    // matter. With an inlet at (1,2) and an outlet at (5,0) of the same id, the inlet gets 5,0 and
    // the outlet 1,2. An end without a partner keeps its coordinates.
    for (const Ptr<SlotMessage>& from : level.slots) {
        for (const Ptr<SlotMessage>& to : level.slots) {
            Ptr<SlotPropertyPortalInletMessage> inlet = from->properties ? from->properties->portalInlet : nullptr;
            Ptr<SlotPropertyPortalOutletMessage> outlet = to->properties ? to->properties->portalOutlet : nullptr;
            if (inlet && outlet && inlet->id == outlet->id) {
                std::tie(inlet->x, inlet->y, outlet->x, outlet->y) = std::tie(to->x, to->y, from->x, from->y);
            }
        }
    }
}

// Gives each column an entrance at its topmost Normal slot. This relies on ReadGrid storing the
// slots column by column from the top: once column 3 has its entrance, further slots with x 3 fail
// the test. If (3,0) is a hole and (3,1) is Normal, the entrance is (3,1); a column without a
// Normal slot gets none.
void AddTopEntrances(PuzzleMessage& level) {
    int column = -1;
    for (const Ptr<SlotMessage>& slot : level.slots) {
        if (slot->x > column && slot->type == SlotType::Normal) {
            column = slot->x;
            level.settings->entrances.push_back(New<PuzzlePointMessage>(IntVector2{slot->x, slot->y}));
        }
    }
}

// Reads one level per instance, because the legend gathered for it stays in the reader.
class LevelReader : private RecordReader {
public:
    Ptr<PuzzleMessage> ReadLevel(const Node& node) {
        auto level = New<PuzzleMessage>();
        level->goal = New<LevelGoalMessage>();
        level->displayLevelType = level->goal->levelType = node.Get("goal", LevelType::Recipe);
        level->resourceAmount = node.Get("moves", 0);
        // Each listed colour gets the same weight for filling and for falling. Tile children read
        // below add to this same table.
        for (TileColor color : node.Get<std::vector<TileColor>>("colors")) {
            AddToTable(*level->tileAttributes, TileMessage::Colored(color), 1, 1);
        }
        // The goal has to exist before this call, since a Goal child puts its items into it. The
        // named attributes are no fields of the message and would be refused as unknown.
        Read(node, *level, "goal moves colors set");

        // The standard legend goes first, so that the level's keys overwrite it where both have a
        // symbol.
        for (const Ptr<Node>& owner : {Node::ParseXml(kStandardLegend, "the standard legend"), New<Node>(node)}) {
            for (const Ptr<Node>& key : owner->children) {
                if (key->name == "Key") {
                    _legend[key->Require("is")] = key;
                }
            }
        }
        // Read has passed over the Grid child, so it is looked up here, now that the legend is
        // complete.
        auto grid = std::ranges::find_if(node.children, [](const Ptr<Node>& child) { return child->name == "Grid"; });
        if (grid == node.children.end()) {
            node.Fail("a level needs a <Grid>");
        }
        ReadGrid(**grid, *level);
        // Items is null for the goal kinds that take none, and those need no Goal child.
        if (const auto items = level->goal->Items(); items && items->data.empty()) {
            node.Fail(Concat("a ", EnumName(level->goal->levelType), " level needs a <Goal>"));
        }
        LinkPortals(*level);
        // Applies only when neither a cell nor the settings named an entrance; a single one given
        // by hand turns the automatic ones off.
        if (level->settings->entrances.empty()) {
            AddTopEntrances(*level);
        }
        return level;
    }

private:
    // Fills the slots column by column, so the slot at (x, y) has the index x * height + y: in a
    // grid 3 high, (2,1) is number 7. AddTopEntrances depends on this order.
    void ReadGrid(const Node& grid, PuzzleMessage& level) const {
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        // Blank lines make no row but are counted, so that a fault names the line where its row
        // stands.
        int line = grid.line;
        for (const std::string& text : Split(grid.text, '\n')) {
            if (!Trim(text).empty()) {
                rows.emplace_back(line, SplitWords(text));
            }
            ++line;
        }
        if (rows.empty()) {
            grid.Fail("the grid is empty");
        }
        level.height = static_cast<int>(rows.size());
        level.width = static_cast<int>(rows[0].second.size());
        for (int x = 0; x < level.width; ++x) {
            for (int y = 0; y < level.height; ++y) {
                const auto& [rowLine, cells] = rows[y];
                // During the first column this runs for every row, so all widths are checked
                // before any cell beyond column 0 is indexed.
                if (std::ssize(cells) != level.width) {
                    throw ContentError(grid.file, rowLine,
                                       Format("this row has {0} cells, the first {1}", cells.size(), level.width));
                }
                // ReadCell knows no position in the file, so a symbol missing from the legend is
                // reported at the line of its row.
                try {
                    level.slots.push_back(ReadCell(cells[x], {x, y}, level));
                } catch (const std::invalid_argument& error) {
                    throw ContentError(grid.file, rowLine, error.what());
                }
            }
        }
    }

    // A cell is one or more symbols joined by "+", applied in turn to the same slot. "v+1" makes
    // an entrance that holds a tile of colour 1; if two symbols set the same plain field, the
    // later one wins.
    Ptr<SlotMessage> ReadCell(const std::string& text, IntVector2 position, PuzzleMessage& level) const {
        auto slot = New<SlotMessage>();
        slot->x = position.x;
        slot->y = position.y;
        for (const std::string& symbol : Split(text, '+')) {
            if (!_legend.contains(symbol)) {
                throw std::invalid_argument(Concat("\"", symbol, "\" is not in the legend"));
            }
            // A copy, because the renaming below must not alter the key that other cells share.
            Node key = *_legend.at(symbol);
            // Keys use the short names "tile" and "slot" for two fields; other attributes already
            // carry the name of their field.
            for (Node::Attribute& attribute : key.attributes) {
                attribute.name = attribute.name == "tile"   ? "tileProperty"
                                 : attribute.name == "slot" ? "properties"
                                                            : attribute.name;
            }
            Read(key, *slot, "is");
            if (symbol == kEntrance) {
                level.settings->entrances.push_back(New<PuzzlePointMessage>(position));
            }
        }
        return slot;
    }

    // Picks the compact form by the type of the record. A tile hands its text on to its property,
    // which holds the kind.
    void ReadShorthand(Record& record, std::string_view text) const override {
        if (auto* tile = dynamic_cast<TileMessage*>(&record)) {
            ReadShorthand(*tile->property, text);
        } else if (auto* property = dynamic_cast<TilePropertyMessage*>(&record)) {
            property->type = ReadKind<TilePropertyType>(*property, text);
            if (!TilePropertyMessage::IsSupported(property->type)) {
                throw std::invalid_argument(Concat("no tile can be a ", property->type));
            }
        } else if (auto* properties = dynamic_cast<SlotPropertiesMessage*>(&record)) {
            // Several properties are separated by ";", each with its own kind and settings, and
            // their kinds are listed in the order written.
            for (const std::string& item : Split(text, ';')) {
                properties->types.push_back(ReadKind<SlotPropertyType>(*properties, item));
            }
            NameWalls(*properties);
        } else if (auto* point = dynamic_cast<PuzzlePointMessage*>(&record)) {
            // Two numbers, as in "3 0", rounded to whole cells.
            Vec4 cell = ValueParsers::Vector(text, 2).AsVector();
            *point = PuzzlePointMessage({RoundToInt(cell.x), RoundToInt(cell.y)});
        } else {
            // Any other record has no kind, so its text is nothing but field=value words.
            ReadSettings(&record, SplitWords(text));
        }
    }

    /// "Kind field=value ...".
    template <class Kind>
    Kind ReadKind(Record& holder, std::string_view text) const {
        // For "Colored color=1" the first word gives the kind, SettingsOf makes the record in the
        // field "colored", and its field "color" is read from "1".
        std::vector<std::string> words = SplitWords(text);
        Kind kind = KindNamed<Kind>(words.empty() ? "" : words[0]);
        ReadSettings(SettingsOf(holder, EnumName(kind)), {words.begin() + 1, words.end()});
        return kind;
    }

    // Null settings are fine as long as no words follow, as for a kind that consists of its name
    // alone. Blanks already separate the settings, so a value that is a list uses commas: "3,0"
    // reaches ReadField as "3 0".
    void ReadSettings(Record* settings, const std::vector<std::string>& words) const {
        for (const std::string& word : words) {
            size_t equals = word.find('=');
            if (!settings || equals == word.npos) {
                throw std::invalid_argument(Concat("\"", word, "\" is no setting of this kind"));
            }
            ReadField(*settings, word.substr(0, equals), ReplaceAll(word.substr(equals + 1), ",", " "));
        }
    }

    // Wall records carry a type of their own, which the compact text does not set in them.
    static void NameWalls(const SlotPropertiesMessage& properties) {
        if (properties.wallRight) {
            properties.wallRight->type = SlotPropertyType::WallRight;
        }
        if (properties.wallTop) {
            properties.wallTop->type = SlotPropertyType::WallTop;
        }
    }

    // Tile lines are accepted both directly under the level and inside its table. Grid and Key
    // count as dealt with because ReadLevel handles them itself; for any other name, false sends
    // the child on to the lookup of fields.
    bool ReadSpecialChild(const Node& child, Record& record) const override {
        auto* level = dynamic_cast<PuzzleMessage*>(&record);
        auto* table = level ? level->tileAttributes.Get() : dynamic_cast<TileAttributeDictionaryMessage*>(&record);
        if (table && child.name == "Tile") {
            child.AllowOnly("is fill fall");
            auto tile = New<TileMessage>();
            ReadShorthand(*tile, child.Require("is"));
            // A weight left out is 0, so a tile with only "fill" has no weight for falling.
            AddToTable(*table, tile, child.Get("fill", 0.f), child.Get("fall", 0.f));
            return true;
        }
        if (level && child.name == "Goal") {
            ReadGoal(child, *level);
            return true;
        }
        return level && (child.name == "Grid" || child.name == "Key");
    }

    void ReadGoal(const Node& node, const PuzzleMessage& level) const {
        auto item = New<RecipeItemMessage>();
        // A colour alone is enough to mean a coloured tile: color="2" amount="20" asks for 20
        // tiles of colour 2. With a slot given, the tile kind stays None unless it is named.
        item->tilePropertyType = node.Get("tile", node.Has("color") && !node.Has("slot") ? TilePropertyType::Colored
                                                                                         : TilePropertyType::None);
        item->slotPropertyType = node.Get("slot", SlotPropertyType::None);
        // The attributes not skipped, such as the colour, are fields of the item.
        Read(node, *item, "tile slot amount");
        node.Require("amount");
        const int amount = node.Get("amount", 0);
        if (amount < 1) {
            node.Fail("a goal's amount must be at least 1");
        }
        GoalItems(level)->data[item] = amount;
    }

    static void AddToTable(TileAttributeDictionaryMessage& table, const Ptr<TileMessage>& tile, float fill,
                           float fall) {
        auto weights = New<TileAttributeMessage>();
        weights->fillProbability = fill;
        weights->fallProbability = fall;
        table.data[tile] = weights;
    }

    // When a tutorial lists no types, they are derived from the components that were set. Here the
    // whole enumerator name is lowered to find the field, unlike in SettingsOf.
    void Finish(Record& record) const override {
        if (auto* shown = dynamic_cast<TutorialComponentsMessage*>(&record); shown && shown->types.empty()) {
            for (TutorialComponentType type : EnumValues<TutorialComponentType>()) {
                const MetaFieldInfo* field = shown->MetaType().Find(ToLower(EnumName(type)));
                if (field && !field->IsUnset(*shown)) {
                    shown->types.push_back(type);
                }
            }
        }
        // A table that was filled by <Tile> lines has its entries already.
        auto* table = dynamic_cast<TileAttributeDictionaryMessage*>(&record);
        if (!table || table->data.empty()) {
            RecordReader::Finish(record);
        }
    }

    // From a symbol to its Key element. ReadLevel fills it before any cell is read.
    std::map<std::string, Ptr<Node>> _legend;
};

} // namespace

// A new reader each time keeps the keys of one level out of the next.
Ptr<PuzzleMessage> LevelFormat::Read(const Node& level) {
    return LevelReader().ReadLevel(level);
}

Ptr<PuzzleMessage> LevelFormat::Parse(std::string_view xml, std::string_view file) {
    return Read(*Node::ParseXml(xml, file));
}

} // namespace velmora
