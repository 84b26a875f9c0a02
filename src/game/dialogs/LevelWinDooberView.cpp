/*
 * Shows the queued rewards in a popup with a fixed set of slots. Start lets the contributions add
 * their pickups, reads the queue's total for each kind, fills the slots, triggers the animation
 * and consumes the queue.
 */
#include "game/dialogs/LevelWinDooberView.h"

#include "core/collections/Contributions.h"
#include "engine/animation/Animator.h"
#include "game/dialogs/LevelWinRows.h"
#include "home/doobers/ImageDooberBehavior.h"
#include "hud/RewardsQueue.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

using Kind = RewardsQueue::Kind;

/// The queue's kinds in the order that the popup shows them.
constexpr std::pair<CurrencyType, Kind> kShownKinds[] = {
    {CurrencyType::Coins, Kind::Coins},
    {CurrencyType::Gems, Kind::Gems},
    {CurrencyType::ThreeWinStreakRace, Kind::ThreeWinStreakRace},
    {CurrencyType::TotalWinsRace, Kind::TotalWinsRace},
    {CurrencyType::Tickets, Kind::Tickets},
    {CurrencyType::ColorLeaderboard, Kind::ColorLeaderboard},
    {CurrencyType::InfiniteEnergyScore, Kind::InfiniteEnergyScore},
    {CurrencyType::Keys, Kind::Keys},
    {CurrencyType::SweepstakesTickets, Kind::SweepstakesTickets},
    {CurrencyType::GDTCurrency, Kind::GDTCurrency},
    {CurrencyType::PVPCurrency, Kind::PVPCurrency},
    {CurrencyType::SuperRainbow, Kind::SuperRainbow},
    {CurrencyType::SeasonPassPoints, Kind::SeasonPassPoints},
    {CurrencyType::VIPTickets, Kind::VIPTickets},
};

} // namespace

void LevelWinDooberView::Present(Action<> dismissCallback) {
    BasicPopupViewController<LevelWinDooberView>::PresentUnique(
        "puzzle_ui/Dialogs/LevelWinDooberView_Portrait", {},
        [dismissCallback](Ref<LevelWinDooberView>) { dismissCallback.InvokeIfSet(); });
}

void LevelWinDooberView::Start() {
    RewardsQueue& queue = RewardsQueue::Instance();
    // Has to come before the totals are read, so that what the contributions queue here is counted
    // too.
    for (const auto& item : Contributions<LevelWinPickups>::All()) {
        if (item.entry.add) {
            item.entry.add();
        }
    }
    std::vector<CurrencyData> shown;
    for (const auto& [type, kind] : kShownKinds) {
        // A kind with nothing queued takes no slot, and the later ones move up: with 0 coins, 5
        // gems and 2 keys, gems fill the first slot and keys the second.
        if (const int total = queue.TotalQueued(kind); total > 0) {
            shown.push_back({type, total});
        }
    }
    // Runs over the slots, so those left without a reward are hidden: 3 slots and 2 rewards hide
    // the third.
    for (size_t i = 0; i < staticDooberBehaviors.size(); ++i) {
        i < shown.size() ? staticDooberBehaviors[i]->Configure(shown[i]) : staticDooberBehaviors[i]->Hide();
    }
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetTrigger("PlayDoober");
    }
    // Comes last, because the totals above are read from this queue; consumed earlier, it would
    // leave nothing to show.
    queue.ConsumeAllDoobers();
}

DESCRIBE(LevelWinDooberView) {
    OPTIONAL_FIELD(animationPlaceholder);
    OPTIONAL_FIELD(continueButton);
    FIELD(staticDooberBehaviors);
}

} // namespace velmora
