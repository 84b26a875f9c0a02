/*
 * Builds small trees of rectangles under a canvas root and checks where layout puts them. A
 * typical test sets anchors, sizes or layout components, lets frames pass with StepFrames so that
 * the layout pass runs, then compares rectangles with ones worked out by hand. These are x, y,
 * width and height with y growing upward, so a column's first child has the highest y. Later steps
 * in a test build on the state left by earlier ones, so their order matters. Two helper components
 * count calls to Measure, which lets tests show that a settled layout is not measured again.
 */
#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/FlowColumnLayoutGroup.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/graphics/Camera.h"

namespace velmora {
namespace {

/// Keeps its area as wrapped text does, and counts how often it is asked.
class Paragraph : public LayoutComponent, public ILayoutElement {
public:
    // The preferred height depends on the width the rectangle has at that moment, so the
    // horizontal axis must be settled before the vertical one is asked for. A width of 200 gives a
    // height of 100, and 400 gives 50. The width must not be zero when the height is asked for.
    LayoutSizes Measure(int axis) override {
        ++measured;
        return {.preferred = axis == kHorizontal ? 1000 : 20000 / GetRectTransform().Width()};
    }
    LayoutRank GetLayoutRank() const override { return LayoutRank::Graphic; }

    int measured = 0;
};

/// A fixed size that counts how often layout asks for it.
class CountedSize : public LayoutElement {
public:
    // Counts the call, then leaves the sizes to the base class, so counting does not alter the
    // layout.
    LayoutSizes Measure(int axis) override {
        ++measured;
        return LayoutElement::Measure(axis);
    }

