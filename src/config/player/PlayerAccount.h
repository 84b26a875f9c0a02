#pragma once

#include "config/player/PlayerPart.h"

namespace velmora {

/// What kind of player this is: how they came to the game, whether they test it, which economy they play and whether
/// the server has banned them.
class PlayerAccount : public PlayerPart {
public:
    explicit PlayerAccount(AppUser& owner) : PlayerPart(owner) {}

    int UAFlags() const;
    void SetUAFlags(int flags);
    int WorldwideAppInstallState() const;
    void SetWorldwideAppInstallState(int state);
    bool IsNewPuzzleEngineAndEconomy() const;
    bool DebugUser() const;
    /// The mark cannot be taken off again.
    void SetDebugUser(bool debug);

    /// As the server last said; it is not counted down here.
    int TempBanSecondsRemaining() const;
    bool IsUserTempBanned() const;
    bool IsUserBanned() const;
};

/// The player's account, which the player's facade owns; reaching it needs this header alone.
PlayerAccount& UserAccount();

} // namespace velmora
