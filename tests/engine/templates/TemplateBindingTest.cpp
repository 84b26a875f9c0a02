/*
 * Checks how bind attributes in a template fill the reference fields of a component, through
 * nested records and lists, and how the content check reports what is left unbound. The record
 * types below describe their fields to the engine, and both the binding and the check go by those
 * descriptions. One test builds a view and reads its fields, the other looks at the error texts.
 */
#include "engine/templates/Template.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Line {
    DESCRIBED_RECORD(Line)
    Ref<Transform> name;
    Ref<Transform> number;
};

struct Card {
    DESCRIBED_RECORD(Card)
    Ref<Transform> picture;
    Line first;
    std::vector<Line> lines;
    std::vector<Ref<Transform>> stars;
    int size = 3;
};

class CardView : public Component {
    DESCRIBED(CardView, Component)
public:
    Card card;
    std::vector<Card> others;
};

// A reference under FIELD must be bound or the content check complains, while one under
// OPTIONAL_FIELD may stay empty.
DESCRIBE(Line) {
    FIELD(name);
    OPTIONAL_FIELD(number);
}

DESCRIBE(Card) {
    OPTIONAL_FIELD(picture);
    // Being optional does not excuse what the record itself requires: the check still asks for
    // card.first.name.
    OPTIONAL_FIELD(first);
    OPTIONAL_FIELD(lines);
    OPTIONAL_FIELD(stars);
    OPTIONAL_FIELD(size);
}

DESCRIBE(CardView) {
    FIELD(card);
    OPTIONAL_FIELD(others);
}

// Gives the message of whatever is thrown while the template is read or checked, or an empty
// string if it passes.
std::string Fault(std::string_view xml) {
    try {
        Template::FromXml(xml)->CheckContent();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(TemplateBinding, ABindPathReachesIntoRecordsAndTheItemsOfTheirLists) {
    // The paths differ on purpose. Leading underscores are ignored, so "_card._first.name" finds
    // card.first.name; an index makes the list long enough, so lines[1] creates two items; a list
    // without an index gets one more item per bind, in the order of the markup.
    const Ref<GameObject> root = Instantiate(Template::FromXml(R"(
        <Object view="CardView">
          <c:CardView><card size="5"/></c:CardView>
          <Object name="Picture" bind="card.picture"/>
          <Object name="Name" bind="_card._first.name"/>
          <Object name="Second" bind="card.lines[1].name"/>
          <Object name="Number" bind="card.lines[1].number"/>
          <Object name="Star1" bind="card.stars"/>
          <Object name="Star2" bind="card.stars"/>
          <Object name="Other" bind="others[0].first.name"/>
        </Object>)"));
    // A copy of the copy points into itself, as the first one does.
    for (const Ref<GameObject>& object : {root, Instantiate(root)}) {
        const Ref<CardView> view = object->GetComponent<CardView>();
        const auto at = [&](const char* name) { return object->GetTransform()->Find(name); };
        const Card& card = view->card;
        EXPECT_EQ(card.size, 5);
        EXPECT_EQ(card.picture, at("Picture"));
        EXPECT_EQ(card.first.name, at("Name"));
        ASSERT_EQ(card.lines.size(), 2u);
        // Item 0 exists just because item 1 was bound, and stays empty.
        EXPECT_FALSE(card.lines[0].name);
        EXPECT_EQ(card.lines[1].name, at("Second"));
        EXPECT_EQ(card.lines[1].number, at("Number"));
        EXPECT_THAT(card.stars, testing::ElementsAre(at("Star1"), at("Star2")));
        ASSERT_EQ(view->others.size(), 1u);
        EXPECT_EQ(view->others[0].first.name, at("Other"));
    }
}

TEST(TemplateBinding, TheContentCheckNamesAnUnboundReferenceInsideARecordAndABadPath) {
    EXPECT_THAT(Fault(R"(<Object view="CardView"><Object name="P" bind="card.picture"/></Object>)"),
                testing::HasSubstr("CardView needs these bound: card.first.name"));
    // Binding the number creates item 0 of the list, and with it the need for that item's name,
    // which an empty list does not have.
    EXPECT_THAT(Fault(R"(<Object view="CardView"><Object bind="card.picture"/><Object bind="card.lines[0].number"/>
                         </Object>)"),
                testing::HasSubstr("needs these bound: card.first.name, card.lines[0].name"));
    EXPECT_EQ(Fault(R"(<Object view="CardView"><Object bind="card.first.name"/></Object>)"), "");
    // The size is a number and cannot hold a reference, so the path is refused although the field
    // exists. The next one fails earlier, since "x" is no index.
    EXPECT_THAT(Fault(R"(<Object view="CardView"><Object bind="card.size"/></Object>)"),
                testing::HasSubstr("no enclosing component has a reference field \"card.size\""));
    EXPECT_THAT(Fault(R"(<Object view="CardView"><Object bind="card.lines[x].name"/></Object>)"),
                testing::HasSubstr("is not a field, a record's field or an item of a list"));
}

} // namespace
} // namespace velmora
