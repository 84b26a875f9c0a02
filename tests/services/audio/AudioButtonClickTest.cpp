/*
 * Taps buttons and toggles on a test canvas and counts the click sounds they start. A sound shows
 * up as a new child of the AudioController, so SoundsOf compares the child count before and after
 * an action. SetUp therefore brings up the controller ahead of the controls.
 */
#include "services/audio/AudioButtonClick.h"

#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "services/audio/AudioController.h"

namespace velmora {
namespace {

using test::Advance;

class AudioButtonClickTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        AudioController::Instance();
        StepFrames();
    }

    template <class T>
    T& Clicking(Rect area) {
        RectTransform& rect = Place(Root(), area);
        Add<TouchArea>(rect);
        T& control = Add<T>(rect);
        Add<AudioButtonClick>(rect);
        return control;
    }

    /// The sounds that `act` starts, once those before it have ended.
    int SoundsOf(const std::function<void()>& act) {
        // A node that ended during the action would lower the count and hide a new one, so earlier
        // sounds get a second to finish.
        Advance(1);
        const int before = AudioController::Instance().GetTransform()->ChildCount();
        act();
        StepFrames();
        return AudioController::Instance().GetTransform()->ChildCount() - before;
    }
};

TEST_F(AudioButtonClickTest, ButtonsAndTogglesClickWhenAPressActsAndOnlyThen) {
    Clicking<Button>({0, 0, 100, 100});
    auto& group = Add<ToggleGroup>(Root());
    auto& chosen = Clicking<Toggle>({100, 0, 100, 100});
    auto& other = Clicking<Toggle>({200, 0, 100, 100});
    auto& setting = Clicking<Toggle>({300, 0, 100, 100});
    chosen.SetGroup(&group);
    other.SetGroup(&group);
    // Turned on beforehand, so that tapping it below leaves it as it is and must stay silent.
    chosen.SetIsOn(true);

    EXPECT_EQ(SoundsOf([] { Tap({50, 50}); }), 1) << "a button";
    EXPECT_EQ(SoundsOf([] { Tap({350, 50}); }), 1) << "a setting turned on";
    EXPECT_EQ(SoundsOf([] { Tap({350, 50}); }), 1) << "a setting turned off";
    EXPECT_EQ(SoundsOf([] { Tap({150, 50}); }), 0) << "the chosen one of a group, which stays on";
    EXPECT_EQ(SoundsOf([] { Tap({250, 50}); }), 1) << "another of the group";
    // Two taps have left it off, so this is a real change of state, and it is still silent.
    EXPECT_EQ(SoundsOf([&] { setting.SetIsOn(!setting.IsOn()); }), 0) << "a setting shown from the code";
    EXPECT_TRUE(other.IsOn());
}

} // namespace
} // namespace velmora
