#include "lte/LTEManager.h"

#include "app/App.h"
#include "app/control/Notifier.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "events/rewards/Rewards.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/PuzzleAtHome.h"
#include "game/levels/PuzzleManager.h"
#include "game/levels/SavedLevelChecks.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<LTEManager> instance;

/// The career's next level, counted for the room that the player is in when that is a running limited-time one.
Ptr<PuzzleMessage> PuzzleAtHomeWithItsRoom() {
    return LTEManager::Instance().GetPuzzleAtHome(true);
}

/// The level's event, when it has a picture for its tickets.
Ptr<LTE> CollectingLTE(const PuzzleMessage& puzzle) {
    const Ptr<LTE> lte = GetLTE(puzzle);
    return lte && !lte->CurrencyImagePath().empty() ? lte : nullptr;
}

std::string WarningKey(const LTE& lte) {
    return lte.IsDIY()            ? "MULTI_WARNING_UPSELL:CURRENCY_GLOVES"
           : lte.IsDropCurrency() ? "MULTI_WARNING_UPSELL:CURRENCY_STARS"
                                  : "MULTI_WARNING_UPSELL:CURRENCY_COUPONS";
}

/// A loss forfeits the tickets that the level's board collected.
ForfeitedCurrency ForfeitedTickets(const LevelResult& level) {
    const Ptr<LTE> lte = CollectingLTE(*level.puzzle);
    if (!lte) {
        return {};
    }
    const std::string key = WarningKey(*lte);
    return {level.board.collectionItems, lte->CurrencyImagePath(), key, key};
}

std::optional<std::vector<std::string>> TrackedTickets(const LevelResult& level) {
    const Ptr<LTE> lte = CollectingLTE(*level.puzzle);
    if (!lte || (level.board.collectionItems <= 0 && level.board.secondaryCollectionItems <= 0)) {
        return std::nullopt;
    }
    return std::vector<std::string>{"LTE", Concat(lte->id), Concat(level.board.collectionItems)};
}

/// Tickets go to the running event, and are lost when none runs.
int CreditTickets(int quantity) {
    const Ptr<LTE> lte = LTEManager::Instance().ActiveLTE();
    if (!lte) {
        return 0;
    }
    lte->EarnTickets(quantity);
    return quantity;
}

int WonTickets(const LevelResult& level) {
    const bool shown = LTEGates::IsLTE() && !GameController::Instance().TicketImagePath().empty();
    return shown ? level.board.collectionItems : 0;
}

std::string TicketImage(const LevelResult&) {
    return GameController::Instance().TicketImagePath();
}

// TODO(lte): the reminders of the limited-time rooms and of the unlock weekends.
Notification NoReminder(const LocalNotificationMessage&, bool) {
    return {};
}

/// A saved level of an event that has ended since loses the event and its tickets.
void CleanSavedLevel(PuzzleMessage& saved, AppBoardLevelState& state) {
    if (const Ptr<LTE> event = GetLTE(saved); event && !event->IsExpired()) {
        return;
    }
    saved.lteID = 0;
    SavedLevelChecks::RemoveTickets(saved);
    SavedLevelChecks::TurnIntoPlastic(saved, TilePropertyType::LimitedTimeCurrency);
    state.collectionItems = state.collectionItemsDropped = 0;
}

} // namespace

LTEManager& LTEManager::Instance() {
    return *instance;
}

Ptr<LTE> LTEManager::ActiveLTE() const {
    return nullptr;
}

Ptr<LTE> LTEManager::ActiveLTERoom() const {
    return nullptr;
}

Ptr<LTE> LTEManager::ActiveDIY() const {
    return nullptr;
}

Ptr<LTE> LTEManager::UpcomingDIY() const {
    return nullptr;
}

bool LTEManager::ResetExpansionIfNeeded(const Ptr<LTE>& /*lte*/, int64_t /*roomId*/) {
    return false;
}

Ptr<LTE> LTEManager::GetLTE(int64_t /*id*/) const {
    return nullptr;
}

Ptr<LTE> LTEManager::LTEForExpansion(int64_t) const {
    return nullptr;
}

