#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class RewardListView;
class RewardTooltipView;
class ScrollRect;
class TeamChestLevelMessage;
class TweenControllerBase;

/// One chest level in the list of what the team chest's levels hold: its chest, its rewards and whether the team has
/// reached it. The cell in the middle of a scrolling list is drawn larger.
class TeamChestRewardInfoCellView : public Component {
    DESCRIBED(TeamChestRewardInfoCellView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamChestRewardInfoCellView";
    static constexpr char kTooltipTemplate[] = "events/leaderboard/RewardTooltipLeaderboardView";

    void Configure(int index, const Ptr<TeamChestLevelMessage>& level, bool isCurrent);
    void SetToTweenStart();
    void SetToTweenEnd();
    void TweenForward();
    void TweenBackward();
    void ShowTooltip();
    int Index() const { return _index; }

private:
    void ConfigureChestIcon(const Ref<Image>& container, const std::string& path);
    void ConfigureRewards();

    int _index = 0;
    Ptr<TeamChestLevelMessage> _level;
    Ref<RewardTooltipView> _tooltip;
    Ref<Image> _chestIconContainer;
    Ref<Image> _currentChestIconContainer;
    Ref<GameObject> _currentMarkerContainer;
    Ref<GameObject> _currentContainer;
    Ref<GameObject> _notCurrentContainer;
    std::vector<Ref<FontController>> _levelTexts;
    Ref<FontController> _levelText;
    Ref<GameObject> _tooltipContainer;
    std::vector<Ref<RewardListView>> _rewardListViews;
    Ref<TweenControllerBase> _tweenController;
    Ref<FontController> _coinText;
    std::vector<Ref<GameObject>> _boostContainers;
    std::vector<Ref<Image>> _boostIcons;
    std::vector<Ref<FontController>> _boostTexts;
};

/// Every level of the team chest with what it holds, the team's current one marked; on a narrow screen the levels
/// scroll across, the one in the middle drawn larger.
class TeamChestRewardInfoView : public Component {
    DESCRIBED(TeamChestRewardInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamChestRewardInfoDialog";
    static constexpr char kNewEngineSuffix[] = "_arctic";

    static void Present(std::vector<Ptr<TeamChestLevelMessage>> levels, Ptr<TeamChestLevelMessage> currentLevel);

    void Configure(const std::vector<Ptr<TeamChestLevelMessage>>& levels, const Ptr<TeamChestLevelMessage>& current);
    void OnScroll(Vec2 position);
    void HideDialog();
    int SelectedIndex() const { return _selectedViewIndex; }
    const std::vector<Ref<TeamChestRewardInfoCellView>>& Cells() const { return _cellList; }

private:
    void ConfigureScrolling(const std::vector<Ptr<TeamChestLevelMessage>>& levels,
                            const Ptr<TeamChestLevelMessage>& current);
    void ConfigureNonScrolling(const std::vector<Ptr<TeamChestLevelMessage>>& levels,
                               const Ptr<TeamChestLevelMessage>& current);
    void ScrollToSelected();

    std::vector<Ref<GameObject>> _cellContainers;
    Ref<ScrollRect> _scrollRect;
    std::vector<Ref<TeamChestRewardInfoCellView>> _cellList;
    int _selectedViewIndex = 0;
};

} // namespace velmora
