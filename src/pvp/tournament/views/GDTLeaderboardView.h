#pragma once

#include "engine/scene/Component.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/tournament/GDTKeys.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ScrollableViewControllerCollection.h"

namespace velmora {

class Animator;
class AnimatorController;
class FontController;
class GDTLeaderboardEntryJson;
class GDTLeaderboardView;
class Image;
class PresentedViewController;
class ProfileAvatarView;
class RectTransform;
class StickyVerticalLayoutGroup;
class TabHeaderView;
class Theme;
class ThemedObject;

/// One player of a tournament match's board: a row of the list or a place on the podium, the player's own drawn apart.
class GDTLeaderboardItemView : public Component {
    DESCRIBED(GDTLeaderboardItemView, Component)
public:
    static constexpr char kItemTemplate[] = "events/gdt/GDTLeaderboardItemView";
    static constexpr char kMyItemTemplate[] = "events/gdt/GDTLeaderboardMyItemView";
    static constexpr char kTop3Template[] = "events/gdt/GDTLeaderboardItemViewTop3";
    static constexpr char kMyTop3Template[] = "events/gdt/GDTLeaderboardMyItemViewTop3";

    static bool IsMe(const GDTLeaderboardEntryJson& entry);
    /// The template of the entry's row on the podium or in the list.
    static const char* TemplateFor(const Ptr<GDTLeaderboardEntryJson>& entry, bool podium);
    static void TrimObjectPool();

    Ptr<GDTLeaderboardEntryJson> LeaderboardEntry;
    Ref<GDTLeaderboardView> ParentView;

    void Refresh();
    void Dispose();

private:
    std::vector<Ref<FontController>> _rankTexts;
    std::vector<Ref<FontController>> _nameTexts;
    Ref<FontController> _pointsText;
    std::vector<Ref<ProfileAvatarView>> _profileAvatarViews;
    std::vector<Ref<GameObject>> _seasonPassContainers;
    Ref<GameObject> _regularNameContainer;
    std::vector<Ref<GameObject>> _firstRankContainers;
    std::vector<Ref<GameObject>> _topRankContainers;
    std::vector<Ref<GameObject>> _otherRankContainers;
    std::vector<Ref<Image>> _rankImages;
    std::vector<std::string> _rankImageNames;
    Ref<ThemedObject> _roundThemedObject;
    Ref<ThemedObject> _bracketThemedObject;
};

/// The board of one tournament match: the first three on a podium and every further player in a list that builds only
/// the rows in view, with the player's own row kept at its edge. In the finals it shows both brackets' boards, a tab
/// each.
class GDTLeaderboardView
    : public Component,
      public IScrollableViewControllerCollectionDelegate<BasicScrollableItemViewController<GDTLeaderboardItemView>> {
    DESCRIBED(GDTLeaderboardView, Component)
public:
    /// Called by its presenter as the view is dismissed.
    void OnViewDismiss();
    using RowController = BasicScrollableItemViewController<GDTLeaderboardItemView>;
    static constexpr char kTemplate[] = "events/gdt/GDTLeaderboardView";
    static constexpr int kPodiumPlaces = 3;
    static constexpr int kRowPoolLimit = 14;

    /// The controller lets the results dismiss the board they showed. A missing callback does nothing.
    static Ptr<PresentedViewController> Present(bool fromResultsView, Action<> dismissCallback);

    void Configure();
    void RefreshLeaderboard();
    void CloseButtonTapped();
    void PrimaryBracketTapped() { ShowBracket(GDTBracket::Primary); }
    void SecondaryBracketTapped() { ShowBracket(GDTBracket::Secondary); }

    GDTMatchKey MatchKey() const;
    const std::vector<Ptr<GDTLeaderboardEntryJson>>& LeaderboardEntries() const;
    bool ShowBothFinals() const { return _showBothFinals; }
    GDTBracket LeaderboardType() const { return _leaderboardType; }
    /// The look of the round whose board shows; none until the board is configured.
    const Ptr<Theme>& RoundTheme() const { return _roundTheme; }
    /// The finals of a bracket in that bracket's look, any other board in the common one.
    const Ptr<Theme>& BracketTheme() const;

    int PoolCount() const override;
    Ptr<RowController> MakeViewController(int index) override;
    std::string GetViewControllerPoolKey(int index) const override;
    LayoutElementConfig GetViewLayoutConfig(int index) const override;

private:
    void ShowBracket(GDTBracket bracket);
    void Loaded();
    void ClearPodium();
    void OnDestroy() override { OnViewDismiss(); }

    Ref<FontController> _dayText;
    Ref<FontController> _bracketFinalsHeaderText;
    std::vector<Ref<GameObject>> _genericContainers;
    std::vector<Ref<GameObject>> _primaryBracketFinalsContainers;
    std::vector<Ref<GameObject>> _secondaryBracketFinalsContainers;
    Ref<GameObject> _tabHeadersContainer;
    Ref<TabHeaderView> _tabHeaderBracketPrimary;
    Ref<TabHeaderView> _tabHeaderBracketSecondary;
    Ref<GameObject> _closeButtonContainer;
    /// Over the results, in place of the close button: goes on with them.
    Ref<GameObject> _continueButtonContainer;
    Ref<RectTransform> _itemViewBoundingContainer;
    Ref<RectTransform> _itemViewLayoutContainer;
    Ref<RectTransform> _itemViewPrefabRect;
    Ref<GameObject> _topThreeLayoutContainer;
    Ref<StickyVerticalLayoutGroup> _stickyVerticalLayoutGroup;
    Ref<GameObject> _loadingContainer;
    Ptr<Theme> _primaryBracketTheme;
    Ptr<Theme> _secondaryBracketTheme;
    Ptr<Theme> _genericBracketTheme;
    Ref<ThemedObject> _roundThemedObject;
    Ptr<Theme> _roundTheme;
    /// How the board comes in: over the results, or on its own.
    Ref<Animator> _animator;
    Ptr<AnimatorController> _fromResultsController;
    Ptr<AnimatorController> _otherController;

    bool _fromResultsView = false;
    bool _dismissed = false;
    GDTBracket _leaderboardType = GDTBracket::None;
    int _gdtEventId = -1;
    int _roundIndex = -1;
    int _matchIndex = -1;
    int _matchId = -1;
    bool _showBothFinals = false;
    Ptr<ScrollableViewControllerCollection<RowController>> _scrollableItemViewControllerCollection;
    std::vector<Ref<GameObject>> _podium;
};

} // namespace velmora
