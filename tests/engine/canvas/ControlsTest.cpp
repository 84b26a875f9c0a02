/*
 * Plays a pointer, a wheel and direct calls on the canvas widgets and checks values, places on
 * screen and how often events are raised. A test builds its widgets with Control, List or a
 * template, hooks events to one shared counter through CountCalls, then acts and compares. The
 * order inside a test matters, as later steps start from the value, scroll position and count that
 * earlier ones left. Expected numbers follow from the sizes given to the rects.
 */
#include "engine/canvas/CanvasTest.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"

namespace velmora {
namespace {

constexpr int kFramesToRest = 300;

class CanvasControls : public CanvasTest {
protected:
    template <class T>
    static T& Control(RectTransform& parent, Rect area) {
        RectTransform& rect = Place(parent, area);
        // Gives the pointer something to hit, as these controls are built without a picture.
        Add<TouchArea>(rect);
        return Add<T>(rect);
    }

    /// A view 400 high on ten rows of 100.
    ScrollRect& List() {
        auto& scroll = Add<ScrollRect>(Place(Root(), {0, 0, 200, 400}));
        RectTransform& content = Child(scroll.GetRectTransform());
        // The content hangs from the top and its y grows as the list scrolls: 1000 of rows in a
        // view of 400 leave 0 to 600 to go.
        content.SetAnchorPreset(AnchorPreset::Parse("top-stretch"));
        Add<VerticalLayoutGroup>(content);
        for (int i = 0; i < 10; ++i) {
            Child(content).SetHeight(100);
        }
        scroll.SetContent(&content);
        return scroll;
    }

    void CountCalls(auto& event) {
        // Takes whatever arguments the event sends and drops them. Events counted in the same test
        // add up in one number.
        event.AddListener([this](auto...) { ++_calls; });
    }

    int _calls = 0;
};

TEST_F(CanvasControls, AButtonClicksOnlyWhileEverythingAllowsIt) {
    auto& group = Add<CanvasGroup>(Root());
    auto& button = Control<Button>(Root(), {0, 0, 100, 100});
    CountCalls(button.onClick);
    Tap({50, 50});
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), &*button.GetGameObject());

    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.SetInteractable(on); },
        [&](bool on) { button.SetEnabled(on); },
        [&](bool on) { group.SetInteractable(on); },
    };
    // Each switch is turned back on before the next is tried, so one alone has to stop both the
    // pointer and Click().
    for (const auto& allow : switches) {
        allow(false);
        Tap({50, 50});
        button.Click();
        allow(true);
    }
    EXPECT_EQ(_calls, 1);
}

TEST_F(CanvasControls, GroupedTogglesKeepOneOnAndReportRealChangesOnly) {
    auto& group = Add<ToggleGroup>(Root());
    auto& first = Control<Toggle>(Root(), {0, 0, 100, 100});
    auto& second = Control<Toggle>(Root(), {100, 0, 100, 100});
    first.SetGroup(&group);
    second.SetGroup(&group);
    CountCalls(first.onValueChanged);
    first.SetIsOnWithoutNotify(true);
    // Neither setting what is already set nor tapping the group's one lit toggle changes it, so
    // nothing is reported.
    first.SetIsOn(true);
    Tap({50, 50});
    EXPECT_TRUE(first.IsOn());
    EXPECT_EQ(_calls, 0);

    Tap({150, 50});
    EXPECT_FALSE(first.IsOn());
    EXPECT_EQ(group.ActiveToggle(), &second);
    EXPECT_EQ(_calls, 1);
}

TEST_F(CanvasControls, ASliderFollowsThePointerOnlyWithAHandle) {
    auto& button = Control<Button>(Root(), {0, 0, 400, 40});
    CountCalls(button.onClick);
    auto& slider = Control<Slider>(button.GetRectTransform(), {100, 0, 200, 40});
    RectTransform& fill = Child(slider.GetRectTransform());
    fill.Stretch();
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    CountCalls(slider.onValueChanged);
    // Press and release both fall on the button that surrounds the slider. The count covers both
    // events, and with the value still 0 its 1 is the click.
    Drag({200, 20}, {250, 20});
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(_calls, 1) << "a meter leaves the click to the button around it";

    RectTransform& handle = Child(slider.GetRectTransform(), {60, 40});
    slider.SetHandleRect(&handle);
    // The track runs from 100 to 300, 20 pixels a step: (243 - 100) / 20 is 7.15, which rounds to
    // 7. The fill then ends at 240, where the handle of 60 is centred.
    Tap({243, 20});
    EXPECT_EQ(slider.GetValue(), 7);
    ExpectOnScreen(fill, {100, 0, 140, 40});
    ExpectOnScreen(handle, {210, 0, 60, 40});

    // The press takes the handle 25 right of its centre and that offset is kept: 225 - 25 is 200,
    // which is 5. Without it, 6.25 would give 6.
    Drag({265, 20}, {225, 20});
    EXPECT_EQ(slider.GetValue(), 5);
    _calls = 0;
    // 99 is held to the maximum of 10, so the second call changes nothing.
    slider.SetValue(99);
    slider.SetValue(10);
    EXPECT_EQ(slider.NormalizedValue(), 1);
    EXPECT_EQ(_calls, 1);
}

