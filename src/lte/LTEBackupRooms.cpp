#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "engine/core/Random.h"
#include "home/rooms/RepeatedExpansionManager.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/SavedFields.h"
#include "messages/user/UserExpansionMessage.h"
#include "services/time/TimeUtils.h"

// The rooms that stand in for an event's own: a backup second part for a one-part event, a replacement first part
// for an event whose room the player cannot enter any more, and the resets of rooms that the player had already.

namespace velmora {

namespace {

/// An unfinished room is reused once its last event lies this far back, and an old room copied once a year has passed.
constexpr int64_t kReuseAfter = 7'776'000;
// One second more than 365 days: with the `<=` test in GetRandomBackupExpansion, a room whose last
// event began exactly 31,536,000 seconds earlier is not copied yet.
constexpr int64_t kCloneAfter = 31'536'001;
constexpr char kResetCategory[] = "lte_progress_reset";
constexpr char kReplacementEvent[] = "lte_replacement";

// Empty both for a room without a season and for one that the content does not have, so a caller
// that must tell them apart asks InContext too.
std::string SeasonOf(int64_t roomId) {
    const Ptr<ExpansionMessage> room = roomId > 0 ? App::Context()->GetExpansion(roomId) : nullptr;
    return room ? room->lteSeason : std::string();
}

bool InContext(int64_t roomId) {
    return roomId > 0 && App::Context()->GetExpansion(roomId) != nullptr;
}

/// The season of the event's first room that the content has.
std::string SeasonOf(const LTE& lte) {
    // The first known room decides even if it has no season; the later parts are not asked then.
    for (const int64_t room : {lte.expansionId, lte.part2ExpansionId, lte.part3ExpansionId}) {
        if (InContext(room)) {
            return SeasonOf(room);
        }
    }
    return {};
}

bool IsOfKind(const LTE& lte, int64_t roomId) {
    return lte.IsDIY() ? ExpansionMessage::IsDIY(roomId) : ExpansionMessage::IsLTERoom(roomId);
}

// The list must not be empty, as there would be no element to return; both callers check that
// first.
int64_t PickAtRandom(const std::vector<int64_t>& candidates) {
    return candidates[size_t(Random::Shared().Next(int(candidates.size())))];
}

template <class Predicate>
std::vector<int64_t> Where(const std::vector<int64_t>& ids, Predicate keep) {
    std::vector<int64_t> kept;
    std::ranges::copy_if(ids, std::back_inserter(kept), keep);
    return kept;
}

/// Rooms of earlier events that the player has not played: never entered, else entered without a cell done; those of
/// the event's own season first, then those of none.
std::vector<int64_t> FreshPriorRooms(const std::vector<int64_t>& prior, const std::string& season) {
    // The fallback to entered rooms depends on this list before the season is looked at: one
    // never-entered room of another season is enough to keep the entered ones out, and the result
    // may then be empty.
    std::vector<int64_t> fresh = Where(prior, [&](int64_t id) { return !UserRooms().HasExpansion(id); });
    if (fresh.empty()) {
        fresh = Where(prior, [&](int64_t id) {
            return UserRooms().HasExpansion(id) && UserRooms().GetExpansionCellCount(id) == 0;
        });
    }
    std::vector<int64_t> pick = Where(fresh, [&](int64_t id) { return InContext(id) && SeasonOf(id) == season; });
    if (pick.empty()) {
        pick = Where(fresh, [&](int64_t id) { return InContext(id) && SeasonOf(id).empty(); });
    }
    return pick;
}

/// The unfinished room whose last event lies furthest back, at least three months before `start`.
int64_t OldestUnfinishedRoom(const std::vector<int64_t>& incomplete, const OrderedMap<int64_t, int>& latest,
                             const std::string& season, int64_t start) {
    int64_t chosen = 0;
    int64_t chosenStart = 0;
    for (const int64_t id : incomplete) {
        // `latest` is keyed by base ids while `id` is the player's own room id, so a repeat whose
        // id differs from its base is not found under its own id and is passed over.
        const auto found = latest.find(id);
        if (found == latest.end()) {
            continue;
        }
        const std::string own = SeasonOf(id);
        // With a start of 100,000,000 the limit is 92,224,000: a room last used at exactly that
        // time still qualifies, one used a second later does not. A room without a season suits an
        // event of any season.
        if ((own != season && !own.empty()) || found->second > start - kReuseAfter) {
            continue;
        }
        if (chosen == 0 || found->second < chosenStart) {
            chosen = id;
            chosenStart = found->second;
        }
    }
    return chosen;
}

} // namespace

// An event that starts exactly at `beforeTime` is not prior, so an event never counts as prior to
// its own start. A room named by several events is listed once for each, which makes it likelier
// to be drawn at random.
std::vector<int64_t> LTEManager::GetAllPriorLTEExpansionIDs(int64_t beforeTime) const {
    std::vector<int64_t> ids;
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        if (!IsSupported(message) || message->startTime >= beforeTime) {
            continue;
        }
        for (const int64_t room : {message->expansionId, message->part2ExpansionId, message->part3ExpansionId,
                                   message->optionalPart2ExpansionId}) {
            if (room > 0) {
                ids.push_back(room);
            }
        }
    }
    return ids;
}

