#pragma once

#include "game/dialogs/ILevelLoseOffer.h"

namespace velmora {

class CanvasGroup;
class Image;
class RewardItemView;
class SeasonPassEventMessage;

/// The season pass offered in the lose dialog: buying it, or its upgrade, keeps the level going with its moves, and
/// beside them stand what its track holds: gems, the raised lives and its furniture.
class SeasonPassLoseOfferView : public Component, public ILevelLoseOffer {
    DESCRIBED(SeasonPassLoseOfferView, Component)
public:
    void Configure(const Ptr<LevelCompletionViewController>& controller,
                   const Ref<LevelLoseUpsellView>& dialog) override;
    void Freeze() override;
    void SeasonPassButtonPressed();

private:
    void ShowTrackRewards(SeasonPassEventMessage& pass, bool bought);
    void ShowFurniture(SeasonPassEventMessage& pass);

    Ptr<LevelCompletionViewController> _controller;
    Ref<LevelLoseUpsellView> _dialog;
    Ref<CanvasGroup> _seasonPassContainer;
    Ref<GameObject> _seasonPassPurchaseContainer;
    Ref<GameObject> _seasonPassUpgradeContainer;
    Ref<Image> _seasonPassMovesImage;
    Ref<GameObject> _seasonPassGemRewardsContainer;
    Ref<RewardItemView> _seasonPassMaxEnergyRewardView;
    Ref<Image> _seasonPassDIYRewardImage;
};

} // namespace velmora
