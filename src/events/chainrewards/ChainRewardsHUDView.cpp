#include "events/chainrewards/ChainRewardsHUDView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "events/chainrewards/ChainRewardsGates.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "messages/events/ChainRewardsMessages.h"
#include "services/time/TimeUtils.h"
#include "store/PurchaseFailure.h"
#include "store/StoreManagerCombined.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

/// The icon and the tutorial's note of the home's heads-up display.
struct Shown {
    Ref<ChainRewardsHUDView> icon;
    Ref<ChainRewardsFTUEView> tutorial;
};

Global<Shown> shown;

ChainRewardsManager& Chain() {
    return ChainRewardsManager::Instance();
}

bool Running(const Ptr<UserChainRewardsEventMessage>& record) {
    return record && !ChainRewardsManager::HasBeenCompleted(*record);
}

bool ShowTutorial() {
    return ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded();
}

bool TutorialActive() {
    return ChainRewardsHUDView::IsChainRewardsFTUEActive();
}

/// The first showing's note points at the icon and holds the home until it is pressed: once the icon goes, as when the
/// chain ends meanwhile, the note goes with it and gives the HUD back. The tutorial stays due for the next chain.
void PutTutorialAway() {
    if (!TutorialActive()) {
        return;
    }
    shown->tutorial->GetGameObject()->SetActive(false);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->HUDControl().EnableHUD();
    }
}

} // namespace

Ref<ChainRewardsHUDView> ChainRewardsHUDView::Current() {
    return shown->icon;
}

void ChainRewardsHUDView::Awake() {
    shown->icon = this;
}

void ChainRewardsHUDView::OnDestroy() {
    if (shown->icon == Ref<ChainRewardsHUDView>(this)) {
        shown->icon = nullptr;
    }
}

int ChainRewardsHUDView::Priority() const {
    const bool tutorialDue = !HasCompletedTutorial(Tutorials::ChainRewards) && ChainRewardsGates::IsChainRewards();
    return tutorialDue ? High : Normal;
}

bool ChainRewardsHUDView::Refresh(bool shouldShow) {
    const Ptr<UserChainRewardsEventMessage> record = Chain().UserEvent();
    if (!shouldShow || !ChainRewardsGates::IsChainRewards() || !Running(record)) {
        SetActiveIfNotNull(_ftueSpotlight, false);
        PutTutorialAway();
        GetGameObject()->SetActive(false);
        return false;
    }
    const int64_t left = record->endTime - TimeUtils::ServerTimeNow();
    SetTextIfNotNull(_timerText, left < 1 ? "" : TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(int(left)));
    const bool newEngine = UserAccount().IsNewPuzzleEngineAndEconomy();
    for (const Ref<GameObject>& object : _newPuzzleEngineObjects) {
        SetActiveIfNotNull(object, newEngine);
    }
    for (const Ref<GameObject>& object : _nonNewPuzzleEngineObjects) {
        SetActiveIfNotNull(object, !newEngine);
    }
    const bool pending = App::Store().HasPendingChainRewardsPurchase();
    SetActiveIfNotNull(_badgeContainer, pending);
    SetTextIfNotNull(_badgeText, pending ? Locate<LocalizationManager>().GetStringForNumber(1) : "");
    GetGameObject()->SetActive(true);
    return true;
}

void ChainRewardsHUDView::OnTap() {
    if (!Running(Chain().UserEvent())) {
        return;
    }
    SetActiveIfNotNull(_ftueSpotlight, false);
    const bool firstShowing = TutorialActive();
    if (shown->tutorial) {
        shown->tutorial->GetGameObject()->SetActive(false);
    }
    if (Chain().ShowChainRewardsView()) {
        return Chain().CompleteFTUEIfNeeded();
    }
    // The chain cannot be sold while the store does not know its products, as when their list was fetched with the
    // connection down. Its first showing stays due, and the home that its note held, icons and all, is given back.
    const Ref<HomeController> home = HomeController::Instance();
    if (firstShowing && home) {
        home->HUDControl().EnableHUD();
        home->Refresh(true, true);
    }
    ShowPurchaseFailure();
}

void ChainRewardsHUDView::ShowFTUESpotlight() {
    SetActiveIfNotNull(_ftueSpotlight, true);
    // The HUD may have taken its buttons away meanwhile; the press on this one ends the first showing.
    SetButtonsEnabled(GetGameObject(), true);
}

bool ChainRewardsHUDView::IsSpotlit() const {
    return _ftueSpotlight && _ftueSpotlight->ActiveSelf();
}

bool ChainRewardsHUDView::ShowChainRewardsFTUEIfNeeded() {
    const Ref<ChainRewardsHUDView> icon = Current();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    if (!ChainRewardsGates::IsChainRewards() || !Chain().UserEvent() || HasCompletedTutorial(Tutorials::ChainRewards) ||
        !icon || !hud || !Chain().CanBePurchased()) {
        return false;
    }
    icon->GetGameObject()->SetActive(true);
    if (!shown->tutorial) {
        shown->tutorial = hud->LoadHUDPrefab<ChainRewardsFTUEView>(ChainRewardsFTUEView::kTemplatePath);
        if (!shown->tutorial) {
            return false;
        }
        shown->tutorial->Config(hud);
    }
    shown->tutorial->GetGameObject()->SetActive(true);
    home->RoomCells().HideAllCTA();
    // The rest of the home waits until this icon is pressed.
    hud->EnableHUDIcon(icon);
    icon->ShowFTUESpotlight();
    return true;
}

bool ChainRewardsHUDView::IsChainRewardsFTUEActive() {
    return shown->tutorial && shown->tutorial->GetGameObject()->ActiveInHierarchy();
}

void ChainRewardsFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    if (const Ref<ChainRewardsHUDView> icon = ChainRewardsHUDView::Current(); icon && _pointer) {
        _pointer->SetTargetTransform(icon->GetTransform());
    }
}

DESCRIBE(ChainRewardsHUDView) {
    FIELD(_timerText);
    FIELD(_ftueSpotlight);
    OPTIONAL_FIELD(_nonNewPuzzleEngineObjects);
    OPTIONAL_FIELD(_newPuzzleEngineObjects);
    FIELD(_badgeContainer);
    FIELD(_badgeText);
    HANDLER(OnTap);
}

DESCRIBE(ChainRewardsFTUEView) {
    FIELD(_pointer);
}

CONTRIBUTE(HUDIcons, 500, "chain rewards", {.templatePath = ChainRewardsHUDView::kTemplatePath, .rightRail = false});
CONTRIBUTE(HomePopups, 450, "chain rewards tutorial", {.stage = HomePopups::Stage::Tutorial, .show = &ShowTutorial});
CONTRIBUTE(HUDTutorials, 450, "chain rewards", {.active = &TutorialActive});

} // namespace velmora
