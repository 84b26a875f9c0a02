/*
 * Lays out the currency shop: counters at the top, a row of bundles and a grid of gem packs.
 * Configure readies the shelf, counters and carousel; Start then asks the controller for the
 * items, and SetupSmartView builds the cells, either compact with a show-more cell or expanded
 * with everything. The packs come from the store's products with running sale products swapped in,
 * then are filtered, sorted and, when compact, cut to a window. AddToContainer hands each cell to
 * its container and records it in _cells, which CloseDialog uses to play the exits.
 */
#include "store/shop/SmartCurrencyShopView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/particles/ParticleSystem.h"
#include "messages/store/BundlePackMessages.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "store/BundlePackStoreProduct.h"
#include "store/CurrencyShopViewController.h"
#include "store/FavorPackage.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/bundles/BundlePackManager.h"
#include "store/offers/GemSaleManager.h"
#include "store/offers/NoForcedAdsManager.h"
#include "store/offers/NoForcedAdsStoreView.h"
#include "store/shop/SmartCurrencyCarouselView.h"
#include "store/shop/SmartShopCells.h"
#include "ui/images/NGEAssetRegistry.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr const char* kNoForcedAdsViewActivated = "features/SmartShop/SmartCurrencyNoForcedAdsViewActivated";
// These have to match the trigger names in the cells' animators.
constexpr const char* kEnterTrigger = "Enter";
constexpr const char* kExitTrigger = "Exit";
/// The name of a cell's label that says it is the most popular.
constexpr std::string_view kMostPopularLabel = "Popular";

std::string Number(int64_t number) {
    return LocalizationManager::Instance().GetStringForNumber(number);
}

/// Of the cells that the configuration calls the most popular, only the first says so: two such labels at once
/// would contradict each other.
void KeepOneMostPopular(const std::vector<Ref<GameObject>>& cells) {
    // Only labels already active compete, so a cell that was not marked does not use up the place.
    // The exchange returns false for the first active label, which stays on, and true for those
    // after it, which go off. The order of `cells` therefore decides the winner.
    bool shown = false;
    for (const Ref<GameObject>& cell : cells) {
        const Ref<GameObject> label = cell ? FindRecursively(cell, kMostPopularLabel) : nullptr;
        if (label && label->ActiveSelf()) {
            label->SetActive(!std::exchange(shown, true));
        }
    }
}

bool IsEarlyPortraitMode() {
    return App::Config().GetPortraitMode() < PortraitMode::V2;
}

template <class Pack>
void SortByPrice(std::vector<Ptr<Pack>>& packs, bool highestFirst = false) {
    // The sort is stable, so packs of equal price keep the order in which they were listed, in
    // either direction.
    std::ranges::stable_sort(packs, [highestFirst](const Ptr<Pack>& a, const Ptr<Pack>& b) {
        return highestFirst ? a->Price() > b->Price() : a->Price() < b->Price();
    });
}

/// The `count` packs that start at the last one whose price tier the player is suggested, moved back so that the
/// window stays within the list. A shorter list is kept whole.
template <class Pack>
void KeepAroundSuggestedPrice(std::vector<Ptr<Pack>>& packs, int count) {
    // Expects the packs sorted from the cheapest up, since the window is meant to surround a
    // price. A list of exactly `count` passes on but is kept whole too, as the clamp leaves 0 as
    // its start.
    if (std::ssize(packs) < count) {
        return;
    }
    const int suggested = UserPurchases().SuggestedIapPrice();
    int start = 0;
    for (int i = 0; i < std::ssize(packs); ++i) {
        // A pack whose product the store does not know cannot move the start. If no pack is within
        // the suggested tier, the window begins at the cheapest.
        const Ptr<StoreProduct> product = App::Store().GetProduct(packs[i]->ProductId());
        if (product && product->PriceTier <= suggested) {
            start = i;
        }
    }
    // With 10 packs, a count of 4 and the last fitting pack at index 8, the start moves back to 6
    // and packs 6 to 9 remain. With the last fitting pack at index 3, packs 3 to 6 do.
    start = std::clamp(start, 0, static_cast<int>(std::ssize(packs)) - count);
    packs = std::vector<Ptr<Pack>>(packs.begin() + start, packs.begin() + start + count);
}

