#include "core/extensions/RectTransformExtensions.h"
#include "driver/Driver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "ui/StageFixture.h"
#include "ui/collections/ScrollableViewControllerCollection.h"
#include "ui/collections/StickyLayoutGroup.h"
#include "ui/collections/VerticalTableView.h"
#include "ui/flying/FlyingObjectController.h"

#include <gtest/gtest.h>
#include <ranges>

namespace velmora::test {
namespace {

struct Row : Object, IScrollableViewControllerCollectionElement {
    void Present() override { shown = true; }
    void Refresh() override {}
    void Dismiss() override { shown = false; }

    bool shown = false;
};

struct Rows : Object, IScrollableViewControllerCollectionDelegate<Row> {
    int PoolCount() const override { return count; }
    std::string GetViewControllerPoolKey(int) const override { return "row"; }
    LayoutElementConfig GetViewLayoutConfig(int) const override { return {.preferredHeight = 96, .flexibleWidth = 1}; }
    Ptr<Row> MakeViewController(int) override { return made.emplace_back(New<Row>()); }

    int count = 1000;
    std::vector<Ptr<Row>> made;
};

class LongList : public StageFixture {
protected:
    /// A viewport of 500 by 600, which takes touches, scrolling a sticky column "Rows", on the main canvas.
    void MakeViewport() {
        Instantiate(Template::FromXml(R"(
            <Rect name="Viewport" size="500 600">
              <c:TouchArea/>
              <c:ScrollRect content="Rows"/>
              <Rect name="Rows" anchor="top-stretch"><c:StickyVerticalLayoutGroup bounds="Viewport"/></Rect>
            </Rect>)"),
                    GameObject::FindWithTag("MainCanvas")->GetTransform());
    }
};

TEST_F(LongList, BuildsOnlyTheRowsInViewAndGlidesOnWithItsStickyRowAtTheEdge) {
    MakeViewport();
    const auto rect = [](const char* name) { return Driver::Find(name)->GetComponent<RectTransform>(); };
    constexpr int kSticky = 500;
    rect("Rows")->GetComponent<StickyVerticalLayoutGroup>()->StickyIndexes().insert(kSticky);
    const auto rows = New<Rows>();
    const auto list = New<ScrollableViewControllerCollection<Row>>(rect("Rows"), rect("Viewport"), rows);
    list->Refresh();
    driver.Step(4);
    const auto firstShown = [&list] { return list->VisibleViewControllers().begin()->first; };
    ASSERT_FALSE(list->VisibleViewControllers().empty());
    EXPECT_EQ(firstShown(), 0);

    const Vec2 middle = Driver::ScreenCentre(*Driver::Find("Viewport"));
    driver.Drag(middle - Vec2(0, 150), middle + Vec2(0, 150), 4);
    const int atRelease = firstShown();
    driver.Advance(1);
    EXPECT_GT(firstShown(), atRelease);
    EXPECT_LE(rows->made.size(), 10u);
    EXPECT_TRUE(list->VisibleViewControllers().contains(kSticky));
    EXPECT_NEAR(RectUtility::ScreenBounds(*rect("Container_501")).y, RectUtility::ScreenBounds(*rect("Viewport")).y, 1);

    list->Dispose();
    EXPECT_TRUE(std::ranges::none_of(rows->made, [](const Ptr<Row>& row) { return row->shown; }));
}

TEST_F(LongList, ShowsItsStickyRowInTheFrameThatItJumpsFarInto) {
    Instantiate(Template::FromXml(R"(
        <Rect name="Viewport" size="500 600">
          <c:ScrollRect content="Rows"/>
          <Rect name="Rows" anchor="top-stretch"><c:StickyVerticalLayoutGroup bounds="Viewport"/></Rect>
        </Rect>)"),
                GameObject::FindWithTag("MainCanvas")->GetTransform());
    const Ref<GameObject> column = Driver::Find("Rows");
    constexpr int kSticky = 500;
    column->GetComponent<StickyVerticalLayoutGroup>()->StickyIndexes().insert(kSticky);
    const auto rows = New<Rows>();
    const auto list = New<ScrollableViewControllerCollection<Row>>(
        column->GetComponent<RectTransform>(), Driver::Find("Viewport")->GetComponent<RectTransform>(), rows);
    list->Refresh();
    driver.Step(4);
    ASSERT_TRUE(list->VisibleViewControllers().contains(kSticky));
    const Ref<ScrollRect> scroll = Driver::Find("Viewport")->GetComponent<ScrollRect>();
    // To the row itself, then past it, then back to the top: each a hundred rows or more in one frame.
    for (const float position : {0.5f, 0.2f, 0.9f, 1.0f}) {
        scroll->SetNormalizedPosition({0, position});
        driver.Step(1);
        EXPECT_TRUE(list->VisibleViewControllers().contains(kSticky)) << "at " << position;
    }
    list->Dispose();
}

TEST_F(LongList, BuildsTheRowsWhoseSlotsOverlapItsViewHoweverItsColumnAndItsSlotsAreScaled) {
    MakeViewport();
    const Ref<RectTransform> viewport = Driver::Find("Viewport")->GetComponent<RectTransform>();
    const Ref<RectTransform> column = Driver::Find("Rows")->GetComponent<RectTransform>();
    column->SetLocalScale({0.75f, 0.6f, 1});
    const auto rows = New<Rows>();
    const auto list = New<ScrollableViewControllerCollection<Row>>(column, viewport, rows);
    list->Refresh();
    driver.Step(4);
    // Slots that are more than moved within the column, among others that are only moved: three that reach 30 rows up
    // and down, one turned.
    const auto slot = [&list](int index) { return &RectTransform::Of(*list->LayoutElements()[index]); };
    for (const int index : {10, 400, 900}) {
        slot(index)->SetLocalScale({1, 60, 1});
    }
    slot(600)->SetLocalRotation(glm::angleAxis(1.2f, Vec3(0, 0, 1)));
    const Ref<ScrollRect> scroll = viewport->GetComponent<ScrollRect>();
    for (int step = 0; step <= 100; ++step) {
        const float position = 1 - static_cast<float>(step) / 100;
        scroll->SetNormalizedPosition({0, position});
        driver.Step(1);
        std::vector<int> overlapping;
        for (int i = 0; i < std::ssize(list->LayoutElements()); ++i) {
            if (GetWorldRect(slot(i)).Overlaps(GetWorldRect(viewport))) {
                overlapping.push_back(i);
            }
        }
        std::vector<int> built;
        for (const auto& [index, row] : list->VisibleViewControllers()) {
            built.push_back(index);
        }
        ASSERT_FALSE(overlapping.empty()) << "at " << position;
        EXPECT_EQ(built, overlapping) << "at " << position;
    }
    list->Dispose();
}

TEST_F(LongList, DrawsEveryRowInViewWithItsContentInEachFrameOfAFastFlick) {
    MakeViewport();
    const Ref<RectTransform> viewport = Driver::Find("Viewport")->GetComponent<RectTransform>();
    const Ref<RectTransform> column = Driver::Find("Rows")->GetComponent<RectTransform>();
    const auto rows = New<Rows>();
    const auto list = New<ScrollableViewControllerCollection<Row>>(column, viewport, rows);
    list->Refresh();
    driver.Step(4);
    // The rows that would be drawn in view as the frame ends without a row built into their place.
    const auto emptyInView = [&] {
        const Rect view = RectUtility::ScreenBounds(*viewport);
        std::vector<int> empty;
        for (int i = 0; i < std::ssize(list->LayoutElements()); ++i) {
            const Rect slot = RectUtility::ScreenBounds(RectTransform::Of(*list->LayoutElements()[i]));
            const float shown = std::min(slot.YMax(), view.YMax()) - std::max(slot.y, view.y);
            const auto row = list->VisibleViewControllers().find(i);
            if (shown > 0.5f && (row == list->VisibleViewControllers().end() || !row->second->shown)) {
                empty.push_back(i);
            }
        }
        return empty;
    };

    const Vec2 middle = Driver::ScreenCentre(*viewport->GetGameObject());
    driver.Drag(middle - Vec2(0, 280), middle + Vec2(0, 920), 8);
    float fastest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        const float before = column->AnchoredPosition().y;
        driver.Step(1);
        fastest = std::max(fastest, column->AnchoredPosition().y - before);
        ASSERT_EQ(emptyInView(), std::vector<int>()) << "frame " << frame << " of the glide";
    }
    // Fast enough that a frame brought a whole row in at the far edge.
    EXPECT_GT(fastest, 96);
    list->Dispose();
}

/// Rows that are listed before they are measured, as a chat's lines: each stands at a typical height until its turn.
struct SizedRows : Object, IScrollableViewControllerCollectionDelegate<Row> {
    static constexpr float kTypical = 60;
    static constexpr float kMeasured = 130;

