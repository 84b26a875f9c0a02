/*
 * Builds the dialog that lists the chest levels, and the cells in it. Present opens the dialog and
 * hands the levels to Configure, which fills a scrolling list or a row of fixed containers,
 * depending on whether the dialog has a scroll rect. A cell draws itself from its level message
 * and builds its reward tooltip on the first tap. In the scrolling form _selectedViewIndex names
 * the enlarged cell: it is set while the cells are made, before the list scrolls to it, and
 * OnScroll then moves it to the cell nearest the middle.
 */
#include "teams/teamchest/TeamChestRewardInfoView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerAccount.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/levels/PuzzleItems.h"
#include "messages/events/TeamChestMessages.h"
#include "rewards/RewardListView.h"
#include "rewards/RewardTooltipView.h"
#include "rewards/Rewards.h"
#include "rewards/TooltipManager.h"
#include "services/assets/PrefabLoader.h"
#include "teams/teamchest/TeamChestManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

namespace {

// With the new puzzle engine "features/team/TeamChestRewardInfoDialog" becomes
// "features/team/TeamChestRewardInfoDialog_arctic". The dialog and its cells both go through here,
// so each needs a prefab under either path; the tooltip's path is used as it stands.
std::string Variant(std::string_view path) {
    return UserAccount().IsNewPuzzleEngineAndEconomy() ? Concat(path, TeamChestRewardInfoView::kNewEngineSuffix)
                                                       : std::string(path);
}

// Turns the cell's world position into the viewport's own coordinates and drops the sign, so cells
// at -120 and 80 are 120 and 80 away. This measures from the viewport's origin, which has to lie
// at its middle for OnScroll to pick the right cell.
float DistanceFromMiddle(const ScrollRect& scroll, const TeamChestRewardInfoCellView& cell) {
    return std::abs(scroll.Viewport().InverseTransformPoint(cell.GetTransform()->Position()).x);
}

} // namespace

void TeamChestRewardInfoCellView::Configure(int index, const Ptr<TeamChestLevelMessage>& level, bool isCurrent) {
    _index = index;
    _level = level;
    if (!level) {
        return;
    }
    // The older puzzle engine has no pictures of its own for this list: it shows the chest as everywhere else.
    const std::string plain = level->IconPath();
    const std::string icon = RewardInfoIconPath(*level);
    const std::string currentIcon = CurrentRewardInfoIconPath(*level);
    ConfigureChestIcon(_chestIconContainer, icon.empty() ? plain : icon);
    ConfigureChestIcon(_currentChestIconContainer, currentIcon.empty() ? plain : currentIcon);
    ConfigureRewards();
    const std::string number = Localize("TEAM_CHEST_REWARD_INFO:LEVEL_NUMBER", level->level);
    SetTextIfNotNull(_levelText, number);
    SetTextIfNotNull(_levelTexts, number);
    SetActiveIfNotNull(_currentMarkerContainer, isCurrent);
    SetActiveIfNotNull(_currentContainer, isCurrent);
    SetActiveIfNotNull(_notCurrentContainer, !isCurrent);
    // Puts the cell at the start of its clip. ConfigureScrolling moves the selected cell to the
    // end, so that step has to come after this one.
    SetToTweenStart();
}

// The chest's picture opens the list of what it holds, over the cell.
void TeamChestRewardInfoCellView::ConfigureChestIcon(const Ref<Image>& container, const std::string& path) {
    if (!container) {
        return;
    }
    LoadSprite(container, path);
    if (!_tooltipContainer) {
        return;
    }
    container->SetRaycastTarget(true);
    Ref<Button> button = container->GetGameObject()->GetComponent<Button>();
    if (!button) {
        button = container->GetGameObject()->AddComponent<Button>();
    }
    // Configure may run again on the same cell; without this a tap would then call ShowTooltip
    // once for each run.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(Bind(this, &TeamChestRewardInfoCellView::ShowTooltip));
}

void TeamChestRewardInfoCellView::ShowTooltip() {
    if (!_level || !_tooltipContainer) {
        return;
    }
    _tooltipContainer->SetActive(true);
    // The bubble is built on the first successful tap and kept for later ones, so it is registered
    // with the TooltipManager once.
    if (!_tooltip) {
        DestroyAllChildren(_tooltipContainer, true);
        const Ref<GameObject> bubble = PrefabLoader::InstantiateOnObject(_tooltipContainer, kTooltipTemplate);
        _tooltip = bubble ? bubble->GetComponent<RewardTooltipView>() : nullptr;
        if (!_tooltip) {
            return;
        }
        TooltipManager::Instance().RegisterTooltip(bubble);
    }
    _tooltip->Configure(_level->reward, "", "");
    _tooltip->SetAboveCaratEnabled(false);
    _tooltip->SetBelowCaratEnabled(true);
    _tooltip->Show();
}

