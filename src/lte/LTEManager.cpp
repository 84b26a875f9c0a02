/*
 * Keeps the player's limited-time events: it joins the saved records with the loaded content,
 * tells which event runs, finds the next one and writes its record as it starts. LTEs() builds and
 * caches the joined list, and the getters for running, room and furniture events filter it. A
 * start goes from FindUpcoming through FindNextOfKind and StartNextOfKind to AddUserLTE, which has
 * to drop the cache once the record is saved. The level at home is stamped with an event's id, and
 * the functions for warnings, wins and saved levels find the event again by that id. The
 * contributions at the end hook these functions into the rest of the game.
 */
#include "lte/LTEManager.h"
#include "lte/LTERoomsAtHome.h"
#include "lte/PlayerLTE.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/PuzzleAtHome.h"
#include "game/levels/PuzzleManager.h"
#include "game/levels/SavedLevelChecks.h"
#include "game/levels/SkippedLevels.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEUnlockManager.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelPickups.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"

#include <limits>

namespace velmora {

namespace {

Global<LTEManager> instance;

constexpr int64_t kDay = 86'400;
/// Events are offered from a week ahead, and only with two hours or more to go.
constexpr int64_t kSearchAhead = 604'800;
constexpr int64_t kMinTimeLeft = 7'200;

/// The career's next level, counted for the room that the player is in when that is a running limited-time one.
Ptr<PuzzleMessage> PuzzleAtHomeWithItsRoom() {
    return LTEManager::Instance().GetPuzzleAtHome(true);
}

/// The career's next level, counted for the running limited-time event whichever room the player is in.
Ptr<PuzzleMessage> PuzzleAtHomeInAnyRoom() {
    return LTEManager::Instance().GetPuzzleAtHome(false);
}

/// The level's event, when it has a picture for its tickets.
Ptr<LTE> CollectingLTE(const PuzzleMessage& puzzle) {
    const Ptr<LTE> lte = GetLTE(puzzle);
    // An event without a ticket picture counts as none here, so neither the lose warning nor the
    // forfeit tracking mentions it.
    return lte && !lte->CurrencyImagePath().empty() ? lte : nullptr;
}

std::string WarningKey(const LTE& lte) {
    // The furniture test comes first, so a furniture event gets the gloves whatever
    // IsDropCurrency() says.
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
    // Either count above zero is enough for a row, but the row carries the main count: 0 main and
    // 3 secondary tickets are tracked as 0.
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
    const bool shown = LTEGates::IsLTE() && !LevelPickups::OfLevel().TicketImagePath().empty();
    return shown ? level.board.collectionItems : 0;
}

std::string TicketImage(const LevelResult&) {
    return LevelPickups::OfLevel().TicketImagePath();
}

/// A won level of an event counts in its record, and so does a win that brought no ticket.
void CountWin(const LevelResult& level) {
    // Looks the event up directly and not through CollectingLTE, so a win counts also for an event
    // that has no ticket picture.
    const Ptr<LTE> lte = GetLTE(*level.puzzle);
    const Ptr<UserLTEMessage> record = lte ? lte->UserLTE() : nullptr;
    if (!record) {
        return;
    }
    ++record->level;
    if (level.board.collectionItems <= 0) {
        ++record->zeroTicketPuzzles;
    }
}

/// A saved level of an event that has ended since loses the event and its tickets.
void CleanSavedLevel(PuzzleMessage& saved, AppBoardLevelState& state) {
    // GetLTE gives null for a level without an event and for an event that has left the list, so
    // both are cleaned just as an expired one is.
    if (const Ptr<LTE> event = GetLTE(saved); event && !event->IsExpired()) {
        return;
    }
    // With the id at 0, GetLTE finds no event for this level from here on.
    saved.lteID = 0;
    SavedLevelChecks::RemoveTickets(saved);
    SavedLevelChecks::TurnIntoPlastic(saved, TilePropertyType::LimitedTimeCurrency);
    state.collectionItems = state.collectionItemsDropped = 0;
}

/// A skipped level pays the running event's tickets.
void PaySkippedLevel() {
    constexpr int kTicketsPerLevel = 25;
    if (!App::Context()->limitedTimeEpisodes.empty()) {
        if (const Ptr<LTE> lte = LTEManager::Instance().ActiveLTE()) {
            lte->EarnTickets(kTicketsPerLevel);
        }
    }
}

} // namespace

LTEManager& LTEManager::Instance() {
    return *instance;
}

bool LTEManager::IsLteExpansion(int64_t id) {
    return ExpansionMessage::IsLTERoom(id);
}

// Hands out the saved map itself, so a write through the reference changes the save. Code that
// walks it while records may be added needs a copy, as LTEs() takes.
OrderedMap<int64_t, Ptr<UserLTEMessage>>& LTEManager::UserLTEs() const {
    // An empty map is also what a save from before the records reads as, so the migration runs on it; it only
    // adds records for rooms entered without one.
    if (App::User().Saved(kSavedLTEs).empty()) {
        InitializeUserLtes();
    }
    return App::User().Saved(kSavedLTEs);
}

void LTEManager::InitializeUserLtes() const {
    const Ptr<UserStateMessage> user = App::User().User();
    const std::vector<Ptr<LTEMessage>>& messages = App::Context()->limitedTimeEpisodes;
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<LTEMessage>& message : messages) {
        // A record is made for a room event that has started and whose room the player owns. The
        // fallback answer of DeprecatedIsEligibleForLTERoom demands that the room is not owned, so
        // the events that get through are those with a saved answer of true.
        if (!message || message->startTime >= now || !DeprecatedIsEligibleForLTERoom(*message) ||
            !UserRooms().HasExpansion(message->expansionId) || !message->IsLTERoom()) {
            continue;
        }
        // Events can share a room, and the last eligible one in the content's order gets the
        // record. With events 7 and 9 both in room 40, 7 is passed over and 9 is recorded.
        const Ptr<LTEMessage> last = GetLast(messages, [&](const Ptr<LTEMessage>& other) {
            return other && other->expansionId == message->expansionId && DeprecatedIsEligibleForLTERoom(*other);
        });
        if (last != message) {
            continue;
        }
        auto record = New<UserLTEMessage>();
        record->lteId = message->id;
        record->expansions.push_back(message->expansionId);
        // The list keeps the order of the parts, and a third part is taken up only behind a second
        // one.
        if (message->part2ExpansionId > 0) {
            record->expansions.push_back(message->part2ExpansionId);
            if (message->part3ExpansionId > 0) {
                record->expansions.push_back(message->part3ExpansionId);
            }
        }
        kSavedLTEs.Of(user)[message->id] = record;
    }
}

