/*
 * Declares a leaderboard row that is made through two static creators, one for the list and one
 * for the highlighted copy. Both share a private Make, which sets the event, entry, rewards and
 * highlight flag before the row is configured. After that a caller changes just the place and
 * score shown, or opens and hides the tooltip.
 */
#pragma once

#include "engine/scene/Component.h"
#include "rewards/RewardItemView.h"

namespace velmora {

class FontController;
class Image;
class LeaderboardEventMessage;
class ProfileAvatarView;
class RewardTooltipView;
class ScoreLeaderboardEntry;
class Theme;
class ThemedObject;
struct TouchEventData;

/// One row of a legacy board: place, avatar, name, league, score and the prize of the place. The highlighted copy
/// shows the player over the list, where the player's own row stays blank.
class LeaderboardCellView : public Component {
    DESCRIBED(LeaderboardCellView, Component)
public:
    static constexpr const char* kTemplate = "events/leaderboard/LeaderboardCellView";
    static constexpr const char* kHighlightedTemplate = "events/leaderboard/LeaderboardMyCellView";
    static constexpr const char* kTooltipTemplate = "events/leaderboard/RewardTooltipLeaderboardView";
    // The last place whose tooltip opens: an entry ranked 10 has one, an entry ranked 11 does not.
    static constexpr int kLastPrizePlace = 10;

    static Ref<LeaderboardCellView> Create(const Ptr<LeaderboardEventMessage>& event,
                                           const Ptr<ScoreLeaderboardEntry>& entry, const Ref<GameObject>& parent);
    static Ref<LeaderboardCellView> CreateHighlightedCell(const Ptr<LeaderboardEventMessage>& event,
                                                          const Ptr<ScoreLeaderboardEntry>& entry,
                                                          const Ref<GameObject>& parent);

    // Shows the given place with the entry's own score; the score argument is not used.
    void UpdateRank(int rank, int score);
    void ShowTooltip();
    // Subscribed while the template's tooltip is open, and removes itself at the first touch.
    void HideActiveTooltipOnTouch(const TouchEventData& touch);
    void HideActiveRewardsTooltip();

    /// Shows a place and a score other than the row's own, while the board animates the player's climb.
    void ShowPlace(int rank, int score);

private:
    static Ref<LeaderboardCellView> Make(const std::string& path, const Ptr<LeaderboardEventMessage>& event,
                                         const Ptr<ScoreLeaderboardEntry>& entry, const Ref<GameObject>& parent,
                                         bool highlighted);
    void Configure();

    std::vector<Ref<FontController>> _nameTexts;
    Ref<GameObject> _nameContainer;
    Ref<GameObject> _seasonPassNameContainer;
    Ref<FontController> _ticketText;
    Ref<FontController> _rankText;
    Ref<Image> _profileImage;
    Ref<GameObject> _profileImageSeasonPassBorder;
    Ref<ProfileAvatarView> _avatarView;
    Ref<Image> _rewardImage;
    Ref<Image> _lteImage;
    Ref<Image> _leagueImage;
    Ref<GameObject> _leaguePromotionImage;
    Ref<GameObject> _leagueDemotionImage;
    Ref<Image> _rankStar;
    Ref<Image> _profileBorder;
    Ref<GameObject> _tooltipAboveRow;
    Ref<GameObject> _tooltipBelowRow;
    Ref<GameObject> _container;
    // Optional. When the template has none, ShowTooltip makes a bubble under _tooltipAboveRow
    // instead.
    Ref<RewardTooltipView> _rewardTooltip;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _colorTheme;
    Ptr<Theme> _diyTheme;
    Ptr<Theme> _currencyTheme;

    // Either this or the entry may be null, in which case the row is left unfilled.
    Ptr<LeaderboardEventMessage> _event;
    Ptr<ScoreLeaderboardEntry> _entry;
    // Keeps the player's own row visible, which is otherwise hidden in the list.
    bool _isHighlightedCell = false;
    // The rewards of the entry's displayRank when the cell was made, not of a place shown later.
    RewardList _cachedRewards;
};

} // namespace velmora
