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

AppUser::~AppUser() = default;

Ptr<UserStateMessage> AppUser::User() const {
    const Ptr<AppStateMessage> state = State();
    return state ? state->user : nullptr;
}

Record& AppUser::SavedRecord() const {
    return AsRecord(*User());
}

Ptr<AppStateMessage> AppUser::State() const {
    return App::State();
}

void AppUser::SaveSoon() {
    if (AppController::IsInstantiated() && GameState::IsInitialized()) {
        GameState::Instance().SaveAsync();
    }
}

} // namespace velmora