    int measured = 0;
};

using CanvasLayout = CanvasTest;

TEST_F(CanvasLayout, AnchorsAndInsetsPlaceARectangleAndFollowItsParent) {
    struct Case {
        std::string anchor;
        Rect expected;
    };
    // The insets below are left 1, top 2, right 3 and bottom 4, in a parent of 400 by 200.
    // Stretching gives a width of 400 - 1 - 3 = 396 and a height of 200 - 2 - 4 = 194. An axis
    // that is not stretched keeps its size of 100, so top-left has y = 200 - 2 - 100 = 98. The
    // last case spans half the width: 200 - 1 - 3 = 196.
    const Case cases[] = {
        {"stretch", {1, 4, 396, 194}},      {"top-left", {1, 98, 100, 100}},       {"bottom-right", {297, 4, 100, 100}},
        {"top-stretch", {1, 98, 396, 100}}, {"right-stretch", {297, 4, 100, 194}}, {"0 0 0.5 1", {1, 4, 196, 194}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.anchor);
        RectTransform& parent = Place(Root(), {0, 0, 50, 50});
        RectTransform& child = Child(parent);
        child.SetAnchorPreset(AnchorPreset::Parse(each.anchor));
        child.SetInset({1, 2, 3, 4});
        // The parent grows only after the insets are set, and no frame passes before the check, so
        // the child must follow from its anchors alone.
        parent.SetSize({400, 200});
        ExpectOnScreen(child, each.expected);
    }
    EXPECT_THROW(AnchorPreset::Parse("upper-left"), std::invalid_argument);
}

TEST_F(CanvasLayout, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& parent = Place(Root(), {100, 100, 200, 200});
    RectTransform& child = Place(parent, {0, 0, 10, 10});
    // This is a position in the world; less the parent's corner at (100, 100) it leaves the
    // anchored position (50, 70).
    child.SetPosition({150, 170, 0});
    EXPECT_EQ(child.AnchoredPosition(), Vec2(50, 70));

    RectTransform& other = Place(Root(), {20, 30, 50, 50});
    // With true the child stays where it is on screen, so its offset in the new parent becomes
    // (150 - 20, 170 - 30) = (130, 140).
    child.SetParent(&other, true);
    ExpectOnScreen(child, {150, 170, 10, 10});
    // With false the offset is kept instead and the child jumps: (100 + 130, 100 + 140) = (230,
    // 240).
    child.SetParent(&parent, false);
    ExpectOnScreen(child, {230, 240, 10, 10});
}

TEST_F(CanvasLayout, ARowKeepsFixedSizesSharesSpareRoomAndShrinksToMinimums) {
    RectTransform& row = Place(Root(), {0, 0, 400, 100});
    auto& group = Add<HorizontalLayoutGroup>(row);
    group.SetSpacing(10);
    group.SetPadding({20, 5, 20, 5});
    RectTransform& fixed = Child(row, {40, 30});
    RectTransform& elastic = Child(row);
    auto& element = Add<LayoutElement>(elastic);
    element.SetMinWidth(20);
    element.SetPreferredWidth(110);
    StepFrames();
    // The padding leaves 360 across, and the children with their gap take 40 + 10 + 110 = 160.
    // Nothing is flexible yet, so the spare 200 is split evenly on both sides and the first child
    // starts at 20 + 100 = 120. It keeps its own height of 30, centred, while the child with a
    // layout element fills the 90 inside the padding.
    ExpectOnScreen(fixed, {120, 35, 40, 30});
    ExpectOnScreen(elastic, {170, 5, 110, 90});

    // A flexible child takes the spare 200 on top of its preferred 110, so nothing is left to
    // centre and the row starts at its padding.
    element.SetFlexibleWidth(1);
    StepFrames();
    ExpectOnScreen(elastic, {70, 5, 310, 90});

    // Now 100 remain inside the padding. The fixed child and the gap take 50 of it, so the elastic
    // one shrinks from 110 to 50, still above its minimum of 20.
    row.SetWidth(140);
    StepFrames();
    ExpectOnScreen(fixed, {20, 35, 40, 30});
    ExpectOnScreen(elastic, {70, 5, 50, 90});
}

TEST_F(CanvasLayout, AColumnFollowsItsChildrenComingAndGoing) {
    RectTransform& column = Child(Root());
    column.SetAnchorPreset(AnchorPreset::Parse("bottom-left"));
    Add<VerticalLayoutGroup>(column);
    RectTransform& first = Child(column, {50, 10});
    RectTransform& second = Child(column, {80, 20});
    RectTransform& third = Child(column, {50, 40});
    StepFrames();
    // The column takes the width of its widest child, 80, and the sum of the heights, 10 + 20 + 40
    // = 70.
    ExpectOnScreen(column, {0, 0, 80, 70});

    second.GetGameObject()->SetActive(false);
    StepFrames();
    ExpectOnScreen(column, {0, 0, 50, 50});

    // First among its siblings means on top, so this child now stands above the one 10 high.
    third.SetSiblingIndex(0);
    StepFrames();
    ExpectOnScreen(third, {0, 10, 50, 40});

    Destroy(third.GetGameObject());
    StepFrames(2);
    ExpectOnScreen(column, {0, 0, 50, 10});

    // The last child that counted is left out, and a column with nothing to lay out shrinks to
    // zero rather than keeping its former height.
    first.SetIgnoresLayout(true);
    StepFrames();
    EXPECT_EQ(column.Height(), 0);
}

TEST_F(CanvasLayout, AFlowColumnWrapsAtItsHeightIntoColumnsThatGoEitherWay) {
    RectTransform& rail = Child(Root());
    rail.SetAnchorPreset(AnchorPreset::Parse("bottom-left"));
    // With its pivot at the top left, the rail keeps its top at y = 200 and grows downward and to
    // the right as its content changes.
    rail.SetPivot({0, 1});
    rail.SetAnchoredPosition({0, 200});
    auto& flow = Add<FlowColumnLayoutGroup>(rail);
    flow.SetSpacing(10);
    flow.SetColumnSpacing(5);
    // Two children and their gap take 30 + 10 + 30 = 70, which fits in 75; a third would need 110,
    // so it starts a second column.
    flow.SetMaxHeight(75);
    RectTransform& first = Child(rail, {40, 30});
    RectTransform& second = Child(rail, {60, 30});
    RectTransform& third = Child(rail, {50, 30});
    StepFrames();
    EXPECT_EQ(flow.ColumnCount(), 2);
    // The columns are as wide as their widest children, so the rail is 60 + 5 + 50 = 115 wide. The
    // first child is centred in its column, at (60 - 40) / 2 = 10.
    ExpectOnScreen(rail, {0, 130, 115, 70});
    ExpectOnScreen(first, {10, 170, 40, 30});
    ExpectOnScreen(second, {0, 130, 60, 30});
    ExpectOnScreen(third, {65, 170, 50, 30});

    flow.SetFlowsLeft(true);
    StepFrames();
    // The first column now stands at the right, from 55 to 115, and the child centred in it starts
    // at 55 + 10 = 65.
    ExpectOnScreen(first, {65, 170, 40, 30});
    ExpectOnScreen(third, {0, 170, 50, 30});

    second.GetGameObject()->SetActive(false);
    StepFrames();
    EXPECT_EQ(flow.ColumnCount(), 1);
    ExpectOnScreen(rail, {0, 130, 50, 70});
    ExpectOnScreen(third, {0, 130, 50, 30});

    // A limit equal to one child's height still holds that child, so the two that remain get a
    // column each: 50 + 5 + 40 = 95 wide.
    flow.SetMaxHeight(30);
    StepFrames();
    ExpectOnScreen(rail, {0, 170, 95, 30});
    ExpectOnScreen(third, {0, 170, 50, 30});
    // Zero means no limit, so both children return to a single column.
    flow.SetMaxHeight(0);
    StepFrames();
    ExpectOnScreen(rail, {0, 130, 50, 70});
}

// What each object's components do for layout is kept from one pass to the next; one gained, switched or taken away
// after a pass counts in the next.
TEST_F(CanvasLayout, AColumnFollowsTheLayoutComponentsItsChildrenGainAndLose) {
    RectTransform& column = Child(Root());
    column.SetAnchorPreset(AnchorPreset::Parse("bottom-left"));
    Add<VerticalLayoutGroup>(column);
    RectTransform& first = Child(column, {50, 10});
    RectTransform& second = Child(column, {80, 20});
    StepFrames();
    ExpectOnScreen(column, {0, 0, 80, 30});

    auto& taller = Add<LayoutElement>(first);
    // The preferred height stands in for the child's own 10, so the column grows to 40 + 20 = 60.
    taller.SetPreferredHeight(40);
    StepFrames();
    ExpectOnScreen(column, {0, 0, 80, 60});

    taller.SetEnabled(false);
    StepFrames();
    ExpectOnScreen(column, {0, 0, 80, 30});

    Add<LayoutElement>(second).SetIgnoresLayout(true);
    StepFrames();
    ExpectOnScreen(column, {0, 0, 50, 10});

    // The other child still ignores layout, so the column holds this one alone, at its preferred
    // height of 40.
    taller.SetEnabled(true);
    StepFrames();
    ExpectOnScreen(column, {0, 0, 50, 40});

    DestroyImmediate(Ref<Component>(&taller));
    StepFrames();
    ExpectOnScreen(column, {0, 0, 50, 10});
}

// Only a group measures what its object holds, so a slot without one asks for the same size whatever comes and goes in
// it, and its column is not laid out again for that.
TEST_F(CanvasLayout, ASlotsChildrenLayItsColumnOutAgainOnlyWhereAGroupSizesTheSlotByThem) {
    RectTransform& column = Child(Root());
    column.SetAnchorPreset(AnchorPreset::Parse("bottom-left"));
    Add<VerticalLayoutGroup>(column);
    RectTransform& plain = Child(column);
    auto& counted = Add<CountedSize>(plain);
    counted.SetPreferredWidth(80);
    counted.SetPreferredHeight(20);
    RectTransform& grouped = Child(column);
    Add<VerticalLayoutGroup>(grouped);
    RectTransform& last = Child(column, {80, 10});
    StepFrames();
    ExpectOnScreen(plain, {0, 10, 80, 20});

    // The first pass has already measured the slot, so the count starts again here to show only
    // what the new child causes.
    counted.measured = 0;
    RectTransform& held = Child(plain, {60, 300});
    StepFrames();
    EXPECT_EQ(counted.measured, 0);
    ExpectOnScreen(column, {0, 0, 80, 30});
    // Without a group the held child is merely centred on its slot and hangs out of it: y = 10 +
    // 20 / 2 - 300 / 2 = -130.
    ExpectOnScreen(held, {10, -130, 60, 300});

    RectTransform& grown = Child(grouped, {80, 40});
    StepFrames();
    // The group passes its child's 40 up to the outer column, which grows from 30 to 70 and lifts
    // the slot above from y = 10 to 50.
    ExpectOnScreen(column, {0, 0, 80, 70});
    ExpectOnScreen(plain, {0, 50, 80, 20});
    ExpectOnScreen(grown, {0, 10, 80, 40});
    ExpectOnScreen(last, {0, 0, 80, 10});

    Destroy(grown.GetGameObject());
    StepFrames(2);
    ExpectOnScreen(column, {0, 0, 80, 30});
    ExpectOnScreen(plain, {0, 10, 80, 20});
}

TEST_F(CanvasLayout, NestedGroupsSettleInOnePassAndThenCostNothing) {
    RectTransform& column = Child(Root());
    column.SetWidth(300);
    Add<VerticalLayoutGroup>(column);
    RectTransform& row = Child(column);
    Add<HorizontalLayoutGroup>(row);
    Child(row, {100, 30});
    auto& paragraph = Add<Paragraph>(Child(row));

    // Rebuilds at once, with no frame passing, so the sizes below must come right in a single
    // pass. The paragraph prefers 1000 but gets the 200 left beside the fixed 100, and only then
    // is its height found: 20000 / 200 = 100. The row and the column take that height in turn.
    Layout::ForceRebuild(column);
    EXPECT_EQ(paragraph.GetRectTransform().RectSize(), Vec2(200, 100));
    EXPECT_EQ(column.RectSize(), Vec2(300, 100));

    paragraph.measured = 0;
    // Moving the column changes no size, so nothing has to be measured again.
    column.SetY(40);
    StepFrames(3);
    EXPECT_EQ(paragraph.measured, 0);
}

TEST_F(CanvasLayout, ASubclassMovesSlotsBeforeTheyArePlaced) {
    class Pinning : public VerticalLayoutGroup {
        // Slot positions count from the top of the column, so 250 puts the first child at y = 400
        // - 250 - 100 = 50. The slots are already worked out by then, so the next child keeps its
        // place at 100 from the top. The group needs at least one child in layout for slots[0] to
        // exist.
        void AdjustSlots(std::span<LayoutSlot> slots) override { slots[0].position = 250; }
    };
    RectTransform& column = Place(Root(), {0, 0, 100, 400});
    Add<Pinning>(column).SetChildAlignment(RectAlignment::Top);
    RectTransform& pinned = Child(column, {100, 100});
    RectTransform& next = Child(column, {100, 100});
    StepFrames();
    ExpectOnScreen(pinned, {0, 50, 100, 100});
    ExpectOnScreen(next, {0, 200, 100, 100});
}

TEST_F(CanvasLayout, AGridWrapsByWidthOrByItsConstraint) {
    RectTransform& area = Child(Root());
    area.SetAnchorPreset(AnchorPreset::Parse("bottom-left"));
    area.SetWidth(170);
    auto& grid = Add<GridLayoutGroup>(area);
    grid.SetCellSize({50, 20});
    grid.SetSpacing({10, 5});
    RectTransform* last = nullptr;
    for (int i = 0; i < 5; ++i) {
        last = &Child(area);
    }
    StepFrames();
    // Three cells fit exactly, 3 * 50 + 2 * 10 = 170, so five take two rows, 20 + 5 + 20 = 45
    // high.
    EXPECT_EQ(area.Height(), 45);
    ExpectOnScreen(*last, {60, 0, 50, 20});

    grid.SetAlignsLastRow(true);
    StepFrames();
    // The last row holds two cells, 110 wide, and is centred by itself: it starts at (170 - 110) /
    // 2 = 30, which puts its second cell at 90.
    ExpectOnScreen(*last, {90, 0, 50, 20});

    grid.SetAlignsLastRow(false);
    // With the number of rows set, cells run down the columns: four fill the first and the fifth
    // tops the second. Four rows are 95 high, so the top one is at y = 75.
    grid.SetRows(4);
    StepFrames();
    ExpectOnScreen(*last, {90, 75, 50, 20});
}

TEST_F(CanvasLayout, FittersFollowContentAndParent) {
    RectTransform& label = Child(Root(), {400, 10});
    Add<Paragraph>(label);
    Add<ContentSizeFitter>(label).SetVerticalFit(FitMode::Preferred);
    RectTransform& frame = Place(Root(), {0, 0, 400, 100});
    RectTransform& picture = Child(frame);
    auto& fitter = Add<AspectRatioFitter>(picture);
    fitter.SetAspectRatio(2);
    StepFrames();
    // The height follows from the width the label already has: 20000 / 400 = 50.
    EXPECT_EQ(label.RectSize(), Vec2(400, 50));
    ExpectOnScreen(picture, {100, 0, 200, 100});

    frame.SetWidth(100);
    StepFrames();
    ExpectOnScreen(picture, {0, 25, 100, 50});
    // Enveloping covers the parent instead of fitting inside it, so at a ratio of 2 the height
    // fills the 100 and the width of 200 sticks out by 50 on either side.
    fitter.SetMode(AspectMode::EnvelopeParent);
    StepFrames();
    ExpectOnScreen(picture, {-50, 0, 200, 100});
}

TEST_F(CanvasLayout, AMaxWidthFitterCentresAStretchedRectangleOnlyWhereItWouldBeWider) {
    RectTransform& parent = Place(Root(), {0, 0, 1000, 300});
    RectTransform& bubble = Child(parent);
    bubble.SetAnchorPreset(AnchorPreset::Parse("bottom-stretch"));
    bubble.SetInset({16, 0, 16, 22});
    bubble.SetHeight(100);
    auto& fitter = Add<MaxWidthFitter>(bubble);
    fitter.SetMaxWidth(600);
    StepFrames();
    // The insets alone would give 1000 - 16 - 16 = 968, above the limit of 600, so the rectangle
    // is centred at (1000 - 600) / 2 = 200.
    ExpectOnScreen(bubble, {200, 22, 600, 100});

    parent.SetWidth(500);
    StepFrames();
    ExpectOnScreen(bubble, {16, 22, 468, 100});

    parent.SetWidth(1000);
    // The frame lets the fitter narrow the rectangle again before it is switched off. No frame
    // passes after that, so the insets' own width must be back at once.
    StepFrames();
    fitter.SetEnabled(false);
    ExpectOnScreen(bubble, {16, 22, 968, 100});
}

/// A dialog's panel keeps a band at the top clear; one taller than the screen shrinks, with the view it stands on,
/// until it fits, while a short one is left as it is.
TEST_F(CanvasLayout, APanelTallerThanItsScreenShrinksUntilItFits) {
    const Vec2 screen = Root().RectSize();
    RectTransform& tallView = Child(Root(), screen);
    RectTransform& tall = Child(tallView, {screen.x / 2, screen.y * 1.5f});
    Add<TopClearanceFitter>(tall);
    RectTransform& shortView = Child(Root(), screen);
    RectTransform& small = Child(shortView, {screen.x / 2, screen.y / 2});
    Add<TopClearanceFitter>(small);
    StepFrames();
    const Rect shown = RectUtility::ScreenBounds(tall);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.YMax(), Root().RectSize().y) << "its top, with the title, on screen";
    // The shrinking is done by scaling the view the panel stands on, not by changing the panel's
    // size.
    EXPECT_LT(tallView.LocalScale().y, 1);
    EXPECT_EQ(shortView.LocalScale(), Vec3(1));
}

TEST_F(CanvasLayout, APanelThatMustShrinkStillLeavesTheBandAtTheTopClear) {
    const Vec2 screen = Root().RectSize();
    const float band = screen.y / 8;
    RectTransform& view = Child(Root(), screen);
    RectTransform& tall = Child(view, {screen.x / 2, screen.y * 1.2f});
    Add<TopClearanceFitter>(tall).SetTop(band);
    StepFrames();
    const Rect shown = RectUtility::ScreenBounds(tall);
    EXPECT_LE(shown.YMax(), Root().RectSize().y - band + 0.5f) << "the counters under the band stay in sight";
    EXPECT_GE(shown.y, 0);
}

TEST_F(CanvasLayout, APanelLeavesBothBandsClearShrinkingWhereItMustAndRisingOffTheFoot) {
    const Vec2 screen = Root().RectSize();
    const float band = screen.y / 8;
    // The bands take an eighth and a quarter of the screen and leave five eighths, so the first
    // height fits as it is and the second must shrink.
    for (const float height : {screen.y * 0.5f, screen.y * 1.2f}) {
        SCOPED_TRACE(height);
        RectTransform& view = Child(Root(), screen);
        RectTransform& panel = Child(view, {screen.x / 2, height});
        TopClearanceFitter& fitter = Add<TopClearanceFitter>(panel);
        fitter.SetTop(band);
        fitter.SetBottom(band * 2);
        StepFrames();
        const Rect shown = RectUtility::ScreenBounds(panel);
        EXPECT_LE(shown.YMax(), screen.y - band + 0.5f) << "the band at the top stays clear";
        EXPECT_GE(shown.y, band * 2 - 0.5f) << "the band at the foot stays clear";
    }
}

// A tall dialog over a short screen's menu shrank as a whole into a narrow card; its list gives its height first now.
TEST_F(CanvasLayout, APanelsListGivesItsHeightBeforeThePanelShrinksAndTakesItBackWithTheRoom) {
    const Vec2 screen = Root().RectSize();
    RectTransform& view = Child(Root(), screen);
    RectTransform& panel = Child(view);
    Add<VerticalLayoutGroup>(panel);
    Child(panel, {screen.x / 2, screen.y * 0.3f});
    RectTransform& list = Child(panel, {screen.x / 2, screen.y * 0.9f});
    TopClearanceFitter& fitter = Add<TopClearanceFitter>(panel);
    fitter.SetOverhang(0);
    fitter.LetGive(list, screen.y * 0.5f);
    // The panel is 0.3 + 0.9 = 1.2 screens tall. The list gives up the 0.2 too much and the reach
    // of the shadow, which leaves it 0.7 of the screen less that reach.
    const float given = screen.y * 0.7f - TopClearanceFitter::kShadowReach;
    StepFrames(3);
    EXPECT_NEAR(list.Height(), given, 0.5f) << "as much as the panel stood over";
    EXPECT_EQ(view.LocalScale(), Vec3(1)) << "the panel keeps its size";

    // At most 0.6 of the screen is left, but the rest of the panel and the list at its shortest
    // need 0.3 + 0.5 = 0.8, so scaling has to make up the difference.
    fitter.SetBottom(screen.y * 0.4f);
    StepFrames(3);
    EXPECT_FLOAT_EQ(list.Height(), screen.y * 0.5f) << "no shorter than it may be";
    EXPECT_LT(view.LocalScale().y, 1) << "the panel shrinks for the rest";
    const Rect shown = RectUtility::ScreenBounds(panel);
    EXPECT_GE(shown.y, screen.y * 0.4f - 0.5f) << "clear of the band at the foot";

    fitter.SetBottom(0);
    StepFrames(3);
    EXPECT_NEAR(list.Height(), given, 0.5f);
    EXPECT_EQ(view.LocalScale(), Vec3(1));
    // The list's own height must return at once, as no frame passes before the check.
    fitter.SetEnabled(false);
    EXPECT_FLOAT_EQ(list.Height(), screen.y * 0.9f) << "a fitter switched off leaves the list as it found it";
}

TEST_F(CanvasLayout, ACameraCanvasFillsTheViewInWorldUnits) {
    Camera& camera = *GameObject::Create("Camera")->AddComponent<Camera>();
    Canvas& canvas = *Canvas::Of(Root());
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetWorldCamera(&camera);
    Add<CanvasScaler>(Root()).SetReferenceResolution({100, 100});
    camera.GetTransform()->SetPosition({3, 4, -10});
    StepFrames();

    EXPECT_FLOAT_EQ(Root().Width(), 100);
    // An orthographic camera shows orthographicSize above its centre, so the canvas's top edge
    // lies that far above the camera's y of 4.
    EXPECT_NEAR(Root().WorldCorners()[1].y, 4 + camera.orthographicSize, 1e-3);
    ExpectOnScreen(Root(), {0, 0, Screen::Size().x, Screen::Size().y});
    // The point is on the right edge at half height. Local coordinates start at the canvas's
    // centre, so its x is half the width of 100.
    const std::optional<Vec2> local = RectUtility::ScreenToLocalPoint(Root(), Screen::Size() * Vec2(1, 0.5f), &camera);
    EXPECT_NEAR(local.value().x, 50, 1e-2);
}

} // namespace
} // namespace velmora
