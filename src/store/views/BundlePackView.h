#pragma once

#include "store/views/BundlePackViewController.h"

namespace velmora {

class CountdownLabel;
class FontController;
class Image;
class RewardItemView;
class RewardListView;
class Theme;
class ThemedObject;

/// The bundle pack dialog: the pack's name, contents, prices and sale timer. Its contents go either into three reward
/// views (the gems, the boosts and the boosts without limit) or, in the older layout, into rows of icons and texts.
class BundlePackView : public Component {
    DESCRIBED(BundlePackView, Component)
public:
    void Configure(BundlePackConfig config);
    static std::string FormatTime(int seconds);
    void OnBuyButtonTapped();
    /// Shows what the pack gave, then closes the offer.
    void BundlePackPurchased();

private:
    void ApplyTheme();
    void ShowTimer();
    void ShowSaleTag();
    void ShowPrices();
    void ShowContentInRewardViews();
    void ShowContentInItemSlots();
    Routine PurchasedSequence();

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _controlTheme;
    Ptr<Theme> _standardPackTheme;
    Ptr<Theme> _webstoreExclusiveTheme;
    std::vector<Ref<FontController>> _newPriceLabelList;
    std::vector<Ref<FontController>> _priceLabelNoSaleList;
    std::vector<Ref<GameObject>> _originalPriceTagList;
    Ref<FontController> _newPriceLabel;
    Ref<FontController> _priceLabelNoSale;
    Ref<GameObject> _originalPriceTag;
    Ref<CountdownLabel> _timerLabel;
    /// The clock and pill around the countdown, which go with it.
    Ref<GameObject> _timerFrame;
    Ref<FontController> _timerLabelReplacement;
    Ref<GameObject> _saleTag;
    std::vector<Ref<FontController>> _localizableSaleTags;
    Ref<FontController> _titleLabel;
    Ref<RewardItemView> _gemRewardView;
    Ref<RewardListView> _boostRewardListView;
    Ref<RewardListView> _infiniteBoostRewardListView;
    std::vector<Ref<Image>> _itemImages;
    std::vector<Ref<FontController>> _itemText;

    Ptr<BundlePackViewController> _controller;
    BundlePackConfig _config;
};

} // namespace velmora
