#pragma once

#include "events/tab/EventItemView.h"

namespace velmora {

/// The sweepstakes' cell in the events tab: while they run, the time left, the tickets held and a badge of the meter's
/// tiers to collect, and the way into the main dialog; for a winner afterwards, the claim with its deadline.
class SweepstakesEventItemView : public EventItemView {
    DESCRIBED(SweepstakesEventItemView, EventItemView)
public:
    static constexpr const char* kTemplatePath = "events/sweepstakes/SweepstakesEventItemView";
    static constexpr const char* kUpcomingTemplatePath = "events/sweepstakes/SweepstakesEventUpcomingItemView";

    void Configure() override;
    void OnEnterPressed() override;

private:
    Ref<FontController> _ticketsText;
    Ref<GameObject> _badge;
    Ref<FontController> _badgeText;
};

} // namespace velmora
