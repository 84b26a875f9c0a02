/*
 * Builds the dialog that sells the season's passes and carries a purchase from the button to the
 * reward screen. Present picks the template, and Configure fills it once from the season's
 * purchase state: containers, prices and rewards first, then the panel's height, then the first
 * page. Buy starts a purchase, whose outcome comes back through callbacks; success and failure
 * both end in HideDialog, which reports to the caller once. Most template parts may be absent, so
 * the code sets them through helpers that accept null.
 */
#include "seasonpass/views/SeasonPassPremiumInfoView.h"

#include "app/backend/WebstoreClient.h"
#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/Theme.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "home/diy/RewardedFurniture.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "rewards/Rewards.h"
#include "seasonpass/views/SeasonPassRewardView.h"
#include "services/time/TimeUtils.h"
#include "store/SeasonPassStoreProduct.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using SeasonPassEvent::RewardType;
constexpr const char* kArtFormat = "{0}_art";
/// The picture at the head of a page, which the deluxe explanation points at.
constexpr const char* kPagePicture = "Picture";
/// The dialog's card, which the pages lay out.
constexpr const char* kPanel = "Panel";

} // namespace

// A missing season opens nothing: the caller is told through the dismiss callback, with the same
// true that HideDialog passes after a failed purchase.
void SeasonPassPremiumInfoView::Present(const Ptr<SeasonPassEventMessage>& seasonPass, const std::string& origin,
                                        Action<PurchaseType> purchaseCallback, Action<bool> dismissCallback) {
    if (!seasonPass) {
        return dismissCallback.InvokeIfSet(true);
    }
    // The lambda captures by value, so the season, the origin and both callbacks outlive this call
    // if the view is made later.
    BasicDialogViewController<SeasonPassPremiumInfoView>::Present(
        SeasonPassEvent::IsDeluxe(*seasonPass) ? kDeluxeTemplatePath : kTemplatePath,
        [=](Ref<SeasonPassPremiumInfoView> view) {
            view->Configure(seasonPass, origin, purchaseCallback, dismissCallback);
        });
}

// The order matters. The season is stored first because ShowPrices and Pages read the member, the
// lists are completed before they are switched or written, and the pages are measured only once
// their texts and containers are set.
void SeasonPassPremiumInfoView::Configure(const Ptr<SeasonPassEventMessage>& seasonPass, const std::string& origin,
                                          Action<PurchaseType> purchaseCallback, Action<bool> dismissCallback) {
    _seasonPass = seasonPass;
    _origin = origin;
    _premiumPurchasedCallback = std::move(purchaseCallback);
    _dismissCallback = std::move(dismissCallback);
    AppendSingleForms();
    SeasonPassEventMessage& season = *seasonPass;
    const bool premium = SeasonPassEvent::PremiumPurchased(season);
    const bool deluxe = SeasonPassEvent::DeluxePurchased(season);
    const Ptr<RewardItemMessage> lives = SeasonPassEvent::GetInitialMaxEnergyReward(season, RewardType::Premium);
    SetActiveIfNotNull(_maxEnergyIncreaseContainer, lives != nullptr);
    if (lives) {
        LoadSprite(_maxEnergyIncreaseImage, Icon(*lives));
        SetTextIfNotNull(_maxEnergyIncreaseText,
                         Localize("SEASON_PASS_PREMIUM_DIALOG:REWARD_LIVES_TEXT", LimitedTimeMaxEnergy(*lives)));
    }
    // The deluxe lives have a picture and a text but no container to hide, so without such a
    // reward both keep what the template holds.
    if (const Ptr<RewardItemMessage> more = SeasonPassEvent::GetInitialMaxEnergyReward(season, RewardType::Deluxe)) {
        LoadSprite(_deluxeMaxEnergyIncreaseImage, Icon(*more));
        SetTextIfNotNull(_deluxeMaxEnergyIncreaseText,
                         Localize("SEASON_PASS_PREMIUM_DIALOG:REWARD_LIVES_TEXT", LimitedTimeMaxEnergy(*more)));
    }
    ShowFinalReward(season);
    // With nothing bought, both buy groups show. With premium alone, the activated mark and the
    // upgrade show. With premium and deluxe, only the activated mark remains.
    SetActiveIfNotNull(_buyContainerList, !premium && !deluxe);
    SetActiveIfNotNull(_activatedContainerList, premium);
    SetActiveIfNotNull(_buyDeluxeContainerList, !deluxe && !premium);
    SetActiveIfNotNull(_upgradeContainerList, premium && !deluxe);
    // All three prices are filled whatever was bought; the containers switched above decide which
    // of them the player sees.
    ShowPrices(PurchaseType::Premium, _priceTextList, _webstorePriceText, _webstoreBuyButton);
    ShowPrices(PurchaseType::Deluxe, _deluxePriceTextList, _webstoreDeluxePriceText, _webstoreBuyDeluxeButton);
    ShowPrices(PurchaseType::Upgrade, _upgradePriceTextList, _webstoreUpgradePriceText, _webstoreBuyUpgradeButton);
    SetActiveIfNotNull(_gemsContainers, SeasonPassEvent::HasGemReward(season, RewardType::Premium) ||
                                            SeasonPassEvent::HasGemReward(season, RewardType::Deluxe));
    const std::vector<SeasonPassEvent::DIYRewardInfo> furniture =
        SeasonPassEvent::GetAllDIYRewardInfo(season, true, false);
    // The layouts fit exact counts: 1 piece shows the single container, 3 show the multiple one,
    // and with any other count, such as 0, both are hidden.
    SetActiveIfNotNull(_diyRewardContainerSingle, furniture.size() == 1);
    SetActiveIfNotNull(_diyRewardContainerMultiple, furniture.size() == kMultipleFurniture);
    for (const Ref<Image>& image : _diyRewardImages) {
        if (!furniture.empty()) {
            RewardedFurniture::LoadFirstThumbailIntoImage(furniture.front().diyItem, image, true);
        }
    }
    SeasonPassEvent::LoadThemedAssetIntoImage(season, kArtFormat, _themedImage);
    // The explanation and its room are switched before the pages are measured, because the room
    // may add to the panel's height. Once the tutorial is completed, neither shows again.
    const bool explaining = !HasCompletedTutorial(Tutorials::SeasonPassDeluxe);
    SetActiveIfNotNull(_deluxeTutorialContainer, explaining);
    SetActiveIfNotNull(_deluxeTutorialRoom, explaining);
    ApplyPuzzleEngineTheme(_boostsThemedObject, _newPuzzleEngineBoostsTheme, _oldPuzzleEngineBoostsTheme);
    // Both sets are hidden because ShowPage switches only the set that Pages returns; a page left
    // on in the other set would stay visible beside it.
    SetActiveIfNotNull(_passPages, false);
    SetActiveIfNotNull(_upgradePages, false);
    // Measuring leaves every page of the set hidden, so ShowPage has to come after it.
    FitTheTallestPage();
    ShowPage(0);
}

