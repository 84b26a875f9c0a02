/*
 * Draws one round of the balloon race and decides what follows when its dialog closes. Configure
 * works from _scoreLeaderboard and ConfigureCached from the board saved in the player's record;
 * both set the round's texts and look through ShowRoundState, subscribe to the timeline and then
 * call ConfigureRacers, while the overrides here fill in the single balloons. The round is read
 * from the record on demand rather than kept in a field, and it picks the theme, the goal, the
 * prize and the animation. ClaimClicked, PresentRewards and HideDialog are the ways out, and
 * _isExpired decides what they do.
 */
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakRaceView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/timeline/TimelineController.h"
#include "home/HomeDialogs.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakViews.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "rewards/RewardTooltipView.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// An index outside the list gives null instead of a read past the end, so a template may list
// fewer themes than there are rounds. The size is cast to int so that a negative index is compared
// as a negative number.
Ptr<Theme> ThemeAt(const std::vector<Ptr<Theme>>& themes, int index) {
    return index >= 0 && index < static_cast<int>(themes.size()) ? themes[static_cast<size_t>(index)] : nullptr;
}

/// A tooltip shows with the anchor that it hangs from on its balloon. An open one is raised over the whole board, and
/// it is its anchor that is shown or hidden, never the board it sits under meanwhile.
Ref<Transform> AnchorOf(const Ref<RewardTooltipView>& tooltip) {
    return tooltip ? Canvas::HomeOf(*tooltip->GetGameObject()) : nullptr;
}

void ShowAnchorOf(const Ref<RewardTooltipView>& tooltip, bool show) {
    if (const Ref<Transform> anchor = AnchorOf(tooltip)) {
        anchor->GetGameObject()->SetActive(show);
    }
}

// No tooltip, or one without an anchor, counts as not shown, so TooltipOf passes over it.
bool AnchorShown(const Ref<RewardTooltipView>& tooltip) {
    const Ref<Transform> anchor = AnchorOf(tooltip);
    return anchor && anchor->GetGameObject()->ActiveSelf();
}

} // namespace

// The lane is left alone here, because a track of the round may have no racer and still show its
// lane. DisableRacer settles the lane in a separate step.
void ThreeRoundRacerUtils::DisableRacerIfNotNull(ThreeRoundRacer* racer) {
    if (racer) {
        RaceScene::DisableParts(racer->nameLabel, racer->token);
        SetActiveIfNotNull(racer->rankLabel.container, false);
    }
}

void ThreeRoundRacerUtils::SetRacerLaneActiveIfNotNull(ThreeRoundRacer* racer, bool active) {
    if (racer) {
        SetActiveIfNotNull(racer->lane.laneContainers, active);
    }
}

// Puts a balloon into its starting state: lane on, winner label and both tooltips off. SetRanks is
// what shows the label and the tooltips, once it knows the place and the score.
void ThreeRoundRacerUtils::InitializeRacerIfNotNull(ThreeRoundRacer* racer,
                                                    const std::vector<Ptr<RewardItemMessage>>& rewards,
                                                    const std::string& tooltipHeader, const Ptr<Theme>& roundTheme,
                                                    const Ptr<Theme>& rankTheme) {
    if (!racer) {
        return;
    }
    SetRacerLaneActiveIfNotNull(racer, true);
    ThreeRoundRacer::RacerRankLabel& label = racer->rankLabel;
    // A null theme keeps the look that the label already has.
    if (roundTheme) {
        ApplyThemeIfNotNull(label.roundTheme, roundTheme);
        ApplyThemeIfNotNull(label.toolTipTheme, roundTheme);
    }
    if (rankTheme) {
        ApplyThemeIfNotNull(label.winnerTheme, rankTheme);
    }
    SetActiveIfNotNull(label.container, false);
    ShowAnchorOf(label.winnerTooltipView, false);
    ShowAnchorOf(label.nonWinnerTooltipView, false);
    // InitializeRacer passes prizes for the racer in first place alone, so the others stop here
    // and their tooltips are not configured.
    if (rewards.empty()) {
        return;
    }
    // Both tooltips get the same prize, since the leader moves from the non-winner one to the
    // winner one on reaching the goal.
    for (const Ref<RewardTooltipView>& tooltip : {label.winnerTooltipView, label.nonWinnerTooltipView}) {
        if (tooltip) {
            tooltip->Configure(rewards, tooltipHeader, ThreeRoundStreakRaceView::LocPrefix);
        }
    }
}

