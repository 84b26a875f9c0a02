/*
 * The balance lives in the saved record of the current room, and wins and purchases both change it
 * through SetCurrency, which also tells listeners. Coins collected during a level stay in that
 * level's board state until it is won, and only then move to the room. The functions in the
 * unnamed namespace are reached through the registrations at the end, and they ask the manager for
 * the current room or round each time because they keep no state of their own.
 */
#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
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
#include "messages/backend/EntryJson.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RepeatedExpansionIds.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/pvp/GDTReplies.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelHooks.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/MatchRoomHooks.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"
#include "services/telemetry/Breadcrumbs.h"

#include <stdexcept>

// The tournament rooms' currency and costs, and what the rest of the game asks of a tournament.

namespace velmora {

// Without a room the balance reads as 0, so CanCompleteCell then passes only cells that cost
// nothing.
int GDTManager::Currency() const {
    const Ptr<UserGDTExpansionMessage> room = velmora::CurrentExpansion(UserEvent());
    return room ? room->currency : 0;
}

// Names the room that the balance belongs to, for example "round 1, match 50, day 4 in room 12". A
// missing round shows as -1 and a missing match as 0; without a room the text is empty.
std::string GDTManager::CurrencyAccount() const {
    const auto [round, match, room] = velmora::CurrentMessages(UserEvent());
    if (!room) {
        return {};
    }
    return Format("round {0}, match {1}, day {2} in room {3}", round ? round->roundIndex : -1,
                  match ? match->matchId : 0, room->dayIndex, room->expansionId);
}

// Takes the new balance, not a difference. Without a room the call does nothing, and listeners are
// not told.
void GDTManager::SetCurrency(int currency) {
    const Ptr<UserGDTExpansionMessage> room = velmora::CurrentExpansion(UserEvent());
    if (!room) {
        return;
    }
    // Compared before the balance is overwritten, and only rises count. Going from 10 to 25 adds
    // 15 to currencyEarned, while going from 25 down to 5 leaves it unchanged.
    if (currency > room->currency) {
        room->currencyEarned += currency - room->currency;
    }
    room->currency = currency;
    IGDTAPI::Instance().ClearLeaderboardLastUpdateTimes();
    DataUpdated().Invoke();
}

void GDTManager::HandleGameWon(int currency) {
    SetCurrency(Currency() + currency);
    Locate<RewardsQueue>().QueueGDTCurrency(currency);
}

bool GDTManager::CanCompleteCell(const Ptr<CellMessage>& cell) const {
    return cell && Currency() >= cell->cost;
}

// Subtracts without looking at the balance, so CanCompleteCell has to be asked first: with 20
// coins, a cell that costs 30 would leave -10.
void GDTManager::CompleteCell(const Ptr<CellMessage>& cell) {
    if (cell) {
        SetCurrency(Currency() - cell->cost);
    }
}

// No currency moves here, since paying is CompleteCell's part. Cells of other rooms are ignored,
// so they cause no tournament update.
void GDTManager::CellCompleted(const Ptr<CellMessage>& cell) {
    if (cell && ExpansionMessage::IsGDT(cell->expansionID)) {
        IGDTAPI::Instance().ClearLeaderboardLastUpdateTimes();
        DataUpdated().Invoke();
    }
}

// Picking another option for a cell counts as completing it, whichever option it is.
void GDTManager::CellChanged(const Ptr<CellMessage>& cell, int /*option*/) {
    CellCompleted(cell);
}

float GDTManager::DropInCurrencyModeProbability() {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return kDropInCurrencyModeProbability;
    }
    constexpr float kTenThousandths = 10000;
    // The override is a whole number of ten-thousandths, so 2500 means a probability of 0.25. It
    // is read only for players on the new puzzle engine; the others get their constant before this
    // point.
    if (const std::optional<int> value =
            App::Config().GetIntOverrideValue("GDT_kDropInCurrencyModeProbabilityNewPuzzleEngine")) {
        return static_cast<float>(*value) / kTenThousandths;
    }
    return kDropInCurrencyModeProbabilityNewPuzzleEngine;
}

int GDTManager::NumCellsCanBeCompleted() const {
    const Ptr<UserGDTEventMessage> record = UserEvent();
    if (!record || CurrentBracket(record) == GDTBracket::Eliminated) {
        return 0;
    }
    return GetNumCellsCanBeCompleted(velmora::CurrentExpansion(record));
}

int GDTManager::NotificationCount() const {
    const Ptr<UserGDTEventMessage> record = UserEvent();
    if (!record || CurrentBracket(record) == GDTBracket::Eliminated) {
        return 0;
    }
    // A room that is ready to be entered counts as a single notification and takes the place of
    // the count of affordable cells.
    if (IsReadyForNextExpansion(record)) {
        return 1;
    }
    return GetNumCellsCanBeCompleted(velmora::CurrentExpansion(record));
}

void GDTManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion) {
    _costSchedules.Patch(expansion);
}

int GDTManager::CompareCells(const CellMessage& a, const CellMessage& b) {
    return MatchCells::Compare(a, b);
}

namespace {

void LevelWon(const LevelResult& result) {
    GDTManager::Instance().HandleGameWon(result.board.gdtCurrency);
}

std::string CurrentPicture() {
    return CurrencyImagePath(CurrentRound(GDTManager::Instance().UserEvent()));
}

std::string CoinPicture(TilePropertyType type) {
    return type == TilePropertyType::GDTCurrency ? CurrentPicture() : std::string();
}

// A null result means that the tournament offers no tile for this fall, as when its room has run
// out of time.
Ptr<TileMessage> OfferCoins(const FallingTile& falling, TileTable& table) {
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(GDTManager::Instance().UserEvent());
    if (!falling.eventsApply || IsExpired(room)) {
        return nullptr;
    }
    // The last argument is the forcing value until the room has earned its first coin, and 0 from
    // then on. It tests currencyEarned and not the balance, so spending everything does not bring
    // the forced drop back.
    return CurrencyDrops::Weigh(falling, table, TilePropertyType::GDTCurrency,
                                GDTManager::DropInCurrencyModeProbability(),
                                room->currencyEarned == 0 ? GDTManager::kForceTileDropGDT : 0);
}

ForfeitedCurrency ForfeitedCoins(const LevelResult& level) {
    // In an expired room nothing counts as lost, and with 0 coins the picture is left empty as
    // well.
    const int coins = IsExpired(CurrentExpansion(GDTManager::Instance().UserEvent())) ? 0 : level.board.gdtCurrency;
    return {coins, coins > 0 ? CurrentPicture() : "", "MULTI_WARNING_UPSELL:CURRENCY_RIBBONS",
            "MULTI_WARNING_UPSELL:CURRENCY_RIBBONS"};
}

// This is the same count that LevelWon pays out, so the row on the win screen agrees with what the
// room receives.
int WonCoins(const LevelResult& level) {
    return level.board.gdtCurrency;
}

std::string CoinImage(const LevelResult&) {
    return CurrentPicture();
}

/// A saved level keeps its coins while the room they were dropped for has time left.
void CleanSavedLevel(PuzzleMessage& saved, AppBoardLevelState& state) {
    if (!IsExpired(CurrentExpansion(GDTManager::Instance().UserEvent()))) {
        return;
    }
    // Both steps are needed. The tiles still on the board are turned into plastic, and the count
    // already collected is cleared, or LevelWon would pay it into whatever room is current when
    // the level is won.
    SavedLevelChecks::TurnIntoPlastic(saved, TilePropertyType::GDTCurrency);
    state.gdtCurrency = 0;
}

using Hooks = MatchRoomHooks<GDTManager, &ExpansionMessage::IsGDT, &GDTManager::ProcessGDTEvent>;

} // namespace

CONTRIBUTE(LevelHooks, 1200, "tournament", {.won = &LevelWon});
CONTRIBUTE(CurrencyDrops, 300, "tournament", {.offer = &OfferCoins, .picture = &CoinPicture});
CONTRIBUTE(CurrencyLoseWarnings, 700, "tournament", {.forfeited = &ForfeitedCoins});
CONTRIBUTE(LevelWinRows, 600, "tournament", {.row = "GDTCurrency", .amount = &WonCoins, .image = &CoinImage});
CONTRIBUTE(SavedLevelChecks, 300, "tournament", {.clean = &CleanSavedLevel});
// The entries that use Hooks come from the MatchRoomHooks template, filled in with this manager,
// the IsGDT test and ProcessGDTEvent. Their behaviour is changed in that template and not here.
CONTRIBUTE(CellCurrencies, 200, "tournament", {Hooks::CellCurrency()});
LISTEN(CellOptionPlaced, 400, "tournament", &Hooks::OptionPlaced);
LISTEN(CellCompleted, 300, "tournament", &Hooks::CellDone);
CONTRIBUTE(ScheduledEventKinds, 1050, "tournament", {.prefix = "gdt", .scheduled = &Hooks::Scheduled});
CONTRIBUTE(EventScheduleResets, 1150, "tournament", {.reset = &Hooks::ForgetSchedule});
CONTRIBUTE(AnalyticsRows, 550, "tournament", {.add = &Hooks::AddRows});
CONTRIBUTE(SocialDataMembers, 200, "tournament", {.key = "gdt", .member = &Hooks::SocialData});

} // namespace velmora
