/*
 * Debug setters that write straight into the saved player, which must have loaded, since User() is
 * dereferenced unchecked.
 */
#include "config/player/AppUser.h"

#include "app/App.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

void AppUser::DebugSetGems(int gems) {
    // Only the free gems take up the difference: from 150 gems to 100, freeGems drops by 50.
    User()->freeGems += gems - Gems();
}

void AppUser::DebugSetEnergy(int energy) {
    User()->energy = energy;
    RefreshEnergy();
}

void AppUser::DebugResetInfiniteEnergy() {
    User()->infiniteEnergyEndTime = 0;
    RefreshEnergy();
}

void AppUser::DebugResetTemporaryMaxEnergy() {
    User()->temporaryMaxEnergy = 0;
    User()->temporaryMaxEnergyEndTime = 0;
    // The temporary maximum is cleared first, so that MaxEnergy() is read without it.
    DebugSetEnergy(std::min(User()->energy, MaxEnergy()));
}

} // namespace velmora