// Takes in all the player's unfinished rooms, whatever their kind; the caller narrows them down to
// the event's kind.
std::vector<int64_t> LTEManager::IncompleteLTEExpansionIDs() const {
    std::vector<int64_t> ids;
    for (const auto& [id, held] : UserRooms().Expansions()) {
        if (held && !held->completedAllCells) {
            ids.push_back(id);
        }
    }
    return ids;
}

OrderedMap<int64_t, int> LTEManager::GetLatestLTEStartTimes(const std::function<bool(int64_t)>& expansionFilter) const {
    OrderedMap<int64_t, int> latest;
    for (const auto& [lteId, record] : UserLTEs()) {
        if (!record) {
            continue;
        }
        for (const int64_t room : record->expansions) {
            if (!expansionFilter(room)) {
                continue;
            }
            // Repeats count towards their base room, so a base whose repeat ran recently is not
            // taken for an old one. The filter has seen the recorded id, not the base.
            const int64_t base = ExpansionMessage::GetRepeatedExpansionBaseId(room);
            const auto found = latest.find(base);
            latest[base] = found == latest.end() ? record->startTime : std::max(found->second, record->startTime);
        }
    }
    return latest;
}

// Returns 0 without an event or when no source has a room. Although const, it is no mere lookup:
// it may drop ended replacements from the player's saved data and ask for a new copy of a room,
// and two calls may give different rooms.
int64_t LTEManager::GetRandomBackupExpansion(const Ptr<LTE>& lte) const {
    if (!lte) {
        return 0;
    }
    const int64_t start = lte->startTime;
    std::vector<int64_t> own = {lte->expansionId, lte->part2ExpansionId, lte->part3ExpansionId};
    // A room that a later event names is that event's to come: the list shows a room once, for the later event, so as
    // this one's second part it would show the later event's countdown and could not be entered.
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        if (IsSupported(message) && message->id != lte->id && message->startTime >= start) {
            for (const int64_t room : {message->expansionId, message->part2ExpansionId, message->part3ExpansionId,
                                       message->optionalPart2ExpansionId}) {
                own.push_back(room);
            }
        }
    }
    const std::string season = SeasonOf(*lte);
    const auto candidate = [&](int64_t id) { return IsOfKind(*lte, id) && !ContainsItem(own, id); };

    const std::vector<int64_t> pick = FreshPriorRooms(Where(GetAllPriorLTEExpansionIDs(start), candidate), season);
    if (!pick.empty()) {
        return PickAtRandom(pick);
    }

    OrderedMap<int64_t, int> latest = GetLatestLTEStartTimes(candidate);
    for (const Ptr<UserLTEReplacementMessage>& replacement : GetPart1Replacements()) {
        // Both steps below read `latest`, so erasing a room here keeps one that already replaces
        // another event's first part from being reused or copied.
        latest.erase(replacement->expansionId);
    }
    const std::vector<int64_t> incomplete = Where(IncompleteLTEExpansionIDs(), candidate);
    if (const int64_t reused = OldestUnfinishedRoom(incomplete, latest, season, start)) {
        return reused;
    }

    std::vector<int64_t> bases;
    for (const auto& [base, latestStart] : latest) {
        // Only rooms without a season are copied, whatever the season of the event.
        if (latestStart <= start - kCloneAfter && InContext(base) && SeasonOf(base).empty()) {
            bases.push_back(base);
        }
    }
    if (bases.empty()) {
        return 0;
    }
    return RepeatedExpansionManager::Instance().CreateNewExpansionClone(PickAtRandom(bases),
                                                                        RepeatedExpansionManager::SubFeature::None);
}

