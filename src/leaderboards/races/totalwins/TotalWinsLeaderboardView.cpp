/*
 * Draws the mower race to a fixed number of wins and takes the player from its end to the prizes.
 * Configure and ConfigureCached feed the same steps from the current or the saved board: ShowState
 * for the texts and theme, then ConfigureRacers, with InitializeRacer and SetRanks dressing the
 * single racers. Closing depends on two flags: _isExpired tells whether the race is over for this
 * dialog, and _inClaimState whether the next HideDialog must hand out prizes instead of merely
 * closing.
 */
#include "leaderboards/races/totalwins/TotalWinsLeaderboardView.h"

#include "app/localization/LocalizationManager.h"
#include "app/state/SaveNow.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/timeline/TimelineController.h"
#include "home/HomeDialogs.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/races/totalwins/TotalWinsViews.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "rewards/RewardTooltipView.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Ranks 1 to 3 can carry a label. The prizes and the themes have list sizes of their own, so each
// is checked separately.
constexpr int kPlacesWithLabels = 3;

} // namespace

// Prepares the label from the place last seen, not the present one, so that a move can be shown
// from where the player left it. A null theme keeps the look as it is.
void RacerUtils::InitializeRacerIfNotNull(Racer* racer, const std::vector<Ptr<RewardItemMessage>>& rewards,
                                          int previousSeenRank, const std::string& tooltipHeader,
                                          const Ptr<Theme>& theme) {
    if (!racer) {
        return;
    }
    Racer::RacerRankLabel& label = racer->rankLabel;
    if (theme) {
        ApplyThemeIfNotNull(label.theme, theme);
        ApplyThemeIfNotNull(label.toolTipTheme, theme);
    }
    // A place never seen is no place yet: its label waits for the move.
    SetActiveIfNotNull(label.container, previousSeenRank >= 1 && previousSeenRank <= kPlacesWithLabels);
    // The tooltip starts closed, and is configured only when the place has a prize.
    if (label.rewardsTooltipView) {
        label.rewardsTooltipView->GetGameObject()->SetActive(false);
        if (!rewards.empty()) {
            label.rewardsTooltipView->Configure(rewards, tooltipHeader, TotalWinsLeaderboardView::LocPrefix);
        }
    }
}

void RacerUtils::DisableRacerIfNotNull(Racer* racer) {
    if (racer) {
        RaceScene::DisableParts(racer->nameLabel, racer->token);
        SetActiveIfNotNull(racer->rankLabel.container, false);
        // The place markers are hidden as well as their container, so a track used again later
        // does not come up with an old marker.
        SetActiveIfNotNull(racer->rankLabel.rankContainers, false);
    }
}

// Takes the player's zero-based position in the entries, not the rank: position 1 gives
// BODY_WIN_2. Position 3 or a negative one, meaning that the player is not on the board, gives the
// losing text. While the race runs the position does not matter.
std::string TotalWinsLeaderboardView::HeaderKey(bool completed, int playerIndex) {
    if (!completed) {
        return "TOTAL_WINS_RACE_VIEW:BODY_IN_PROGRESS";
    }
    constexpr std::array<const char*, 3> kPlaces{"TOTAL_WINS_RACE_VIEW:BODY_WIN", "TOTAL_WINS_RACE_VIEW:BODY_WIN_2",
                                                 "TOTAL_WINS_RACE_VIEW:BODY_WIN_3"};
    return playerIndex >= 0 && playerIndex < 3 ? kPlaces[static_cast<size_t>(playerIndex)]
                                               : "TOTAL_WINS_RACE_VIEW:BODY_LOSE";
}

int TotalWinsLeaderboardView::MaxScore() const {
    return TotalWinsManager::kMaxScore;
}