// Shows the pages one at a time, lays the panel out for each and keeps the greatest height as the
// panel's minimum. If the pages bring it to 600, 720 and 650, the minimum becomes 720. A template
// without the panel is left as it is.
void SeasonPassPremiumInfoView::FitTheTallestPage() {
    const Ref<Transform> found = GetTransform()->Find(kPanel);
    auto* panel = found ? dynamic_cast<RectTransform*>(found.Get()) : nullptr;
    if (!panel) {
        return;
    }
    float tallest = 0;
    for (const Ref<GameObject>& page : Pages()) {
        SetActiveIfNotNull(page, true);
        // The layout is forced here because the height is read on the next line; otherwise it
        // could still be that of the page before.
        Layout::ForceRebuild(*panel);
        tallest = std::max(tallest, panel->Height());
        SetActiveIfNotNull(page, false);
    }
    const Ref<LayoutElement> floor = found->GetComponent<LayoutElement>()
                                         ? found->GetComponent<LayoutElement>()
                                         : found->GetGameObject()->AddComponent<LayoutElement>();
    // The minimum is only ever raised, so a larger one set in the template stays in force.
    floor->SetMinHeight(std::max(floor->MinHeight(), tallest));
}

// Lets the rest of the view work on lists alone, whichever form the template uses. Null objects
// are skipped, and one already in its list is not added again, so it is not handled twice and a
// repeated call changes nothing.
void SeasonPassPremiumInfoView::AppendSingleForms() {
    const auto append = [](auto& list, const auto& single) {
        if (single && std::ranges::find(list, single) == list.end()) {
            list.push_back(single);
        }
    };
    append(_buyContainerList, _buyContainer);
    append(_priceTextList, _priceText);
    append(_activatedContainerList, _activatedContainer);
    append(_buyDeluxeContainerList, _buyDeluxeContainer);
    append(_deluxePriceTextList, _deluxePriceText);
    append(_upgradeContainerList, _upgradeContainer);
    append(_upgradePriceTextList, _upgradePriceText);
}