bool LTEManager::DeprecatedIsEligibleForLTERoom(const LTEMessage& message) const {
    if (!LTEGates::IsLTERoom()) {
        return false;
    }
    const Ptr<UserStateMessage> user = App::User().User();
    // A saved answer wins over the rule below, whichever way it went, so eligibility does not
    // change once the player owns the room or the event ends.
    if (const auto found = kSavedOldEligibleLTEs.Of(user).find(message.id);
        found != kSavedOldEligibleLTEs.Of(user).end()) {
        return found->second;
    }
    return !UserRooms().HasExpansion(message.expansionId) && TimeUtils::ServerTimeNow() < message.endTime;
}

std::vector<Ptr<LTE>> LTEManager::LTEs() const {
    // The gate is asked before the cache, so a closed gate gives an empty list even when a full
    // one is cached.
    if (!LTEGates::IsLTE()) {
        return {};
    }
    return *_cachedLTEs.GetOrCompute([this] {
        std::vector<Ptr<LTE>> list;
        // A copy, as building an event may read the records again.
        const OrderedMap<int64_t, Ptr<UserLTEMessage>> records = UserLTEs();
        for (const auto& [lteId, record] : records) {
            const Ptr<LTEMessage> message = GetLTEMessage(lteId);
            // A record whose event has left the content, or is not supported, drops out of the
            // list but stays in the save, so the event can come back with its progress.
            if (record && IsSupported(message)) {
                list.push_back(LTE::Create(message, record));
            }
        }
        return std::optional(std::move(list));
    });
}

