#include "pvp/match/PVPManager.h"

#include "app/App.h"
#include "app/control/Notifier.h"
#include "config/game/AppConfig.h"
#include "config/player/CellCurrencies.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "events/rewards/Rewards.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/SavedLevelChecks.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<PVPManager> instance;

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
    if (!falling.eventsApply || IsExpired(match)) {
        return nullptr;
    }
    return CurrencyDrops::Weigh(falling, table, TilePropertyType::PVPCurrency,
                                PVPManager::DropInCurrencyModeProbability(),
                                match->currencyEarned == 0 ? kForcedCoinAt : 0);
}

ForfeitedCurrency ForfeitedCoins(const LevelResult& level) {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    const int coins = IsExpired(match) ? 0 : level.board.pvpCurrency;
    return {coins, coins > 0 ? CurrencyImagePath(match) : "", "MULTI_WARNING_UPSELL:CURRENCY_STARS",
            "MULTI_WARNING_UPSELL:CURRENCY_STARS"};
}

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

// TODO(pvp): the reminders of the current match.
Notification NoReminder(const LocalNotificationMessage&, bool) {
    return {};
}

// TODO(pvp): keep these while the match has time left.
void CleanSavedLevel(PuzzleMessage& saved, AppBoardLevelState& state) {
    SavedLevelChecks::TurnIntoPlastic(saved, TilePropertyType::PVPCurrency);
    state.pvpCurrency = state.pvpCurrencyDropped = 0;
}

} // namespace

PVPManager& PVPManager::Instance() {
    return *instance;
}

bool PVPManager::IsEligible() const {
    return false;
}

Ptr<PVPStateMessage> PVPManager::State() const {
    Ptr<PVPStateMessage>& state = App::State()->pvpStateMessage;
    if (!state) {
        state = New<PVPStateMessage>();
    }
    return state;
}

bool PVPManager::CurrentlyInPVPExpansion() const {
    return false;
}

int PVPManager::GetExpansionVariant(int64_t) const {
    return 0;
}

int PVPManager::Points() const {
    return 0;
}

void PVPManager::SetPoints(int) {}

bool PVPManager::CanCompleteCell(const Ptr<CellMessage>&) const {
    return false;
}

void PVPManager::CompleteCell(const Ptr<CellMessage>&) {}

void PVPManager::CellCompleted(const Ptr<CellMessage>&) {}

void PVPManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>&) {}

float PVPManager::DropInCurrencyModeProbability() {
    return 0;
}

Ptr<UserPVPMatchMessage> PVPManager::CurrentMatch() const {
    return nullptr;
}

bool IsExpired(const Ptr<UserPVPMatchMessage>&) {
    return true;
}

// TODO(pvp): the picture of the match's currency.
std::string CurrencyImagePath(const Ptr<UserPVPMatchMessage>&) {
    return {};
}

Ptr<UserPVPEventMessage> PVPManager::UserEvent() const {
    return nullptr;
}

int64_t TimeRemaining(const Ptr<UserPVPMatchMessage>&) {
    return 0;
}

int64_t GetBaseExpansionId(const UserPVPMatchMessage&) {
    return 0;
}

CONTRIBUTE(LevelHooks, 1100, "pvp", {.won = &LevelWon});

CONTRIBUTE(CurrencyDrops, 200, "pvp", {.offer = &OfferCoins, .picture = &CoinPicture});

// TODO(pvp): at the first sync (AppSteps), Init of its API; and its EnrollInExperiments, offline and after each won
// level (LevelHooks).

// TODO(pvp): the "pvp" rows, in the analytics rows (AnalyticsRows).

// TODO(pvp): PVPManager::Reset with the content's caches (ContextSteps).

CONTRIBUTE(CurrencyLoseWarnings, 600, "pvp", {.forfeited = &ForfeitedCoins});

CONTRIBUTE(RewardGrants, 200, "pvp", {.itemId = AppConfig::PVPPointsItemId, .credit = &CreditPoints});

CONTRIBUTE(LevelWinRows, 500, "pvp", {.row = "PVPCurrency", .amount = &WonCoins, .image = &CoinImage});

CONTRIBUTE(FeatureReminders, 300, "pvp match ends soon",
           {.type = LocalNotificationType::PVPMatchEndsSoon, .reminder = &NoReminder});
CONTRIBUTE(FeatureReminders, 300, "pvp match ended",
           {.type = LocalNotificationType::PVPMatchEnded, .reminder = &NoReminder});

CONTRIBUTE(SavedLevelChecks, 200, "pvp", {.clean = &CleanSavedLevel});

namespace {

bool OwnsCell(const CellMessage& cell) {
    return ExpansionMessage::IsPVP(cell.expansionID);
}

bool CanAffordCell(const Ptr<CellMessage>& cell) {
    return PVPManager::Instance().CanCompleteCell(cell);
}

void PayCell(const Ptr<CellMessage>& cell) {
    PVPManager::Instance().CompleteCell(cell);
}

void CellDone(const CellCompleted& completed) {
    PVPManager::Instance().CellCompleted(completed.cell);
}

} // namespace

CONTRIBUTE(CellCurrencies, 100, "pvp", {.owns = &OwnsCell, .canAfford = &CanAffordCell, .pay = &PayCell});
LISTEN(CellCompleted, 200, "pvp", &CellDone);

} // namespace velmora
