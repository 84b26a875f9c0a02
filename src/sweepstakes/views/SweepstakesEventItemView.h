#pragma once

#include "events/tab/EventItemView.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class Sweepstakes2XTimerView;

/// The sweepstakes' cell in the events tab: while they run, the time left, the tickets held and a badge of the meter's
/// tiers to collect, on a double-tickets day the doubled ticket and the time the day has left, and the way into the
/// main dialog; for a winner afterwards, the claim with its deadline.
class SweepstakesEventItemView : public EventItemView {
    DESCRIBED(SweepstakesEventItemView, EventItemView)
public:
    static constexpr const char* kTemplatePath = "events/sweepstakes/SweepstakesEventItemView";
    static constexpr const char* kUpcomingTemplatePath = "events/sweepstakes/SweepstakesEventUpcomingItemView";
    static constexpr const char* kAnimatorBoolMultiplierSeparateTimer = "2xTicketDay_SeparateTimer";
    static constexpr const char* kAnimatorBoolNeedClaim = "NeedClaim";

    void Configure() override;
    void OnEnterPressed() override;

private:
    void ShowDay(bool multiplied, bool needClaim);

    Ref<GameObject> _standardDayImage;
    Ref<GameObject> _2XDayImage;
    Ref<GameObject> _2XDayTimerContainer;
    Ref<Sweepstakes2XTimerView> _sweepstakes2XTimer;
    Ref<FontController> _ticketCountText;
    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeNumberText;
    Ref<AnimatorStateMachineAdapter> _adapter;
};

} // namespace velmora
