/*
 * Builds the player's parts and gives access to them, both through AppUser and through the free
 * functions at the end, which go by way of App::User(). The parts live as long as the AppUser,
 * while the saved player is fetched from the app's state at each use. The parts can therefore
 * exist before the player has loaded, and User() is null until then.
 */
#include "config/player/AppUser.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/state/GameState.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/SavedFields.h"

namespace velmora {

// Each part receives this object while it is still being built. The parts are made in the order in
// which the header declares them, so a part's constructor must not reach for one that comes later.
AppUser::AppUser()
    : _account(std::make_unique<PlayerAccount>(*this)),
      _settings(std::make_unique<PlayerSettings>(*this)),
      _history(std::make_unique<PlayerHistory>(*this)),
      _tutorials(std::make_unique<PlayerTutorials>(*this)),
      _wallet(std::make_unique<PlayerWallet>(*this)),
      _lives(std::make_unique<PlayerLives>(*this)),
      _purchases(std::make_unique<PlayerPurchases>(*this)),
      _rooms(std::make_unique<PlayerExpansions>(*this)),
      _cells(std::make_unique<PlayerCells>(*this)) {}

// Defined here because the header only declares the parts' classes, and a unique_ptr needs the
// whole class to delete it.
AppUser::~AppUser() = default;

PlayerAccount& AppUser::Account() const {
    return *_account;
}

PlayerSettings& AppUser::Settings() const {
    return *_settings;
}

PlayerHistory& AppUser::History() const {
    return *_history;
}

PlayerTutorials& AppUser::GetTutorials() const {
    return *_tutorials;
}

PlayerWallet& AppUser::Wallet() const {
    return *_wallet;
}

PlayerLives& AppUser::Lives() const {
    return *_lives;
}

PlayerPurchases& AppUser::Purchases() const {
    return *_purchases;
}

PlayerExpansions& AppUser::Rooms() const {
    return *_rooms;
}

PlayerCells& AppUser::Cells() const {
    return *_cells;
}

Ptr<UserStateMessage> AppUser::User() const {
    const Ptr<AppStateMessage> state = State();
    return state ? state->user : nullptr;
}

Record& AppUser::SavedRecord() const {
    // Dereferences User() without a test of its own, so call it only where a player is expected to
    // have loaded.
    return AsRecord(*User());
}

Ptr<AppStateMessage> AppUser::State() const {
    return App::State();
}

void AppUser::SaveSoon() {
    // Both are checked before GameState::Instance() is touched, so a call made outside a running
    // game simply returns.
    if (AppController::IsInstantiated() && GameState::IsInitialized()) {
        GameState::Instance().SaveAsync();
    }
}

PlayerAccount& UserAccount() {
    return App::User().Account();
}

PlayerSettings& UserSettings() {
    return App::User().Settings();
}

PlayerHistory& UserHistory() {
    return App::User().History();
}

PlayerTutorials& UserTutorials() {
    return App::User().GetTutorials();
}

PlayerWallet& UserWallet() {
    return App::User().Wallet();
}

PlayerLives& UserLives() {
    return App::User().Lives();
}

PlayerPurchases& UserPurchases() {
    return App::User().Purchases();
}

PlayerExpansions& UserRooms() {
    return App::User().Rooms();
}

PlayerCells& UserCells() {
    return App::User().Cells();
}

} // namespace velmora
