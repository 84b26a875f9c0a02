#pragma once

#include "engine/scene/Component.h"
#include "messages/pvp/PVPMessages.h"
#include "ui/tooltips/ListTooltipView.h"

namespace velmora {

class CountdownLabel;
class FontController;
class Image;
class PVPLeaderboardEntryJson;
class PVPLeagueBadgeView;
class ProfileAvatarView;
class StickyVerticalLayoutGroup;

/// One player on a match board: a row of the list or a place on the podium, the player's own drawn apart.
class PVPLeaderboardItemView : public Component {
    DESCRIBED(PVPLeaderboardItemView, Component)
public:
    static constexpr char kItemTemplate[] = "events/pvp/PVPLeaderboardItemView";
    static constexpr char kMyItemTemplate[] = "events/pvp/PVPLeaderboardMyItemView";
    static constexpr char kTop3Template[] = "events/pvp/PVPLeaderboardItemViewTop3";
    static constexpr char kMyTop3Template[] = "events/pvp/PVPLeaderboardMyItemViewTop3";

    /// Where a points tooltip opens: its side, the button that shows it and the object it hangs under.
    struct TooltipFields {
        DESCRIBED_RECORD(TooltipFields)
        ListTooltipView::Position position = ListTooltipView::Position::Center;
        Ref<GameObject> button;
        Ref<GameObject> anchor;
    };

    static bool IsMe(const PVPLeaderboardEntryJson& entry);
    void SetEntry(const Ptr<PVPLeaderboardEntryJson>& entry);
    void Refresh();
    void CurrentPointsTooltipTapped();
    void PreviousPointsTooltipTapped();

private:
    std::string Name() const;

    Ptr<PVPLeaderboardEntryJson> _entry;
    std::vector<Ref<FontController>> _rankTexts;
    std::vector<Ref<ProfileAvatarView>> _profileAvatarViews;
    std::vector<Ref<FontController>> _nameTexts;
    std::vector<Ref<PVPLeagueBadgeView>> _leagueBadges;
    Ref<FontController> _pointsText;
    Ref<FontController> _previousPointsText;
    TooltipFields _currentTooltip;
    TooltipFields _previousTooltip;
    std::string _currentTooltipTemplate = "app/Dialogs/Tooltip_SideCaret";
    std::string _previousTooltipTemplate = "app/Dialogs/Tooltip_SideCaret";
    std::string _currentPointsTooltipLocalizationKey = "PVP_TOOLTIP:SCORE_CURRENT";
    std::string _previousPointsTooltipLocalizationKey = "PVP_TOOLTIP:SCORE_Prior";
    std::vector<Ref<GameObject>> _firstRankContainers;
    std::vector<Ref<GameObject>> _topRankContainers;
    std::vector<Ref<GameObject>> _otherRankContainers;
    std::vector<Ref<Image>> _rankImages;
    std::vector<std::string> _rankImageNames;
    std::vector<Ref<Image>> _borderImages;
    std::vector<std::string> _borderImageNames;
    std::vector<Ref<GameObject>> _seasonPassContainers;
    Ref<GameObject> _regularNameContainer;
};

/// The season's boards on three tabs, everyone, the player's region and the player's league: the first three on a
/// podium, the rest in a list in which the player's own row stays in view, and the time the season has left.
class PVPLeaderboardView : public Component {
    DESCRIBED(PVPLeaderboardView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPLeaderboardView";
    static constexpr char kInfoDialogTemplate[] = "events/pvp/PVPLeagueSeasonInfoDialog";
    static constexpr int kPodiumPlaces = 3;

    /// A missing callback does nothing.
    static void Present(Action<> dismissCallback);

    void Configure();
    void GlobalButtonTapped() { Show(PVPLeaderboardType::Global); }
    void LocalButtonTapped() { Show(PVPLeaderboardType::Local); }
    void LeagueButtonTapped() { Show(PVPLeaderboardType::League); }
    void CloseButtonTapped();
    void InfoButtonTapped();
    PVPLeaderboardType BoardType() const { return _leaderboardType; }

private:
    void Show(PVPLeaderboardType type);
    void Loaded();
    void Clear();

    Ref<GameObject> _tabHeaderGlobal;
    Ref<GameObject> _tabHeaderLocal;
    std::vector<Ref<FontController>> _tabHeaderLocalText;
    Ref<GameObject> _tabHeaderLeague;
    std::vector<Ref<GameObject>> _tabOn;
    std::vector<Ref<GameObject>> _tabOff;
    Ref<GameObject> _itemViewLayoutContainer;
    Ref<GameObject> _topThreeLayoutContainer;
    Ref<StickyVerticalLayoutGroup> _stickyVerticalLayoutGroup;
    Ref<CountdownLabel> _timerText;
    Ref<GameObject> _timerContainer;
    Ref<GameObject> _loadingContainer;
    Ref<GameObject> _emptyContainer;

    PVPLeaderboardType _leaderboardType = PVPLeaderboardType::None;
    std::vector<Ref<GameObject>> _made;
};

} // namespace velmora