    int PoolCount() const override { return static_cast<int>(heights.size()); }
    std::string GetViewControllerPoolKey(int) const override { return "row"; }
    LayoutElementConfig GetViewLayoutConfig(int index) const override {
        return {.preferredHeight = heights[index], .flexibleWidth = 1};
    }
    Ptr<Row> MakeViewController(int) override { return New<Row>(); }

    /// A frame's share of a burst: `arriving` new rows, and the newest `sized` of those still at the typical height
    /// measured.
    void Burst(int arriving, int sized) {
        heights.insert(heights.end(), arriving, kTypical);
        for (float& height : std::views::reverse(heights)) {
            if (sized > 0 && height == kTypical) {
                height = kMeasured;
                --sized;
            }
        }
    }

    std::vector<float> heights = std::vector<float>(40, kMeasured);
};

/// A list of sized rows in the long list's viewport, and where its rows lie on the screen.
class SizedList : public LongList {
protected:
    void SetUp() override {
        LongList::SetUp();
        MakeViewport();
        viewport = Driver::Find("Viewport")->GetComponent<RectTransform>();
        scroll = viewport->GetComponent<ScrollRect>();
        list = New<ScrollableViewControllerCollection<Row>>(Driver::Find("Rows")->GetComponent<RectTransform>(),
                                                            viewport, rows);
    }

