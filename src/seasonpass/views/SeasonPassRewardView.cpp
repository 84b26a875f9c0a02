/*
 * Shows rewards that have been paid as a chain of dialogs, one page each. `Present` opens the
 * template and `Config` fills it: `ShowContent` switches on the parts of the page's kind and
 * returns its list, if it has one, and the items that list has views for are taken out of
 * `_items`. When the page closes, `HideDialog` asks `NextViewType` what follows. It then either
 * presents another page with the items left over and the same handler, or runs the handler. The
 * state of the chain is thus passed from page to page and kept nowhere else.
 */
#include "seasonpass/views/SeasonPassRewardView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "messages/events/RewardMessages.h"
#include "profile/Avatar.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "rewards/RewardListView.h"
#include "rewards/Rewards.h"
#include "seasonpass/SeasonPassTheme.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

#include <algorithm>

namespace velmora {

namespace {

using ViewType = SeasonPassRewardView::ViewType;

const AnimatorId kShowRewardTrigger = Animator::StringToHash("ShowReward");

bool IsPurchasePage(ViewType viewType) {
    return std::ranges::find(SeasonPassRewardView::PurchaseViewTypes, viewType) !=
           SeasonPassRewardView::PurchaseViewTypes.end();
}

/// The raise of the lives that the first of the items brings, 0 when none does.
int MaxEnergyRaise(const SeasonPassEvent::Items& items) {
    // A null item counts as no raise, and the search stops at the first raise of 1 or more: raises
    // of 0, 2 and 3 give 2.
    for (const Ptr<RewardItemMessage>& item : items) {
        if (const int raise = item ? LimitedTimeMaxEnergy(*item) : 0; raise >= 1) {
            return raise;
        }
    }
    return 0;
}

} // namespace

void SeasonPassRewardView::Present(ViewType viewType, const Items& items, CompletionHandler completionHandler,
                                   PurchaseType purchaseType) {
    // Everything is captured by value, because `HideDialog` passes the members of a page that is
    // itself about to go.
    BasicDialogViewController<SeasonPassRewardView>::Present(kTemplatePath, [=](Ref<SeasonPassRewardView> view) {
        view->Config(viewType, items, completionHandler, purchaseType);
    });
}

// A bought pass goes Purchase, PurchaseInitialReward, PurchaseAvatarReward, PurchaseTeamReward and
// ends; an upgrade leaves out the avatar. These steps don't look at `itemsLeft`, only the pages
// below that repeat themselves do.
ViewType SeasonPassRewardView::NextViewType(ViewType closing, PurchaseType purchaseType, bool itemsLeft) {
    switch (closing) {
    case ViewType::Purchase: return ViewType::PurchaseInitialReward;
    case ViewType::PurchaseInitialReward:
        // The premium pass gave the gold avatar already; an upgrade goes on to the team's coins.
        return purchaseType == PurchaseType::Upgrade ? ViewType::PurchaseTeamReward : ViewType::PurchaseAvatarReward;
    case ViewType::PurchaseAvatarReward: return ViewType::PurchaseTeamReward;
    // These kinds repeat until the items run out: 7 items in a list with 3 views make three pages,
    // which start with 7, 4 and 1 items.
    case ViewType::BasicReward:
    case ViewType::DIYReward:
    case ViewType::EventOver: return itemsLeft ? closing : ViewType::None;
    case ViewType::PurchaseTeamReward:
    case ViewType::None: return ViewType::None;
    }
    return ViewType::None;
}

void SeasonPassRewardView::Config(ViewType viewType, const Items& items, CompletionHandler completionHandler,
                                  PurchaseType purchaseType) {
    // The members are set before the check for an empty page, since `HideDialog` reads them to
    // choose the next page or to run the handler.
    _viewType = viewType;
    _items = items;
    _completionHandler = std::move(completionHandler);
    _purchaseType = purchaseType;
    // A page with nothing to list closes at once, yet the chain goes on: a purchase without items
    // passes over its first two pages and stops at the avatar. The avatar and team pages have no
    // list, so they are shown without items too.
    if (_items.empty() && viewType != ViewType::PurchaseAvatarReward && viewType != ViewType::PurchaseTeamReward) {
        return HideDialog();
    }
    // Any purchase other than Premium, an upgrade included, wears the deluxe look.
    if (purchaseType != PurchaseType::None && IsPurchasePage(viewType) && _purchaseThemedObject) {
        _purchaseThemedObject->ApplyTheme(SeasonPassThemes::GetTheme(purchaseType == PurchaseType::Premium
                                                                         ? SeasonPassThemeType::PremiumRewards
                                                                         : SeasonPassThemeType::DeluxeRewards));
    }
    // The pass is greeted once, on its ticket; the pages after it show what the pass has already paid.
    SetTextIfNotNull(_titleText, Localize(viewType == ViewType::Purchase ? "SEASON_PASS_REWARD:PASS_TITLE"
                                                                         : "SEASON_PASS_REWARD:TITLE"));
    // This must come before the items are erased below, because the first reward page looks for
    // its energy raise in the whole of `_items`.
    const Ref<RewardListView> list = ShowContent();
    if (list) {
        list->Config(_items, {}, false, "", EventRewardBoxType::None, true);
        // What the list has views for counts as shown: 5 items and 3 views leave 2 for the next
        // page, while 2 items and 4 views leave none. A negative count is taken as 0. A page
        // without a list leaves `_items` whole, which is how the ticket page hands them on to the
        // first reward page.
        const size_t shown = std::min(_items.size(), size_t(std::max(list->GetViewsShown(), 0)));
        _items.erase(_items.begin(), _items.begin() + ptrdiff_t(shown));
    }
    if (_animator) {
        _animator->SetTrigger(kShowRewardTrigger);
    }
}

// Sets each container on or off for `_viewType`, so nothing that the template left switched on
// stays by mistake, and returns the list that `Config` is to fill, or null for a page without one.
Ref<RewardListView> SeasonPassRewardView::ShowContent() {
    // The three pages after the ticket share one container and one description label; the parts
    // inside it are switched one by one further down.
    const bool initial = _viewType == ViewType::PurchaseInitialReward || _viewType == ViewType::PurchaseAvatarReward ||
                         _viewType == ViewType::PurchaseTeamReward;
    SetActiveIfNotNull(_basicRewardContainer, _viewType == ViewType::BasicReward);
    SetActiveIfNotNull(_premiumPurchasedContainer, _viewType == ViewType::Purchase);
    SetActiveIfNotNull(_premiumInitialRewardContainer, initial);
    SetActiveIfNotNull(_diyRewardContainer, _viewType == ViewType::DIYReward);
    SetActiveIfNotNull(_eventOverContainer, _viewType == ViewType::EventOver);

    const Ref<GameObject> maxEnergyList = _premiumInitialRewardViewsMaxEnergyIncrease
                                              ? _premiumInitialRewardViewsMaxEnergyIncrease->GetGameObject()
                                              : nullptr;
    SetActiveIfNotNull(maxEnergyList, _viewType == ViewType::PurchaseInitialReward);
    SetActiveIfNotNull(_premiumInitialRewardAvatarContainer, _viewType == ViewType::PurchaseAvatarReward);
    SetActiveIfNotNull(_premiumInitialRewardTeamRewardContainer, _viewType == ViewType::PurchaseTeamReward);
    SetActiveIfNotNull(_premiumInitialRewardDescriptionLabel ? _premiumInitialRewardDescriptionLabel->GetGameObject()
                                                             : nullptr,
                       initial);

    switch (_viewType) {
    case ViewType::BasicReward: return _basicRewardViews;
    case ViewType::DIYReward: return _diyRewardViews;
    case ViewType::EventOver: return _eventOverRewardViews;
    case ViewType::PurchaseInitialReward: {
        // Without a raise the label gets an empty text, as it stays active on this page and would
        // otherwise keep the template's words.
        const int raise = MaxEnergyRaise(_items);
        SetTextIfNotNull(_premiumInitialRewardDescriptionLabel,
                         raise > 0 ? Localize("SEASON_PASS_REWARD_VIEW:REWARD_MAX_ENERGY:BODY", raise) : "");
        return _premiumInitialRewardViewsMaxEnergyIncrease;
    }
    case ViewType::PurchaseAvatarReward:
        ShowAvatar();
        SetTextIfNotNull(_premiumInitialRewardDescriptionLabel,
                         Localize("SEASON_PASS_REWARD_VIEW:REWARD_GOLD_AVATAR:BODY"));
        return nullptr;
    case ViewType::PurchaseTeamReward:
        SetTextIfNotNull(_premiumInitialRewardDescriptionLabel,
                         Localize("SEASON_PASS_PREMIUM_DIALOG:REWARD_TEAM_COINS"));
        return nullptr;
    case ViewType::Purchase:
    case ViewType::None: return nullptr;
    }
    return nullptr;
}

// A player who has set no name gets a localized name and no avatar. The avatar view is hidden also
// when a named player has no avatar to load.
void SeasonPassRewardView::ShowAvatar() {
    ProfileManager& profiles = Locate<ProfileManager>();
    const bool named = profiles.IsNameSet();
    SetTextIfNotNull(_premiumInitialRewardAvatarNameTexts, named ? profiles.Name() : Localize("CHARACTER:Rerod"));
    const Ptr<Avatar> avatar = named ? profiles.GetAvatar() : nullptr;
    SetActiveIfNotNull(_profileAvatarView ? _profileAvatarView->GetGameObject() : nullptr, avatar != nullptr);
    if (!avatar) {
        return;
    }
    if (_premiumInitialRewardAvatarImage) {
        avatar->LoadAvatarIntoImage(_premiumInitialRewardAvatarImage);
    }
    if (_profileAvatarView) {
        _profileAvatarView->Configure(ProfileFocus::General);
    }
}

// Closes the page for the close button and the back key, and for `Config` when there is nothing to
// list.
void SeasonPassRewardView::HideDialog() {
    // Only the first call counts: a second tap during the fade would open the next page twice or
    // run the handler twice.
    if (std::exchange(_closed, true)) {
        return;
    }
    const ViewType next = NextViewType(_viewType, _purchaseType, !_items.empty());
    if (next != ViewType::None) {
        Present(next, _items, _completionHandler, _purchaseType);
    } else {
        // The handler is taken out of the member before it runs, and it runs on the last page
        // alone; the pages before it pass it on.
        std::exchange(_completionHandler, {}).InvokeIfSet(_purchaseType);
    }
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(SeasonPassRewardView) {
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_titleText);
    OPTIONAL_FIELD(_purchaseThemedObject);
    FIELD(_basicRewardContainer);
    FIELD(_basicRewardViews);
    FIELD(_premiumPurchasedContainer);
    FIELD(_premiumInitialRewardContainer);
    FIELD(_premiumInitialRewardViewsMaxEnergyIncrease);
    FIELD(_premiumInitialRewardAvatarContainer);
    FIELD(_premiumInitialRewardAvatarNameTexts);
    OPTIONAL_FIELD(_premiumInitialRewardAvatarImage);
    FIELD(_premiumInitialRewardTeamRewardContainer);
    FIELD(_premiumInitialRewardDescriptionLabel);
    OPTIONAL_FIELD(_profileAvatarView);
    FIELD(_diyRewardContainer);
    FIELD(_diyRewardViews);
    FIELD(_eventOverContainer);
    FIELD(_eventOverRewardViews);
    HANDLER(HideDialog);
}

} // namespace velmora
