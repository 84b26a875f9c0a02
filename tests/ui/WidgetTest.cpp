/*
 * Puts toasts, tooltips, list tooltips, a following object and pooled list cells through their
 * lives on the stage that the fixture sets up. Most tests place a small target on the main canvas,
 * open the widget at it, let the stage settle and then compare screen rectangles or look parts up
 * by name. Since the cases of a test share one stage, whatever a pass opens has to be gone before
 * the next pass searches for the same names. Widgets are expected to take themselves away, which
 * shows as a Ref that turns false.
 */
#include "app/dialogs/ToastManager.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"
#include "engine/text/Text.h"
#include "ui/StageFixture.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/text/floating/FloatingTextView.h"
#include "ui/tooltips/ListTooltipView.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {

namespace {

class Widgets : public StageFixture {
protected:
    /// A small rectangle on the main canvas, at fractions of the screen.
    static Ref<RectTransform> Target(Vec2 at) {
        // Both anchors are the same point, so the rectangle does not stretch with the canvas: it
        // keeps its size of 40 by 40 canvas units around that fraction of the screen. Fractions
        // grow upwards, so {0.5, 0.05} is near the bottom edge.
        const auto rect = GameObject::Create<RectTransform>("Target", ViewManager::Main()->GetTransform())
                              ->GetComponent<RectTransform>();
        rect->SetAnchors(at, at);
        rect->SetSize(Vec2(40));
        return rect;
    }

    /// With `closedByATouch`, a touch outside it closes it or nothing does.
    static Ref<Tooltip> ShowTooltip(const Ref<RectTransform>& target, std::optional<Direction> direction,
                                    std::optional<bool> closedByATouch = {}) {
        // The callback fills this by reference, so it has to run before the function returns.
        // Settle then gives the tooltip time to open and take its final place, which the callers
        // measure.
        Ref<Tooltip> shown;
        ViewManagerExtensions::Create<Tooltip>(ViewManager::Main(), "kit/TooltipSampler", [&](Ref<Tooltip> tooltip) {
            shown = tooltip;
            // The test is whether a value was given, not whether it is true: an explicit false
            // still sets the flags, while no value leaves the tooltip with its own.
            if (closedByATouch) {
                tooltip->SetHideFlags(false, false, false, *closedByATouch);
            }
            tooltip->ShowOnView(target, direction);
        });
        Settle();
        return shown;
    }