std::vector<Ptr<LTE>> LTEManager::LTERooms() const {
    std::vector<Ptr<LTE>> rooms;
    std::ranges::copy_if(LTEs(), std::back_inserter(rooms), [](const Ptr<LTE>& lte) { return !lte->IsDIY(); });
    return rooms;
}

std::vector<Ptr<LTE>> LTEManager::DIYs() const {
    std::vector<Ptr<LTE>> diys;
    std::ranges::copy_if(LTEs(), std::back_inserter(diys), [](const Ptr<LTE>& lte) { return lte->IsDIY(); });
    return diys;
}

std::vector<Ptr<LTE>> LTEManager::ActiveLTEs() const {
    std::vector<Ptr<LTE>> active;
    std::ranges::copy_if(LTEs(), std::back_inserter(active), [](const Ptr<LTE>& lte) { return lte->IsActive(); });
    return active;
}

// Prefers the running event whose room the player visited last, until that room is done; else the
// first running one in the list's order. With events running in rooms 30 and 40 and the last visit
// to 40, the event of room 40 is chosen, and once 40 is done the one of room 30.
Ptr<LTE> LTEManager::GetActive(const std::vector<Ptr<LTE>>& list) const {
    if (const int64_t visited = LTEUnlockManager::LastVisitedLTEExpansion();
        visited > 0 && !UserRooms().IsExpansionDone(visited)) {
        if (const Ptr<LTE> lte = GetFirst(
                list, [&](const Ptr<LTE>& each) { return each->expansionId == visited && each->IsActive(); })) {
            return lte;
        }
    }
    return GetFirst(list, [](const Ptr<LTE>& each) { return each->IsActive(); });
}

Ptr<LTE> LTEManager::ActiveLTE() const {
    return GetActive(LTEs());
}

Ptr<LTE> LTEManager::ActiveLTERoom() const {
    return GetActive(LTERooms());
}

Ptr<LTE> LTEManager::ActiveDIY() const {
    return GetActive(DIYs());
}

int LTEManager::NumCellsCanBeCompleted() const {
    const Ptr<LTE> room = ActiveLTERoom();
    return room && !room->IsExpired() ? room->CellsCanBeCompleted() : 0;
}

Ptr<LTE> LTEManager::GetLTE(int64_t id) const {
    return GetFirst(LTEs(), [&](const Ptr<LTE>& lte) { return lte->id == id; });
}

// Finds the event through the rooms in its record, so the room of a second or third part leads to
// it as well as the first. Null when no record lists the room.
Ptr<LTE> LTEManager::LTEForExpansion(int64_t expansionId) const {
    if (!ExpansionMessage::IsLTE(expansionId)) {
        return nullptr;
    }
    Ptr<LTE> last;
    Ptr<LTE> lastActive;
    for (const Ptr<LTE>& lte : LTEs()) {
        const Ptr<UserLTEMessage> record = lte->UserLTE();
        if (!record || !ContainsItem(record->expansions, expansionId)) {
            continue;
        }
        last = lte;
        if (lte->IsActive()) {
            lastActive = lte;
        }
    }
    // A room can stand in several records. The last running event wins, and the last of all counts
    // only when none runs: with A running and a later B ended, the answer is A.
    return lastActive ? lastActive : last;
}

Ptr<LTEMessage> LTEManager::GetLTEMessage(int64_t id) const {
    return GetFirst(App::Context()->limitedTimeEpisodes,
                    [&](const Ptr<LTEMessage>& message) { return message && message->id == id; });
}

bool LTEManager::IsSupported(const Ptr<LTEMessage>& message) {
    if (!message) {
        return false;
    }
    if (message->IsLTERoom() && !LTEGates::IsLTERoom()) {
        return false;
    }
    // Furniture events are supported in the Drop mode alone; in another mode they are left out of
    // the list and of the search.
    if (message->IsDIY() && (!LTEGates::IsDIY() || message->gameMode != LTEGameMode::Drop)) {
        return false;
    }
    return EventsService::IsVersionSupported(message->minVersion);
}

bool LTEManager::IsPurchased(const Ptr<LTE>& lte) const {
    return lte && ContainsItem(App::User().Saved(kSavedUnlockedLTEs), lte->id);
}

