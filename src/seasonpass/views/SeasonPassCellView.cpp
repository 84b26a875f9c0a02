#include "seasonpass/views/SeasonPassCellView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/widgets/Slider.h"
#include "events/rewards/RewardListView.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SeasonPassCellView::Configure(Setup setup) {
    _setup = std::move(setup);
    SetTextIfNotNull(_pointsText, LocalizationManager::Instance().GetStringForNumber(_setup.pointsRequired));
}

int SeasonPassCellView::IndexOf(RewardType type) const {
    return type == RewardType::Regular ? _setup.regularIndex : _setup.premiumIndex;
}

void SeasonPassCellView::Refresh(int points) {
    if (!_setup.event) {
        return;
    }
    SetActiveIfNotNull(_nodeReached, points >= _setup.pointsRequired);
    if (_progress) {
        const int span = PointsRequiredForNextMilestone - _setup.pointsRequired;
        _progress->GetGameObject()->SetActive(span > 0);
        _progress->SetNormalizedValue(
            span > 0 ? std::clamp(float(points - _setup.pointsRequired) / float(span), 0.f, 1.f) : 0.f);
    }
    ShowTrack(RewardType::Regular, _regularRewards, _regularClaim, _regularClaimed, nullptr, _regularEmpty);
    ShowTrack(RewardType::Premium, _premiumRewards, _premiumClaim, _premiumClaimed, _premiumLocked, _premiumEmpty);
    ShowTrack(RewardType::Deluxe, _deluxeRewards, _deluxeClaim, _deluxeClaimed, _deluxeLocked, _deluxeEmpty);
}

void SeasonPassCellView::ShowTrack(RewardType type, const Ref<RewardListView>& rewards, const Ref<GameObject>& claim,
                                   const Ref<GameObject>& claimed, const Ref<GameObject>& locked,
                                   const Ref<GameObject>& empty) {
    SeasonPassEventMessage& event = *_setup.event;
    const SeasonPassEvent::Track* track = SeasonPassEvent::GetRewards(event, type);
    const int index = IndexOf(type);
    const bool has = track && index >= 0 && index < std::ssize(*track);
    SetActiveIfNotNull(empty, !has);
    if (rewards) {
        rewards->GetGameObject()->SetActive(has);
        if (has) {
            rewards->Config((*track)[index]->items);
        }
    }
    const bool open = type == RewardType::Regular ||
                      (type == RewardType::Premium && SeasonPassEvent::Purchased(event)) ||
                      (type == RewardType::Deluxe && SeasonPassEvent::DeluxePurchased(event));
    const bool done = has && SeasonPassEvent::HasCollectedReward(event, index, type);
    SetActiveIfNotNull(claimed, done);
    SetActiveIfNotNull(claim, has && SeasonPassEvent::CanCollectReward(event, index, type));
    SetActiveIfNotNull(locked, has && !open);
}

void SeasonPassCellView::Claim(RewardType type) {
    const int index = IndexOf(type);
    if (_setup.event && SeasonPassEvent::CanCollectReward(*_setup.event, index, type)) {
        _setup.tapped.InvokeIfSet(index, type);
    }
}

DESCRIBE(SeasonPassCellView) {
    FIELD(_pointsText);
    OPTIONAL_FIELD(_nodeReached);
    OPTIONAL_FIELD(_progress);
    FIELD(_regularRewards);
    FIELD(_premiumRewards);
    OPTIONAL_FIELD(_deluxeRewards);
    FIELD(_regularClaim);
    FIELD(_premiumClaim);
    OPTIONAL_FIELD(_deluxeClaim);
    FIELD(_regularClaimed);
    FIELD(_premiumClaimed);
    OPTIONAL_FIELD(_deluxeClaimed);
    FIELD(_premiumLocked);
    OPTIONAL_FIELD(_deluxeLocked);
    OPTIONAL_FIELD(_regularEmpty);
    OPTIONAL_FIELD(_premiumEmpty);
    OPTIONAL_FIELD(_deluxeEmpty);
    HANDLER(ClaimRegular);
    HANDLER(ClaimPremium);
    HANDLER(ClaimDeluxe);
}

} // namespace velmora