// Zero-based: the first round is 0, and the texts and animation names add one. No event or no
// record also gives 0, so callers that index a list by it must still check the list's size.
int ThreeRoundStreakRaceView::Round() const {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    return record ? record->league : 0;
}

Ptr<Theme> ThreeRoundStreakRaceView::RoundTheme() const {
    return ThemeAt(roundThemes, Round());
}

int ThreeRoundStreakRaceView::MaxScore() const {
    return ThreeRoundStreakManager::GetMaxScore(Round());
}

// Needs the event, the board and a record with a saved board; if one is missing, only the base's
// Configure runs. The board goes through PlayerOnBoard::Rank before its entries are read below.
void ThreeRoundStreakRaceView::Configure() {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    if (_event && _scoreLeaderboard && record && record->cachedLeaderboard) {
        ThreeRoundStreakManager::Instance().InteractWithExperiments();
        PlayerOnBoard::Rank(*_scoreLeaderboard, *_event);
        if (stageText) {
            stageText->SetText(Localize("3_ROUND_STREAK_RACE:ROUND_LABEL", Round() + 1));
        }
        ShowRoundState(_scoreLeaderboard->entries);
        const int round = Round();
        // In this race rankRewards is indexed by round, not by place: round 1, the second, shows
        // the items of rankRewards[1]. A round without an entry or without items leaves the
        // tooltip unconfigured.
        if (largeRewardsTooltipView && round >= 0 && round < static_cast<int>(_event->rankRewards.size()) &&
            !_event->rankRewards[static_cast<size_t>(round)]->items.empty()) {
            largeRewardsTooltipView->Configure(_event->rankRewards[static_cast<size_t>(round)]->items,
                                               Localize(PlacingStringKeys[0]), LocPrefix);
        }
        SubscribeToTimeline();
        ConfigureRacers(true);
    }
    LeaderboardViewV2::Configure();
}

// Unlike Configure, this returns before the base call when there is no saved board or it is empty,
// so nothing on the view is touched.
void ThreeRoundStreakRaceView::ConfigureCached() {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    if (!record || !record->cachedLeaderboard || record->cachedLeaderboard->entries.empty()) {
        return;
    }
    ShowRoundState(record->cachedLeaderboard->entries);
    SubscribeToTimeline();
    ConfigureRacers(false);
    LeaderboardViewV2::ConfigureCached();
}

// Reads _event without a check, so callers must have made sure of it. The entries come from the
// live or the saved board, which lets both paths share the header, the theme and the win effects.
void ThreeRoundStreakRaceView::ShowRoundState(const RaceScene::Entries& entries) {
    const bool first = PlayerIsFirst(entries);
    if (headerText) {
        if (LeaderboardEvent::IsCompleted(*_event)) {
            // A race can be completed for the player while the event still runs for others, hence
            // two texts each for a win and a loss. An end time equal to the present already counts
            // as ended.
            const bool ended = _event->globalEndTime <= TimeUtils::ServerTimeNow();
            const char* key = first ? (ended ? "3_ROUND_STREAK_RACE_VIEW:BODY_WIN_EVENT_ENDED"
                                             : "3_ROUND_STREAK_RACE_VIEW:BODY_WIN_EVENT_ACTIVE")
                                    : (ended ? "3_ROUND_STREAK_RACE_VIEW:BODY_LOSE_EVENT_ENDED"
                                             : "3_ROUND_STREAK_RACE_VIEW:BODY_LOSE_EVENT_ACTIVE");
            headerText->SetText(Localize(key));
        } else {
            const int round = Round();
            // The range check keeps an unexpected league value away from GetMaxScore; the text
            // then counts 0 wins.
            const int wins = round >= 0 && round < ThreeRoundStreakManager::kRoundCount
                                 ? ThreeRoundStreakManager::GetMaxScore(round)
                                 : 0;
            headerText->SetText(LocalizeCount("3_ROUND_STREAK_RACE_VIEW:BODY_IN_PROGRESS", wins, wins));
        }
    }
    ApplyThemeIfNotNull(_themedObject, RoundTheme());
    SetActiveIfNotNull(rewardWinEffects, first);
}