Ptr<LTEMessage> LTEManager::FindUpcoming(int64_t maxEnd) const {
    const int64_t now = TimeUtils::ServerTimeNow();
    const Ptr<LTEUnlockEventMessage> weekends[] = {LTEUnlockManager::ActiveEvent(), LTEUnlockManager::NextEvent()};
    Ptr<LTEMessage> best;
    int64_t bestStart = 0;
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        // UserLTEs() holds events that were started before, so an event is not offered a second
        // time. Without a local start date, or with less than one day, there are no times to work
        // out.
        if (!IsSupported(message) || UserLTEs().contains(message->id) || message->localStartDate.empty() ||
            message->localDays < 1) {
            continue;
        }
        const int64_t start = EventsService::GetStartDate(message->localStartDate);
        const int64_t end = EventsService::GetEndDate(message->localStartDate, message->localDays);
        // A start equal to maxEnd passes, so one event may follow another without a gap: with
        // maxEnd at 1000, a start at 999 is skipped and one at 1000 is kept.
        if (start >= now + kSearchAhead || (maxEnd != 0 && start < maxEnd)) {
            continue;
        }
        // The player's record keeps its times as the saved game's: an event that ends beyond them is none to start.
        if (EventsService::IsCompleted(end) || end - now < kMinTimeLeft || end > std::numeric_limits<int>::max()) {
            continue;
        }
        // Either weekend, the running one or the next, can hide the event; there may be none of
        // them, hence the null test.
        if (std::ranges::any_of(weekends, [&](const Ptr<LTEUnlockEventMessage>& weekend) {
                return weekend && LTEUnlockManager::ShouldHide(*weekend, *message);
            })) {
            continue;
        }
        // Equal starts are settled by the smaller id, so the choice does not hang on the content's
        // order: of events 9 and 4 that both start at 500, 4 is taken.
        if (!best || start < bestStart || (start == bestStart && message->id < best->id)) {
            best = message;
            bestStart = start;
        }
    }
    // Nothing found leaves here too, as null, so the code below has an event to work with.
    if (!best || CanStart(best)) {
        return best;
    }
    // The player may not enter the event's room any more, usually because it was played already: another room
    // stands in for it, kept in the save so that every rebuild of the content gets the same one.
    const int64_t backup = GetRandomBackupExpansion(LTE::Create(best, nullptr));
    // No room can stand in, so there is no event to offer. The search does not go on to a later
    // one.
    if (backup == 0) {
        return nullptr;
    }
    SetPart1Replacement(*best, backup);
    return best;
}

// Gives 0 when no event was started, which FindUpcoming reads as no bound.
int64_t LTEManager::FindMaxEndTime(const std::vector<Ptr<LTE>>& startedLTEs) {
    int64_t latest = 0;
    for (const Ptr<LTE>& lte : startedLTEs) {
        latest = std::max(latest, lte->endTime);
    }
    return latest;
}

bool LTEManager::CanStart(const Ptr<LTEMessage>& message) const {
    if (!message) {
        return false;
    }
    if (UserRooms().CanExpand(message->expansionId)) {
        return true;
    }
    const Ptr<UserLTEReplacementMessage> replacement =
        GetValueOrDefault(App::User().Saved(kSavedLTEReplacements), message->id);
    return replacement && replacement->expansionId == message->expansionId &&
           !UserRooms().IsExpansionDone(message->expansionId);
}

bool LTEManager::CanBeFirstLTE(const LTE& upcoming) {
    // A player's first event of a kind needs more than a day to go: with 100,000 seconds left it
    // passes, with 80,000 or exactly 86,400 it does not.
    return TimeUtils::ServerTimeNow() < upcoming.endTime - kDay;
}

