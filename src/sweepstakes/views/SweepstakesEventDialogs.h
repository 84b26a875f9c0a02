#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class CountdownLabel;
class FontController;
class SweepstakesTicketListHelper;

/// The sweepstakes' popup: while it runs, that it is live and how long it lasts, with the way into its tutorial; once
/// it is over, the player's ticket numbers for the draw.
class SweepstakesPopupView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SweepstakesPopupView, Component)
public:
    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesPopupDialog";
    static constexpr float kTimerInterval = 0.4f;

    static void Present();

    void Configure();
    void EnterTapped();
    void OnCloseTapped();
    void OnInfoTapped();
    /// Only while the close button shows.
    void Invoke() override;

private:
    void Hide();
    void ShowOverlayForPlay();
    Routine UpdateTimer();

    Ref<GameObject> _eventLiveContainer;
    Ref<GameObject> _eventOverContainer;
    Ref<GameObject> _infoButtonContainer;
    Ref<GameObject> _closeButtonContainer;
    Ref<FontController> _timerText;
    Ref<SweepstakesTicketListHelper> _ticketListHelper;
    bool _hiding = false;
};

/// The warning that a double-ticket period runs, or that the sweepstakes end within a day, with its countdown.
class SweepstakesTimeWarningView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SweepstakesTimeWarningView, Component)
public:
    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesTimeWarning";

    static void Present();

    void Configure();
    void OnPlayTapped();
    void OnCloseTapped();
    void Invoke() override { OnCloseTapped(); }

private:
    Ref<GameObject> _timeWarning;
    Ref<GameObject> _timeWarning2x;
    Ref<GameObject> _timeWarning2xFinalDay;
    Ref<CountdownLabel> _timerText;
    Ref<CountdownLabel> _timerText2x;
    Ref<CountdownLabel> _timerText2xFinalDay;
    bool _hiding = false;
};

} // namespace velmora
