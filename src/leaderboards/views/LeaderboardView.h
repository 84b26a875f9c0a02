/*
 * Shows a legacy board and keeps the state that its drawing, climb and scrolling share. Configure
 * and LoadComplete obtain the board, Refresh turns it into rows, and AnimateClimb and OnScroll
 * then move the highlighted row. The ranks and row rects belong to the latest Refresh, which
 * destroys the earlier rows, so code that waits between frames must test them again.
 */
#pragma once

#include "leaderboards/views/ScoreLeaderboardView.h"

namespace velmora {

class Animator;
class FontController;
class Image;
class LeaderboardCellView;
class ProfileAvatarView;
class RectTransform;
class Theme;
class ThemedObject;

/// The board of a legacy leaderboard: a scrolling list of rows with a highlighted copy of the player's own that follows
/// the scroll, a climb from the place last seen to the new one, and the prize of the place once the board has ended.
class LeaderboardView : public ScoreLeaderboardView {
    DESCRIBED(LeaderboardView, ScoreLeaderboardView)
public:
    static constexpr int kDefaultVisibleRows = 6;
    static constexpr float kClimbDelay = 0.5F;
    static constexpr float kLongClimbSeconds = 1;
    static constexpr float kShortClimbSeconds = 0.25F;
    static constexpr float kLoadingTextDelay = 1;
    // The last place that PresentRewards pays: place 11 goes to FinishResult without a gift
    // dialog.
    static constexpr int kLastPrizePlace = 10;

    void Configure() override;
    void Refresh() override;
    void ConfiguredAndStarted() override;
    void TimerTick(int secondsLeft) override;
    void TimerExpired() override;

    void TappedExit();
    void Invoke() override { TappedExit(); }
    void OnScroll(Vec2 position);
    void ScrollToMeImmediately();
    void ShowLeagueInfo();
    void ShowInfo();
    void ShowGroupGoal(int /*stage*/) {}
    void PresentRewards();

private:
    void RankBoard();
    void LoadComplete(bool success, Ptr<ScoreLeaderboard> board);
    void MarkConfigured();
    Routine ShowLoadingTextLater();
    Routine AnimateClimb();
    void FollowMeView();
    void ShowEndState();
    void FinishResult();
    float ListY() const;
    // Needs _leaderboardRect, unlike ListY, which reads 0 without it.
    void SetListY(float y);
    void SetMyRowY(float y);
    float VisibleRows() const;

    Ref<GameObject> _ticketCharacterContainer;
    Ref<GameObject> _dropCharacterContainer;
    Ref<GameObject> _colorCharacterContainer;
    Ref<FontController> _headerText;
    Ref<FontController> _headerTextShadow;
    Ref<GameObject> _headerDecorContainer;
    Ref<GameObject> _headline;
    Ref<GameObject> _resultsContainer;
    Ref<GameObject> _leaderboardList;
    Ref<GameObject> _coverImage;
    Ref<GameObject> _coverImageText;
    Ref<Image> _leagueImage;
    Ref<FontController> _leagueName;
    Ref<GameObject> _endStateContainer;
    Ref<GameObject> _endRankContainer;
    Ref<GameObject> _endRewardContainer;
    Ref<Image> _endStateRewardImage;
    Ref<GameObject> _endStateRewardNone;
    Ref<FontController> _endStateRankText;
    Ref<ProfileAvatarView> _endStateAvatar;
    Ref<Image> _endStateAvatarFrame;
    Ref<FontController> _endButtonText;
    // Both a row's height and the step between rows. VisibleRows divides by it, so it must not be
    // 0.
    float _cellHeight = 70;
    Ref<RectTransform> _scrollViewRect;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _colorTheme;
    Ptr<Theme> _diyTheme;
    Ref<Animator> _animator;

    // Ranks count from 1, and a smaller one is better.
    int _newRank = 0;
    int _oldRank = 0;
    Ref<RectTransform> _meCellHighlightedRect;
    Ref<LeaderboardCellView> _myRow;
    // The scrolled content: its y is the scroll offset and grows as later rows come into view.
    Ref<RectTransform> _leaderboardRect;
    // Plain rows inside the list, as opposed to the highlighted copy; null when no entry holds the
    // place.
    Ref<RectTransform> _newCellInListRect;
    Ref<RectTransform> _oldCellInListRect;
    bool _isAnimating = false;
};

} // namespace velmora