// Steps through the coming events until one of the wanted kind turns up. Each event of the other
// kind moves the earliest allowed start to its own end.
Ptr<LTE> LTEManager::FindNextOfKind(bool diy) const {
    int64_t cursor = FindMaxEndTime(LTEs());
    Ptr<LTEMessage> message = FindUpcoming(cursor);
    while (message && message->IsDIY() != diy) {
        // The skipped event's own end moves the search on; content whose end field lags behind the local dates
        // would otherwise find the same event for ever.
        const int64_t skippedEnd = std::max<int64_t>(
            message->endTime, message->localStartDate.empty()
                                  ? 0
                                  : EventsService::GetEndDate(message->localStartDate, message->localDays));
        if (skippedEnd <= cursor) {
            return nullptr;
        }
        // Events that overlap a skipped one are passed over with it. If a room event from 100 to
        // 300 is skipped in a search for furniture, a furniture event that starts at 200 is not
        // found, but one that starts at 300 is.
        cursor = skippedEnd;
        message = FindUpcoming(cursor);
    }
    // Also catches the null with which the loop ends when no event of the kind is left.
    if (!CanStart(message)) {
        return nullptr;
    }
    const Ptr<LTE> next = LTE::Create(message, nullptr);
    // The first-event rule goes by kind: a player who has had rooms but no furniture event still
    // counts as new to furniture.
    const bool first = diy ? DIYs().empty() : LTERooms().empty();
    if (first && !CanBeFirstLTE(*next)) {
        return nullptr;
    }
    next->Patch();
    return next;
}

Ptr<LTE> LTEManager::FindNextLTERoom() const {
    return FindNextOfKind(false);
}

Ptr<LTE> LTEManager::FindNextDIY() const {
    return FindNextOfKind(true);
}

// Takes the next event of either kind as it comes, without the skipping of FindNextOfKind, and
// holds it to the same rules for starting and for a first event.
Ptr<LTE> LTEManager::FindNextEvent() const {
    const Ptr<LTEMessage> message = FindUpcoming(FindMaxEndTime(LTEs()));
    if (!CanStart(message)) {
        return nullptr;
    }
    const Ptr<LTE> next = LTE::Create(message, nullptr);
    const bool first = next->IsDIY() ? DIYs().empty() : LTERooms().empty();
    if (first && !CanBeFirstLTE(*next)) {
        return nullptr;
    }
    next->Patch();
    return next;
}

Ptr<LTE> LTEManager::StartNextOfKind(bool diy) {
    if (!LTEGates::IsLTE()) {
        return nullptr;
    }
    const Ptr<LTE> next = FindNextOfKind(diy);
    // One event runs at a time, of whichever kind, so a running one blocks the start. AssetsReady
    // comes last because it can send out a download, which is thus asked for only when the event
    // could start now.
    if (!next || !next->IsActive() || ActiveLTE() || !next->AssetsReady(true)) {
        return nullptr;
    }
    AddUserLTE(next, true);
    return next;
}

Ptr<LTE> LTEManager::StartNextLTERoom() {
    return StartNextOfKind(false);
}

Ptr<LTE> LTEManager::StartNextDIY() {
    return StartNextOfKind(true);
}

void LTEManager::AddUserLTE(const Ptr<LTE>& episode, bool starting) {
    // An event that has a record keeps it: a second call changes nothing and does not reset its
    // progress.
    if (!episode || UserLTEs().contains(episode->id)) {
        return;
    }
    AppUser& user = App::User();
    // An event that a weekend opens has no second part, also while the weekend's first unlocking runs.
    const bool unlock = episode->IsUnlockEvent() || LTEUnlockManager::ListsUnlocked(episode->id);
    auto record = New<UserLTEMessage>();
    record->lteId = episode->id;
    record->expansions.push_back(episode->expansionId);
    record->startTime = int(episode->startTime);
    record->endTime = int(episode->endTime);
    record->gameMode = LTEGameMode(episode->gameMode);
    record->puzzleVariant = episode->puzzleVariant;
    // The second part is recorded only if the player can still enter its room.
    if (episode->part2ExpansionId > 0 && UserRooms().CanExpand(episode->part2ExpansionId) && !unlock) {
        record->expansions.push_back(episode->part2ExpansionId);
    }
    if (episode->part3ExpansionId > 0 && UserRooms().CanExpand(episode->part3ExpansionId)) {
        record->expansions.push_back(episode->part3ExpansionId);
    }
    if (!episode->IsDIY() && episode->part2ExpansionId <= 0 && !unlock) {
        const int64_t backup = GetRandomBackupExpansion(episode);
        episode->part2ExpansionId = backup;
        record->expansions.push_back(backup);
        if (backup != 0 && UserRooms().HasExpansion(backup)) {
            record->part2ResetState = LTEExpansionResetState::ResetNeeded;
        }
    }
    if (starting) {
        record->startLevel = PlayerLevel();
        // Parts count from 1, so a record with two rooms saves GetCost(1) and GetCost(2), in the
        // order of its rooms.
        for (size_t part = 1; part <= record->expansions.size(); ++part) {
            record->ticketCost.push_back(episode->GetCost(int(part)));
        }
        // An event with a puzzle variant starts at level 1, and CountWin adds one for each win, so
        // the first win brings it to 2.
        if (episode->puzzleVariant != 0) {
            record->level = 1;
        }
    }
    kSavedLTEs.Of(user.User())[episode->id] = record;
    // Must follow the write above: with the old list still cached, ActiveLTE() would not see the
    // new event, and another one could be started beside it.
    _cachedLTEs.Invalidate();
    LTEUnlockManager::Reset();
}