    void TearDown() override { list->Dispose(); }

    Rect Slot(int index) const { return RectUtility::ScreenBounds(RectTransform::Of(*list->LayoutElements()[index])); }
    Rect View() const { return RectUtility::ScreenBounds(*viewport); }
    /// The last row's bottom, from the view's: none when the end is in view.
    float BelowTheEnd() const { return View().y - Slot(static_cast<int>(rows->heights.size()) - 1).y; }
    /// Whether every row that lies in view has been built.
    bool RowsInViewBuilt() const {
        for (int i = 0; i < std::ssize(list->LayoutElements()); ++i) {
            if (Slot(i).Overlaps(View()) && !list->VisibleViewControllers().contains(i)) {
                return false;
            }
        }
        return true;
    }
    void BurstFrame(int arriving, int sized) {
        rows->Burst(arriving, sized);
        list->Refresh();
        driver.Step(1);
    }

    Ref<RectTransform> viewport;
    Ref<ScrollRect> scroll;
    Ptr<SizedRows> rows = New<SizedRows>();
    Ptr<ScrollableViewControllerCollection<Row>> list;
};

// Rows above the reader's place are measured later, larger or smaller than they stood; the reader's row stays put.
TEST_F(SizedList, TheRowInViewStaysWhereItIsWhileRowsAboveItChangeTheirSizeAndItsNeighboursShowAtOnce) {
    rows->heights.assign(200, 96);
    list->Refresh();
    driver.Step(4);
    scroll->SetNormalizedPosition({0, 0.5f});
    driver.Step(2);
    for (const float height : {150.0f, 40.0f, 96.0f}) {
        int first = 0;
        while (!Slot(first).Overlaps(View())) {
            ++first;
        }
        const float top = Slot(first).YMax();
        std::fill_n(rows->heights.begin(), first, height);
        rows->heights.insert(rows->heights.end(), 10, height);
        list->Refresh();
        driver.Step(1);
        EXPECT_NEAR(Slot(first).YMax(), top, 0.5f) << "rows above at " << height;
        EXPECT_TRUE(RowsInViewBuilt()) << "rows above at " << height;
    }
}

TEST_F(SizedList, AListThatFollowsItsEndKeepsItInViewUntilTheReaderScrollsAwayAndKeepsTheirPlaceThen) {
    list->FollowEnd(100);
    list->Refresh();
    driver.Step(4);
    ASSERT_NEAR(BelowTheEnd(), 0, 0.5f);
    // Eight rows a frame, in a frame of their own or while the older rows are measured.
    for (const int arriving : {8, 8, 8, 0, 0}) {
        BurstFrame(arriving, 12);
        EXPECT_NEAR(BelowTheEnd(), 0, 0.5f) << "the list follows its end";
        EXPECT_TRUE(RowsInViewBuilt());
    }

    // The reader goes to the top in a frame in which rows are still measured, and stays there as they come.
    rows->Burst(40, 0);
    list->Refresh();
    driver.Step(1);
    scroll->SetNormalizedPosition({0, 1});
    for (const int arriving : {0, 8, 0, 8}) {
        BurstFrame(arriving, 12);
        EXPECT_NEAR(Slot(0).YMax(), View().YMax(), 0.5f) << "the reader's scroll is kept";
        EXPECT_TRUE(RowsInViewBuilt());
    }

    // Brought back to the end, the list follows it again.
    scroll->SetNormalizedPosition({0, 0});
    for (const int arriving : {8, 0, 8}) {
        BurstFrame(arriving, 12);
        EXPECT_NEAR(BelowTheEnd(), 0, 0.5f) << "the list follows its end again";
    }
}

// The finger rests on the list while rows come and older ones are measured: the list stays with the finger, its first
// row in view where it was, and once let go it stays where the reader left it.
TEST_F(SizedList, AListThatTheReaderHoldsStaysWithTheFingerWhileRowsComeAndStaysWhereItIsLetGo) {
    list->FollowEnd(100);
    rows->Burst(60, 0);
    list->Refresh();
    driver.Step(4);
    const Vec2 middle = View().Center();
    const Vec2 finger = middle - Vec2(0, 300);
    Input::InjectPointerDown(middle);
    driver.Step(1);
    for (int frame = 1; frame <= 10; ++frame) {
        Input::InjectPointerMove(Lerp(middle, finger, static_cast<float>(frame) / 10));
        driver.Step(1);
    }
    int first = 0;
    while (!Slot(first).Overlaps(View())) {
        ++first;
    }
    const float top = Slot(first).YMax();
    for (int frame = 0; frame < 20; ++frame) {
        BurstFrame(frame % 2 == 0 ? 8 : 0, 12);
        ASSERT_NEAR(Slot(first).YMax(), top, 0.5f) << "frame " << frame << " of the hold";
        ASSERT_TRUE(RowsInViewBuilt());
    }
    Input::InjectPointerUp(finger);
    driver.Step(10);
    const float letGo = Slot(first).YMax();
    for (const int arriving : {8, 0, 8, 0}) {
        BurstFrame(arriving, 12);
        EXPECT_NEAR(Slot(first).YMax(), letGo, 0.5f) << "the list stays where it was let go";
        EXPECT_GT(BelowTheEnd(), 100);
    }
}

/// A hundred cells of a table, each made once and then reused as others leave the view.
struct Cells : Object, ITableViewDataSource {
    static constexpr float kHeight = 100;

