/*
 * Lists the sweepstakes in the events tab and fills their cell there. The contribution at the end
 * hands the tab two functions, and both return the same stateless event object, which reads
 * SweepstakesManager whenever it is asked. The cell shows either a running event or a claim, and
 * Configure chooses between them by whether the sweepstakes are active. A tap asks the manager
 * again instead of remembering what was drawn, so it follows the state at that moment.
 */
#include "sweepstakes/views/SweepstakesEventItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "events/EventsService.h"
#include "events/scheduler/EventsTabEvent.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesGates.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/Sweepstakes2XTimerView.h"
#include "sweepstakes/views/SweepstakesRulesView.h"
#include "sweepstakes/views/SweepstakesView.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The announced sweepstakes as the events tab sees it.
class SweepstakesTabEvent : public IEventsTabEvent {
public:
    int64_t SortableStartTime() const override { return SweepstakesManager::Instance().StartTime(); }
    // Depends on the start and end times alone. A winner's open claim, which keeps Active()
    // listing the event, plays no part here.
    bool IsActive() const override {
        const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
        return EventsService::IsActive(sweepstakes.StartTime(), sweepstakes.EndTime());
    }
    std::string TemplatePath() const override { return SweepstakesEventItemView::kTemplatePath; }
    std::string UpcomingTemplatePath() const override { return SweepstakesEventItemView::kUpcomingTemplatePath; }
    // The same call with the same argument as the running cell's badge, so the two numbers agree.
    int BadgeCount() const override { return SweepstakesManager::Instance().GetNumberOfUnclaimedRewards(false); }
    EventTabEventType EventTabType() const override { return EventTabEventType::Sweepstakes; }
    UpcomingLook GetUpcomingLook() const override { return UpcomingLook::Template; }
};

/// Listed while the player takes part in the running sweepstakes, and afterwards while a winner's claim is open.
Ptr<IEventsTabEvent> Active() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    // With the gate open, one of the two conditions is enough: a finished event stays listed for a
    // winner and drops out for everybody else.
    if (!SweepstakesGates::IsSweepstakes() || (!sweepstakes.IsActive() && !sweepstakes.IsWinner())) {
        return nullptr;
    }
    return New<SweepstakesTabEvent>();
}

// Lists the event strictly before its start. With a start of 1000 it is returned at server time
// 999 and no longer at 1000.
std::vector<std::vector<Ptr<IEventsTabEvent>>> Upcoming() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    // The message is checked before the start time is read, so without one the comparison never
    // runs.
    if (!SweepstakesGates::IsSweepstakes() || !SweepstakesManager::Message() ||
        sweepstakes.StartTime() <= TimeUtils::ServerTimeNow()) {
        return {};
    }
    // One group that holds one event.
    return {{New<SweepstakesTabEvent>()}};
}

} // namespace

// Draws the cell from the manager's present state. Nothing is kept between calls, so calling it
// again redraws the cell.
void SweepstakesEventItemView::Configure() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    if (!SweepstakesManager::Message()) {
        return RemoveMissing("SweepstakesManager.Message is null");
    }
    const int unclaimed = sweepstakes.GetNumberOfUnclaimedRewards(false);
    SetTextIfNotNull(_ticketCountText, Locate<LocalizationManager>().GetStringForNumber(sweepstakes.TicketCount()));
    if (sweepstakes.IsActive()) {
        // While the event runs, "need claim" means reward tiers left to collect, and the badge
        // carries their number.
        ShowDay(sweepstakes.ActiveMultiplier() != nullptr, unclaimed > 0);
        SetActiveIfNotNull(_badgeContainer, unclaimed > 0);
        SetTextIfNotNull(_badgeNumberText, Locate<LocalizationManager>().GetStringForNumber(unclaimed));
        SetTextIfNotNull(_bodyText, Localize("SWEEPSTAKES:PITCH"));
        return SetupCountdown(sweepstakes.EndTime());
    }
    // Whatever is not running is drawn as a claim, without asking IsWinner() again: Active() lists
    // the event outside its run for winners only.
    const Ptr<ClaimInstructionsMessage> claim = SweepstakesManager::ClaimInstructions();
    // Once the claim is submitted, both the animator's flag and the "!" badge go off, while the
    // text and the countdown stay.
    ShowDay(false, !sweepstakes.ClaimSubmitted());
    SetActiveIfNotNull(_badgeContainer, !sweepstakes.ClaimSubmitted());
    SetTextIfNotNull(_badgeNumberText, "!");
    SetTextIfNotNull(_bodyText, Localize("SWEEPSTAKES_RESULTS:HOW_TO_CLAIM"));
    // Counts down to the claim's own deadline, or uses the event's end time if there are no claim
    // instructions.
    SetupCountdown(claim ? SweepstakesManager::TimeOf(claim->expirationTime) : sweepstakes.EndTime());
}

// Exactly one of the two day images is switched on, and both are set on each call, so a change of
// day leaves no old picture behind.
void SweepstakesEventItemView::ShowDay(bool multiplied, bool needClaim) {
    SetActiveIfNotNull(_standardDayImage, !multiplied);
    SetActiveIfNotNull(_2XDayImage, multiplied);
    SetActiveIfNotNull(_2XDayTimerContainer, multiplied);
    if (multiplied && _sweepstakes2XTimer) {
        _sweepstakes2XTimer->Configure();
    }
    if (_adapter) {
        // On the final day the double tickets last as long as the sweepstakes: one countdown says both.
        _adapter->SetBool(kAnimatorBoolMultiplierSeparateTimer,
                          multiplied && !SweepstakesManager::Instance().IsFinalDay());
        _adapter->SetBool(kAnimatorBoolNeedClaim, needClaim);
    }
}

// Closes the tab before opening a dialog. When the event is neither running nor won, the tap does
// nothing and the tab stays open.
void SweepstakesEventItemView::OnEnterPressed() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    if (sweepstakes.IsActive()) {
        CloseTab();
        return SweepstakesView::Present(true);
    }
    if (sweepstakes.IsWinner()) {
        CloseTab();
        SweepstakesRulesView::PresentClaim();
    }
}

// As no field is required, Configure and ShowDay use setters that accept null and test the timer
// and the animator before calling them.
DESCRIBE(SweepstakesEventItemView) {
    OPTIONAL_FIELD(_standardDayImage);
    OPTIONAL_FIELD(_2XDayImage);
    OPTIONAL_FIELD(_2XDayTimerContainer);
    OPTIONAL_FIELD(_sweepstakes2XTimer);
    OPTIONAL_FIELD(_ticketCountText);
    OPTIONAL_FIELD(_badgeContainer);
    OPTIONAL_FIELD(_badgeNumberText);
    OPTIONAL_FIELD(_adapter);
}

CONTRIBUTE(EventsTabEvents, 50, "sweepstakes", {.active = &Active, .upcoming = &Upcoming});

} // namespace velmora