// Coins and unlimited lives are decided separately, and each container is hidden when its reward
// is absent, so a season whose final reward is neither shows none of the two.
void SeasonPassPremiumInfoView::ShowFinalReward(SeasonPassEventMessage& season) {
    const Ptr<RewardItemMessage> special = SeasonPassEvent::GetNonDiySpecialPremiumReward(season);
    // The null test comes first, as a season may have no such reward; one that holds no coins
    // counts as none here.
    const bool coins = special && Coins(*special) > 0;
    SetActiveIfNotNull(_nonFurniturePremiumRewardCoinsContainer, coins);
    if (coins) {
        SetTextIfNotNull(_nonFurniturePremiumRewardCoinsText,
                         Localize("SEASON_PASS_PREMIUM_DIALOG:REWARD_COINS",
                                  Locate<LocalizationManager>().GetStringForNumber(special->quantity)));
    }
    const int seconds = SeasonPassEvent::GetFinalPremiumInfiniteEnergyAmount(season);
    SetActiveIfNotNull(_finalPremiumInfiniteEnergyRewardContainer, seconds > 0);
    if (seconds > 0) {
        SetTextIfNotNull(
            _finalPremiumInfiniteEnergyRewardText,
            Localize("SEASON_PASS_PREMIUM_DIALOG:REWARD_NON_FURNITURE_INFINITE_LIVES",
                     TimeUtils::FormatLongTimeString(seconds, "TIME:DAY", "TIME:DAYS", "TIME:HOUR_CAPITALIZED",
                                                     "TIME:HOURS_CAPITALIZED", "TIME:MINUTE", "TIME:MINUTES",
                                                     "TIME:SECOND", "TIME:SECONDS")));
    }
}

// The upgrade set needs a deluxe season with premium bought and deluxe not. A template without
// upgrade pages falls back to the pass pages. The choice is made anew at each call from the
// season's current state, and the result refers to the member list, not to a copy.
const std::vector<Ref<GameObject>>& SeasonPassPremiumInfoView::Pages() const {
    const bool upgrade = _seasonPass && SeasonPassEvent::IsDeluxe(*_seasonPass) &&
                         SeasonPassEvent::PremiumPurchased(*_seasonPass) &&
                         !SeasonPassEvent::DeluxePurchased(*_seasonPass);
    return upgrade && !_upgradePages.empty() ? _upgradePages : _passPages;
}

void SeasonPassPremiumInfoView::ShowPage(int page) {
    const std::vector<Ref<GameObject>>& pages = Pages();
    // This must precede the clamp: with no pages its upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (pages.empty()) {
        return;
    }
    // Out-of-range requests land on the nearest page. With four pages, asking for 4 gives index 3:
    // the text reads "4/4" and the next button is hidden, since 3 + 1 is not below 4.
    _page = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
    for (size_t i = 0; i < pages.size(); ++i) {
        SetActiveIfNotNull(pages[i], static_cast<int>(i) == _page);
    }
    SetActiveIfNotNull(_nextButton, _page + 1 < static_cast<int>(pages.size()));
    SetTextIfNotNull(_pageText, Format("{0}/{1}", _page + 1, pages.size()));
    // The explanation is pinned again at every turn because each page has its own picture, and the
    // one pinned before is now hidden with its page.
    const Ref<Transform> picture = pages[_page] ? pages[_page]->GetTransform()->Find(kPagePicture) : nullptr;
    FollowRectTransformUIObject::PinUnder(_deluxeTutorialContainer, picture);
}

// Reads the height, runs the change, then shifts the panel by what it grew. The change always runs
// once, even when the panel or its fitter is missing; only the correction is left out then.
void SeasonPassPremiumInfoView::KeepingTheFoot(const std::function<void()>& change) {
    const Ref<Transform> found = GetTransform()->Find(kPanel);
    auto* panel = found ? dynamic_cast<RectTransform*>(found.Get()) : nullptr;
    const Ref<TopClearanceFitter> fitter = found ? found->GetComponent<TopClearanceFitter>() : nullptr;
    if (!panel || !fitter) {
        change();
        return;
    }
    const float height = panel->Height();
    change();
    // A shorter page leaves the panel as tall as it was, its room above the button; on a short screen a panel that
    // shrank would also be drawn larger, and move the button all the same.
    const Ref<LayoutElement> floor = found->GetComponent<LayoutElement>()
                                         ? found->GetComponent<LayoutElement>()
                                         : found->GetGameObject()->AddComponent<LayoutElement>();
    floor->SetMinHeight(std::max(floor->MinHeight(), height));
    // The new height must be known before the shift is worked out. With a pivot of 0.5 and a
    // height going from 600 to 680, the shift is 0.5 * 80 = 40; an unchanged height gives 0.
    Layout::ForceRebuild(*panel);
    // The panel stands by its pivot: grown, its foot keeps its place when the pivot moves by the part of the growth
    // below it.
    fitter->MoveResting(panel->Pivot().y * (panel->Height() - height));
}