    int GetNumberOfCellsForTableView(VerticalTableView&) override { return 100; }
    Vec2 GetSizeForCellInTableView(VerticalTableView&, int) override { return {500, kHeight}; }
    Ref<GameObject> GetCellForIndexInTableView(VerticalTableView& table, int) override {
        if (const Ref<GameObject> cell = table.GetReusableCell("cell")) {
            return cell;
        }
        return GameObject::Create<RectTransform>("cell");
    }
};

class Table : public StageFixture {};

TEST_F(Table, DrawsEveryCellInViewInEachFrameOfAFastFlick) {
    // The table listed before its scroll view, so that it would see each frame's glide a frame late if it chose its
    // cells on its own turn in the frame.
    Instantiate(Template::FromXml(R"(
        <Rect name="Table" size="500 600">
          <c:TouchArea/>
          <c:VerticalTableView _scrollRect="."/>
          <c:ScrollRect content="Cells" horizontal="false"/>
          <Rect name="Cells" anchor="top-stretch" pivot="0.5 1"/>
        </Rect>)"),
                GameObject::FindWithTag("MainCanvas")->GetTransform());
    const Ref<RectTransform> view = Driver::Find("Table")->GetComponent<RectTransform>();
    const Ref<RectTransform> content = Driver::Find("Cells")->GetComponent<RectTransform>();
    const auto cells = New<Cells>();
    view->GetComponent<VerticalTableView>()->SetDataSource(cells);
    driver.Step(4);
    // The height of the table's content in view that no shown cell covers as the frame ends.
    const auto uncovered = [&] {
        const Rect shown = RectUtility::ScreenBounds(*view);
        const Rect all = RectUtility::ScreenBounds(*content);
        const float bottom = std::max(shown.y, all.y);
        const float top = std::min(shown.YMax(), all.YMax());
        std::vector<std::pair<float, float>> spans;
        for (int i = 0; i < content->ChildCount(); ++i) {
            if (const Ref<Transform> cell = content->GetChild(i); cell->GetGameObject()->ActiveSelf()) {
                const Rect bounds = RectUtility::ScreenBounds(RectTransform::Of(*cell));
                spans.emplace_back(bounds.y, bounds.YMax());
            }
        }
        std::ranges::sort(spans);
        float gaps = 0;
        float reached = bottom;
        for (const auto& [from, to] : spans) {
            gaps += std::max(std::min(from, top) - reached, 0.0f);
            reached = std::max(reached, to);
        }
        return gaps + std::max(top - reached, 0.0f);
    };
    ASSERT_EQ(uncovered(), 0);

    const Vec2 middle = Driver::ScreenCentre(*view->GetGameObject());
    driver.Drag(middle - Vec2(0, 280), middle + Vec2(0, 920), 8);
    float fastest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        const float before = content->AnchoredPosition().y;
        driver.Step(1);
        fastest = std::max(fastest, content->AnchoredPosition().y - before);
        ASSERT_LT(uncovered(), 0.5f) << "frame " << frame << " of the glide";
    }
    // Fast enough that a frame brought a whole cell in at the far edge.
    EXPECT_GT(fastest, Cells::kHeight);
}

