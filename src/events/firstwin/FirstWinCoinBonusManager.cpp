#include "events/firstwin/FirstWinCoinBonusManager.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"

namespace velmora {

// TODO(events): the scheduled bonus events, for the players in between.
bool FirstWinCoinBonusManager::AlwaysOn() {
    const int revenue = App::User().TotalRevenue();
    return App::Config().IsFirstWinCoinBonus() && (revenue <= 9 || revenue > 999);
}

Ptr<FirstWinCoinBonusEventMessage> FirstWinCoinBonusManager::ActiveEvent() {
    return nullptr;
}

} // namespace velmora