// Ranks count from one and the list from zero, so rank 1 takes theme 0. Rank 0, for a place never
// seen, and ranks beyond the list take the non-winning theme.
Ptr<Theme> TotalWinsLeaderboardView::PlaceTheme(int rank) const {
    if (rank >= 1 && rank <= static_cast<int>(rewardsTooltipRankWinningThemes.size())) {
        return rewardsTooltipRankWinningThemes[static_cast<size_t>(rank - 1)];
    }
    return rewardsTooltipRankNonWinningTheme;
}

bool TotalWinsLeaderboardView::IsRewardedFinisher(const RaceScene::Entries& entries) const {
    return _event && TotalWinsManager::Instance().IsRewardedFinisher(*_event, entries);
}

// If the event, the board or the saved board is missing, only the base's Configure runs. The board
// goes through PlayerOnBoard::Rank before ShowState reads its entries.
void TotalWinsLeaderboardView::Configure() {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    if (_event && _scoreLeaderboard && record && record->cachedLeaderboard) {
        TotalWinsManager::Instance().InteractWithExperiments();
        PlayerOnBoard::Rank(*_scoreLeaderboard, *_event);
        ShowState(_scoreLeaderboard->entries);
        SubscribeToTimeline();
        ConfigureRacers(true);
    }
    LeaderboardViewV2::Configure();
}

// Without a saved board that has entries this returns before the base call and leaves the view
// untouched.
void TotalWinsLeaderboardView::ConfigureCached() {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    if (!record || !record->cachedLeaderboard || record->cachedLeaderboard->entries.empty()) {
        return;
    }
    TotalWinsManager::Instance().InteractWithExperiments();
    ShowState(record->cachedLeaderboard->entries);
    SubscribeToTimeline();
    ConfigureRacers(false);
    LeaderboardViewV2::ConfigureCached();
}

// Reads _event unchecked, which both callers have tested before.
void TotalWinsLeaderboardView::ShowState(const RaceScene::Entries& entries) {
    const bool completed = LeaderboardEvent::IsCompleted(*_event);
    const int index = PlayerOnBoard::IndexOfMe(entries);
    // The saved board of a race that ended tells its end as a fresh one does, win or loss, never the running text.
    if (headerText) {
        headerText->SetText(completed ? Localize(HeaderKey(true, index))
                                      : LocalizeCount(HeaderKey(false, index), TotalWinsManager::kMaxScore,
                                                      TotalWinsManager::kMaxScore));
    }
    if (_endStateButtonText && completed) {
        // The button goes by rank and by the number of prizes: with three rankRewards, rank 2
        // leads on to the next step, while rank 4, or 0 for a player not on the board, gets a
        // plain OK.
        const int rank = index >= 0 ? entries[static_cast<size_t>(index)]->rank : 0;
        const bool placed = rank >= 1 && rank <= static_cast<int>(_event->rankRewards.size());
        _endStateButtonText->SetText(Localize(placed ? "IE_TUTORIAL:NEXT" : "IAP:OK"));
    }
    // The dialog's own theme follows the position in the entries, as the header does.
    const bool themed = index >= 0 && index < static_cast<int>(rewardsTooltipRankWinningThemes.size());
    ApplyThemeIfNotNull(_themedObject, themed ? rewardsTooltipRankWinningThemes[static_cast<size_t>(index)]
                                              : rewardsTooltipRankNonWinningTheme);
}

// Prizes and header follow the present rank, but the theme follows the previous one. A racer who
// went from 4 to 2 gets the items of rankRewards[1] and the heading for second place, yet starts
// with the non-winning theme and no label until SetRanks shows the new place.
void TotalWinsLeaderboardView::InitializeRacer(int racer, const RaceScene::Row& row) {
    const int rank = row.entry->rank;
    std::vector<Ptr<RewardItemMessage>> rewards;
    if (rank >= 1 && rank <= static_cast<int>(_event->rankRewards.size())) {
        rewards = _event->rankRewards[static_cast<size_t>(rank - 1)]->items;
    }
    const std::string header =
        rank >= 1 && rank <= static_cast<int>(PlacingStringKeys.size()) ? Localize(PlacingStringKeys[rank - 1]) : "";
    const Ptr<Theme> theme =
        row.previousRank <= kPlacesWithLabels ? PlaceTheme(row.previousRank) : rewardsTooltipRankNonWinningTheme;
    RacerUtils::InitializeRacerIfNotNull(&At(racer), rewards, row.previousRank, header, theme);
}