// Completing the tutorial is what makes Configure leave the explanation out next time. The bubble
// and its room go in one change, so the panel's place is corrected once for both.
void SeasonPassPremiumInfoView::OnDeluxeTutorialPressed() {
    UserTutorials().Complete(Tutorials::SeasonPassDeluxe);
    KeepingTheFoot([this] {
        SetActiveIfNotNull(_deluxeTutorialContainer, false);
        SetActiveIfNotNull(_deluxeTutorialRoom, false);
    });
}

// Turning the page reads on as a tap on the deluxe explanation does: left up, it would lie over the buy buttons of
// the last page, and the screen would introduce the deluxe pass again at every opening. The pages differ in height,
// and the dialog keeps its foot where it stood, so that the next tap on the button turns the next page.
void SeasonPassPremiumInfoView::NextPage() {
    // Only an explanation that is still up is completed here. Its removal and the page turn are
    // two separate changes, and the second measures from the height the first left.
    if (_deluxeTutorialContainer && _deluxeTutorialContainer->ActiveSelf()) {
        OnDeluxeTutorialPressed();
    }
    KeepingTheFoot([this] { ShowPage(_page + 1); });
}

// Labels are blanked and the web button hidden first, so a product the store does not know leaves
// no price from the template on screen.
void SeasonPassPremiumInfoView::ShowPrices(PurchaseType type, const std::vector<Ref<FontController>>& labels,
                                           const Ref<FontController>& webLabel, const Ref<GameObject>& webButton) {
    SetTextIfNotNull(labels, "");
    SetTextIfNotNull(webLabel, "");
    SetActiveIfNotNull(webButton, false);
    const std::string productId = SeasonPassEvent::GetProductIdForPurchaseType(*_seasonPass, type);
    const Ptr<StoreProduct> product = StoreManagerCombined::Instance().GetProduct(productId);
    if (!product) {
        return;
    }
    // Joins the store's product with its web counterpart, which is looked up by the id the product
    // itself carries.
    const auto pair =
        New<SeasonPassStoreProduct>(product, StoreManagerWeb::Instance().GetProduct(product->WebstoreProductId));
    SetTextIfNotNull(labels, Localize("SEASON_PASS_PREMIUM:BUY", pair->PriceString()));
    // A separate web button needs both a web product that can be bought and the flow with two
    // buttons. The web product's price is read only after this test has passed.
    const bool web = pair->SupportsWebPurchase() &&
                     WebstoreClient::Instance().PurchaseFlow() == WebstoreClient::StorePurchaseFlow::TwoButtons;
    SetActiveIfNotNull(webButton, web);
    if (web) {
        SetTextIfNotNull(webLabel, Localize("SEASON_PASS_PREMIUM:BUY_WEB", pair->webProduct()->PriceString()));
    }
}

// One purchase runs at a time: further presses are ignored until a callback clears the flag, and
// so are presses after the dialog has closed.
void SeasonPassPremiumInfoView::Buy(PurchaseType type, bool web) {
    if (_buying || _closed || !_seasonPass) {
        return;
    }
    // Set before the call, because a callback that ran within it would clear the flag first and
    // leave it stuck at true.
    _buying = true;
    // The third callback only clears the flag, so the dialog stays open and the player can try
    // again.
    SeasonPassEvent::Purchase(_seasonPass, type, web, _origin,
                              Bind(this, &SeasonPassPremiumInfoView::PurchaseSuccessCallback),
                              Bind(this, &SeasonPassPremiumInfoView::PurchaseErrorCallback),
                              Bind(this, [this](PurchaseType) { _buying = false; }));
}

// The purchase callback is not called here but handed to the reward dialog together with the
// items. That dialog is presented before this one closes, and the dismissal is reported without an
// error.
void SeasonPassPremiumInfoView::PurchaseSuccessCallback(PurchaseType purchaseType) {
    _buying = false;
    const SeasonPassEvent::Items items = SeasonPassEvent::CollectPurchaseInitialRewards(*_seasonPass, purchaseType);
    SeasonPassRewardView::Present(SeasonPassRewardView::ViewType::Purchase, items, _premiumPurchasedCallback,
                                  purchaseType);
    HideDialog(false);
}