/// Every product of one kind that the shop lists, with its web twin; a running gem sale's products take the place
/// of their base products, without a web twin.
template <class Pack>
std::vector<Ptr<Pack>> AllPacks(bool (StoreProduct::*isKind)() const) {
    std::vector<Ptr<Pack>> packs;
    for (const Ptr<StoreProduct>& product : App::Store().Products()) {
        // The kind is a member function passed in, so one routine serves bundles and gem packs
        // alike.
        if ((*product.*isKind)() && product->DisplayInSmartShop()) {
            packs.push_back(New<Pack>(product, StoreManagerWeb::Instance().GetProduct(product->WebstoreProductId)));
        }
    }
    const GemSaleManager& sale = GemSaleManager::Instance();
    if (!sale.SaleActive()) {
        return packs;
    }
    for (const Ptr<StoreProduct>& product : sale.SaleProducts()) {
        // The sale mixes both kinds; without this test a gem pack on sale would land in the bundle
        // row.
        if (!(*product.*isKind)()) {
            continue;
        }
        // Beside the web store the shop lists, in place of the base product, a variant that stands for it.
        const auto replaced = [&](const Ptr<Pack>& pack) {
            return pack->ProductId() == product->BaseProductId ||
                   pack->storeProduct()->WebstoreProductId == product->BaseProductId;
        };
        // Looked up before the erase below, which invalidates the iterator. A sale product that
        // replaces nothing is still added, just without a former price.
        const auto regular = std::ranges::find_if(packs, replaced);
        const auto onSale = New<Pack>(product, nullptr);
        // The price struck out is the one that the shop showed for the pack until the sale: the variant's, where
        // the shop listed it, which can differ from the base product's.
        if (regular != packs.end()) {
            onSale->SetReplaces(*regular);
        }
        std::erase_if(packs, replaced);
        // Joins at the end, out of price order, so callers that need an order sort afterwards.
        packs.push_back(onSale);
    }
    return packs;
}

/// The size of a grid of fixed columns that holds `count` cells: as wide as the columns that they fill.
Vec2 ColumnsSize(const GridLayoutGroup& layout, int count) {
    // Five cells in three columns measure three across and two down, with two gaps and one gap
    // between them. Two cells measure two across and one down. A count of zero is sized as a
    // single cell, so a caller who wants nothing shown has to handle that first.
    const int columns = std::max(1, layout.Columns());
    const int across = std::clamp(count, 1, columns);
    const int down = std::max(1, (count + columns - 1) / columns);
    return {layout.CellSize().x * across + layout.Spacing().x * (across - 1),
            layout.CellSize().y * down + layout.Spacing().y * (down - 1)};
}

void SetTrigger(const Ref<GameObject>& object, const char* trigger) {
    // A missing object or one without an animator is passed over, which lets callers fire triggers
    // at any cell.
    if (const Ref<Animator> animator = object ? object->GetComponent<Animator>() : nullptr) {
        animator->SetTrigger(trigger);
    }
}

} // namespace

// Prepares the view but builds no cells. It may run again on the same view: it forgets the old
// cells and stops the old energy timer before starting anew.
void SmartCurrencyShopView::Configure(Ptr<CurrencyShopViewController> controller) {
    _controller = std::move(controller);
    _cells.clear();
    // Comes before any cell is placed, because it decides which containers the rest of the class
    // works with.
    ChooseShelf();
    // Stopped before ShowEnergy, which may start a new one; otherwise two routines would write to
    // the same label.
    _energyTimerRoutine.Stop();
    ShowEnergy();
    SetTextIfNotNull(_coinsText, Number(UserWallet().Coins()));
    SetTextIfNotNull(_gemsText, Number(UserWallet().Gems()));
    const int64_t saleLeft = GemSaleManager::Instance().TimeRemaining();
    SetActiveIfNotNull(_timer, saleLeft > 0);
    if (_webshopButton) {
        _webshopButton->SetInteractable(false);
    }
    SmartCurrencyCarouselViewHelper::ConfigureIfNotNull(_carouselView);
    if (saleLeft > 0 && _countdownLabel) {
        _countdownLabel->SetupCountdown(
            saleLeft, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }, nullptr, nullptr);
    }
}

