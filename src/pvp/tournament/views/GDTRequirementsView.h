#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class ThemedObject;

class Animator;
class Button;
class CountdownLabel;
class FontController;
class MustHaveView;

/// The brief of the tournament room of the day: its name, the day of the round, the time left and the judges' wishes.
/// Its start button begins the room. The first showing explains the tournament before the player can close it.
class GDTRequirementsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTRequirementsView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTRequirementsView";
    static constexpr char kAnimationTriggerYesFTUE[] = "Start_FTUE_Yes";
    static constexpr char kAnimationTriggerNoFTUE[] = "Start_FTUE_No";
    static constexpr char kAnimationTriggerReqCheck[] = "RequirementsCheck";
    static constexpr char kAnimationTriggerAdvanceFTUE[] = "Next";

    /// A missing callback does nothing.
    static void Present(bool matchActive, Action<> dismissCallback = {});

    void Configure(bool matchActive);
    /// Starts the room that the brief tells of once it has been entered behind it; a day's room that moved on under the
    /// brief (the clock passed into another day, or out of the tournament) leaves nothing to start, and the brief goes.
    void StartButtonPressed();
    void CloseButtonPressed();
    void AdvanceAnimationButtonPressed();
    void InfoButtonPressed();
    /// The back button closes the brief only once the tournament's tutorial has been played and it waits in "IDLE".
    void Invoke() override;
    void ReadyToLoadRoom() {}

private:
    Ref<Animator> _animator;
    Ref<GameObject> _closeButton;
    Ref<Button> _startButton;
    Ref<FontController> _dayText;
    Ref<ThemedObject> _themedObject;
    Ref<FontController> _roomNameText;
    Ref<MustHaveView> _mustHaveView;
    Ref<CountdownLabel> _countdownLabel;
    std::string _mustHavesPrefix = "• ";
    /// The day's room that the brief was opened for.
    int64_t _roomId = 0;
};

} // namespace velmora
