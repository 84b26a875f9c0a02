/*
 * Runs the match's currency and connects the match to the rest of the game. Coins collected on a
 * level's board reach the match when the level is won, through LevelWon, HandleGameWon and
 * SetCurrency, and completing a cell takes its cost back out. The registrations at the end hand
 * these functions to the game's shared lists, so nothing here calls them directly. They all read
 * the current match through PVPManager::Instance, and several first check that it still has time
 * left.
 */
#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/CellCurrencies.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Format.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/SavedLevelChecks.h"
#include "hud/RewardsQueue.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RepeatedExpansionIds.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/pvp/PVPReplies.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelHooks.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/MatchRoomHooks.h"
#include "pvp/match/PVPManager.h"
#include "rewards/Rewards.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

#include <stdexcept>

// The match room's costs and currency, and what the rest of the game asks of a match.

namespace velmora {

void PVPManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion) {
    _costSchedules.Patch(expansion);
}

int PVPManager::Currency() const {
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    return match ? match->currency : 0;
}

std::string PVPManager::CurrencyAccount() const {
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    return match ? Format("match {0} in room {1}", match->matchId, match->expansionId) : std::string();
}

// currencyEarned adds up gains only and is not lowered by spending. With 50 held and 120 earned,
// setting 80 makes it 150, and setting 30 afterwards leaves it at 150.
void PVPManager::SetCurrency(int currency) {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    const Ptr<UserPVPMatchMessage> match = record ? record->match : nullptr;
    if (!match) {
        return;
    }
    if (currency > match->currency) {
        match->currencyEarned += currency - match->currency;
    }
    match->currency = currency;
    // The stamp uses server time, and SocialDataJson sends it along with the match.
    match->lastUpdatedClient = TimeUtils::ServerTimeNow();
    DataUpdated().Invoke();
}

// With no match the balance is 0, so only a cell that costs nothing passes.
bool PVPManager::CanCompleteCell(const Ptr<CellMessage>& cell) const {
    return cell && Currency() >= cell->cost;
}

// Takes the cost without checking the balance, so callers ask CanCompleteCell first.
void PVPManager::CompleteCell(const Ptr<CellMessage>& cell) {
    if (cell) {
        SetCurrency(Currency() - cell->cost);
    }
}

// Changes no data; it only tells listeners to refresh, and only for cells in a match room.
void PVPManager::CellCompleted(const Ptr<CellMessage>& cell) {
    if (cell && ExpansionMessage::IsPVP(cell->expansionID)) {
        DataUpdated().Invoke();
    }
}

void PVPManager::CellChanged(const Ptr<CellMessage>& cell, int /*option*/) {
    CellCompleted(cell);
}

void PVPManager::HandleGameWon(int currency) {
    SetCurrency(Currency() + currency);
    Locate<RewardsQueue>().QueuePVPCurrency(currency);
}

int PVPManager::NumCellsCanBeCompleted() const {
    return GetNumCellsCanBeCompleted(CurrentMatch());
}

int PVPManager::NotificationCount() const {
    if (!ActiveEvent() || !UserEvent()) {
        return 0;
    }
    // The last two parts never add up together: cells count only while a match is active, and the
    // next match is ready only when none is. Two unclaimed rewards and three affordable cells give
    // 5.
    return NumberOfUnclaimedRewards() + NumCellsCanBeCompleted() + (IsReadyForNextMatch(CurrentMatch()) ? 1 : 0);
}

// Players on the older puzzle engine get a fixed chance, and the config override is not consulted
// for them.
float PVPManager::DropInCurrencyModeProbability() {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return kDropInCurrencyModeProbability;
    }
    constexpr float kTenThousandths = 10000;
    if (const std::optional<int> value =
            App::Config().GetIntOverrideValue("PVP_kDropInCurrencyModeProbabilityNewPuzzleEngine")) {
        // The override is a whole number of ten-thousandths, so 250 means a chance of 0.025.
        return static_cast<float>(*value) / kTenThousandths;
    }
    return kDropInCurrencyModeProbabilityNewPuzzleEngine;
}