// Uses the upright layout only if the device is held upright and the template has all three of its
// parts; with one missing, the sideways layout serves. The upright parts take over the ordinary
// fields, so the code that places cells need not ask which layout it has.
void SmartCurrencyShopView::ChooseShelf() {
    _portrait = DeviceUtils::IsGamePortraitOrientation() && _portraitScrollRect && _portraitBundlePackItemContainer &&
                _portraitCurrencyItemGroupContainer;
    if (_portrait) {
        _scrollRect = _portraitScrollRect;
        _bundlePackItemContainer = _portraitBundlePackItemContainer;
        _currencyItemGroupContainer = _portraitCurrencyItemGroupContainer;
    }
}

void SmartCurrencyShopView::ShowEnergy() {
    const bool infinite = UserLives().IsInfiniteEnergy();
    SetActiveIfNotNull(_infiniteEnergyIcon, infinite);
    SetObjectActiveIfNotNull(_energyText, !infinite);
    // The timer is hidden first and shown again by StartEnergyTimer if energy is still to be
    // refilled. At 5 of 5 it stays hidden; at 3 of 5 it comes back.
    if (!infinite) {
        SetTextIfNotNull(_energyText, Number(UserLives().Energy()));
        SetObjectActiveIfNotNull(_energyTimerText, false);
        SetActiveIfNotNull(_energyTimerContainer, false);
    }
    if (infinite || UserLives().Energy() < UserLives().MaxEnergy()) {
        StartEnergyTimer();
    }
}

void SmartCurrencyShopView::StartEnergyTimer() {
    // The routine writes to this label without a test of its own, so it must not start without
    // one.
    if (!_energyTimerText) {
        return;
    }
    SetObjectActiveIfNotNull(_energyTimerText, true);
    SetActiveIfNotNull(_energyTimerContainer, true);
    _energyTimerRoutine = StartCoroutine(UpdateEnergyTimerText());
}

// Refreshes the energy line once a second, for both infinite energy and a refill in progress. The
// text is set before the first wait, so it does not start out blank.
Routine SmartCurrencyShopView::UpdateEnergyTimerText() {
    while (true) {
        // Energy is finite and full: nothing is left to count down, so the plain counter returns,
        // the timer hides and the routine ends.
        if (!UserLives().IsInfiniteEnergy() && UserLives().Energy() >= UserLives().MaxEnergy()) {
            SetActiveIfNotNull(_infiniteEnergyIcon, false);
            SetObjectActiveIfNotNull(_energyText, true);
            SetTextIfNotNull(_energyText, Number(UserLives().Energy()));
            SetObjectActiveIfNotNull(_energyTimerText, false);
            SetActiveIfNotNull(_energyTimerContainer, false);
            co_return;
        }
        // The timer has a line of its own under the counters, across the shop: the one-line texts fit it, where
        // those of two lines, meant to stand under one counter, would shrink to half its height.
        if (UserLives().IsInfiniteEnergy()) {
            _energyTimerText->SetText(
                Localize("INFINITE_ENERGY:ENDS_IN_SHORT",
                         TimeUtils::FormatDayOrHMSString(UserLives().TimeUntilInfiniteEnergyStop())));
        } else {
            SetTextIfNotNull(_energyText, Number(UserLives().Energy()));
            // Split into minutes and seconds for the text: 125 seconds become 2 and 5.
            const int seconds = UserLives().TimeUntilNextEnergy();
            _energyTimerText->SetText(
                Localize("ENERGY_RECOVER_TIME", seconds / TimeUtils::Minute, seconds % TimeUtils::Minute));
        }
        co_yield WaitForSeconds(1);
    }
}

// The cells are requested here and not in Configure, which therefore has to set the controller
// beforehand; without one the shop stays empty.
void SmartCurrencyShopView::Start() {
    if (_controller) {
        _controller->PresentCurrencyItems();
    }
}

// Reading the wallet again on each update lets newly credited gems appear while the shop is open.
// The coins are written in Configure.
void SmartCurrencyShopView::Update() {
    SetTextIfNotNull(_gemsText, Number(UserWallet().Gems()));
}