Ptr<LTE> LTEManager::UpcomingLTERoom() const {
    if (!HasCompletedTutorial(Tutorials::LTEEnterEpisode)) {
        return nullptr;
    }
    const Ptr<LTE> next = FindNextLTERoom();
    const int64_t now = TimeUtils::ServerTimeNow();
    // Both ends are open: an event that starts right now is no longer upcoming, and one that
    // starts exactly at the window's end is not yet.
    return next && now < next->startTime && next->startTime < now + upcomingEventTimeWindow ? next : nullptr;
}

Ptr<LTE> LTEManager::UpcomingDIY() const {
    if (!HasCompletedTutorial(Tutorials::DIYEnterEpisode)) {
        return nullptr;
    }
    const Ptr<LTE> next = FindNextDIY();
    const int64_t now = TimeUtils::ServerTimeNow();
    return next && now < next->startTime && next->startTime < now + upcomingEventTimeWindowDIY ? next : nullptr;
}

std::string LTEManager::GetComingSoonText(int64_t timeLeft) const {
    return Localize("LTE:STARTS_IN") + " " + TimeUtils::FormatTwoDigitDHMSString(timeLeft);
}

int LTEManager::LastUpcomingLTEReminder() const {
    return App::User().Saved(kSavedLastUpcomingLTEReminder);
}

// The time is the server's, in seconds. The home's popup chain subtracts it from the present time
// and keeps quiet until a day has passed.
void LTEManager::SetLastUpcomingLTEReminder(int time) {
    App::User().Saved(kSavedLastUpcomingLTEReminder) = time;
}

int LTEManager::LastCurrentLTEReminder() const {
    return App::User().Saved(kSavedLastCurrentLTEReminder);
}

void LTEManager::SetLastCurrentLTEReminder(int time) {
    App::User().Saved(kSavedLastCurrentLTEReminder) = time;
}

Ptr<LTE> GetLTE(const PuzzleMessage& puzzle) {
    // Ids start at 1; the 0 that GetPuzzleAtHome and CleanSavedLevel write stands for no event.
    return puzzle.lteID >= 1 ? LTEManager::Instance().GetLTE(puzzle.lteID) : nullptr;
}

Ptr<LTE> GetLTE(const CellMessage& cell) {
    return LTEManager::Instance().LTEForExpansion(cell.expansionID);
}

Ptr<LTE> LTEManager::GetLTEOnHUD() const {
    // The event whose room the player is in goes before any other running one, until it expires.
    if (const Ptr<LTE> own = PlayerLTE(); own && !own->IsExpired()) {
        return own;
    }
    return ActiveLTE();
}

