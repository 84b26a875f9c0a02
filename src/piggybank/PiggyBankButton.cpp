#include "piggybank/PiggyBankButton.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "home/HomeController.h"
#include "hud/HUDIcons.h"
#include "hud/HUDNote.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "piggybank/PiggyBankGates.h"
#include "piggybank/PiggyBankManager.h"
#include "piggybank/PiggyBankView.h"
#include "store/StoreManagerCombined.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Global<Ref<PiggyBankButton>> current;
Global<Ref<PiggyBankFTUEView>> tutorial;

struct ShownBank {
    Ptr<PiggyBankEventMessage> bank;
    Ptr<UserPiggyBankMessage> record;
};

ShownBank Running() {
    if (!PiggyBankGates::IsPiggyBank()) {
        return {};
    }
    const Ptr<PiggyBankEventMessage> bank =
        PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
    return {bank, bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr};
}

bool CanBeBought(const ShownBank& shown) {
    return shown.bank && App::Store().GetProduct(PiggyBankManager::ProductId(*shown.bank)) != nullptr;
}

bool IsFTUEActive() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

Ref<PiggyBankFTUEView> GetFTUE() {
    return ShowHUDNote(*tutorial);
}

} // namespace

bool ShowPiggyBankTutorialIfNeeded() {
    const Ref<PiggyBankButton> button = PiggyBankButton::Current();
    const Ref<HUDView> hud = HUDView::AtHome();
    if (App::User().IsTutorialCompleted(Tutorials::PiggyBank) || !button || !button->ButtonObject() ||
        !button->ButtonObject()->ActiveInHierarchy() || !hud || !CanBeBought(Running()) || IsFTUEActive()) {
        return false;
    }
    const Ref<PiggyBankFTUEView> view = GetFTUE();
    if (!view) {
        return false;
    }
    hud->EnableHUDIcon(button);
    view->ShowPiggyBankTutorial();
    button->Refresh(true);
    return true;
}

Ref<PiggyBankButton> PiggyBankButton::Current() {
    return *current;
}

void PiggyBankButton::Awake() {
    *current = this;
}

void PiggyBankButton::OnDestroy() {
    if (*current == Ref<PiggyBankButton>(this)) {
        *current = nullptr;
    }
}

bool PiggyBankButton::Refresh(bool shouldShow) {
    const ShownBank shown = Running();
    if (!shouldShow || !shown.record) {
        SetActiveIfNotNull(_buttonObject, false);
        return false;
    }
    SetActiveIfNotNull(_buttonObject, true);
    const int gems = shown.record->gems;
    const int minGems = PiggyBankManager::MinGems(*shown.bank);
    SetTextIfNotNull(_gemsText, Concat(gems));
    const bool waiting = App::Store().HasPendingPiggyPurchase();
    SetActiveIfNotNull(_badge, waiting || gems >= minGems);
    SetTextIfNotNull(_badgeText, "!");
    const bool taught = IsSpotlit();
    SetActiveIfNotNull(_tutorialSpotlight, taught);
    if (taught) {
        SetButtonsEnabled(GetGameObject(), true);
    }
    if (!CanBeBought(shown)) {
        App::Store().Fetch();
    }
    return true;
}

bool PiggyBankButton::IsSpotlit() const {
    return IsFTUEActive();
}

void PiggyBankButton::OnButtonPressed() {
    if (!PiggyBankGates::IsPiggyBank()) {
        return;
    }
    if (*tutorial) {
        (*tutorial)->FinishPiggyBankTutorial();
    }
    const ShownBank shown = Running();
    if (!shown.record) {
        return;
    }
    if (CanBeBought(shown)) {
        return PiggyBankView::Present(PiggyBankType::Persistent);
    }
    PiggyBankView::ShowErrorDialogIfNeeded();
    App::Store().Fetch();
}

void PiggyBankFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    SetActiveIfNotNull(_piggyBankTutorialContainer, false);
    FollowRectTransformUIObject::PinUnder(_piggyBankTutorialContainer, PiggyBankButton::Current());
}

void PiggyBankFTUEView::ShowPiggyBankTutorial() {
    if (std::exchange(_inTutorial, true)) {
        return;
    }
    SetActiveIfNotNull(_piggyBankTutorialContainer, true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->HideAllCTA();
    }
}

void PiggyBankFTUEView::FinishPiggyBankTutorial() {
    if (!IsFTUEActive()) {
        return;
    }
    _piggyBankTutorialContainer->SetActive(false);
    App::User().CompleteTutorial(Tutorials::PiggyBank);
    if (_hud) {
        _hud->EnableHUD();
    }
    if (const Ref<PiggyBankButton> button = PiggyBankButton::Current()) {
        SetActiveIfNotNull(button->ButtonObject(), true);
        button->Refresh(true);
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
}

bool PiggyBankFTUEView::IsFTUEActive() const {
    return _piggyBankTutorialContainer && _piggyBankTutorialContainer->ActiveSelf();
}

void PiggyBankFTUEView::OnTap() {
    if (const Ref<PiggyBankButton> button = PiggyBankButton::Current()) {
        button->OnButtonPressed();
    }
}

DESCRIBE(PiggyBankButton) {
    FIELD(_buttonObject);
    FIELD(_gemsText);
    FIELD(_badge);
    OPTIONAL_FIELD(_badgeText);
    OPTIONAL_FIELD(_tutorialSpotlight);
    HANDLER(OnButtonPressed);
}

DESCRIBE(PiggyBankFTUEView) {
    FIELD(_piggyBankTutorialContainer);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 1350, "piggy bank", {.templatePath = PiggyBankButton::kTemplatePath, .rightRail = true});
CONTRIBUTE(HomePopups, 350, "piggy bank tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowPiggyBankTutorialIfNeeded});
CONTRIBUTE(HUDTutorials, 350, "piggy bank", {.active = &IsFTUEActive});

} // namespace velmora
