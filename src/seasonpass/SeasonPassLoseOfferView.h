#pragma once

#include "game/dialogs/ILevelLoseOffer.h"

namespace velmora {

class CanvasGroup;
class Image;

/// The season pass offered in the lose dialog: buying it, or its upgrade, keeps the level going with its moves.
class SeasonPassLoseOfferView : public Component, public ILevelLoseOffer {
    DESCRIBED(SeasonPassLoseOfferView, Component)
public:
    void Configure(const Ptr<LevelCompletionViewController>& controller,
                   const Ref<LevelLoseUpsellView>& dialog) override;
    void Freeze() override;
    void SeasonPassButtonPressed();

private:
    Ptr<LevelCompletionViewController> _controller;
    Ref<LevelLoseUpsellView> _dialog;
    Ref<CanvasGroup> _group;
    Ref<GameObject> _purchaseContainer;
    Ref<GameObject> _upgradeContainer;
    Ref<Image> _movesImage;
};

} // namespace velmora
