/*
 * Works out the player's lives from a saved count and a checkpoint, the server time up to which
 * recovery has been counted, instead of running a timer. `RefreshEnergy` turns the time since the
 * checkpoint into lives, and the methods that read or change the count go through it. The infinite
 * and raised-maximum periods are saved as end times and are over once the server time reaches
 * them.
 */
#include "config/player/PlayerLives.h"

#include "config/player/AppUserFields.h"

#include "config/experiments/Experiments.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

int Now() {
    return static_cast<int>(TimeUtils::ServerTimeNow());
}

} // namespace

int PlayerLives::Energy() {
    RefreshEnergy();
    return User()->energy;
}

int PlayerLives::MaxEnergy() const {
    return IsTemporaryMaxEnergy() ? User()->temporaryMaxEnergy : User()->maxEnergy;
}

bool PlayerLives::IsTemporaryMaxEnergy() const {
    return Now() < User()->temporaryMaxEnergyEndTime;
}

bool PlayerLives::IsInfiniteEnergy() const {
    return Now() < User()->infiniteEnergyEndTime;
}

int PlayerLives::EnergyCheckpoint() const {
    return User()->energyCheckpoint;
}

void PlayerLives::RefreshEnergy() {
    Experiment648_NewPuzzleEngineAndEconomy::Instance().Enroll();

    const Ptr<UserStateMessage> user = User();
    const int now = Now();
    const int maxEnergy = MaxEnergy();
    if (IsInfiniteEnergy()) {
        // During an infinite period the count is held at the maximum, which also makes the last
        // step below move the checkpoint to now.
        user->energy = maxEnergy;
    }
    if (user->energy < maxEnergy) {
        // The checkpoint lies ahead when the clock was set back.
        const int checkpoint = std::clamp(user->energyCheckpoint, 0, std::max(now, 0));
        // Only whole lives are gained, and the checkpoint advances by just the time they took, so
        // the remainder counts towards the next one. With 2 lives of 5, a checkpoint of 10000 and
        // a time of 14000, 4000 / 1800 gives 2 lives, and the checkpoint becomes 13600, leaving
        // 400 seconds already counted.
        const int gained = (now - checkpoint) / EnergyRecoveryTime;
        user->energy = std::min(std::max(user->energy, 0) + gained, maxEnergy);
        user->energyCheckpoint = checkpoint + gained * EnergyRecoveryTime;
    }
    if (user->energy >= maxEnergy) {
        // Time spent with full lives must not count as recovery, or a life spent later would come
        // back at once.
        user->energyCheckpoint = now;
    }
}

void PlayerLives::RefillEnergy() {
    // Taking the larger value keeps lives held above the maximum.
    User()->energy = std::max(User()->energy, MaxEnergy());
    RefreshEnergy();
}

void PlayerLives::AddEnergy(int amount) {
    // Lives already recovered are counted before the credit; the second refresh restarts the
    // checkpoint if the credit fills the count.
    RefreshEnergy();
    User()->energy = CreditedBalance(User()->energy, amount);
    RefreshEnergy();
    Owner().SaveSoon();
}

void PlayerLives::StartInfiniteEnergy(int seconds) {
    RefillEnergy();
    // With 600 seconds left, adding 900 leaves 1500 here, while `TopOffInfiniteEnergy` would leave
    // 900.
    User()->infiniteEnergyEndTime = std::max(Now(), User()->infiniteEnergyEndTime) + seconds;
}

void PlayerLives::TopOffInfiniteEnergy(int seconds) {
    RefillEnergy();
    User()->infiniteEnergyEndTime = std::max(User()->infiniteEnergyEndTime, Now() + seconds);
}

void PlayerLives::StartTemporaryMaxEnergy(int endTime, int maxEnergy) {
    User()->temporaryMaxEnergy = maxEnergy;
    User()->temporaryMaxEnergyEndTime = endTime;
    // The refill comes after both fields are set, so that `MaxEnergy` already answers with the
    // raised maximum.
    RefillEnergy();
}

int PlayerLives::TimeUntilNextEnergy() {
    // `Energy()` also refreshes the checkpoint that the return below relies on. With a checkpoint
    // of 13600 at 14000, the next life is 1400 seconds away.
    if (IsInfiniteEnergy() || Energy() >= MaxEnergy()) {
        return 0;
    }
    return EnergyCheckpoint() - Now() + EnergyRecoveryTime;
}

int PlayerLives::TimeUntilFullEnergy() {
    const int missing = IsInfiniteEnergy() ? 0 : MaxEnergy() - Energy();
    // The time already counted towards the next life is taken off once: 3 missing lives, 400
    // seconds in, take 5400 - 400 = 5000 seconds.
    return missing > 0 ? EnergyCheckpoint() - Now() + missing * EnergyRecoveryTime : 0;
}

int PlayerLives::TimeUntilInfiniteEnergyStop() const {
    return std::max(User()->infiniteEnergyEndTime - Now(), 0);
}

int PlayerLives::TimeUntilTemporaryMaxEnergyStop() const {
    return std::max(User()->temporaryMaxEnergyEndTime - Now(), 0);
}

void PlayerLives::DebugSetEnergy(int energy) {
    User()->energy = energy;
    RefreshEnergy();
}

void PlayerLives::DebugResetInfiniteEnergy() {
    User()->infiniteEnergyEndTime = 0;
    RefreshEnergy();
}

void PlayerLives::DebugResetTemporaryMaxEnergy() {
    User()->temporaryMaxEnergy = 0;
    User()->temporaryMaxEnergyEndTime = 0;
    // The period is cleared first, so the count is cut to the ordinary maximum.
    DebugSetEnergy(std::min(User()->energy, MaxEnergy()));
}

} // namespace velmora