// Closes first, so the caller hears of the failure before the message is presented. The kind of
// purchase makes no difference.
void SeasonPassPremiumInfoView::PurchaseErrorCallback(PurchaseType) {
    _buying = false;
    HideDialog(true);
    MessageViewController::Present(
        {.header = Localize("DIALOG:HEADER_FAILURE"), .message = Localize("IAP:LOAD_PRODUCT_FAILURE")});
}

// The close button, the back button and both purchase outcomes meet here. Setting the flag at once
// makes later calls return, including one made from within the dismiss callback.
void SeasonPassPremiumInfoView::HideDialog(bool error) {
    if (std::exchange(_closed, true)) {
        return;
    }
    // The callback is taken out of the member before it runs, so the view no longer holds it or
    // what it captured while fading out.
    std::exchange(_dismissCallback, {}).InvokeIfSet(error);
    DialogUtil::FadeOutAndHide(this);
}

// Only the pass pages and the next button are required; the other fields are optional because the
// templates differ. A new optional field needs a null check wherever it is used.
DESCRIBE(SeasonPassPremiumInfoView) {
    FIELD(_passPages);
    OPTIONAL_FIELD(_upgradePages);
    FIELD(_nextButton);
    OPTIONAL_FIELD(_pageText);
    OPTIONAL_FIELD(_maxEnergyIncreaseContainer);
    OPTIONAL_FIELD(_maxEnergyIncreaseImage);
    OPTIONAL_FIELD(_maxEnergyIncreaseText);
    OPTIONAL_FIELD(_finalPremiumInfiniteEnergyRewardContainer);
    OPTIONAL_FIELD(_finalPremiumInfiniteEnergyRewardText);
    OPTIONAL_FIELD(_nonFurniturePremiumRewardCoinsContainer);
    OPTIONAL_FIELD(_nonFurniturePremiumRewardCoinsText);
    OPTIONAL_FIELD(_buyContainerList);
    OPTIONAL_FIELD(_priceTextList);
    OPTIONAL_FIELD(_buyContainer);
    OPTIONAL_FIELD(_priceText);
    OPTIONAL_FIELD(_activatedContainer);
    OPTIONAL_FIELD(_buyDeluxeContainer);
    OPTIONAL_FIELD(_deluxePriceText);
    OPTIONAL_FIELD(_upgradeContainer);
    OPTIONAL_FIELD(_upgradePriceText);
    OPTIONAL_FIELD(_webstorePriceText);
    OPTIONAL_FIELD(_webstoreBuyButton);
    OPTIONAL_FIELD(_activatedContainerList);
    OPTIONAL_FIELD(_deluxeMaxEnergyIncreaseImage);
    OPTIONAL_FIELD(_deluxeMaxEnergyIncreaseText);
    OPTIONAL_FIELD(_buyDeluxeContainerList);
    OPTIONAL_FIELD(_deluxePriceTextList);
    OPTIONAL_FIELD(_webstoreDeluxePriceText);
    OPTIONAL_FIELD(_webstoreBuyDeluxeButton);
    OPTIONAL_FIELD(_upgradeContainerList);
    OPTIONAL_FIELD(_upgradePriceTextList);
    OPTIONAL_FIELD(_webstoreUpgradePriceText);
    OPTIONAL_FIELD(_webstoreBuyUpgradeButton);
    OPTIONAL_FIELD(_gemsContainers);
    OPTIONAL_FIELD(_diyRewardContainerSingle);
    OPTIONAL_FIELD(_diyRewardContainerMultiple);
    OPTIONAL_FIELD(_diyRewardImages);
    OPTIONAL_FIELD(_boostsThemedObject);
    OPTIONAL_FIELD(_newPuzzleEngineBoostsTheme);
    OPTIONAL_FIELD(_oldPuzzleEngineBoostsTheme);
    OPTIONAL_FIELD(_themedImage);
    OPTIONAL_FIELD(_deluxeTutorialContainer);
    OPTIONAL_FIELD(_deluxeTutorialRoom);
    HANDLER(OnDeluxeTutorialPressed);
    HANDLER(NextPage);
    HANDLER(OnBuyButtonPressed);
    HANDLER(OnWebstoreBuyButtonPressed);
    HANDLER(OnBuyDeluxeButtonPressed);
    HANDLER(OnWebstoreBuyDeluxeButtonPressed);
    HANDLER(OnBuyUpgradeButtonPressed);
    HANDLER(OnWebstoreBuyUpgradeButtonPressed);
    HANDLER(Close);
}

} // namespace velmora
