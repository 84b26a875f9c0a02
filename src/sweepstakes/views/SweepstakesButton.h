#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class FontController;
class HUDView;

/// The sweepstakes' button on the home's rail: the time left, the tickets held with those just won counting in, and a
/// badge of the reward meter's tiers to collect; after the event, a winner's claim with its own deadline.
class SweepstakesButton : public Component, public IHUDIconView {
    DESCRIBED(SweepstakesButton, Component)
public:
    static constexpr const char* kTemplatePath = "events/sweepstakes/SweepstakesHUDButton";
    static constexpr const char* kWinnerBadgeText = "!";
    static constexpr int64_t kSoonReminderSeconds = 86400;

    /// The icon of the home's heads-up display; null before it is made.
    static Ref<SweepstakesButton> Current();

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    bool IsSpotlit() const override;
    /// Whether its tutorial highlight shows, which the HUD reads.
    bool FTUEObjectShown() const;
    void StartPointsEarnedAnimation();
    void HandlePointsEarnedAnimationComplete();
    void OnTap();

    /// Lives in memory only: set while the overlay points at the button alone.
    bool SpotlightOnlyFTUEShown = false;

private:
    void Awake() override;
    void OnDestroy() override;
    /// Follows the manager's tickets and tiers while the button shows, without waiting for the HUD.
    void HandleDataUpdated();
    void RefreshWhileActive(int unclaimed);
    void RefreshWinner();
    void Remind(int64_t reminderSeconds);
    void CountInTickets();
    Routine AddTicketsAfterDelay();

    Ref<FontController> _timerText;
    Ref<FontController> _timerText2xSeparateDay;
    Ref<FontController> _ticketCount;
    Ref<FontController> _ticketsEarned;
    Ref<FontController> _badgeText;
    Ref<AnimatorStateMachineAdapter> _adapter;
    Ref<GameObject> _buttonObject;
    Ref<GameObject> _badge;
    Ref<GameObject> _ftueObject;
    Ref<GameObject> _spotlightOnlyObject;
    Ref<GameObject> _image;
    Ref<GameObject> _image2x;
    Ref<GameObject> _banner2xSeparateDay;
    bool _animationPlaying = false;
    int64_t _nextReminderTime = 0;
};

/// The sweepstakes' tutorial over the HUD: the introduction that points at the button while the player has no tickets,
/// the reminder to play a level, and the step that leads to the reward meter's tiers once some are to be collected.
class SweepstakesFTUEView : public Component {
    DESCRIBED(SweepstakesFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "events/sweepstakes/SweepstakesFTUEView";

    /// Made on first use over the home's HUD, and shown; null without a HUD.
    static Ref<SweepstakesFTUEView> Show();
    static Ref<SweepstakesFTUEView> Current();

    bool IntroActive() const;
    bool IsShown() const;
    void ReminderButtonTapped();
    void FinishTutorial();
    void Hide();

    bool ShowLevelStartController = false;

private:
    void OnEnable() override;
    void PointAt(const Ref<SweepstakesButton>& button);

    Ref<GameObject> _step1Object;
    Ref<GameObject> _step6Object;
    Ref<GameObject> _reminderObject;
};

} // namespace velmora
