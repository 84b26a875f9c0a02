#include "pvp/tournament/GDTManager.h"

#include "app/App.h"
#include "config/player/CellCurrencies.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/SavedLevelChecks.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<GDTManager> instance;

void LevelWon(const LevelResult& result) {
    GDTManager::Instance().HandleGameWon(result.board.gdtCurrency);
}

/// The falling tile that is the round's coin for a player who has earned none in it yet.
constexpr int kForcedCoinAt = 12;

std::string CoinPicture(TilePropertyType type) {
    return type == TilePropertyType::GDTCurrency ? CurrentRoundCurrencyImagePath(GDTManager::Instance().UserEvent())
                                                 : std::string();
}

Ptr<TileMessage> OfferCoins(const FallingTile& falling, TileTable& table) {
    const Ptr<UserGDTExpansionMessage> expansion = CurrentExpansion(GDTManager::Instance().UserEvent());
    if (!falling.eventsApply || IsExpired(expansion)) {
        return nullptr;
    }
    return CurrencyDrops::Weigh(falling, table, TilePropertyType::GDTCurrency,
                                GDTManager::DropInCurrencyModeProbability(),
                                expansion->currencyEarned == 0 ? kForcedCoinAt : 0);
}

ForfeitedCurrency ForfeitedCoins(const LevelResult& level) {
    const Ptr<UserGDTEventMessage> event = GDTManager::Instance().UserEvent();
    const int coins = IsExpired(CurrentExpansion(event)) ? 0 : level.board.gdtCurrency;
    return {coins, coins > 0 ? CurrentRoundCurrencyImagePath(event) : "", "MULTI_WARNING_UPSELL:CURRENCY_RIBBONS",
            "MULTI_WARNING_UPSELL:CURRENCY_RIBBONS"};
}

int WonCoins(const LevelResult& level) {
    return level.board.gdtCurrency;
}

std::string CoinImage(const LevelResult&) {
    return CurrentRoundCurrencyImagePath(GDTManager::Instance().UserEvent());
}

// TODO(tournament): keep these until the room expires.
void CleanSavedLevel(PuzzleMessage& saved, AppBoardLevelState& state) {
    SavedLevelChecks::TurnIntoPlastic(saved, TilePropertyType::GDTCurrency);
    state.gdtCurrency = 0;
}

} // namespace

GDTManager& GDTManager::Instance() {
    return *instance;
}

bool GDTManager::IsEligible() const {
    return false;
}

Ptr<GDTStateMessage> GDTManager::State() const {
    Ptr<GDTStateMessage>& state = App::State()->gdtStateMessage;
    if (!state) {
        state = New<GDTStateMessage>();
    }
    return state;
}

bool GDTManager::CurrentlyInGDTExpansion() const {
    return false;
}

int GDTManager::GetExpansionVariant(int64_t) const {
    return 0;
}

bool GDTManager::CanCompleteCell(const Ptr<CellMessage>&) const {
    return false;
}

void GDTManager::CompleteCell(const Ptr<CellMessage>&) {}

void GDTManager::CellCompleted(const Ptr<CellMessage>&) {}

void GDTManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>&) {}

float GDTManager::DropInCurrencyModeProbability() {
    return 0;
}

Ptr<UserGDTEventMessage> GDTManager::UserEvent() const {
    return nullptr;
}

Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTEventMessage>&) {
    return nullptr;
}

bool IsExpired(const Ptr<UserGDTExpansionMessage>&) {
    return true;
}

int64_t TimeRemaining(const Ptr<UserGDTExpansionMessage>&) {
    return 0;
}

int CurrentRoundCurrency(const Ptr<UserGDTEventMessage>&) {
    return 0;
}

// TODO(tournament): the rounds' currency pictures.
std::string CurrentRoundCurrencyImagePath(const Ptr<UserGDTEventMessage>&) {
    return {};
}

CONTRIBUTE(LevelHooks, 1200, "tournament", {.won = &LevelWon});

CONTRIBUTE(CurrencyDrops, 300, "tournament", {.offer = &OfferCoins, .picture = &CoinPicture});

// TODO(tournament): at the first sync (AppSteps), Init of its API.

// TODO(tournament): the "gdt" rows, in the analytics rows (AnalyticsRows).

// TODO(tournament): GDTManager::Reset with the content's caches (ContextSteps).

CONTRIBUTE(CurrencyLoseWarnings, 700, "tournament", {.forfeited = &ForfeitedCoins});

CONTRIBUTE(LevelWinRows, 600, "tournament", {.row = "GDTCurrency", .amount = &WonCoins, .image = &CoinImage});

CONTRIBUTE(SavedLevelChecks, 300, "tournament", {.clean = &CleanSavedLevel});

namespace {

bool OwnsCell(const CellMessage& cell) {
    return ExpansionMessage::IsGDT(cell.expansionID);
}

bool CanAffordCell(const Ptr<CellMessage>& cell) {
    return GDTManager::Instance().CanCompleteCell(cell);
}

void PayCell(const Ptr<CellMessage>& cell) {
    GDTManager::Instance().CompleteCell(cell);
}

void CellDone(const CellCompleted& completed) {
    GDTManager::Instance().CellCompleted(completed.cell);
}

} // namespace

CONTRIBUTE(CellCurrencies, 200, "tournament", {.owns = &OwnsCell, .canAfford = &CanAffordCell, .pay = &PayCell});
LISTEN(CellCompleted, 300, "tournament", &CellDone);

} // namespace velmora
