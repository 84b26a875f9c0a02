#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class BundlePackMessage;
class FontController;
class Image;
class RewardListView;

/// Thanks the player for a bundle pack and shows what it gave. A pack of more than three lines, or a caller that asks
/// for it, gets the larger dialog of the shop.
class BundlePackPurchasedViewController : public PresentedViewController {
public:
    BundlePackPurchasedViewController(Ptr<BundlePackMessage> pack, Action<> confirmCallback,
                                      bool forceSmartCurrencyDialog);

    void Present();

private:
    static std::string DialogPath(const BundlePackMessage& pack, bool forceSmartCurrencyDialog);

    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;

    Ptr<BundlePackMessage> _pack;
    Action<> _confirmCallback;
};

/// What a bundle pack gave: a reward list, or rows of icons and texts in the older layout.
class BundlePackPurchasedView : public Component {
    DESCRIBED(BundlePackPurchasedView, Component)
public:
    void Configure(const Ptr<BundlePackMessage>& pack);

private:
    Ref<RewardListView> _rewardListView;
    Ref<FontController> _itemName;
    std::vector<Ref<Image>> _itemImages;
    std::vector<Ref<FontController>> _itemText;
};

} // namespace velmora