TEST(PooledList, ReusesDismissedControllers) {
    const auto rows = New<Rows>();
    PooledViewControllerCollection<Row> list(rows);
    for (const int count : {5, 2, 6}) {
        rows->count = count;
        list.Refresh();
        ASSERT_EQ(list.Count(), count);
        EXPECT_EQ(list[count - 1]->Index, count - 1);
    }
    EXPECT_EQ(rows->made.size(), 6u);
    EXPECT_FALSE(list[6]);
}

using FlyingRewards = StageFixture;

TEST_F(FlyingRewards, CompleteOnceAndFreeTheScreenHoweverTheyEnd) {
    using namespace FlyingObjectController;
    for (const char* text : {"", "1h"}) {
        int completions = 0;
        LaunchInfiniteEnergy({}, {1, 2, 0}, 0.5f, true, text, [&completions] { ++completions; });
        driver.WaitFor("FlyingObjectBlockingView");
        driver.Advance(2);
        EXPECT_EQ(completions, 1) << text;
        EXPECT_FALSE(Driver::Find("FlyingObjectBlockingView")) << text;
    }
    LaunchGem({}, {}, 1, true)->Dismiss();
    LaunchFlyingUIObject({.prefabName = "Missing"}, true);
    driver.Advance(1);
    EXPECT_EQ(ActiveViewControllerCount(), 0);
    EXPECT_FALSE(Driver::Find("FlyingObjectBlockingView"));
}

} // namespace
} // namespace velmora::test
