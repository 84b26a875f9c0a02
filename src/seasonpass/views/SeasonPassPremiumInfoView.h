#pragma once

#include "engine/scene/Component.h"
#include "seasonpass/SeasonPassEvent.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <functional>

namespace velmora {

class FontController;
class Image;
class Theme;
class ThemedObject;
class SeasonPassEventMessage;

/// The offer of the season's passes, page by page: what the premium track gives, its furniture, its lives, and the
/// prices with the buttons of both stores; a premium player is offered the upgrade to deluxe in three pages. A
/// purchase hands the steps that it opens at once to the reward dialog.
class SeasonPassPremiumInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SeasonPassPremiumInfoView, Component)
public:
    /// The offer shows three pieces of furniture side by side, or one alone.
    static constexpr size_t kMultipleFurniture = 3;
    using PurchaseType = SeasonPassEvent::PurchaseType;
    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassPremiumInfoDialog";
    static constexpr const char* kDeluxeTemplatePath = "events/seasonpass/SeasonPassPremiumInfoDialog_Deluxe";

    static void Present(const Ptr<SeasonPassEventMessage>& seasonPass, const std::string& origin,
                        Action<PurchaseType> purchaseCallback, Action<bool> dismissCallback);

    void Configure(const Ptr<SeasonPassEventMessage>& seasonPass, const std::string& origin,
                   Action<PurchaseType> purchaseCallback, Action<bool> dismissCallback);
    /// The pages that this offer shows: four for a pass, three for the upgrade.
    int PageCount() const { return static_cast<int>(Pages().size()); }
    int CurrentPage() const { return _page; }
    void NextPage();
    void OnBuyButtonPressed() { Buy(PurchaseType::Premium, false); }
    void OnWebstoreBuyButtonPressed() { Buy(PurchaseType::Premium, true); }
    void OnBuyDeluxeButtonPressed() { Buy(PurchaseType::Deluxe, false); }
    void OnWebstoreBuyDeluxeButtonPressed() { Buy(PurchaseType::Deluxe, true); }
    void OnBuyUpgradeButtonPressed() { Buy(PurchaseType::Upgrade, false); }
    void OnWebstoreBuyUpgradeButtonPressed() { Buy(PurchaseType::Upgrade, true); }
    /// The deluxe pass's explanation, shown until it is read once.
    void OnDeluxeTutorialPressed();
    void Close() { HideDialog(false); }
    void HideDialog(bool error);
    void Invoke() override { HideDialog(false); }

    void PurchaseSuccessCallback(PurchaseType purchaseType);
    void PurchaseErrorCallback(PurchaseType purchaseType);

private:
    const std::vector<Ref<GameObject>>& Pages() const;
    void AppendSingleForms();
    void ShowFinalReward(SeasonPassEventMessage& season);
    void ShowPage(int page);
    /// Holds the panel at its tallest page's height, so that it keeps one size as the pages turn.
    void FitTheTallestPage();
    /// Makes a change to the pages that may change the panel's height, keeping the panel's foot, and with it the
    /// button that turns the pages, where it stood.
    void KeepingTheFoot(const std::function<void()>& change);
    void Buy(PurchaseType type, bool web);
    void ShowPrices(PurchaseType type, const std::vector<Ref<FontController>>& labels,
                    const Ref<FontController>& webLabel, const Ref<GameObject>& webButton);

    std::vector<Ref<GameObject>> _passPages;
    std::vector<Ref<GameObject>> _upgradePages;
    Ref<GameObject> _nextButton;
    Ref<FontController> _pageText;
    Ref<GameObject> _maxEnergyIncreaseContainer;
    Ref<Image> _maxEnergyIncreaseImage;
    Ref<FontController> _maxEnergyIncreaseText;
    /// The season's final premium reward, when it is unlimited lives or coins rather than furniture.
    Ref<GameObject> _finalPremiumInfiniteEnergyRewardContainer;
    Ref<FontController> _finalPremiumInfiniteEnergyRewardText;
    Ref<GameObject> _nonFurniturePremiumRewardCoinsContainer;
    Ref<FontController> _nonFurniturePremiumRewardCoinsText;
    std::vector<Ref<GameObject>> _buyContainerList;
    std::vector<Ref<FontController>> _priceTextList;
    Ref<FontController> _webstorePriceText;
    Ref<GameObject> _webstoreBuyButton;
    std::vector<Ref<GameObject>> _activatedContainerList;
    Ref<Image> _deluxeMaxEnergyIncreaseImage;
    Ref<FontController> _deluxeMaxEnergyIncreaseText;
    std::vector<Ref<GameObject>> _buyDeluxeContainerList;
    std::vector<Ref<FontController>> _deluxePriceTextList;
    Ref<FontController> _webstoreDeluxePriceText;
    Ref<GameObject> _webstoreBuyDeluxeButton;
    std::vector<Ref<GameObject>> _upgradeContainerList;
    std::vector<Ref<FontController>> _upgradePriceTextList;
    Ref<FontController> _webstoreUpgradePriceText;
    Ref<GameObject> _webstoreBuyUpgradeButton;
    std::vector<Ref<GameObject>> _gemsContainers;
    Ref<GameObject> _diyRewardContainerSingle;
    Ref<GameObject> _diyRewardContainerMultiple;
    std::vector<Ref<Image>> _diyRewardImages;
    Ref<Image> _themedImage;
    Ref<GameObject> _deluxeTutorialContainer;
    /// Room kept under the page while the deluxe explanation shows, for its bubble to hang in above the page's button.
    Ref<GameObject> _deluxeTutorialRoom;
    Ref<ThemedObject> _boostsThemedObject;
    Ptr<Theme> _newPuzzleEngineBoostsTheme;
    Ptr<Theme> _oldPuzzleEngineBoostsTheme;
    // Single objects of the lists above, for templates that have one of each; added to their lists as it opens.
    Ref<GameObject> _buyContainer;
    Ref<FontController> _priceText;
    Ref<GameObject> _activatedContainer;
    Ref<GameObject> _buyDeluxeContainer;
    Ref<FontController> _deluxePriceText;
    Ref<GameObject> _upgradeContainer;
    Ref<FontController> _upgradePriceText;

    Ptr<SeasonPassEventMessage> _seasonPass;
    std::string _origin;
    Action<PurchaseType> _premiumPurchasedCallback;
    Action<bool> _dismissCallback;
    int _page = 0;
    bool _buying = false;
    bool _closed = false;
};

} // namespace velmora