std::vector<Ptr<BundlePackStoreProduct>> SmartCurrencyShopView::GetAllBundlePacks() {
    return AllPacks<BundlePackStoreProduct>(&StoreProduct::IsBundle);
}

std::vector<Ptr<FavorPackage>> SmartCurrencyShopView::GetAllFavorPackages() {
    return AllPacks<FavorPackage>(&StoreProduct::IsFavorPackage);
}

// Picks the bundles in steps whose order matters: filter, sort, cut to the window, put the current
// pack in front, sort again for payers, and last bring a web store exclusive to the head.
std::vector<Ptr<BundlePackStoreProduct>> SmartCurrencyShopView::GetAvailableBundlePacks(bool compact) const {
    const bool payer = UserPurchases().IsPayer();
    std::vector<Ptr<BundlePackStoreProduct>> packs = GetAllBundlePacks();
    std::erase_if(packs, [payer](const Ptr<BundlePackStoreProduct>& pack) {
        const Ptr<BundlePackMessage> message = pack->GetBundlePackMessage();
        // A bundle without a message has no content to show, and one meant for payers is withheld
        // from everybody else.
        return !message || (message->payersOnly && !payer);
    });
    SortByPrice(packs);
    if (compact && !packs.empty()) {
        KeepAroundSuggestedPrice(packs, kNumBundlesCompact);
    }
    const Ptr<BundlePackMessage> current = BundlePackManager::Instance().GetCurrentBundlePack();
    if (const Ptr<StoreProduct> product = current ? App::Store().GetProduct(current->productId) : nullptr) {
        // Inserted after the window was cut, so the current pack is shown whatever its price. If
        // the store does not know its product, it is left out.
        packs.insert(packs.begin(), New<BundlePackStoreProduct>(
                                        product, StoreManagerWeb::Instance().GetProduct(current->WebProductId())));
        if (compact && std::ssize(packs) > 1) {
            // Makes up for the inserted pack by dropping from the end: a full window grows by one
            // and loses its last. The minimum keeps resize from growing a shorter list, which
            // would append null packs.
            packs.resize(std::min<size_t>(packs.size(), kNumBundlesCompact));
        }
    }
    if (payer) {
        // Payers see the dearest first. This sorts the current pack in with the others, whereas
        // for non-payers it keeps its place in front.
        SortByPrice(packs, true);
    }
    const auto exclusive = std::ranges::find_if(packs, [](const Ptr<BundlePackStoreProduct>& pack) {
        return IsWebstoreExclusive(pack->GetBundlePackMessage());
    });
    if (exclusive != packs.end()) {
        // Moves the first exclusive to the head and keeps the order of the rest: A, B, X, C
        // becomes X, A, B, C. It comes last so that no sort can undo it.
        std::rotate(packs.begin(), exclusive, exclusive + 1);
    }
    return packs;
}

std::vector<Ptr<FavorPackage>> SmartCurrencyShopView::GetAvailableFavorPackages(bool compact) const {
    std::vector<Ptr<FavorPackage>> packs = GetAllFavorPackages();
    SortByPrice(packs);
    if (compact) {
        const bool carousel = _carouselView && _carouselView->IsVisible();
        // The size of the window depends on whether the carousel can be seen at this moment, so
        // the carousel has to be refreshed before the packs are asked for.
        KeepAroundSuggestedPrice(packs, carousel ? kNumFavorCompactWithCarousel : kNumFavorCompact);
    }
    return packs;
}