// Asks in a fixed order: the event of the player's room, if the caller wants that, then the
// running event, then the features that keep rooms at home.
Ptr<LTE> LTEManager::GetLTEOfPuzzleAtHome(bool checkHomeLTE) const {
    if (checkHomeLTE) {
        if (const Ptr<LTE> own = PlayerLTE(); own && !own->IsExpired()) {
            return own;
        }
    }
    if (const Ptr<LTE> active = ActiveLTE()) {
        return active;
    }
    for (const auto& feature : Contributions<LTERoomsAtHome>::All()) {
        // A feature answers 0 when it has no event. An id that is not in the player's list is
        // passed over as well, and the next feature is asked.
        if (const int64_t id = feature.entry.eventId(); id != 0) {
            if (const Ptr<LTE> lte = GetLTE(id)) {
                return lte;
            }
        }
    }
    return nullptr;
}

Ptr<PuzzleMessage> LTEManager::GetPuzzleAtHome(bool checkHomeLTE) const {
    const Ptr<PuzzleMessage> puzzle = PuzzleManager::Instance().GetPuzzle();
    if (puzzle) {
        const Ptr<LTE> lte = GetLTEOfPuzzleAtHome(checkHomeLTE);
        // Written at every call, so an id from an earlier event is cleared once none applies. A
        // call with the other value of checkHomeLTE can put a different event on the level.
        puzzle->lteID = lte ? lte->id : 0;
    }
    return puzzle;
}

// Goes through the level at home, so there is no ticket event when there is no level, even while
// an event runs.
Ptr<LTE> LTEManager::TicketLTE() const {
    const Ptr<PuzzleMessage> puzzle = GetPuzzleAtHome(true);
    // The namespace has to be spelled out, as the member GetLTE, which takes an id, hides the free
    // functions inside the class.
    return puzzle ? velmora::GetLTE(*puzzle) : nullptr;
}

std::string LTEManager::TicketImagePath() const {
    const Ptr<LTE> lte = TicketLTE();
    return lte ? lte->CurrencyImagePath() : "";
}

/// The "lte" rows of the events that run or ended within a day, then the weekend's row.
void AddRows(std::vector<Ptr<EntryJson>>& rows) {
    constexpr int64_t kEndedWithin = 86'400;
    const int64_t now = TimeUtils::LastKnownServerTimeNow();
    for (const Ptr<LTE>& lte : LTEManager::Instance().LTEs()) {
        // The second test covers the day after the end: an event that ended 50,000 seconds ago
        // still gets its row, one that ended 90,000 seconds ago does not.
        if (lte->IsBetweenStartAndEndTime() || (lte->endTime <= now && now - lte->endTime <= kEndedWithin)) {
            if (Ptr<EntryJson> row = lte->EncodeEntry()) {
                rows.push_back(std::move(row));
            }
        }
    }
    if (Ptr<EntryJson> weekend = LTEUnlockManager::GetEntry()) {
        rows.push_back(std::move(weekend));
    }
}

CONTRIBUTE(LevelHooks, 1900, "lte", {.won = &CountWin});

CONTRIBUTE(AnalyticsRows, 650, "lte", {.add = &AddRows});

// The two entries differ in whether the event of the player's own room goes before the running
// one.
CONTRIBUTE(PuzzleAtHome, 100, "lte", {.puzzle = &PuzzleAtHomeWithItsRoom, .anyRoom = &PuzzleAtHomeInAnyRoom});

CONTRIBUTE(CurrencyLoseWarnings, 100, "lte", {.forfeited = &ForfeitedTickets});
CONTRIBUTE(ForfeitTracking, 200, "lte", {.tracked = &TrackedTickets});
// The lose dialog's purchases record what they forfeit once the limited-time rooms have opened.
CONTRIBUTE(ForfeitTrackingGates, 100, "lte", {.open = &LTEGates::IsLTE});

// The credit function returns what it paid out, so a reward of 10 tickets counts as 0 when no
// event runs.
CONTRIBUTE(RewardGrants, 100, "lte", {.itemId = AppConfig::TicketItemId, .credit = &CreditTickets});

CONTRIBUTE(LevelWinRows, 100, "lte", {.row = "Coupon", .amount = &WonTickets, .image = &TicketImage, .digits = true});

CONTRIBUTE(SavedLevelChecks, 100, "lte", {.clean = &CleanSavedLevel});

CONTRIBUTE(SkippedLevels, 100, "lte", {.paid = &PaySkippedLevel});

} // namespace velmora
