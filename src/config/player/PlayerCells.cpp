/*
 * Keeps the option chosen for each cell, sells open cells, and works out which cells may show a
 * marker. CompleteCell runs the whole purchase: it checks, charges, stores the option, announces
 * the cell and then refreshes the phase. Options live in the saved room as a list indexed by cell,
 * and an override can stand in for that list when options are read. The cached phase belongs to
 * one user object and is dropped when that object is replaced. Markers depend on the phase, on
 * parent cells and on the cells' order.
 */
#include "config/player/PlayerCells.h"

#include "config/player/AppUserFields.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/EarthDayManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CellCurrencies.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerRoomKinds.h"
#include "config/player/PlayerRooms.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/SavedFields.h"
#include "services/ads/AdMediationManager.h"
#include "services/telemetry/TelemetrySpan.h"

namespace velmora {

namespace {

/// A match shows this many markers, whatever the caller's limit.
constexpr int kMatchRoomCtaLimit = 20;

// Whoever has a low option in this cell, or none, is moved to another.
constexpr int64_t kRepairedCell = 77019;
constexpr int kLastReplacedOption = 3;
constexpr int kRepairedOption = 5;

/// Below 0 for an id that names no cell.
int64_t OptionIndex(int64_t cellID) {
    // Ids within a room count from 1 and options from 0: a remainder of 1 gives index 0, and a
    // remainder of 0 gives -1.
    return cellID % CellMessage::kIdsPerExpansion - 1;
}

/// Empty for a room that the content lacks.
const CellMap& CellsOf(const Ptr<ExpansionMessage>& room) {
    // Static, because the function returns a reference that must outlive the call.
    static const CellMap none;
    return room ? Cells(*room) : none;
}

const CellMap& CellsOf(int64_t expansionId) {
    return CellsOf(App::Context()->GetExpansion(expansionId));
}

bool CanAfford(const AppUser& user, const Ptr<CellMessage>& cell) {
    if (const CellCurrencies::Entry* currency = CellCurrencies::Of(*cell)) {
        return currency->canAfford(cell);
    }
    return user.Wallet().Coins() >= cell->cost;
}

void Pay(AppUser& user, const Ptr<CellMessage>& cell, bool waiveCoins) {
    if (const CellCurrencies::Entry* currency = CellCurrencies::Of(*cell)) {
        currency->pay(cell);
        // Leaving here keeps cells paid in a feature's own currency out of the coin tracking and
        // out of `normalCellsBought`.
        return;
    }
    user.Wallet().SetCoins(user.Wallet().Coins() - (waiveCoins ? 0 : cell->cost));
    AdMediationManager::Instance().TrackCoins(-cell->cost);
    ++App::Session()->normalCellsBought;
}

/// The room whose phase leads the calls to action before any room that the player is in; 0 for none.
int64_t LeadingPhaseRoom() {
    for (const auto& kind : Contributions<PlayerRoomKinds>::All()) {
        // `leadsPhase` is optional, and a 0 from it passes the question on to the next kind.
        if (const int64_t id = kind.entry.leadsPhase ? kind.entry.leadsPhase() : 0) {
            return id;
        }
    }
    return 0;
}

void AnnounceCompletion(const Ptr<CellMessage>& cell) {
    Raise(CellCompleted{cell});
    EarthDayManager::CellCompleted(cell);
}

} // namespace

int PlayerCells::GetCellOption(int64_t cellID, int defaultOption) const {
    const int64_t roomId = CellMessage::GetExpansionId(cellID);
    if (const auto overridden = _cellOptionsOverride.find(roomId); overridden != _cellOptionsOverride.end()) {
        // An override replaces the room's whole list: a cell beyond its end gets the default and
        // not the saved option.
        return GetValueOrDefault(overridden->second, OptionIndex(cellID), defaultOption);
    }
    const Ptr<UserExpansionMessage> held = GetValueOrDefault(Rooms().Expansions(), roomId);
    return held ? GetValueOrDefault(held->options, OptionIndex(cellID), defaultOption) : defaultOption;
}

void PlayerCells::SetCellOption(int64_t cellID, int option, bool checkCompletion) {
    // A stored 0 would leave the cell open, so a choice of 0 becomes 1. Reopening a cell has to go
    // through RemoveCell, which skips this step.
    InternalSetCellOption(cellID, option == 0 ? 1 : option, checkCompletion);
}

void PlayerCells::InternalSetCellOption(int64_t cellID, int option, bool checkCompletion) {
    const int64_t index = OptionIndex(cellID);
    if (index < 0) {
        return;
    }
    const int64_t roomId = CellMessage::GetExpansionId(cellID);
    // Creates the room's entry if there is none, so storing an option also makes the player hold
    // the room.
    const Ptr<UserExpansionMessage> held = GetValueOrCreateNew(Rooms().Expansions(), roomId);
    held->id = roomId;
    if (!ContainsIndex(held->options, index)) {
        // The gap is filled with 0, which means open: storing index 4 in a list of 2 leaves
        // indexes 2 and 3 open.
        held->options.resize(index + 1);
    }
    held->options[index] = option;
    if (!checkCompletion) {
        return;
    }
    // Without the room's cells, nothing shows that it is done.
    if (const int cellCount = int(CellsOf(roomId).size());
        cellCount > 0 && Rooms().GetExpansionCellCount(roomId) >= cellCount) {
        held->completedAllCells = true;
    } else if (option <= 0) {
        held->completedAllCells = false;
    }
}

void PlayerCells::RemoveCell(int64_t cellID) {
    InternalSetCellOption(cellID, 0, true);
}

bool PlayerCells::UpdateCellOption(int64_t id, int option) {
    SetCellOption(id, option, true);
    ++User()->totalOptionsChanged;
    ++App::Session()->optionsChanged;
    Log::Info("UpdateCellOption({0}, {1})", id, option);
    return true;
}

OrderedMap<int64_t, int> PlayerCells::ExpansionCellChoices(int64_t expansionId) const {
    OrderedMap<int64_t, int> choices;
    // Walks the content's cells, so a saved option for a cell that the room no longer has is left
    // out. An override counts here, as it does in GetCellOption.
    for (const auto& [id, cell] : CellsOf(expansionId)) {
        if (const int option = GetCellOption(id); option > 0) {
            choices[id] = option;
        }
    }
    return choices;
}

bool PlayerCells::IsOverridingCellOptionsForExpansion(int64_t expansionId) const {
    return _cellOptionsOverride.contains(expansionId);
}

void PlayerCells::SetCellOptionsOverrideForExpansion(int64_t expansionId, std::vector<int> cellOptions) {
    _cellOptionsOverride[expansionId] = std::move(cellOptions);
}

void PlayerCells::ClearCellOptionsOverrideForExpansion(int64_t expansionId) {
    _cellOptionsOverride.erase(expansionId);
}

float PlayerCells::PercentOfExpansionDone(int64_t id) const {
    // An empty room would divide by zero below. Asking for a held room keeps an override on a room
    // that the player lacks from counting as progress. With 9 of 12 cells chosen the result is
    // 0.75.
    if (id == 0 || !Rooms().HasExpansion(id) || CellsOf(id).empty()) {
        return 0;
    }
    return float(ExpansionCellChoices(id).size()) / float(CellsOf(id).size());
}

void PlayerCells::FixUserExpansion(int64_t id) {
    // The repair comes first so that the share computed below includes the repaired cell.
    if (id == CellMessage::GetExpansionId(kRepairedCell) && GetCellOption(kRepairedCell) <= kLastReplacedOption) {
        InternalSetCellOption(kRepairedCell, kRepairedOption, true);
    }
    if (PercentOfExpansionDone(id) >= 1) {
        // `at` finds the room, because the share is above 0 only for a room that the player holds.
        Rooms().Expansions().at(id)->completedAllCells = true;
    }
}

bool PlayerCells::IsCursed(int64_t id) const {
    return GetCellOption(id) < 1 && App::Context()->GetCell(id) &&
           Rooms().HasExpansion(CellMessage::GetExpansionId(id));
}

bool PlayerCells::CanCompleteCell(int64_t id, bool ignoreCost) const {
    // This also proves that the content has the cell, which is dereferenced below.
    if (!IsCursed(id)) {
        return false;
    }
    const Ptr<CellMessage> cell = App::Context()->GetCell(id);
    if (const CellCurrencies::Entry* currency = CellCurrencies::Of(*cell);
        currency && currency->payable && !currency->payable(*cell)) {
        return false;
    }
    return (ignoreCost || CanAfford(Owner(), cell)) && IsParentCompleted(*cell);
}

bool PlayerCells::CompleteCell(int64_t id, bool ignoreCost, int option) {
    if (!CanCompleteCell(id, ignoreCost)) {
        return false;
    }
    Log::Info("CompleteCell({0}, {1})", id, option);
    const Ptr<CellMessage> cell = App::Context()->GetCell(id);
    // Cells with a level of 1 or more are not charged here, although CanCompleteCell has already
    // applied the price test to them.
    if (cell->lteLevel < 1) {
        Pay(Owner(), cell, ignoreCost);
    }
    // The completion check has to run here, because IsExpansionDone below reads the mark that it
    // sets.
    SetCellOption(id, option, true);
    ++App::Session()->cellsBought;
    if (Rooms().IsExpansionDone(cell->expansionID)) {
        Owner().State()->lastCompletedCells.erase(cell->expansionID);
    } else {
        Owner().State()->lastCompletedCells[cell->expansionID] = id;
    }
    // Announced after the option is stored, so that listeners already see the cell as completed.
    AnnounceCompletion(cell);
    RefreshPhase();
    if (id == Rooms().TutorialFirstCell()) {
        TelemetrySpan::AddSpanEvent(TelemetrySpan::kFTUE, "TutorialFirstCellCompleted");
    }
    return true;
}

// Takes the highest phase with a completed cell, and moves one past it when no cell of that phase
// is open. With phases 1, 1, 2, 2, one completed cell of phase 2 gives 2 and both give 3. Nothing
// completed gives 1 if no cell has phase 0, and a missing room gives 0. Open cells in lower phases
// do not hold the result back.
int PlayerCells::GetPhase(const Ptr<ExpansionMessage>& expansion) const {
    if (!expansion) {
        return 0;
    }
    const CellMap& cells = Cells(*expansion);
    int reached = 0;
    for (const auto& [id, cell] : cells) {
        if (Completed(*cell)) {
            reached = std::max(reached, cell->phase);
        }
    }
    const bool unfinished = std::ranges::any_of(
        cells, [&](const auto& entry) { return entry.second->phase == reached && !Completed(*entry.second); });
    return unfinished ? reached : reached + 1;
}

int PlayerCells::Phase() {
    DropCachesOfReplacedUser();
    // 0 stands for not yet known, so a room missing from the content is looked up again on each
    // call.
    if (_phase <= 0) {
        RefreshPhase();
    }
    return _phase;
}

void PlayerCells::RefreshPhase(int64_t expansionId) {
    DropCachesOfReplacedUser();
    // The argument counts only when no feature claims the phase: a leading room comes first, then
    // the feature room that the player is in, then the argument, then the career room.
    if (const int64_t leading = LeadingPhaseRoom()) {
        expansionId = leading;
    } else if (const int64_t featureRoom = Rooms().FeatureExpansionID(true)) {
        expansionId = featureRoom;
    } else if (expansionId == 0) {
        expansionId = Rooms().ExpansionID();
    }
    _phase = GetPhase(App::Context()->GetExpansion(expansionId));
}

int PlayerCells::PhaseOf(const CellMessage& cell) {
    if (ExpansionMessage::IsDIY(cell.expansionID)) {
        return GetPhase(App::Context()->GetExpansion(cell.expansionID));
    }
    return Phase();
}

bool PlayerCells::IsPhaseJustDone(const Ptr<ExpansionMessage>& expansion, int phase) const {
    // GetPhase alone also gives `phase + 1` when work on the next phase has begun, so completed
    // cells there rule it out. With phase 1 finished and phase 2 untouched, phase 1 is just done;
    // one completed cell of phase 2 ends that.
    return GetPhase(expansion) == phase + 1 && std::ranges::none_of(CellsOf(expansion), [&](const auto& entry) {
               return entry.second->phase == phase + 1 && Completed(*entry.second);
           });
}

bool PlayerCells::CanShowCTAOnCell(const Ptr<CellMessage>& cell, int numOfCta) {
    // Until a first cell is completed, a level 1 player is shown the tutorial's cell alone.
    if (PlayerLevel() == 1 && Rooms().CellCount() == 0 && cell->id != Rooms().TutorialFirstCell()) {
        return false;
    }
    const bool inMatch = ExpansionMessage::IsPVP(cell->expansionID) || ExpansionMessage::IsGDT(cell->expansionID);
    return cell->phase <= PhaseOf(*cell) && !Completed(*cell) &&
           CanShowCTA(cell, inMatch ? kMatchRoomCtaLimit : numOfCta);
}

bool PlayerCells::CanShowTapAreaOnCell(const Ptr<CellMessage>& cell, int numOfCta) {
    return CanShowCTAOnCell(cell, numOfCta);
}

// Ranks the room's available cells by `order` and accepts the cell if its place is below the
// limit. For orders 3, 1 and 2 with a limit of 2, the cells with 1 and 2 qualify. Equal orders
// keep the sequence of the room's cells, so the choice does not flicker between calls.
bool PlayerCells::CanShowCTA(const Ptr<CellMessage>& cell, int numOfCTA) {
    const int phase = PhaseOf(*cell);
    std::vector<Ptr<CellMessage>> candidates;
    for (const auto& [id, other] : CellsOf(cell->expansionID)) {
        if (other->phase <= phase && !Completed(*other) && IsParentCompleted(*other)) {
            candidates.push_back(other);
        }
    }
    std::ranges::stable_sort(candidates, {}, &CellMessage::order);
    const auto found = std::ranges::find(candidates, cell->id, &CellMessage::id);
    return found != candidates.end() && found - candidates.begin() < numOfCTA;
}

PlayerExpansions& PlayerCells::Rooms() const {
    return Owner().Rooms();
}

void PlayerCells::DropCachesOfReplacedUser() {
    // Compares the objects themselves, so a newly loaded copy of the same player also clears the
    // phase. Overrides are kept.
    if (const Ptr<UserStateMessage> user = User(); _cachedUser != user) {
        _cachedUser = user;
        _phase = 0;
    }
}

} // namespace velmora
