#include "hud/HUDView.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
#include "app/dialogs/SettingsViewController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "events/EventManager.h"
#include "game/dialogs/LevelStartViewController.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kWaitBeforeRewards = 0.8f;

void Show(const Ref<FontController>& label, const std::string& text) {
    if (label->GetText() != text) {
        label->SetText(text);
    }
}

std::string EnergyTimerText(AppUser& user) {
    if (user.IsInfiniteEnergy()) {
        return TimeUtils::FormatDayOrHMSString(user.TimeUntilInfiniteEnergyStop());
    }
    return user.Energy() >= user.MaxEnergy() ? Localize("HUD:FULL")
                                             : TimeUtils::TimerFromSeconds(user.TimeUntilNextEnergy());
}

} // namespace

void HUDView::OnEnable() {
    ApplicationController::OnApplicationWillEnterGame() += Bind(this, &HUDView::OnWillEnterGame);
    StartCoroutine(FlyQueuedRewards());
}

void HUDView::OnDisable() {
    ApplicationController::OnApplicationWillEnterGame() -= Bind(this, &HUDView::OnWillEnterGame);
}

void HUDView::OnWillEnterGame(Ptr<PuzzleMessage>) {
    GetComponent<RootView>()->Hide();
}

void HUDView::Update() {
    if (!GameState::IsInitialized()) {
        return;
    }
    AppUser& user = App::User();
    const LocalizationManager& texts = LocalizationManager::Instance();
    Show(_coinsText, texts.GetStringForNumber(std::max(user.Coins() - RewardsQueue::Instance().TotalQueuedCoins(), 0)));
    Show(_gemsText, texts.GetStringForNumber(std::max(user.Gems() - RewardsQueue::Instance().TotalQueuedGems(), 0)));
    Show(_energyText, EnergyStoreViewController::CurrentEnergyAsString());
    Show(_energyTimerText, EnergyTimerText(user));
    Show(_levelText, Localize("LEVEL_START:LEVEL", user.Level()));
}

Routine HUDView::FlyQueuedRewards() {
    co_yield WaitForSeconds(kWaitBeforeRewards);
    RewardsQueue::Instance().PresentAtHome(*this);
}

void HUDView::PlayPressed() {
    const auto levelStart = New<LevelStartViewController>();
    levelStart->puzzle = EventManager::Instance().GetPuzzleAtHome(true);
    if (levelStart->puzzle) {
        levelStart->Present(false);
    }
}

void HUDView::EnergyPressed() {
    if (App::User().Energy() < App::User().MaxEnergy()) {
        const auto store = New<EnergyStoreViewController>();
        store->Origin = "hudOutOfEnergy";
        store->PostPurchaseSuccessAction = [](auto purchase) { EnergyRefilledView::Present({}, purchase); };
        store->Present();
    }
}

void HUDView::SettingsPressed() {
    New<SettingsViewController>()->Present();
}

DESCRIBE(HUDView) {
    FIELD(_coinsText);
    FIELD(_gemsText);
    FIELD(_energyText);
    FIELD(_energyTimerText);
    FIELD(_levelText);
    HANDLER(PlayPressed);
    HANDLER(EnergyPressed);
    HANDLER(SettingsPressed);
}

} // namespace velmora