    // Takes the rectangle beside the component, so a tooltip, a text or a bare RectTransform can
    // be measured the same way, in screen pixels.
    static Rect OnScreen(const Ref<Component>& part) { return RectUtility::ScreenBounds(RectTransform::Of(*part)); }
};

TEST_F(Widgets, ToastsShowTogetherThenLeaveAndAreReused) {
    // The second round is what proves the reuse. Were new views made for it, the count at the end
    // would be four and not two.
    for (int round = 0; round < 2; ++round) {
        ToastManager::PresentLocalizedWarning("GENERIC:CANCEL");
        ToastManager::PresentNeedIcon(12000, "ui/icons/coin");
        Settle();
        EXPECT_EQ(Driver::Find("FloatingText/Text")->GetComponent<Text>()->GetText(), "Cancel");
        EXPECT_EQ(Driver::Find("FloatingTextIconNeed/Text")->GetComponent<Text>()->GetText(), "12,000");
        Advance(3);
        EXPECT_EQ(ViewManager::Main()->GetAllActiveViewNames(), "");
        // The argument makes the search include inactive objects, which is where dismissed toasts
        // wait to be used again.
        EXPECT_EQ(FindObjectsOfType<FloatingTextView>(true).size(), 2u);
    }
}

TEST_F(Widgets, ATooltipChangesSidesOrSlidesToStayOnScreenAndGoesWithItsTarget) {
    // The second and third cases leave no room on the side that was asked for, so the bubble has
    // to change sides: at 0.05 of the height, Down becomes above. The last one asks for no side
    // and sits at 0.97 of the width, where a centred bubble would cross the right edge and must
    // slide left.
    const struct {
        Vec2 at;
        std::optional<Direction> asked;
        bool liesAbove;
    } cases[] = {{{0.5f, 0.5f}, Direction::Down, false},
                 {{0.5f, 0.05f}, Direction::Down, true},
                 {{0.5f, 0.95f}, Direction::Up, false},
                 {{0.97f, 0.5f}, std::nullopt, true}};
    for (const auto& [at, asked, liesAbove] : cases) {
        const Ref<RectTransform> target = Target(at);
        const Ref<Tooltip> tooltip = ShowTooltip(target, asked);
        const Rect bubble = OnScreen(tooltip);
        // The edge of the bubble that faces the target is the one measured: its bottom when it
        // lies above, its top when it lies below. That edge meets the middle of the target, give
        // or take a pixel.
        EXPECT_NEAR(liesAbove ? bubble.y : bubble.YMax(), OnScreen(target).Center().y, 1);
        EXPECT_TRUE(Driver::Find(liesAbove ? "Above" : "Below"));
        EXPECT_FALSE(Driver::Find(liesAbove ? "Below" : "Above"));
        EXPECT_LE(bubble.XMax(), Screen::Size().x + 1);

        // Only the target is destroyed here. The tooltip has two frames to notice and go with it,
        // which also clears the stage of its tail before the next case looks for "Above" or
        // "Below".
        Destroy(target->GetGameObject());
        StepFrames(2);
        EXPECT_FALSE(tooltip);
    }
}

// A bubble that slides along a screen edge keeps its tail at its target rather than at its own middle.
TEST_F(Widgets, ATooltipPushedAgainstAScreenEdgeStillPointsAtItsTarget) {
    // The case in the middle of the screen is the plain one, where bubble and target share a
    // centre. At 0.1 and 0.9 the bubble may have to shift sideways to fit, and its tail then has
    // to move the other way inside it.
    const struct {
        Vec2 at;
        Direction asked;
        const char* tail;
    } cases[] = {{{0.5f, 0.5f}, Direction::Up, "Above"},
                 {{0.1f, 0.5f}, Direction::Up, "Above"},
                 {{0.9f, 0.5f}, Direction::Up, "Above"},
                 {{0.1f, 0.5f}, Direction::Down, "Below"},
                 {{0.9f, 0.5f}, Direction::Down, "Below"}};
    for (const auto& [at, asked, tail] : cases) {
        SCOPED_TRACE(testing::Message() << at.x << " " << tail);
        const Ref<RectTransform> target = Target(at);
        const Ref<Tooltip> tooltip = ShowTooltip(target, asked);
        const Rect bubble = OnScreen(tooltip);
        EXPECT_GE(bubble.x, -1);
        EXPECT_LE(bubble.XMax(), Screen::Size().x + 1);
        const Ref<GameObject> shownTail = Driver::Find(tail);
        // A missing tail has to stop the test here, because the next statement reaches through it.
        ASSERT_TRUE(shownTail);
        EXPECT_NEAR(OnScreen(shownTail->GetComponent<RectTransform>()).Center().x, OnScreen(target).Center().x, 3);
        // Several cases look for a tail of the same name, so the old bubble must be gone at once
        // and not at the end of a frame; otherwise the search could return the tail of the case
        // before.
        DestroyImmediate(tooltip->GetGameObject());
        DestroyImmediate(target->GetGameObject());
    }
}

TEST_F(Widgets, ATooltipHidesOnATouchOutsideItAndItsIgnoredAreas) {
    // This lies far from the centre, where the tooltip's target is, so a tap on it falls outside
    // the bubble and is forgiven only because the area was registered.
    const Ref<RectTransform> ignored = Target({0.1f, 0.1f});
    const Ref<Tooltip> tooltip = ShowTooltip(Target(Vec2(0.5f)), Direction::Up);
    tooltip->AddIgnoreTouchArea(ignored);
    // Neither of these taps may close the tooltip. They share one Settle, so a failure at the
    // assertion does not tell which of them did it.
    driver.TapAt(OnScreen(tooltip).Center());
    driver.TapAt(OnScreen(ignored).Center());
    Settle();
    ASSERT_TRUE(tooltip);
    // Five pixels from the corner is outside both the bubble and the ignored area.
    driver.TapAt(Vec2(5));
    Settle();
    EXPECT_FALSE(tooltip);
}

// A back key that reaches the screen closes the tips on it that a touch would close, one a press, and then finds none;
// a tip that no touch closes stays.
TEST_F(Widgets, AScreensBackKeyClosesTheTipsThatATouchWouldClose) {
    for (const bool closable : {true, false}) {
        SCOPED_TRACE(closable ? "closed by a touch" : "closed by nothing");
        const Ref<Tooltip> first = ShowTooltip(Target(Vec2(0.5f)), Direction::Up, closable);
        const Ref<Tooltip> second = ShowTooltip(Target(Vec2(0.3f)), Direction::Up, closable);
        // With two closable tips the calls answer true, true, false: one tip goes at each call and
        // the third finds none. With tips that nothing closes, the answer is false three times.
        // Settle between the calls lets a closing tip finish before the next call looks.
        EXPECT_EQ(Tooltip::CloseOneOnScreen(), closable);
        Settle();
        EXPECT_EQ(Tooltip::CloseOneOnScreen(), closable);
        Settle();
        EXPECT_FALSE(Tooltip::CloseOneOnScreen());
        // For closable tips both references must have turned false. For the others it is enough
        // that one of the two is still there.
        EXPECT_EQ(static_cast<bool>(first) || static_cast<bool>(second), !closable);
        // In the closable pass both tips are already gone, so null is handed over instead of
        // reaching through a dead reference.
        DestroyImmediate(first ? first->GetGameObject() : nullptr);
        DestroyImmediate(second ? second->GetGameObject() : nullptr);
    }
}

TEST_F(Widgets, AListTooltipGoesOnASecondToggleATouchOrInTime) {
    const Ref<GameObject> row = Target(Vec2(0.5f))->GetGameObject();
    auto toggle = [row] {
        ListTooltipView::Toggle(row, "GENERIC:CANCEL", ListTooltipView::Position::Left, "kit/ListTooltipSampler");
    };
    // Three ways for the list to end: the same toggle again, a touch near the corner, and waiting
    // 3.5 seconds. The order does not matter, but each ending has to leave the row empty, or the
    // toggle that starts the next pass would close the old list instead of opening a new one.
    const std::function<void()> endings[] = {toggle, [this] { driver.TapAt(Vec2(5)); }, [] { Advance(3.5); }};
    for (const auto& end : endings) {
        toggle();
        Settle();
        // The list is created below the row itself, so its text is found among the row's children
        // and a child count of zero later means that it has gone.
        const auto texts = row->GetComponentsInChildren<Text>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->GetText(), "Cancel");
        // The row is centred on the screen, so a list on its left has its text more than 50 pixels
        // left of the middle.
        EXPECT_LT(OnScreen(texts[0]).Center().x, Screen::Size().x / 2 - 50);
        end();
        Settle();
        EXPECT_EQ(row->GetTransform()->ChildCount(), 0);
    }
}