// Rebuilds every cell, compact or expanded. Cells are created under this object and then moved
// into the containers, bundles before gems, so the entrances run in that order.
void SmartCurrencyShopView::SetupSmartView(bool compact) {
    // In the upright layout this row lies outside the two containers, so replacing their children
    // would leave it behind.
    if (_showMoreRow) {
        Destroy(_showMoreRow);
    }
    _cells.clear();
    _enterDelay = 0;
    if (compact) {
        // Settles whether the carousel is visible before GetAvailableFavorPackages counts on it.
        // The expanded shop hides the carousel altogether.
        SmartCurrencyCarouselViewHelper::RefreshLayoutIfNotNull(_carouselView);
    } else {
        SmartCurrencyCarouselViewHelper::ShowContainerIfNotNull(_carouselView, false);
    }
    const Ref<GameObject> self = GetGameObject();

    std::vector<Ref<GameObject>> row;
    for (const Ptr<BundlePackStoreProduct>& pack : GetAvailableBundlePacks(compact)) {
        if (const Ref<GameObject> cell = SmartCurrencyBundlePackView::Create(self, pack, _controller)) {
            row.push_back(cell);
        }
    }
    if (NoForcedAdsManager::Instance().ShouldShowWithBundles()) {
        const std::string origin = Concat("BundleView", compact ? "Compact" : "Expanded");
        if (const Ref<GameObject> cell =
                NoForcedAdsStoreView::Create(self, NoForcedAdsStoreView::kTemplatePath, _controller, origin)) {
            // The offer takes the second place in a row of two or more, and the first in a row of
            // one or none: with 4 cells it goes to index 1, with 1 cell to index 0.
            const ptrdiff_t at = row.empty() ? 0 : std::min<ptrdiff_t>(2, std::ssize(row)) - 1;
            row.insert(row.begin() + at, cell);
        }
        if (compact) {
            // The compact row holds two cells once the offer has joined. Cutting from the end
            // spares the offer, whose index is at most 1. Each cell is destroyed as well as
            // dropped, or it would remain under this object without a place.
            while (row.size() > 2) {
                Destroy(row.back());
                row.pop_back();
            }
        }
    }
    // The free video is offered only in the expanded shop, at the end of the row, and only when a
    // video is ready.
    if (!compact &&
        RewardedVideoManager::Instance().IsReadyForPlacement(SmartCurrencyRewardedVideoView::kPlacementGem)) {
        if (const Ref<GameObject> cell = SmartCurrencyRewardedVideoView::Create(self, _controller)) {
            row.push_back(cell);
        }
    }
    AddToContainer(_bundlePackItemContainer, row, true);

    std::vector<Ref<GameObject>> grid;
    for (const Ptr<FavorPackage>& pack : GetAvailableFavorPackages(compact)) {
        if (const Ref<GameObject> cell = SmartCurrencyItemView::Create(self, pack, _controller)) {
            grid.push_back(cell);
        }
    }
    if (!compact) {
        Ref<GameObject> offer;
        // Once the offer is bought, a card that says so stands in its place, whether or not the
        // offer would be shown.
        if (NoForcedAdsManager::Instance().IsPurchased()) {
            offer = PrefabLoader::InstantiateOnObject(self, kNoForcedAdsViewActivated);
            NGEImageReplacer::AttachIfEnabled(offer);
        } else if (NoForcedAdsManager::Instance().ShouldShowWithFavors()) {
            offer = NoForcedAdsStoreView::Create(self, NoForcedAdsStoreView::kSmallTemplatePath, _controller,
                                                 "FavorViewExpanded");
        }
        if (offer) {
            // Goes into the middle: with 6 packs to index 3, with 7 also to index 3.
            grid.insert(grid.begin() + std::ssize(grid) / 2, offer);
        }
    }
    AddToContainer(_currencyItemGroupContainer, grid, true);
    // The gems come first on the screen, held either way.
    std::vector<Ref<GameObject>> shown = grid;
    shown.insert(shown.end(), row.begin(), row.end());
    // Looks at both lists together, so a popular gem pack takes the label from a popular bundle.
    KeepOneMostPopular(shown);

    float bundleWidth = 0;
    float gemWidth = 0;
    if (_portrait) {
        // Upright, both grids keep their columns and grow downwards; the show-more row ends the list.
        if (const Ref<GridLayoutGroup> layout = GetComponentIfNotNull<GridLayoutGroup>(_bundlePackItemContainer)) {
            // ColumnsSize would give an empty row the size of one cell, hence the zero here.
            const Vec2 size = row.empty() ? Vec2{0} : ColumnsSize(*layout, static_cast<int>(std::ssize(row)));
            _bundlePackItemContainer->GetComponent<RectTransform>()->SetSizeDelta(size);
            SetActiveIfNotNull(_bundlePackItemContainer, !row.empty());
        }
        if (const Ref<GridLayoutGroup> layout = GetComponentIfNotNull<GridLayoutGroup>(_currencyItemGroupContainer)) {
            const int count = static_cast<int>(std::ssize(grid));
            _currencyItemGroupContainer->GetComponent<RectTransform>()->SetSizeDelta(ColumnsSize(*layout, count));
        }
        // Widths are of no use upright, where PlaceContent sets the pivot from the layout alone.
        PlaceContent(compact, 0, 0);
        return;
    }
    if (const Ref<GridLayoutGroup> layout = GetComponentIfNotNull<GridLayoutGroup>(_bundlePackItemContainer)) {
        // Each cell counts with one gap, the last included, which leaves a gap between the bundles
        // and the gems.
        bundleWidth = (layout->CellSize().x + layout->Spacing().x) * std::ssize(row);
        _bundlePackItemContainer->GetComponent<RectTransform>()->SetSizeDelta({bundleWidth, layout->CellSize().y});
    }
    if (const Ref<GridLayoutGroup> layout = GetComponentIfNotNull<GridLayoutGroup>(_currencyItemGroupContainer)) {
        // Two rows, rounded up: 7 packs need 4 columns. When compact, the column count set below
        // adds a place for the show-more cell, so 7 packs again get 4 columns and that cell fills
        // the eighth place.
        const int columns = static_cast<int>((std::ssize(grid) + 1) / 2);
        gemWidth = (layout->CellSize().x + layout->Spacing().x) * columns;
        // Filled a row at a time, the cheapest pack first; the show-more cell takes the last place.
        layout->SetColumns(std::max(1, static_cast<int>((std::ssize(grid) + (compact ? 2 : 1)) / 2)));
        _currencyItemGroupContainer->GetComponent<RectTransform>()->SetSizeDelta({gemWidth, 2 * layout->CellSize().y});
    }
    PlaceContent(compact, row.empty() ? 0 : bundleWidth, gemWidth);
}

