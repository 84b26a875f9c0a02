#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class Button;
class ChainRewardsNodeMessage;
class ChainRewardsView;
class FontController;
class RewardItemMessage;
class RewardListView;
class StoreProduct;
class Theme;
class ThemedObject;
class WebProduct;

/// One node of the chain: its rewards, a lock until it is the one to claim, a tick once claimed, and a button that
/// claims it for free, claims it once bought, or buys it; a second button buys it through the web store.
class ChainRewardsNodeView : public Component {
    DESCRIBED(ChainRewardsNodeView, Component)
public:
    void Configure();
    void Refresh(bool available, bool claimed, bool purchased, bool allowUnlockAnimations,
                 const Ptr<ChainRewardsNodeMessage>& node, const Ref<ChainRewardsView>& view, int index,
                 int rewardIndex);
    Vec3 FindFlyingObjectStartPosition(const RewardItemMessage& reward);

    void OnButtonTapped();
    void OnWebstoreButtonTapped();
    void OnDisabledButtonTapped();

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _oneButtonFlowTheme;
    Ptr<Theme> _twoButtonFlowTheme;
    Ref<RewardListView> rewardListView;
    Ref<GameObject> checkmark;
    Ref<GameObject> locked;
    Ref<GameObject> unlockedAnimation;
    Ref<Button> button;
    Ref<FontController> buttonFontController;
    Ref<Animator> buttonAnimator;
    std::vector<Ref<GameObject>> lockedContainerList;
    std::vector<Ref<GameObject>> unlockedAnimationList;
    std::vector<Ref<Button>> buttonList;
    std::vector<Ref<FontController>> buttonFontControllerList;
    std::vector<Ref<Animator>> buttonAnimatorList;
    Ref<Button> webstoreButton;
    Ref<FontController> webstoreButtonFontController;
    Ref<FontController> _nodeInfo;

private:
    void Redraw();
    bool IsFreeOrBought() const;
    void FinishPendingPurchase();
    void Purchase(bool web);
    void PurchaseSucceeded();
    void PurchaseFailed();
    void PurchaseCancelled();
    static void ShowFailureMessage();

    bool _available = false;
    bool _claimed = false;
    bool _purchased = false;
    bool _allowUnlockAnimations = false;
    bool _productAvailable = false;
    bool _twoButtonFlow = false;
    Ptr<ChainRewardsNodeMessage> _chainRewardsNodeMessage;
    Ref<ChainRewardsView> _chainRewardsView;
    Ptr<StoreProduct> _product;
    Ptr<WebProduct> _webProduct;
    int _index = 0;
    int _rewardIndex = 0;
};

} // namespace velmora