TEST_F(Widgets, AFollowerTracksTheWorldFreezesFarOutAndReportsALostTarget) {
    const Ref<Transform> thing = GameObject::Create()->GetTransform();
    const auto follower = Target(Vec2(0))->GetGameObject()->AddComponent<FollowTransformUIObject>();
    follower->SetTargetTransform(thing);
    follower->changeScaleWhenZoom = follower->hasZoomLimit = true;
    follower->zoomBaseScale = 1000;
    follower->zoomLimit = 1.5f;
    // Worked out once, for the first place the target takes. The later comparisons rely on the
    // camera not moving during the test.
    const Vec2 seenAt(Camera::Main()->WorldToScreenPoint({1, 2, 0}));
    // The target jumps to x 500 on the second pass, yet the follower is expected where the first
    // pass left it: with its scale held at the limit of 1.5 it no longer moves with the target.
    for (const Vec3& place : {Vec3(1, 2, 0), Vec3(500, 0, 0)}) {
        thing->SetPosition(place);
        StepFrames();
        EXPECT_LT(glm::distance(OnScreen(follower).Center(), seenAt), 0.1f);
    }
    EXPECT_EQ(follower->GetTransform()->LocalScale(), Vec3(1.5f));

    // Moved to a canvas of another kind, it places itself in that canvas's space.
    const auto overlay = GameObject::Create<RectTransform>("Overlay")->AddComponent<Canvas>();
    overlay->SetMode(CanvasMode::Overlay);
    // The target returns to its first place, so the point computed at the start is the right
    // answer again.
    thing->SetPosition({1, 2, 0});
    follower->GetTransform()->SetParent(overlay->GetTransform());
    StepFrames();
    EXPECT_LT(glm::distance(OnScreen(follower).Center(), seenAt), 0.1f);

    int losses = 0;
    follower->targetLostCallback = [&losses] { ++losses; };
    // Switching the target off counts as losing it, just as destroying it would. Two frames pass
    // so that a callback made once a frame would show up as a second loss.
    thing->SetObjectActive(false);
    StepFrames(2);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(follower);
}

TEST_F(Widgets, ListCellsAreFilledForTheirCurrentIndexAndPooledUpToTheLimit) {
    std::vector<int> filled;
    std::vector<Ref<RectTransform>> cells;
    // Keeps the cells beside the indices they were filled for, so the test can tell a reused cell
    // from a new one.
    auto fill = [&](Ref<RectTransform> cell, int index) {
        cells.push_back(cell);
        filled.push_back(index);
    };
    const Ref<RectTransform> list = Target(Vec2(0.5f));
    BasicItemViewController<RectTransform> plain("kit/TabHeaderSampler", list->GetGameObject(), 1, 7, fill);
    BasicScrollableItemViewController<RectTransform> scrolling("kit/TabHeaderSampler", 1, fill);
    scrolling.ParentContainer = list;
    scrolling.Index = 3;

    // Trace of the fills: the plain controller fills cell 0 for 7, the scrolling one fills cell 1
    // for 3 and, after the refresh, for 4. The plain one is dismissed first, so cell 0 takes the
    // one place in the pool and cell 1 is destroyed. Dismissing them the other way round would
    // swap which cell survives.
    plain.Present();
    scrolling.Present();
    scrolling.Index = 4;
    scrolling.Refresh();
    plain.Dismiss();
    scrolling.Dismiss();
    StepFrames(2);
    EXPECT_EQ(list->ChildCount(), 0);
    EXPECT_FALSE(cells[1]);

    // The controller still holds index 4, so the cell from the pool, last filled for 7 by the
    // other controller, is filled again for 4.
    scrolling.Present();
    EXPECT_EQ(cells.back(), cells[0]);
    EXPECT_EQ(filled, (std::vector{7, 3, 4, 4}));
}

} // namespace

} // namespace velmora::test