std::vector<Ptr<UserLTEReplacementMessage>> LTEManager::GetPart1Replacements() const {
    const Ptr<UserStateMessage> user = App::User().User();
    const int64_t now = TimeUtils::ServerTimeNow();
    // Ended entries are gathered first and erased afterwards, since erasing from the map inside
    // the loop over it would upset the iteration. An event that ends exactly now still keeps its
    // entry.
    std::vector<int64_t> ended;
    for (const auto& [lteId, replacement] : kSavedLTEReplacements.Of(user)) {
        // The entries of events that the content does not know are kept, for when it knows them again.
        const Ptr<LTEMessage> message = GetLTEMessage(lteId);
        if (message && LTE::Create(message, nullptr)->endTime < now) {
            ended.push_back(lteId);
        }
    }
    for (const int64_t lteId : ended) {
        kSavedLTEReplacements.Of(user).erase(lteId);
    }
    std::vector<Ptr<UserLTEReplacementMessage>> entries;
    for (const auto& [lteId, replacement] : kSavedLTEReplacements.Of(user)) {
        if (replacement) {
            entries.push_back(replacement);
        }
    }
    return entries;
}

Ptr<UserLTEReplacementMessage> LTEManager::GetPart1Replacement(int64_t lteId) const {
    return GetValueOrDefault(App::User().Saved(kSavedLTEReplacements), lteId);
}

void LTEManager::SetPart1Replacement(LTEMessage& message, int64_t replacementExpansionId) const {
    message.expansionId = replacementExpansionId;
    auto replacement = New<UserLTEReplacementMessage>();
    replacement->expansionId = replacementExpansionId;
    // A room that the player already holds carries old progress, so it is marked here for
    // ResetPart1ExpansionIfNeeded to clear.
    replacement->resetNeeded = UserRooms().HasExpansion(replacementExpansionId);
    App::User().Saved(kSavedLTEReplacements)[message.id] = replacement;
    ClientEventData event(message.id, replacementExpansionId, replacement->resetNeeded ? "1" : "0");
    event.Set(30, AppConfig::VERSION());
    Locate<Tracker>().AddClientEvent(kReplacementEvent, event);
}

void LTEManager::ApplyReplacementsToContext() const {
    // Called for its side effect alone: it drops the entries of ended events, so that the loop
    // does not write those into the content.
    GetPart1Replacements();
    for (const auto& [lteId, replacement] : App::User().Saved(kSavedLTEReplacements)) {
        if (const Ptr<LTEMessage> message = GetLTEMessage(lteId); message && replacement) {
            message->expansionId = replacement->expansionId;
        }
    }
}

bool LTEManager::ResetExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId) {
    if (!lte) {
        return false;
    }
    // Part 2 is tried only if part 1 was not reset, so one call resets at most one part.
    return ResetPart1ExpansionIfNeeded(lte, roomId) || ResetPart2ExpansionIfNeeded(lte, roomId);
}

bool LTEManager::ResetPart1ExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId) {
    if (!lte || roomId != lte->expansionId) {
        return false;
    }
    const Ptr<UserLTEReplacementMessage> replacement = GetPart1Replacement(lte->id);
    if (!replacement || !replacement->resetNeeded || replacement->expansionId != roomId) {
        return false;
    }
    ResetExpansion(lte, roomId, 1);
    // Without clearing the mark, the next call would wipe the progress made since this reset.
    replacement->resetNeeded = false;
    return true;
}

bool LTEManager::ResetPart2ExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId) {
    const Ptr<UserLTEMessage> record = lte ? lte->UserLTE() : nullptr;
    // The size is tested before index 1 is read. A record with one room or three is never reset
    // here, even if its state asks for it.
    if (!record || record->part2ResetState != LTEExpansionResetState::ResetNeeded || record->expansions.size() != 2 ||
        record->expansions[1] != roomId) {
        return false;
    }
    ResetExpansion(lte, roomId, 2);
    record->part2ResetState = LTEExpansionResetState::ResetComplete;
    return true;
}

void LTEManager::ResetExpansion(const Ptr<LTE>& lte, int64_t roomId, int part) {
    UserRooms().ResetExpansion(roomId, kResetCategory, lte->id, part);
}

} // namespace velmora