TEST_F(CanvasControls, ScrollPositionIsSettableAtOnceAndReportedOncePerChange) {
    ScrollRect& scroll = List();
    // No frame is stepped before the position is read, so the rows have to be measured within this
    // call: half of 600 is 300.
    scroll.SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(scroll.Content()->AnchoredPosition(), Vec2(0, 300));
    // Listening starts after the position is set, so the one report has to come with a later
    // frame.
    CountCalls(scroll.onValueChanged);
    StepFrames(5);
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(scroll.NormalizedPosition(), Vec2(0, 0.5f));
}

TEST_F(CanvasControls, AFlingCoastsAndComesToRestInsideTheList) {
    ScrollRect& scroll = List();
    Drag({100, 50}, {100, 110}, 3);
    const float released = scroll.Content()->Y();
    StepFrames(10);
    EXPECT_GT(scroll.Content()->Y(), released + 20);

    // Fast enough to run past the end. Normalized 0 is the bottom of the list.
    scroll.SetVelocity({0, 5000});
    StepFrames(kFramesToRest);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3);
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
}

TEST_F(CanvasControls, DraggingPastTheEndResistsAndSpringsBackUnlessClamped) {
    ScrollRect& scroll = List();
    PressAt({100, 390});
    MoveTo({100, 350});
    MoveTo({100, 150});
    StepFrames(30);
    // The pointer went down 240 in all, and the list gives way by less than that.
    EXPECT_LT(scroll.Content()->Y(), -50);
    EXPECT_GT(scroll.Content()->Y(), -150);
    ReleaseAt({100, 150});
    StepFrames(kFramesToRest);
    EXPECT_NEAR(scroll.Content()->Y(), 0, 0.1f);

    scroll.SetMovement(ScrollMovement::Clamped);
    Drag({100, 390}, {100, 150});
    EXPECT_NEAR(scroll.Content()->Y(), 0, 0.1f);
}

TEST_F(CanvasControls, TheWheelAndTheScrollbarMoveTheListAndEachOther) {
    ScrollRect& scroll = List();
    auto& bar = Control<Scrollbar>(Root(), {200, 0, 20, 400});
    RectTransform& handle = Child(bar.GetRectTransform());
    handle.Stretch();
    bar.SetDirection(TrackDirection::BottomToTop);
    bar.SetHandleRect(&handle);
    scroll.SetVerticalScrollbar(&bar);
    MoveTo({100, 100});
    // The view shows 400 of 1000, so the handle takes 160 of the bar's 400, from 240 up while the
    // list is at its top.
    ExpectOnScreen(handle, {200, 240, 20, 160});

    Input::InjectWheel({0, -100});
    StepFrames();
    EXPECT_EQ(scroll.Content()->Y(), 600);
    ExpectOnScreen(handle, {200, 0, 20, 160});

    // The handle has 400 - 160 = 240 to travel, so 120 is half the way: 300 of 600.
    Drag({210, 10}, {210, 130});
    EXPECT_NEAR(scroll.Content()->Y(), 300, 0.1f);
}

TEST_F(CanvasControls, AnInnerListPassesCrosswiseDragsToTheOuterOne) {
    ScrollRect& outer = List();
    // Row 3 spans 300 to 400 below the top, which is 0 to 100 on screen, where both drags start.
    auto& inner = Add<ScrollRect>(RectTransform::Of(*outer.Content()->GetChild(3)));
    inner.SetVertical(false);
    inner.SetHorizontal(true);
    inner.SetContent(&Place(inner.GetRectTransform(), {0, 0, 1000, 100}));
    inner.SetInertia(false);
    StepFrames();

    Drag({190, 50}, {10, 60});
    EXPECT_LT(inner.Content()->X(), -100);
    EXPECT_EQ(outer.Content()->Y(), 0);
    Drag({100, 50}, {110, 250});
    EXPECT_GT(outer.Content()->Y(), 100);
}

TEST_F(CanvasControls, ADropdownOpensOnScreenAndClosesOnAChoiceOrATouchElsewhere) {
    const Ptr<Template> source = Template::FromXml(R"(
        <Rect anchor="bottom-left" size="200 50">
            <c:Dropdown options="Red; Green; Blue" caption="." list="List"/>
            <c:TouchArea/>
            <c:Text/>
            <Rect name="List" anchor="bottom-stretch" pivot="0.5 1" active="false">
                <c:VerticalLayoutGroup/>
                <Rect height="40" flexWidth="1"><c:Toggle/><c:TouchArea/><c:Text/></Rect>
            </Rect>
        </Rect>)");
    const Ref<Dropdown> dropdown = Instantiate(source, &Root())->GetComponent<Dropdown>();
    CountCalls(dropdown->onValueChanged);
    int clicksBehind = 0;
    Control<Button>(Root(), {300, 0, 100, 100}).onClick.AddListener([&] { ++clicksBehind; });

    Tap({100, 25});
    // The list would hang below the dropdown, which already sits at the bottom of the screen, so
    // it is moved up to fit: three rows of 40 make 120.
    ExpectOnScreen(*dropdown->GetTransform()->Find("Dropdown List").As<RectTransform>(), {0, 0, 200, 120});
    Tap({350, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(clicksBehind, 0);

    Tap({100, 25});
    // Rows run downwards from the top, so Blue lies at 0 to 40, now over the dropdown itself.
    Tap({100, 20});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Blue");
    EXPECT_EQ(_calls, 1);
}

} // namespace
} // namespace velmora
