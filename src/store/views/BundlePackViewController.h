#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class BundlePackMessage;
class BundlePackView;

class BundlePackViewController;

/// What the pack dialog shows, worked out by its controller.
struct BundlePackConfig {
    Ptr<BundlePackViewController> Controller;
    Ptr<BundlePackMessage> Pack;
    int TimeLeft = 0;
    bool ShouldShowTimer = false;
    std::string LabelInPlaceOfTimer;
    std::string OldPriceText;
    std::string NewPriceText;
    std::string Title;
    int DisplayedDiscount = 0;
};

/// The bundle pack's offer: its contents, prices and sale timer, and its purchase. The dialog opens only for a pack
/// whose product the store sells with an old price to strike through.
class BundlePackViewController : public PresentedViewController {
public:
    explicit BundlePackViewController(Ptr<BundlePackMessage> pack);

    void Present();
    void OnBuyButtonTapped();
    /// Settles what is pending, then closes.
    void Cancel();
    void Dismiss();
    /// Closes when the pack is no longer the one on offer.
    void DismissIfNecessary();

private:
    static std::string DialogPath();

    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;
    void OnPurchaseSuccess(bool isWeb);
    void OnPurchaseError(std::string message);
    void OnPurchaseCancel();

    Ref<BundlePackView> _bundlePackView;
    Ptr<BundlePackMessage> _pack;
};

} // namespace velmora