// Anchors the list, adds the show-more cell when compact and scrolls to the start. It runs after
// the containers have been filled, so the show-more cell comes after the packs.
void SmartCurrencyShopView::PlaceContent(bool compact, float bundleWidth, float gemWidth) {
    if (_scrollRect) {
        Vec2 pivot = _scrollRect->Pivot();
        if (IsEarlyPortraitMode()) {
            pivot.y = 0.5f;
        }
        // Centred unless the cases below say otherwise; an expanded shop without bundles stays
        // centred.
        pivot.x = 0.5f;
        if (_portrait) {
            // The upright list hangs from the top of its window.
            pivot.y = 1;
        } else if (!compact && bundleWidth > 0) {
            const RectTransform* parent = _scrollRect->ParentRect();
            const RectTransform* frame = parent ? parent->ParentRect() : nullptr;
            // Content as wide as its frame or wider hangs from the left edge, so that its
            // beginning can be reached. In a frame of 1000, widths of 600 and 500 go left, while
            // 300 and 400 stay centred. An unknown frame counts as too narrow.
            if (!frame || bundleWidth + gemWidth >= frame->GetRect().width) {
                pivot.x = 0;
            }
        }
        _scrollRect->SetPivot(pivot);
    }
    if (compact && _portrait && _scrollRect && _currencyItemGroupContainer) {
        // In a row of three, the cell would stand alone beside two empty places: it ends the list, as wide as a row.
        if (const Ref<GameObject> more = SmartCurrencyShowMoreView::Create(GetGameObject(), this, true)) {
            // The children must not be replaced here: they are the contents of the upright list
            // itself.
            AddToContainer(_scrollRect->GetGameObject(), {more}, false);
            // Remembered so that the next SetupSmartView can remove it.
            _showMoreRow = more;
        }
    } else if (compact) {
        if (const Ref<GameObject> more = SmartCurrencyShowMoreView::Create(GetGameObject(), this)) {
            AddToContainer(_currencyItemGroupContainer, {more}, false);
        }
    }
    // The scroll view is sought upwards from the content, or among the children when the template
    // has no content field.
    const Ref<ScrollRect> scroll =
        _scrollRect ? _scrollRect->GetComponentInParent<ScrollRect>() : GetComponentInChildren<ScrollRect>();
    if (scroll) {
        // The strip scrolls sideways, so it starts at its left end, with the bundles, whatever the screen; the upright
        // list starts at its top, with the gems.
        scroll->SetNormalizedPosition(IsEarlyPortraitMode() && !_portrait ? Vec2{0, 0} : Vec2{0, 1});
    }
}

