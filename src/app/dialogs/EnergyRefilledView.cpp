#include "app/dialogs/EnergyRefilledView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "messages/events/RewardMessages.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using RewardType = SeasonPassManager::RewardType;

} // namespace

void EnergyRefilledView::Present(Action<> closeAction, PurchaseType seasonPassPurchaseType) {
    BasicDialogViewController<EnergyRefilledView>::Present(
        "app/Dialogs/EnergyRefilledDialog", [closeAction, seasonPassPurchaseType](Ref<EnergyRefilledView> view) {
            view->_closeAction = closeAction;
            view->Refresh(seasonPassPurchaseType);
        });
}

void EnergyRefilledView::Refresh(PurchaseType seasonPassPurchaseType) {
    RefreshTexts();
    const bool seasonPass =
        seasonPassPurchaseType != PurchaseType::None && SeasonPassManager::Instance().GetActiveEvent();
    SetActiveIfNotNull(_defaultButtonContainer, !seasonPass);
    SetActiveIfNotNull(_seasonPassButtonContainer, seasonPass);
    SetActiveIfNotNull(_seasonPassTextContainer, seasonPass);
    if (seasonPass) {
        ShowSeasonPassReward(seasonPassPurchaseType);
    }
}

void EnergyRefilledView::RefreshTexts() {
    AppUser& user = App::User();
    if (user.IsInfiniteEnergy()) {
        const int minutes =
            static_cast<int>(std::nearbyint(double(user.TimeUntilInfiniteEnergyStop()) / TimeUtils::Minute));
        _header->SetText(Localize("ENERGY_REFILLED:INFINITE:HEADER"));
        _message->SetText(
            Localize("ENERGY_REFILLED:INFINITE:BODY", TimeUtils::FormatLongTimeString(minutes * TimeUtils::Minute)));
    } else if (user.Energy() < user.MaxEnergy()) {
        _header->SetText(Localize("ENERGY_REFILLED:PLUS_1:HEADER"));
        _message->SetText(Localize("ENERGY_REFILLED:PLUS_1:BODY"));
    } else {
        _header->SetText(Localize("FULL_LIVES:HEADER"));
        _message->SetText(Localize("FULL_LIVES:YOUR_LIVES_HAVE_BEEN_REFILLED"));
    }
}

void EnergyRefilledView::ShowSeasonPassReward(PurchaseType purchase) {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    const RewardType track = purchase == PurchaseType::Premium ? RewardType::Premium : RewardType::Deluxe;
    const Ptr<RewardItemMessage> reward = SeasonPassManager::GetInitialMaxEnergyReward(*pass, track);
    const int amount = reward ? LimitedTimeMaxEnergy(*reward) : 0;
    SetTextIfNotNull(_seasonPassTextLabel, LocalizeCount("FULL_LIVES:SEASON_PASS:YOUR_LIVES_HAVE_BEEN_REFILLED", amount,
                                                         amount, SeasonPassManager::Name(*pass)));
    if (_seasonPassMaxEnergyImage) {
        _seasonPassMaxEnergyImage->GetGameObject()->SetActive(reward != nullptr);
        if (reward) {
            LoadSprite(_seasonPassMaxEnergyImage, Icon(*reward));
        }
    }
    ApplyThemeIfNotNull(_seasonPassThemedObject, SeasonPassManager::GetRewardsTheme(track));
}

void EnergyRefilledView::OnCloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
    std::exchange(_closeAction, {}).InvokeIfSet();
}

void EnergyRefilledView::OnSeasonPassButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
    if (SeasonPassManager::Instance().GetActiveEvent()) {
        SeasonPassManager::Instance().PresentSeasonPassView();
    }
}

DESCRIBE(EnergyRefilledView) {
    FIELD(_header);
    FIELD(_message);
    OPTIONAL_FIELD(_defaultButtonContainer);
    OPTIONAL_FIELD(_seasonPassButtonContainer);
    OPTIONAL_FIELD(_seasonPassTextContainer);
    OPTIONAL_FIELD(_seasonPassTextLabel);
    OPTIONAL_FIELD(_seasonPassMaxEnergyImage);
    OPTIONAL_FIELD(_seasonPassThemedObject);
    HANDLER(OnCloseButtonPressed);
    HANDLER(OnSeasonPassButtonPressed);
}

} // namespace velmora