// A cell lists its rewards, or else shows the coins and up to as many boosts as it has places for.
void TeamChestRewardInfoCellView::ConfigureRewards() {
    // Reward lists, where the cell has them, take over completely: each gets the whole reward, and
    // the coin and boost fields below are left alone.
    if (!_rewardListViews.empty()) {
        for (const Ref<RewardListView>& list : _rewardListViews) {
            if (list) {
                list->Config(_level->reward);
            }
        }
        return;
    }
    // Counts the places filled so far, not the items seen, so coins and skipped items leave no
    // gap. With three places and a reward of coins and four boosts, the coins go to _coinText, the
    // boosts fill places 0 to 2 and the fourth is dropped. With one boost, places 1 and 2 are
    // hidden at the end.
    size_t used = 0;
    for (const Ptr<RewardItemMessage>& item : _level->reward) {
        if (!item) {
            continue;
        }
        if (item->IsCoins()) {
            SetTextIfNotNull(_coinText, Locate<LocalizationManager>().GetStringForNumber(Coins(*item)));
            continue;
        }
        if (!FindPuzzleItem(item->id) || used >= _boostContainers.size()) {
            continue;
        }
        SetActiveIfNotNull(_boostContainers[used], true);
        if (used < _boostIcons.size()) {
            LoadSprite(_boostIcons[used], Icon(*item));
        }
        if (used < _boostTexts.size()) {
            SetTextIfNotNull(_boostTexts[used], Localize("BUNDLEPACKS:X", Quantity(*item)));
        }
        ++used;
    }
    for (size_t i = used; i < _boostContainers.size(); ++i) {
        SetActiveIfNotNull(_boostContainers[i], false);
    }
}

void TeamChestRewardInfoCellView::SetToTweenStart() {
    if (_tweenController) {
        _tweenController->ResetController();
        _tweenController->SetClipTime(0);
    }
}

// Jumps to the enlarged state without playing, for the cell that is selected when the list opens.
// Clip time is 0 at the start and 1 at the end.
void TeamChestRewardInfoCellView::SetToTweenEnd() {
    if (_tweenController) {
        _tweenController->ResetController();
        _tweenController->SetClipTime(1);
    }
}

void TeamChestRewardInfoCellView::TweenForward() {
    if (_tweenController) {
        _tweenController->ResetController();
        _tweenController->PlayOneShot();
    }
}

void TeamChestRewardInfoCellView::TweenBackward() {
    if (_tweenController) {
        _tweenController->ResetController();
        _tweenController->SetClipTime(1);
        _tweenController->PlayOneShotReverse();
    }
}

void TeamChestRewardInfoView::Present(std::vector<Ptr<TeamChestLevelMessage>> levels,
                                      Ptr<TeamChestLevelMessage> currentLevel) {
    // The callback holds its own copies of the list and the level, so it stays valid if the dialog
    // calls it after Present has returned.
    BasicDialogViewController<TeamChestRewardInfoView>::Present(
        Variant(kTemplatePath),
        [levels, currentLevel](Ref<TeamChestRewardInfoView> view) { view->Configure(levels, currentLevel); });
}

void TeamChestRewardInfoView::Configure(const std::vector<Ptr<TeamChestLevelMessage>>& levels,
                                        const Ptr<TeamChestLevelMessage>& current) {
    if (_scrollRect) {
        return ConfigureScrolling(levels, current);
    }
    ConfigureNonScrolling(levels, current);
}

void TeamChestRewardInfoView::ConfigureScrolling(const std::vector<Ptr<TeamChestLevelMessage>>& levels,
                                                 const Ptr<TeamChestLevelMessage>& current) {
    const Ref<RectTransform> content = _scrollRect->Content();
    if (!content) {
        return;
    }
    const Ref<GameObject> parent = content->GetGameObject();
    DestroyAllChildren(parent, true);
    _cellList.clear();
    // With no current level, as when the team has reached none, the first cell is the selected
    // one, though it is not marked current.
    _selectedViewIndex = 0;
    const std::string cellPath = Variant(TeamChestRewardInfoCellView::kTemplatePath);
    for (size_t i = 0; i < levels.size(); ++i) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, cellPath);
        const Ref<TeamChestRewardInfoCellView> cell =
            made ? made->GetComponent<TeamChestRewardInfoCellView>() : nullptr;
        if (!cell) {
            continue;
        }
        made->SetActive(true);
        // Compares the Ptrs, not the level numbers: the current level has to be one of the objects
        // in the list to be marked.
        const bool isCurrent = current && levels[i] == current;
        cell->Configure(static_cast<int>(i), levels[i], isCurrent);
        if (isCurrent) {
            _selectedViewIndex = static_cast<int>(i);
        }
        _cellList.push_back(cell);
    }
    if (_selectedViewIndex < static_cast<int>(_cellList.size())) {
        _cellList[_selectedViewIndex]->SetToTweenEnd();
    }
    _scrollRect->onValueChanged.AddListener(Bind(this, &TeamChestRewardInfoView::OnScroll));
    ScrollToSelected();
}

