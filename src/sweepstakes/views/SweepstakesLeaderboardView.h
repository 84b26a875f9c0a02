#pragma once

#include "ui/back/AndroidBackButtonManager.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ScrollableViewControllerCollection.h"

namespace velmora {

class FontController;
class Image;
class PresentedViewController;
class ProfileAvatarView;
class SweepstakesLeaderboardEntryJson;
class SweepstakesLeaderboardItemView;
class SweepstakesLeaderboardRewardInfo;
class StickyVerticalLayoutGroup;

/// The sweepstakes' leaderboard: the prize tiers with their ranks and gifts, the first three on a podium with the
/// winner in the middle, and everyone else in a scrolling list in which the player's own row stays in sight.
class SweepstakesLeaderboardView : public Component,
                                   public IAndroidBackButtonCallbackHandler,
                                   public IScrollableViewControllerCollectionDelegate<
                                       BasicScrollableItemViewController<SweepstakesLeaderboardItemView>> {
    DESCRIBED(SweepstakesLeaderboardView, Component)
public:
    using RowController = BasicScrollableItemViewController<SweepstakesLeaderboardItemView>;

    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesLeaderboardView";
    static constexpr const char* kRulesDialogPath = "events/sweepstakes/SweepstakesRulesDialog";
    static constexpr const char* kPodiumRow = "events/sweepstakes/SweepstakesLeaderboardItemViewTop3";
    static constexpr const char* kMyPodiumRow = "events/sweepstakes/SweepstakesLeaderboardMyItemViewTop3";
    static constexpr const char* kRow = "events/sweepstakes/SweepstakesLeaderboardItemView";
    static constexpr const char* kMyRow = "events/sweepstakes/SweepstakesLeaderboardMyItemView";
    static constexpr int kPodiumPlaces = 3;
    static constexpr int kRowPoolLimit = 14;

    /// Without a dismiss callback an empty one is used.
    static Ptr<PresentedViewController> Present(Action<> dismissCallback, bool playTutorial, bool hideCloseButtons);

    /// The gift-box sprite of a prize tier; none from the fourth on.
    static std::string BoxImageName(int tierIndex);
    /// The prize tier that covers a rank; -1 when none does.
    static int TierOfRank(int displayRank);
    /// The entry that podium row `row` shows: the first place in the middle once there are three.
    static int PodiumEntryIndex(int row, int entries);
    /// The description of prize tier `index`, and its two ranks.
    static std::pair<std::string, std::pair<int, int>> RankDescription(int index);

    void Configure(bool playTutorial, bool hideCloseButtons);
    void RefreshEntries(bool force);
    void CloseButtonTapped();
    void InfoButtonTapped();
    void RewardMeterTapped();
    void AdvanceStep4EFTUE();
    void DebugRefresh();
    void DebugChangeTickets();
    void Invoke() override;
    void OnViewDismiss();

    int PoolCount() const override;
    Ptr<RowController> MakeViewController(int index) override;
    std::string GetViewControllerPoolKey(int index) const override;
    LayoutElementConfig GetViewLayoutConfig(int index) const override;

private:
    void FillRewardInfos();
    void FillPodium();
    void Hide();

    Ref<RectTransform> _itemViewBoundingContainer;
    Ref<RectTransform> _itemViewLayoutContainer;
    Ref<RectTransform> _itemViewPrefabRect;
    Ref<GameObject> _topThreeLayoutContainer;
    Ref<StickyVerticalLayoutGroup> _stickyVerticalLayoutGroup;
    std::vector<Ref<SweepstakesLeaderboardRewardInfo>> _rewardInfos;
    Ref<GameObject> _unclaimedTicketRewardsContainer;
    Ref<FontController> _unclaimedTicketRewardsAmount;
    Ref<GameObject> _rewardMeterButtonContainer;
    Ref<GameObject> _loadingContainer;
    Ref<GameObject> _closeButton;
    /// Shown in place of the close buttons when another view holds the board up: its press goes on from the board.
    Ref<GameObject> _nextButton;
    Ref<GameObject> _ftueContainer;
    Ref<GameObject> _debugContainer;
    Ptr<ScrollableViewControllerCollection<RowController>> _collection;
    std::vector<Ref<GameObject>> _podiumRows;
    bool _playTutorial = false;
    bool _hideCloseButtons = false;
    bool _hiding = false;
};

/// One prize tier's row above the leaderboard: its ranks, its gift box, and the first of its rewards.
class SweepstakesLeaderboardRewardInfo : public Component {
    DESCRIBED(SweepstakesLeaderboardRewardInfo, Component)
public:
    Ref<FontController> rankDescription;
    Ref<FontController> rewardQuantity;
    Ref<Image> rewardImage;
    Ref<Image> boxImage;
};

/// One player's row on the sweepstakes' leaderboard or its podium: rank, avatar, name and tickets, the gift of the
/// prize tier the rank falls in, and the place's own look for the first, the next two and the rest.
class SweepstakesLeaderboardItemView : public Component, public IDisposable {
    DESCRIBED(SweepstakesLeaderboardItemView, Component)
public:
    void SetEntry(Ptr<SweepstakesLeaderboardEntryJson> entry) { _entry = std::move(entry); }
    const Ptr<SweepstakesLeaderboardEntryJson>& LeaderboardEntry() const { return _entry; }
    void Refresh();
    void Dispose() override { _entry = nullptr; }

private:
    std::vector<Ref<FontController>> _rankTexts;
    std::vector<Ref<FontController>> _nameTexts;
    Ref<FontController> _pointsText;
    std::vector<Ref<Image>> _profileImages;
    std::vector<Ref<ProfileAvatarView>> _avatarViews;
    std::vector<Ref<GameObject>> _seasonPassContainers;
    std::vector<Ref<GameObject>> _firstRankContainers;
    std::vector<Ref<GameObject>> _topRankContainers;
    std::vector<Ref<GameObject>> _otherRankContainers;
    Ref<GameObject> _regularNameContainer;
    std::vector<Ref<Image>> _rankImages;
    std::vector<std::string> _rankImageNames;
    Ref<GameObject> _giftContainer;
    Ref<Image> _giftIcon;
    Ptr<SweepstakesLeaderboardEntryJson> _entry;
};

} // namespace velmora