void LTEManager::AddUserLTE(const Ptr<LTE>&, bool) {}

std::vector<Ptr<UserLTEReplacementMessage>> LTEManager::GetPart1Replacements() const {
    return {};
}

Ptr<LTE> GetLTE(const PuzzleMessage& puzzle) {
    return puzzle.lteID >= 1 ? LTEManager::Instance().GetLTE(puzzle.lteID) : nullptr;
}

Ptr<LTE> LTEManager::GetLTEOnHUD() const {
    if (const Ptr<LTE> own = App::User().GetLTE(); own && !own->IsExpired()) {
        return own;
    }
    return ActiveLTE();
}

Ptr<LTE> LTEManager::GetLTEOfPuzzleAtHome(bool checkHomeLTE) const {
    if (checkHomeLTE) {
        if (const Ptr<LTE> own = App::User().GetLTE(); own && !own->IsExpired()) {
            return own;
        }
    }
    if (const Ptr<LTE> active = ActiveLTE()) {
        return active;
    }
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        if (const Ptr<LTE> lte = LeaderboardEvent::GetLTE(*event)) {
            return lte;
        }
    }
    return nullptr;
}

Ptr<PuzzleMessage> LTEManager::GetPuzzleAtHome(bool checkHomeLTE) const {
    const Ptr<PuzzleMessage> puzzle = PuzzleManager::Instance().GetPuzzle();
    if (puzzle) {
        const Ptr<LTE> lte = GetLTEOfPuzzleAtHome(checkHomeLTE);
        puzzle->lteID = lte ? lte->id : 0;
    }
    return puzzle;
}

Ptr<LTE> LTEManager::TicketLTE() const {
    const Ptr<PuzzleMessage> puzzle = GetPuzzleAtHome(true);
    return puzzle ? velmora::GetLTE(*puzzle) : nullptr;
}

std::string LTEManager::TicketImagePath() const {
    // TODO(lte): the currency picture of the ticket event.
    return {};
}

// TODO(lte): remind of a limited-time room or furniture event that starts within a day, and show the expired room, as
// the events' popups (EventPopups).
// TODO(lte): at a win, the event's user record counts the level, and the levels won without a ticket.

// TODO(lte): the "lte" rows of running events and those that ended within a day, then the "lte_unlock" row, in the
// analytics rows (AnalyticsRows); the rooms of active events count there even when they are not loaded.

// TODO(lte): RepeatedLTEManager::UpdateContextLTEs, then LTEManager::ApplyReplacementsToContext, after each rebuild of
// the content; and LTEUnlockManager::Reset with the caches (ContextSteps).

CONTRIBUTE(PuzzleAtHome, 100, "lte", {.puzzle = &PuzzleAtHomeWithItsRoom});

CONTRIBUTE(CurrencyLoseWarnings, 100, "lte", {.forfeited = &ForfeitedTickets});
CONTRIBUTE(ForfeitTracking, 200, "lte", {.tracked = &TrackedTickets});

CONTRIBUTE(RewardGrants, 100, "lte", {.itemId = AppConfig::TicketItemId, .credit = &CreditTickets});

CONTRIBUTE(LevelWinRows, 100, "lte", {.row = "Coupon", .amount = &WonTickets, .image = &TicketImage, .digits = true});

CONTRIBUTE(FeatureReminders, 100, "lte started", {.type = LocalNotificationType::LTEStarted, .reminder = &NoReminder});
CONTRIBUTE(FeatureReminders, 100, "lte ends soon",
           {.type = LocalNotificationType::LTEEndsSoon, .reminder = &NoReminder});
CONTRIBUTE(FeatureReminders, 100, "unlock started",
           {.type = LocalNotificationType::UnlockStarted, .reminder = &NoReminder});
CONTRIBUTE(FeatureReminders, 100, "unlock ends soon",
           {.type = LocalNotificationType::UnlockEndsSoon, .reminder = &NoReminder});

CONTRIBUTE(SavedLevelChecks, 100, "lte", {.clean = &CleanSavedLevel});

} // namespace velmora