// The first and the last cell can come to the middle: the list is padded by half a viewport less half a cell.
void TeamChestRewardInfoView::ScrollToSelected() {
    // Lays the canvas out now, so that the widths read below are those of the new cells and not of
    // an earlier layout.
    Canvas::ForceUpdateCanvases();
    const Ref<RectTransform> content = _scrollRect ? _scrollRect->Content() : nullptr;
    if (content && !_cellList.empty()) {
        const auto* cell = dynamic_cast<const RectTransform*>(_cellList.front()->GetTransform());
        if (const Ref<LayoutGroup> layout = content->GetGameObject()->GetComponent<LayoutGroup>(); layout && cell) {
            // A viewport of 900 and a cell of 300 give 300 on either side; a cell wider than the
            // viewport gives 0 instead of a negative padding. The first cell's width stands for
            // all.
            const float side = std::max(0.0f, (_scrollRect->Viewport().Width() - cell->Width()) / 2);
            Edges padding = layout->Padding();
            padding.left = side;
            padding.right = side;
            layout->SetPadding(padding);
        }
        // The new padding changes the content's width, and the normalized position is relative to
        // that width, so the layout has to run again first.
        Canvas::ForceUpdateCanvases();
        const float last = static_cast<float>(_cellList.size() - 1);
        // With the padding, 0 centres the first cell and 1 the last, and cells of equal width lie
        // evenly between: the fifth of ten has index 4 and goes to 4/9, about 0.44. A single cell
        // makes last 0, and the check avoids dividing by it.
        _scrollRect->SetHorizontalNormalizedPosition(last > 0 ? static_cast<float>(_selectedViewIndex) / last : 0);
    }
}

void TeamChestRewardInfoView::ConfigureNonScrolling(const std::vector<Ptr<TeamChestLevelMessage>>& levels,
                                                    const Ptr<TeamChestLevelMessage>& current) {
    _cellList.clear();
    const std::string cellPath = Variant(TeamChestRewardInfoCellView::kTemplatePath);
    // Level i goes into container i, and levels beyond the last container are not shown. No cell
    // is enlarged in this layout.
    for (size_t i = 0; i < levels.size() && i < _cellContainers.size(); ++i) {
        DestroyAllChildren(_cellContainers[i], true);
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_cellContainers[i], cellPath);
        const Ref<TeamChestRewardInfoCellView> cell =
            made ? made->GetComponent<TeamChestRewardInfoCellView>() : nullptr;
        if (!cell) {
            continue;
        }
        made->SetActive(true);
        cell->Configure(static_cast<int>(i), levels[i], current && levels[i] == current);
        _cellList.push_back(cell);
    }
}

// Measures the cells themselves instead of using the reported position. On a tie the earlier cell
// wins, because a later one must be strictly nearer.
void TeamChestRewardInfoView::OnScroll(Vec2 /*position*/) {
    if (!_scrollRect) {
        return;
    }
    int nearest = -1;
    float nearestDistance = 0;
    for (const Ref<TeamChestRewardInfoCellView>& cell : _cellList) {
        if (!cell || !cell->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        const float distance = DistanceFromMiddle(*_scrollRect, *cell);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = cell->Index();
            nearestDistance = distance;
        }
    }
    // Stopping here while the same cell stays nearest keeps its tween from restarting at each
    // scroll change.
    if (nearest < 0 || nearest == _selectedViewIndex) {
        return;
    }
    if (_selectedViewIndex < static_cast<int>(_cellList.size()) && _cellList[_selectedViewIndex]) {
        _cellList[_selectedViewIndex]->TweenBackward();
    }
    _selectedViewIndex = nearest;
    if (nearest < static_cast<int>(_cellList.size()) && _cellList[nearest]) {
        _cellList[nearest]->TweenForward();
    }
}

void TeamChestRewardInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamChestRewardInfoCellView) {
    OPTIONAL_FIELD(_chestIconContainer);
    OPTIONAL_FIELD(_currentChestIconContainer);
    OPTIONAL_FIELD(_currentMarkerContainer);
    OPTIONAL_FIELD(_currentContainer);
    OPTIONAL_FIELD(_notCurrentContainer);
    OPTIONAL_FIELD(_levelTexts);
    OPTIONAL_FIELD(_levelText);
    OPTIONAL_FIELD(_tooltipContainer);
    OPTIONAL_FIELD(_rewardListViews);
    OPTIONAL_FIELD(_tweenController);
    OPTIONAL_FIELD(_coinText);
    OPTIONAL_FIELD(_boostContainers);
    OPTIONAL_FIELD(_boostIcons);
    OPTIONAL_FIELD(_boostTexts);
    HANDLER(ShowTooltip);
}

// Whether _scrollRect is set picks the layout in Configure; _cellContainers is read in the fixed
// one alone.
DESCRIBE(TeamChestRewardInfoView) {
    OPTIONAL_FIELD(_cellContainers);
    OPTIONAL_FIELD(_scrollRect);
    HANDLER(HideDialog);
}

} // namespace velmora