void TotalWinsLeaderboardView::DisableRacer(int racer, bool) {
    RacerUtils::DisableRacerIfNotNull(&At(racer));
}

// Shows either the standing last seen or the new one. Ranks outside 1 to 3 lose their label and
// take the non-winning theme; the others get the theme, marker and animation of their place.
void TotalWinsLeaderboardView::SetRanks(bool useCachedRank, bool animate) {
    for (int i = 0; i < RacerCount(); ++i) {
        Racer& racer = At(i);
        if (!racer.Performance) {
            // A track without a racer has none; a racer on show always has one.
            if (racer.token.container && racer.token.container->ActiveSelf()) {
                Log::Error("Performance was null!");
            }
            continue;
        }
        const RaceRacer::RacerPerformance& performance = *racer.Performance;
        const int rank = useCachedRank ? performance.previousRank : performance.newRank;
        Racer::RacerRankLabel& label = racer.rankLabel;
        if (rank < 1 || rank > kPlacesWithLabels) {
            ApplyThemeIfNotNull(label.theme, rewardsTooltipRankNonWinningTheme);
            ApplyThemeIfNotNull(label.toolTipTheme, rewardsTooltipRankNonWinningTheme);
            SetActiveIfNotNull(label.container, false);
            continue;
        }
        const Ptr<Theme> theme = PlaceTheme(rank);
        const Ref<Animator> animator = label.theme ? label.theme->GetComponent<Animator>() : nullptr;
        // Without a label theme or its animator the racer is skipped, and its label stays as it
        // was.
        if (!animator) {
            Log::Error("Animator was null!");
            continue;
        }
        // Always compares the two scores, whichever side is on show. A racer who has just reached
        // kMaxScore plays Idle from the cached side and ShowWin from the new side if animating;
        // one who was already there plays Idle Win, so a win is not celebrated twice.
        const bool changed = performance.previousScore != performance.newScore;
        const int score = useCachedRank ? performance.previousScore : performance.newScore;
        const bool won = score >= TotalWinsManager::kMaxScore;
        const char* state = !won ? "Idle" : changed && animate ? "ShowWin" : "Idle Win";
        Log::Info("racer state {0} (score: {1}/{2}): {3}", i, performance.previousScore, performance.newScore, state);
        animator->Play(state);
        ApplyThemeIfNotNull(label.theme, theme);
        ApplyThemeIfNotNull(label.toolTipTheme, theme);
        // Clears all the markers before showing one; otherwise the marker of the former place
        // would stay beside the new one. A place without a marker in the template shows none.
        SetActiveIfNotNull(label.rankContainers, false);
        if (rank - 1 < static_cast<int>(label.rankContainers.size())) {
            SetActiveIfNotNull(label.rankContainers[static_cast<size_t>(rank - 1)], true);
        }
        SetActiveIfNotNull(label.container, true);
    }
}

// With no change the mowers simply idle. Otherwise the move plays, and its callback starts the
// finished idle through its own reference to the controller, without needing the view.
void TotalWinsLeaderboardView::PlayScene(bool changed) {
    if (!_timelineController) {
        return;
    }
    if (!changed) {
        _timelineController->Play("Mower Idle", true, false, false);
        return;
    }
    const Ref<TimelineController> timeline = _timelineController;
    _timelineController->Play("Mower Idle", "Mower Move", false, true, false, [timeline] {
        if (timeline) {
            timeline->Play("Mower Finished Idle", true, false, true);
        }
    });
}

// Hands back the tooltip whether or not its label is on show. The index is not checked, so it must
// be that of a listed racer.
Ref<RewardTooltipView> TotalWinsLeaderboardView::TooltipOf(int racer) const {
    return racers[static_cast<size_t>(racer)].rankLabel.rewardsTooltipView;
}