void ThreeRoundStreakRaceView::InitializeRacer(int racer, const RaceScene::Row& row) {
    const int round = Round();
    const int rank = row.entry->rank;
    std::vector<Ptr<RewardItemMessage>> rewards;
    // Only first place has a prize, the one of the current round. A racer in second place gets an
    // empty list, an empty header and the second rank theme.
    if (rank == 1 && round >= 0 && round < static_cast<int>(_event->rankRewards.size())) {
        rewards = _event->rankRewards[static_cast<size_t>(round)]->items;
    }
    const std::string header = rank == 1 ? Localize(PlacingStringKeys[0]) : "";
    ThreeRoundRacerUtils::InitializeRacerIfNotNull(&At(racer), rewards, header, RoundTheme(),
                                                   ThemeAt(rankThemes, rank == 1 ? 0 : 1));
}

// Only a live board changes the lanes, by the round's number of racers: if GetMaxRacers gives 5,
// empty tracks 0 to 4 keep their lanes and track 5 loses its own. A cached board leaves the lanes
// as they are.
void ThreeRoundStreakRaceView::DisableRacer(int racer, bool live) {
    ThreeRoundRacerUtils::DisableRacerIfNotNull(&At(racer));
    if (live) {
        ThreeRoundRacerUtils::SetRacerLaneActiveIfNotNull(&At(racer),
                                                          racer < ThreeRoundStreakManager::GetMaxRacers(Round()));
    }
}

// Shows either the standing last seen or the new one, with rank and score taken from the same
// side. With a goal of 5, a leader at 3 has the non-winner tooltip and no label, and a leader at 5
// has the label and the winner tooltip. Other places show none of these. The second parameter is
// unnamed because nothing here depends on it.
void ThreeRoundStreakRaceView::SetRanks(bool useCachedRank, bool) {
    const int goal = MaxScore();
    for (int i = 0; i < RacerCount(); ++i) {
        ThreeRoundRacer& racer = At(i);
        if (!racer.Performance) {
            // A track without a racer has none; a racer on show always has one.
            if (racer.token.container && racer.token.container->ActiveSelf()) {
                Log::Error("Performance was null!");
            }
            continue;
        }
        const int rank = useCachedRank ? racer.Performance->previousRank : racer.Performance->newRank;
        const int score = useCachedRank ? racer.Performance->previousScore : racer.Performance->newScore;
        const bool leads = rank == 1;
        SetActiveIfNotNull(racer.rankLabel.container, leads && score >= goal);
        ShowAnchorOf(racer.rankLabel.winnerTooltipView, leads && score >= goal);
        ShowAnchorOf(racer.rankLabel.nonWinnerTooltipView, leads && score < goal);
        // Theme 0 is for the leader and theme 1 for everyone else, the same choice as in
        // InitializeRacer.
        ApplyThemeIfNotNull(racer.rankLabel.winnerTheme, ThemeAt(rankThemes, leads ? 0 : 1));
        ApplyThemeIfNotNull(racer.rankLabel.roundTheme, RoundTheme());
        ApplyThemeIfNotNull(racer.rankLabel.toolTipTheme, RoundTheme());
    }
}

// Each round has its own set of timelines, numbered from one, so round 0 plays those of stage 1.
// Without a change the view goes straight to the resting one; otherwise the move plays first and
// the callback starts the rest.
void ThreeRoundStreakRaceView::PlayScene(bool changed) {
    if (!_timelineController) {
        return;
    }
    const int stage = Round() + 1;
    const std::string idle = Concat("Balloon Stage", stage, " Idle");
    const std::string move = Concat("Balloon Stage", stage, " Move");
    const std::string afterIdle = Concat("Balloon Stage", stage, " After Idle");
    if (!changed) {
        _timelineController->Play(afterIdle, true, false, false);
        return;
    }
    // The callback holds its own reference to the controller and not the view, and tests it again
    // because it runs later.
    const Ref<TimelineController> timeline = _timelineController;
    _timelineController->Play(idle, move, false, true, false, [timeline, afterIdle] {
        if (timeline) {
            timeline->Play(afterIdle, true, false, true);
        }
    });
}

