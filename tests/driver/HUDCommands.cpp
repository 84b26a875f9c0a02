#include "app/state/GameState.h"
#include "driver/Driver.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDialogs.h"
#include "hud/HUDRails.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/RewardsQueue.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/base/Json.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

using Kind = RewardsQueue::Kind;

Json Strings(const std::vector<std::string>& values) {
    Json::Array array;
    for (const std::string& value : values) {
        array.push_back(value);
    }
    return array;
}

/// The HUD's buttons that show, each with whether it takes a press now.
Json Buttons(const HUDView& hud) {
    Json::Array buttons;
    for (const Ref<Button>& button : hud.GetComponentsInChildren<Button>(false)) {
        const GameObject& object = *button->GetGameObject();
        if (object.Name().ends_with("Tab") || object.Name() == "TapACell") {
            continue;
        }
        buttons.push_back(object.Name() + (button->IsInteractable() ? "" : " (off)"));
    }
    return buttons;
}

/// "hud": the home's HUD in one line of JSON: whether it shows, what holds its buttons, its counters as written, the
/// buttons and the icons of each rail that show, the bottom menu's tabs, and what waits to be shown: pickups to fly and
/// dialogs queued. The state of the play button's glow, which a running match or tournament day lights.
std::string ButtonsLook() {
    const Ref<GameObject> glow = Driver::Find("Container/EventGlow");
    const Ref<Animator> animator = glow ? glow->GetComponent<Animator>() : nullptr;
    return animator ? std::string(animator->CurrentStateName()) : "";
}

void HUDCommand(Driver& driver, const Driver::Words&) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    if (!hud) {
        driver.Out() << "{\"hud\":null}\n";
        return;
    }
    const RewardsQueue& queue = RewardsQueue::Instance();
    const Ref<BottomMenuHudView> menu = hud->BottomMenuHUD();
    const bool menuShows = menu && menu->GetGameObject()->ActiveInHierarchy() && !menu->IsHidden();
    const Json document = Json::Object({
        {"showing", hud->IsShowingHUD()},
        {"inBackground", hud->InBackground()},
        {"tutorial", hud->Guide().TutorialActive()},
        {"heldBy", Strings(hud->ButtonHolders())},
        {"counters", Json::Object({{"level", Driver::Texts("PlayLevel")},
                                   {"lives", Driver::Texts("Lives")},
                                   {"coins", Driver::Texts("Coins")},
                                   {"gems", Driver::Texts("Gems")}})},
        {"buttons", Buttons(*hud)},
        {"left", Strings(hud->Rails().ShownIcons(false))},
        {"right", Strings(hud->Rails().ShownIcons(true))},
        {"menu", menuShows ? Strings(menu->VisibleTabs()) : Json::Array()},
        {"tab", menuShows ? menu->SelectedTab() : ""},
        {"buttonsLook", ButtonsLook()},
        {"queued", Json::Object({{"coins", queue.TotalQueued(Kind::Coins)},
                                 {"gems", queue.TotalQueued(Kind::Gems)},
                                 {"tickets", queue.TotalQueued(Kind::Tickets)}})},
        {"presenting", ViewPresentationManager::Instance().IsPresenting()},
        {"popupAction", static_cast<bool>(home->Dialogs().QueuedShowPopupAction)},
        {"homeBusy", home->Loading() || home->Conversations().CellPreConversationIsQueued()},
    });
    driver.Out() << document.ToString() << '\n';
}

} // namespace

DRIVER_COMMAND("hud", HUDCommand);

} // namespace velmora