namespace {

void LevelWon(const LevelResult& result) {
    PVPManager::Instance().HandleGameWon(result.board.pvpCurrency);
}

/// The falling tile that is the match's coin for a player who has earned none in it yet.
constexpr int kForcedCoinAt = 11;

std::string CoinPicture(TilePropertyType type) {
    return type == TilePropertyType::PVPCurrency ? CurrencyImagePath(PVPManager::Instance().CurrentMatch())
                                                 : std::string();
}

Ptr<TileMessage> OfferCoins(const FallingTile& falling, TileTable& table) {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    // An absent match counts as expired, so match can be read freely below this check.
    if (!falling.eventsApply || IsExpired(match)) {
        return nullptr;
    }
    return CurrencyDrops::Weigh(falling, table, TilePropertyType::PVPCurrency,
                                PVPManager::DropInCurrencyModeProbability(),
                                match->currencyEarned == 0 ? kForcedCoinAt : 0);
}

ForfeitedCurrency ForfeitedCoins(const LevelResult& level) {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    // Once the match has expired there are no coins left to lose, so the warning gets a count of 0
    // and no picture.
    const int coins = IsExpired(match) ? 0 : level.board.pvpCurrency;
    return {coins, coins > 0 ? CurrencyImagePath(match) : "", "MULTI_WARNING_UPSELL:CURRENCY_STARS",
            "MULTI_WARNING_UPSELL:CURRENCY_STARS"};
}

// Goes through SetPoints so that points from rewards also raise the highest total and send
// milestone events.
int CreditPoints(int quantity) {
    PVPManager::Instance().SetPoints(PVPManager::Instance().Points() + quantity);
    return 0;
}

int WonCoins(const LevelResult& level) {
    return level.board.pvpCurrency;
}

std::string CoinImage(const LevelResult&) {
    return CurrencyImagePath(PVPManager::Instance().CurrentMatch());
}

/// A saved level keeps its coins while the match they were dropped for has time left.
void CleanSavedLevel(PuzzleMessage& saved, AppBoardLevelState& state) {
    // True without a match as well, so the coins are then cleared too.
    if (!IsExpired(PVPManager::Instance().CurrentMatch())) {
        return;
    }
    // Tiles and counters are cleared together. LevelWon pays the board's count into whichever
    // match is current, so coins left over here could end up in a later match.
    SavedLevelChecks::TurnIntoPlastic(saved, TilePropertyType::PVPCurrency);
    state.pvpCurrency = state.pvpCurrencyDropped = 0;
}

using Hooks = MatchRoomHooks<PVPManager, &ExpansionMessage::IsPVP, &PVPManager::ProcessPVPEvent>;

} // namespace

// The first six entries point to the functions above; the rest point to the Hooks template bound
// to PVPManager.
CONTRIBUTE(LevelHooks, 1100, "pvp", {.won = &LevelWon});
CONTRIBUTE(CurrencyDrops, 200, "pvp", {.offer = &OfferCoins, .picture = &CoinPicture});
CONTRIBUTE(CurrencyLoseWarnings, 600, "pvp", {.forfeited = &ForfeitedCoins});
CONTRIBUTE(RewardGrants, 200, "pvp", {.itemId = AppConfig::PVPPointsItemId, .credit = &CreditPoints});
CONTRIBUTE(LevelWinRows, 500, "pvp", {.row = "PVPCurrency", .amount = &WonCoins, .image = &CoinImage});
CONTRIBUTE(SavedLevelChecks, 200, "pvp", {.clean = &CleanSavedLevel});
CONTRIBUTE(CellCurrencies, 100, "pvp", {Hooks::CellCurrency()});
LISTEN(CellOptionPlaced, 300, "pvp", &Hooks::OptionPlaced);
LISTEN(CellCompleted, 200, "pvp", &Hooks::CellDone);
CONTRIBUTE(ScheduledEventKinds, 1000, "pvp", {.prefix = "pvp", .scheduled = &Hooks::Scheduled});
CONTRIBUTE(EventScheduleResets, 1100, "pvp", {.reset = &Hooks::ForgetSchedule});
CONTRIBUTE(AnalyticsRows, 500, "pvp", {.add = &Hooks::AddRows});
CONTRIBUTE(SocialDataMembers, 100, "pvp", {.key = "pvp", .member = &Hooks::SocialData});

} // namespace velmora
