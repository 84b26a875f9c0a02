/*
 * Makes copies of event definitions and appends them to the content's list, where the base and its
 * copies share the last five digits of their ids. New copies get the next free number, while
 * UpdateContextLTEs() restores those that the player's records name. Both go through
 * CreateContextLTE(), which does not look for duplicates, so its callers must pass an id that is
 * not yet in the list.
 */
#include "lte/RepeatedLTEManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "engine/core/Global.h"
#include "lte/LTEManager.h"
#include "messages/lte/LTEMessages.h"

#include <set>

namespace velmora {

namespace {

Global<RepeatedLTEManager> instance;

// The top of copy 998's range: 998 × 100000 + 99999.
constexpr int64_t kLastRepeatedId = 99'899'999;

int64_t RoomAt(const std::vector<int64_t>& rooms, size_t index) {
    return index < rooms.size() ? rooms[index] : 0;
}

} // namespace

RepeatedLTEManager& RepeatedLTEManager::Instance() {
    return *instance;
}

bool RepeatedLTEManager::IsRepeatedLTE(int64_t id) {
    return id >= kRepeatedLteIdOffset && id <= kLastRepeatedId;
}

int64_t RepeatedLTEManager::GetBaseLTEId(int64_t id) {
    // The remainder drops the copy number: 300123 gives 123, and a base id gives itself.
    return id % kRepeatedLteIdOffset;
}

std::vector<int64_t> RepeatedLTEManager::FindRepeats(int64_t baseId) const {
    std::vector<int64_t> ids;
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        if (message && GetBaseLTEId(message->id) == GetBaseLTEId(baseId)) {
            ids.push_back(message->id);
        }
    }
    return ids;
}

Ptr<LTEMessage> RepeatedLTEManager::CreateContextLTE(int64_t cloneId) const {
    const Ptr<LTEMessage> base = LTEManager::Instance().GetLTEMessage(GetBaseLTEId(cloneId));
    if (!base) {
        return nullptr;
    }
    // A deep copy, so that the new id, and the rooms set later, do not reach the base definition.
    const auto copy = base->DeepClone<LTEMessage>();
    copy->id = cloneId;
    App::Context()->limitedTimeEpisodes.push_back(copy);
    return copy;
}

Ptr<LTEMessage> RepeatedLTEManager::CreateNewLTEClone(int64_t baseId) const {
    const int64_t base = GetBaseLTEId(baseId);
    // After the highest copy, which is the count of the definitions while the copies have no gaps; a gap left by a
    // copy that the content lost must not give two definitions one id.
    int64_t next = 1;
    for (const int64_t id : FindRepeats(base)) {
        // With 123, 100123 and 300123 in the content, next ends at 4 and the new id is 400123; the
        // gap at 200123 stays unused.
        next = std::max(next, id / kRepeatedLteIdOffset + 1);
    }
    if (next >= kMaxRepeats) {
        Log::Error("Too many repeats for expansion {0}", base);
        return nullptr;
    }
    return CreateContextLTE(base + next * kRepeatedLteIdOffset);
}

void RepeatedLTEManager::UpdateContextLTEs() const {
    const OrderedMap<int64_t, Ptr<UserLTEMessage>>& records = LTEManager::Instance().UserLTEs();
    if (records.empty()) {
        return;
    }
    std::set<int64_t> known;
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        if (message) {
            known.insert(message->id);
        }
    }
    for (const auto& [lteId, record] : records) {
        // Skips ids already in the content, which would otherwise be listed twice, and copies
        // whose base is gone, which could not be cloned.
        if (!record || !IsRepeatedLTE(record->lteId) || known.contains(record->lteId) ||
            !known.contains(GetBaseLTEId(record->lteId))) {
            continue;
        }
        if (const Ptr<LTEMessage> copy = CreateContextLTE(record->lteId)) {
            // The clone carries the base's rooms, so all three are overwritten; a part that the
            // record does not list becomes 0.
            copy->expansionId = RoomAt(record->expansions, 0);
            copy->part2ExpansionId = RoomAt(record->expansions, 1);
            copy->part3ExpansionId = RoomAt(record->expansions, 2);
            known.insert(record->lteId);
        }
    }
}

} // namespace velmora