// SetRanks shows at most one of the two anchors, so the order of these tests does not matter. Null
// means that this balloon has no tooltip to open at the moment.
Ref<RewardTooltipView> ThreeRoundStreakRaceView::TooltipOf(int racer) const {
    const ThreeRoundRacer::RacerRankLabel& label = racers[static_cast<size_t>(racer)].rankLabel;
    if (AnchorShown(label.winnerTooltipView)) {
        return label.winnerTooltipView;
    }
    return AnchorShown(label.nonWinnerTooltipView) ? label.nonWinnerTooltipView : nullptr;
}

void ThreeRoundStreakRaceView::LargeRewardsTooltipClicked() {
    OpenTooltip(largeRewardsTooltipView);
}

void ThreeRoundStreakRaceView::InfoClicked() {
    ThreeRoundStreakInfoView::Present({});
}

// While _isExpired is false there is nothing to grant, and the button merely closes the dialog.
void ThreeRoundStreakRaceView::ClaimClicked() {
    if (_isExpired) {
        PresentRewards();
        return;
    }
    DialogUtil::FadeOutAndHide(this);
}

// The completion handler is handed on to GrantRewardsIfNeeded and not invoked here; calling it
// here as well could run it twice.
void ThreeRoundStreakRaceView::PresentRewards() {
    DialogUtil::FadeOutAndHide(this);
    ThreeRoundStreakManager::Instance().GrantRewardsIfNeeded(_scoreLeaderboard, _event, _completionHandler);
}

// The place is ignored, since a round rewards one place and its box depends on the round alone.
EventRewardBoxType ThreeRoundStreakRaceView::GetRewardBoxType(int) const {
    return ThreeRoundStreakManager::GetRewardBoxType(Round());
}

void ThreeRoundStreakRaceView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
    if (!_isExpired && _goToLevelStartOnClose) {
        if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
            dialogs->PlayButtonPressed();
        }
        return;
    }
    const RaceScene::Entries entries = Entries();
    if (_isExpired && !entries.empty()) {
        // Being first is not enough: a leader at 3 of 5 when the race expires has not won and is
        // shown the completed intro. entries[0] may be read because the list was just found not to
        // be empty.
        const bool won = PlayerIsFirst(entries) && entries[0]->score >= MaxScore();
        if (!won) {
            ScoreLeaderboardIntroView::PresentCompleted(_event, _scoreLeaderboard);
        }
        _completionHandler.InvokeIfSet(_scoreLeaderboard);
        return;
    }
    _completionHandler.InvokeIfSet(_scoreLeaderboard);
    // Reached only when the race has not expired or has no entries, as the expired path above
    // returns first. The handler runs before the events tab opens.
    if (_goToEventsViewOnClose) {
        if (const Ref<HUDView> hud = HUDView::AtHome()) {
            hud->Buttons().OpenEventsTab();
        }
    }
}

DESCRIBE(ThreeRoundRacer::RacerLane) {
    OPTIONAL_FIELD(laneContainers);
}

DESCRIBE(ThreeRoundRacer::RacerRankLabel) {
    OPTIONAL_FIELD(container);
    OPTIONAL_FIELD(winnerTheme);
    OPTIONAL_FIELD(roundTheme);
    OPTIONAL_FIELD(winnerTooltipView);
    OPTIONAL_FIELD(nonWinnerTooltipView);
    OPTIONAL_FIELD(toolTipTheme);
}

DESCRIBE(ThreeRoundRacer) {
    OPTIONAL_FIELD(lane);
    OPTIONAL_FIELD(nameLabel);
    OPTIONAL_FIELD(token);
    OPTIONAL_FIELD(rankLabel);
    OPTIONAL_FIELD(track);
}

// The racers are the one field not marked optional, and TooltipOf indexes them without a check.
DESCRIBE(ThreeRoundStreakRaceView) {
    FIELD(racers);
    OPTIONAL_FIELD(rankThemes);
    OPTIONAL_FIELD(roundThemes);
    OPTIONAL_FIELD(stageText);
    OPTIONAL_FIELD(largeRewardsTooltipView);
    OPTIONAL_FIELD(rewardWinEffects);
    HANDLER(InfoClicked);
    HANDLER(LargeRewardsTooltipClicked);
    HANDLER(ClaimClicked);
    HANDLER(HideDialog);
}

} // namespace velmora
