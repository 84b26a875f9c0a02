#pragma once

#include "engine/scene/Component.h"
#include "seasonpass/SeasonPassEvent.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <array>

namespace velmora {

class Animator;
class FontController;
class Image;
class ProfileAvatarView;
class RewardListView;
class ThemedObject;

/// What the player has just received from the pass, a page at a time: a claimed step, everything reached at a
/// season's end, the furniture among it, or a pass bought with its first rewards, the gold avatar and the coins for the
/// team. The rewards are already paid; closing a page opens the next of its chain, and the last one runs the caller's
/// handler once.
class SeasonPassRewardView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SeasonPassRewardView, Component)
public:
    using PurchaseType = SeasonPassEvent::PurchaseType;
    using Items = SeasonPassEvent::Items;
    using CompletionHandler = Action<PurchaseType>;

    enum class ViewType {
        None = 0,
        BasicReward = 1,
        Purchase = 2,
        PurchaseInitialReward = 3,
        PurchaseAvatarReward = 4,
        PurchaseTeamReward = 5,
        DIYReward = 6,
        EventOver = 7,
    };

    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassRewardView";
    /// The pages that wear the look of the pass bought.
    static constexpr std::array PurchaseViewTypes = {ViewType::Purchase, ViewType::PurchaseInitialReward,
                                                     ViewType::PurchaseAvatarReward, ViewType::PurchaseTeamReward};

    static void Present(ViewType viewType, const Items& items, CompletionHandler completionHandler,
                        PurchaseType purchaseType = PurchaseType::None);
    /// The page that follows one that closes with items left over; None ends the chain.
    static ViewType NextViewType(ViewType closing, PurchaseType purchaseType, bool itemsLeft);

    void Config(ViewType viewType, const Items& items, CompletionHandler completionHandler, PurchaseType purchaseType);
    void HideDialog();
    void Invoke() override { HideDialog(); }

    ViewType GetViewType() const { return _viewType; }
    /// The items that this page had no room for, which the next page shows.
    const Items& ItemsLeft() const { return _items; }

private:
    Ref<RewardListView> ShowContent();
    void ShowAvatar();

    Ref<Animator> _animator;
    /// The dialog's heading: a pass bought is greeted on its first page, the rest is collected.
    Ref<FontController> _titleText;
    Ref<ThemedObject> _purchaseThemedObject;
    Ref<GameObject> _basicRewardContainer;
    Ref<RewardListView> _basicRewardViews;
    Ref<GameObject> _premiumPurchasedContainer;
    Ref<GameObject> _premiumInitialRewardContainer;
    Ref<RewardListView> _premiumInitialRewardViewsMaxEnergyIncrease;
    Ref<GameObject> _premiumInitialRewardAvatarContainer;
    std::vector<Ref<FontController>> _premiumInitialRewardAvatarNameTexts;
    Ref<Image> _premiumInitialRewardAvatarImage;
    Ref<GameObject> _premiumInitialRewardTeamRewardContainer;
    Ref<FontController> _premiumInitialRewardDescriptionLabel;
    Ref<ProfileAvatarView> _profileAvatarView;
    Ref<GameObject> _diyRewardContainer;
    Ref<RewardListView> _diyRewardViews;
    Ref<GameObject> _eventOverContainer;
    Ref<RewardListView> _eventOverRewardViews;

    ViewType _viewType = ViewType::None;
    Items _items;
    CompletionHandler _completionHandler;
    PurchaseType _purchaseType = PurchaseType::None;
    bool _closed = false;
};

} // namespace velmora
