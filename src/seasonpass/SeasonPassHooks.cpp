/*
 * Ties the season pass into levels, the store, the event schedule and analytics through the
 * CONTRIBUTE entries at the end, which are how the functions here get called. The level functions
 * work on the active season, to grant points or preview them. The order functions instead find the
 * season by the id on the player's record, so it need not be active. CreditSeasonPass has to
 * record an order before ThankForSeasonPass can collect what it opened.
 */
#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "home/doobers/CurrencyPictures.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/BoardWinItems.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/views/SeasonPassRewardView.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"

#include <limits>

namespace velmora {

namespace {

using SeasonPassEvent::PurchaseType;

/// The pass is recorded on the season of the player's record, whether or not its art is on the device and also in
/// its last moments; an order that records nothing stays with the store, to be credited once it can be.
bool CreditSeasonPass(const CreditedOrder& order) {
    SeasonPassManager& passes = SeasonPassManager::Instance();
    const Ptr<UserStateMessage> user = App::User().User();
    const Ptr<SeasonPassEventMessage> event =
        user && kSavedSeasonPass.Of(user) ? passes.GetSeasonPass(kSavedSeasonPass.Of(user)->id) : nullptr;
    const PurchaseType type =
        event ? SeasonPassEvent::GetPurchaseTypeForBoughtProduct(*event, order.product.ProductId) : PurchaseType::None;
    // Purchase leaves its origin on the manager before it calls the store. An empty one means no
    // purchase has set it, as for an order left from an earlier run.
    const std::string origin = passes.purchaseOrigin.empty() ? "pending" : passes.purchaseOrigin;
    // The type is None whenever the event is null, so the first test also keeps the dereference in
    // the second from being reached.
    if (type == PurchaseType::None || !SeasonPassEvent::HandlePurchase(*event, type, origin)) {
        Log::Error("[SeasonPass] There is no season to record {0} on", order.product.ProductId);
        return false;
    }
    // Reached only once the pass is on the record, so an order that was turned down is not counted
    // as a purchase.
    UserPurchases().PurchaseNonGemItem();
    return true;
}

void LevelWon(const LevelResult& result) {
    SeasonPassManager& passes = SeasonPassManager::Instance();
    // Levels below kMinLevel are not passed on to the manager, even while a season is active.
    if (const Ptr<SeasonPassEventMessage> pass = passes.GetActiveEvent();
        pass && result.puzzle->level >= SeasonPassManager::kMinLevel) {
        passes.LevelWon(*pass, result.puzzle->level, IsHardLevel(*result.puzzle));
    }
}

// The lose warning, the board and the win row all take their amount from here, so they follow one
// calculation. WonPoints passes true for won, the other two false; without an active season the
// result is 0.
int PreviewPoints(const PuzzleMessage& puzzle, bool won) {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    return pass ? SeasonPassEvent::GetPointsForLevel(*pass, puzzle.level, IsHardLevel(puzzle), won) : 0;
}

ForfeitedCurrency ForfeitedPoints(const LevelResult& level) {
    return {PreviewPoints(*level.puzzle, false), SeasonPassManager::kIconPath,
            "MULTI_WARNING_UPSELL:CURRENCY_SEASON_POINTS", "MULTI_WARNING_UPSELL:CURRENCY_SEASON_POINTS"};
}

BoardWinItem PointsForLevel(const PuzzleMessage& puzzle) {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    if (!pass) {
        return {};
    }
    // A negative distance is replaced by the largest int, a target that no amount of points can
    // exceed; a distance of 12 is passed on as it is.
    const int toNext = SeasonPassEvent::GetPointsToNextMilestone(*pass);
    return {PreviewPoints(puzzle, false), toNext < 0 ? std::numeric_limits<int>::max() : toNext};
}

int WonPoints(const LevelResult& level) {
    return PreviewPoints(*level.puzzle, true);
}

void Scheduled(const EventSchedulerMessage& entry) {
    KeepScheduled(SeasonPassManager::SeasonPassEvents(), SeasonPassManager::Instance().ProcessSeasonPassEvent(entry));
}

void ForgetSchedule() {
    SeasonPassManager::Instance().Reset();
    SeasonPassManager::SeasonPassEvents().clear();
}

void AddRows(std::vector<Ptr<EntryJson>>& rows) {
    for (Ptr<EntryJson>& row : SeasonPassManager::Instance().EncodeEntries()) {
        rows.push_back(std::move(row));
    }
}

/// A pass credited away from its offer, as an order left pending by a kill, shows what it opened at once: the pages
/// of its tracks' first steps, as the offer does after its own purchase; never a dialog of no gems.
void ThankForSeasonPass(const std::string& productId, const std::string&, const Action<>& next) {
    const Ptr<UserStateMessage> user = App::User().User();
    const Ptr<SeasonPassEventMessage> event =
        user && kSavedSeasonPass.Of(user) ? SeasonPassManager::Instance().GetSeasonPass(kSavedSeasonPass.Of(user)->id)
                                          : nullptr;
    const PurchaseType type =
        event ? SeasonPassEvent::GetPurchaseTypeForBoughtProduct(*event, productId) : PurchaseType::None;
    // Each path has to run next, or whatever waits for this step would not go on: here at once,
    // below when the reward view calls back.
    if (type == PurchaseType::None) {
        return next.InvokeIfSet();
    }
    // Works because the pass is already recorded; otherwise its tracks would count as not bought
    // and the list would be empty.
    const SeasonPassEvent::Items opened = SeasonPassEvent::CollectPurchaseInitialRewards(*event, type);
    SeasonPassRewardView::Present(
        SeasonPassRewardView::ViewType::Purchase, opened, [next](PurchaseType) { next.InvokeIfSet(); }, type);
}

} // namespace

CONTRIBUTE(LevelHooks, 300, "season pass", {.won = &LevelWon});
CONTRIBUTE(CurrencyLoseWarnings, 400, "season pass", {.forfeited = &ForfeitedPoints});
CONTRIBUTE(LevelWinRows, 800, "season pass", {.row = "SeasonPass", .amount = &WonPoints});
CONTRIBUTE(BoardWinItems, 100, "season pass", {.place = "seasonPass", .forLevel = &PointsForLevel});
CONTRIBUTE(ScheduledEventKinds, 1100, "season pass",
           {.prefix = SeasonPassManager::kEventTypePrefix, .scheduled = &Scheduled});
CONTRIBUTE(EventScheduleResets, 1200, "season pass", {.reset = &ForgetSchedule});
// Calls only the manager's Reset, whereas the schedule reset above also clears the list of
// seasons.
CONTRIBUTE(ContextSteps, 700, "season pass", {.cacheReset = [] { SeasonPassManager::Instance().Reset(); }});
CONTRIBUTE(AnalyticsRows, 700, "season pass", {.add = &AddRows});
// Other currencies get an empty string, meaning no picture from here.
CONTRIBUTE(CurrencyPictures, 700, "season pass", {.picture = [](CurrencyType type) {
               return std::string(type == CurrencyType::SeasonPassPoints ? SeasonPassManager::kIconPath : "");
           }});
CONTRIBUTE(OrderCredits, 300, "season pass",
           {.kind = StoreProductType::SeasonPass, .credit = &CreditSeasonPass, .thank = &ThankForSeasonPass});

} // namespace velmora