// Moves cells into a container and schedules their entrances. Objects in the list must not be
// null, as they are used without a test.
void SmartCurrencyShopView::AddToContainer(const Ref<GameObject>& container,
                                           const std::vector<Ref<GameObject>>& objects, bool replaceChildren) {
    if (!container) {
        // With nowhere to go, the cells would remain as strays under this object.
        for (const Ref<GameObject>& object : objects) {
            Destroy(object);
        }
        return;
    }
    // Clears out the previous build or the template's placeholders. The show-more cell is added
    // without this, so that it joins the packs.
    if (replaceChildren) {
        DestroyAllChildren(container, true);
    }
    for (const Ref<GameObject>& object : objects) {
        object->GetTransform()->SetParent(container->GetTransform(), false);
        // The delay grows over all calls of one build: the first cell waits 0, the second one
        // step, the third two steps, on through the bundles, the gems and the show-more cell.
        // SetupSmartView sets it back to 0.
        StartCoroutine(DelayEnterAnimation(this, object, _enterDelay));
        _enterDelay += kEnterDelayStep;
        // Remembered for the exit animation in CloseDialog.
        _cells.push_back(object);
    }
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the wait.
Routine SmartCurrencyShopView::DelayEnterAnimation(Ref<SmartCurrencyShopView> view, Ref<GameObject> object,
                                                   float delay) {
    co_yield WaitForSeconds(delay);
    // Either may be gone after the wait, for example when the shop was closed or its cells were
    // rebuilt.
    if (view && object) {
        SetTrigger(object, kEnterTrigger);
    }
}

void SmartCurrencyShopView::CloseDialog() {
    // A copy of its own keeps the controller alive through the call below, even if closing makes
    // this view let go of it.
    const Ptr<CurrencyShopViewController> controller = _controller;
    if (_webshopButton) {
        _webshopButton->onClick.RemoveListener(Bind(this, &SmartCurrencyShopView::OnWebstoreButtonClicked));
    }
    // Stopped before the exits, so the timer does not go on writing to a closing view.
    _energyTimerRoutine.Stop();
    for (const Ref<GameObject>& cell : _cells) {
        SetTrigger(cell, kExitTrigger);
        HideParticles();
    }
    if (controller) {
        controller->CloseDialog();
    }
}

// Switches off the whole objects that carry particles, at any depth below this view; nothing in
// this class switches them on again.
void SmartCurrencyShopView::HideParticles() {
    for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>()) {
        particles->SetObjectActive(false);
    }
}

DESCRIBE(SmartCurrencyShopView) {
    OPTIONAL_FIELD(_bundlePackItemContainer);
    OPTIONAL_FIELD(_currencyItemGroupContainer);
    FIELD(_infiniteEnergyIcon);
    FIELD(_energyText);
    OPTIONAL_FIELD(_coinsText);
    FIELD(_gemsText);
    FIELD(_scrollRect);
    FIELD(_timer);
    OPTIONAL_FIELD(_energyTimerText);
    OPTIONAL_FIELD(_countdownLabel);
    OPTIONAL_FIELD(_energyTimerContainer);
    OPTIONAL_FIELD(_webshopButton);
    OPTIONAL_FIELD(_carouselView);
    // These three work only as a set: ChooseShelf ignores them all if one is missing.
    OPTIONAL_FIELD(_portraitScrollRect);
    OPTIONAL_FIELD(_portraitBundlePackItemContainer);
    OPTIONAL_FIELD(_portraitCurrencyItemGroupContainer);
    HANDLER(CloseDialog);
    HANDLER(ShowMore);
    HANDLER(OnWebstoreButtonClicked);
}

} // namespace velmora
