/*
 * Answers which event the player's current room belongs to from a cache of one entry, and asks
 * LTEManager when that entry is empty or its unlock event has expired. The saved room id decides
 * whether there is an event to report, and the cached pointer spares repeated lookups.
 */
#include "lte/PlayerLTE.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "engine/core/Global.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/SavedFields.h"

namespace velmora {

namespace {

struct Cached {
    Ref<UserStateMessage> user;
    Ptr<LTE> lte;
};
Global<Cached> cached;

/// The cache, emptied first when it belongs to a player who has since been replaced.
Cached& CacheOfThisPlayer() {
    Cached& cache = *cached;
    if (const Ptr<UserStateMessage> user = App::User().User(); cache.user != user) {
        cache.user = user;
        cache.lte = nullptr;
    }
    return cache;
}

} // namespace

int64_t LTEExpansionID() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? kSavedCurrentLTERoom.Of(user) : 0;
}

void SetLTEExpansionID(int64_t id) {
    if (const Ptr<UserStateMessage> user = App::User().User()) {
        kSavedCurrentLTERoom.Of(user) = id;
    }
}

Ptr<LTE> PlayerLTE() {
    Cached& cache = CacheOfThisPlayer();
    const int64_t id = LTEExpansionID();
    if (id == 0) {
        cache.lte = nullptr;
    } else if (id > 0 && (!cache.lte || (cache.lte->IsUnlockEvent() && cache.lte->IsExpired()))) {
        cache.lte = LTEManager::Instance().LTEForExpansion(id);
    }
    return cache.lte;
}

// Fills the cache alone: while the saved id is 0, the next PlayerLTE() empties it again, so the id
// has to be set as well.
void SetPlayerLTE(const Ptr<LTE>& lte) {
    CacheOfThisPlayer().lte = lte;
}

} // namespace velmora