void TotalWinsLeaderboardView::InfoClicked() {
    TotalWinsInfoView::Present({});
}

void TotalWinsLeaderboardView::ClaimClicked() {
    // While the race runs there is nothing to claim: the button only closes, or the dialog could no longer close.
    if (!_isExpired) {
        HideDialog();
        return;
    }
    // Claiming takes two steps when there is an animator: this press triggers the rewards'
    // appearance, and the next HideDialog grants them. Without an animator HideDialog is called at
    // once and goes straight to the grant. The flag must be set before either.
    _inClaimState = true;
    if (_animator) {
        _animator->SetTrigger(RewardsShouldShowHash);
    } else {
        HideDialog();
    }
}

void TotalWinsLeaderboardView::HideDialog() {
    // This test comes first because PresentRewards closes the dialog and passes on the completion
    // handler itself.
    if (_inClaimState) {
        PresentRewards();
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    // Opened on joining, from the intro or the level start, the race leads on to the level start as its sisters do.
    if (!_isExpired && _goToLevelStartOnClose) {
        if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
            dialogs->PlayButtonPressed();
        }
        _completionHandler.InvokeIfSet(_scoreLeaderboard);
        return;
    }
    const RaceScene::Entries entries = Entries();
    // A player without a prize sees the completed intro, and the race is then marked as seen and
    // saved at once. A rewarded finisher skips this block.
    if (_isExpired && !entries.empty() && !IsRewardedFinisher(entries)) {
        ScoreLeaderboardIntroView::PresentCompleted(_event, _scoreLeaderboard);
        LeaderboardManager::Instance().MarkSeenCompleteFlow(_event);
        SaveNow();
    }
    _completionHandler.InvokeIfSet(_scoreLeaderboard);
}

// Also registered as a handler of its own, so it checks for itself that the race has expired.
void TotalWinsLeaderboardView::PresentRewards() {
    if (!_isExpired) {
        return;
    }
    // Cleared before the grant, so that a later HideDialog does not come back here and ask for the
    // prizes again.
    _inClaimState = false;
    DialogUtil::FadeOutAndHide(this);
    TotalWinsManager::Instance().GrantRewardsIfNeeded(_scoreLeaderboard, _event, _completionHandler);
}

// Takes a zero-based place: 0 is the first. A place outside the list has no box.
EventRewardBoxType TotalWinsLeaderboardView::GetRewardBoxType(int rankIndex) const {
    return rankIndex >= 0 && rankIndex < static_cast<int>(TotalWinsManager::PlacingRewardBoxTypes.size())
               ? TotalWinsManager::PlacingRewardBoxTypes[static_cast<size_t>(rankIndex)]
               : EventRewardBoxType::None;
}

DESCRIBE(Racer::RacerRankLabel) {
    OPTIONAL_FIELD(container);
    OPTIONAL_FIELD(theme);
    OPTIONAL_FIELD(rewardsTooltipView);
    OPTIONAL_FIELD(toolTipTheme);
    OPTIONAL_FIELD(rankContainers);
}

DESCRIBE(Racer) {
    OPTIONAL_FIELD(nameLabel);
    OPTIONAL_FIELD(token);
    OPTIONAL_FIELD(rankLabel);
    OPTIONAL_FIELD(track);
}

// A template must supply the racers; the other fields may be left out, and the code above allows
// for that.
DESCRIBE(TotalWinsLeaderboardView) {
    FIELD(racers);
    OPTIONAL_FIELD(rewardsTooltipRankWinningThemes);
    OPTIONAL_FIELD(rewardsTooltipRankNonWinningTheme);
    OPTIONAL_FIELD(_endStateButtonText);
    HANDLER(InfoClicked);
    HANDLER(ClaimClicked);
    HANDLER(HideDialog);
    HANDLER(PresentRewards);
}

} // namespace velmora
