#include "driver/HomeDriver.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "messages/app/AppStateMessage.h"
#include "messages/base/Json.h"

#include <ostream>

namespace velmora {

namespace {

/// Lets the counters and buttons come in.
constexpr double kSettleSeconds = 0.5;

bool IsAtHome() {
    return ApplicationController::IsInstantiated() &&
           ApplicationController::Instance().State() == ApplicationControllerState::Home;
}

void PrintPlayer(Driver& driver, const Driver::Words&) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    App::User().RefreshEnergy();
    const auto state = App::State()->DeepClone<AppStateMessage>();
    state->sessionToken = state->sessionToken.empty() ? "" : "(hidden)";
    driver.Out() << Json::ToJson(state) << '\n';
}

DRIVER_COMMAND("home", [](Driver& driver, const Driver::Words&) { GoHome(driver); });
DRIVER_COMMAND("player", PrintPlayer);

} // namespace

void GoHome(Driver& driver) {
    driver.Launch();
    driver.WaitUntil(IsAtHome, "the home state");
    if (PreGameLoginScreenView::Instance()) {
        driver.Tap("PreGame/Start");
        driver.Step();
        if (Driver::Find("PreGame/Next")) {
            driver.Tap("PreGame/Next");
            driver.Tap("PreGame/Begin");
        }
        driver.WaitGone("PreGame");
    }
    driver.WaitGone("LoadingFullScreenDialog");
    driver.Advance(kSettleSeconds);
}

} // namespace velmora
