#pragma once

#include "config/player/PlayerPart.h"

namespace velmora {

/// The player's lives, with their periods of infinite lives and of a raised maximum. They are brought up to date when
/// they are read or changed; all but the periods' setters throw until the player has loaded.
class PlayerLives : public PlayerPart {
public:
    /// Seconds for one life.
    static constexpr int EnergyRecoveryTime = 1800;

    explicit PlayerLives(AppUser& owner) : PlayerPart(owner) {}

    int Energy();
    int MaxEnergy() const;
    bool IsTemporaryMaxEnergy() const;
    bool IsInfiniteEnergy() const;
    int EnergyCheckpoint() const;
    void RefreshEnergy();
    void RefillEnergy();
    void AddEnergy(int amount);
    /// Adds to a running period.
    void StartInfiniteEnergy(int seconds);
    /// Leaves at least so many seconds.
    void TopOffInfiniteEnergy(int seconds);
    void StartTemporaryMaxEnergy(int endTime, int maxEnergy);
    int TimeUntilNextEnergy();
    int TimeUntilFullEnergy();
    int TimeUntilInfiniteEnergyStop() const;
    int TimeUntilTemporaryMaxEnergyStop() const;

    void DebugSetEnergy(int energy);
    void DebugResetInfiniteEnergy();
    void DebugResetTemporaryMaxEnergy();
};

/// The player's lives, which the player's facade owns; reaching them needs this header alone.
PlayerLives& UserLives();

} // namespace velmora
