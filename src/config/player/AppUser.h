#pragma once

#include "messages/base/ContributedFields.h"

namespace velmora {

class AppStateMessage;
class PlayerAccount;
class PlayerCells;
class PlayerExpansions;
class PlayerHistory;
class PlayerLives;
class PlayerPurchases;
class PlayerSettings;
class PlayerTutorials;
class PlayerWallet;
class UserStateMessage;

/// The one way in which features read and change the player's saved progress; it is reached as `App::User()`. It owns
/// the player's parts (the wallet, the lives, the rooms, the cells, the settings...), each declared in its own header
/// so that a change to one rebuilds only what uses it.
class AppUser {
public:
    AppUser();
    ~AppUser();

    /// Null until the player has loaded.
    Ptr<UserStateMessage> User() const;
    /// A feature's own part of the save, which its folder declares as a `ContributedField`; throws until the player
    /// has loaded.
    template <class T>
    T& Saved(const ContributedField<T>& field) const {
        return field.Of(SavedRecord());
    }
    Ptr<AppStateMessage> State() const;

    /// Writes the player to the file soon, without waiting for the timed save: for a change that the player would
    /// miss, or could make again, if the game died first. Does nothing while the game is not running.
    void SaveSoon();

    // The parts of the player, each in a header of its own that also declares the way to it without the facade
    // (`UserWallet()`, `UserLives()`...). The level is `PlayerLevel()`.
    PlayerAccount& Account() const;
    PlayerSettings& Settings() const;
    PlayerHistory& History() const;
    PlayerTutorials& GetTutorials() const;
    PlayerWallet& Wallet() const;
    PlayerLives& Lives() const;
    PlayerPurchases& Purchases() const;
    PlayerExpansions& Rooms() const;
    PlayerCells& Cells() const;

    // For debugging.
    bool debugTurnOffShadow = false;
    bool debugTurnOffLight = false;
    /// The cell whose debug view was tapped, until the home has read it.
    int64_t debugCellId = 0;
    /// The server's time of the last live-event popup.
    int lastEventPopupTime = 0;

private:
    Record& SavedRecord() const;

    std::unique_ptr<PlayerAccount> _account;
    std::unique_ptr<PlayerSettings> _settings;
    std::unique_ptr<PlayerHistory> _history;
    std::unique_ptr<PlayerTutorials> _tutorials;
    std::unique_ptr<PlayerWallet> _wallet;
    std::unique_ptr<PlayerLives> _lives;
    std::unique_ptr<PlayerPurchases> _purchases;
    std::unique_ptr<PlayerExpansions> _rooms;
    std::unique_ptr<PlayerCells> _cells;
};

} // namespace velmora
