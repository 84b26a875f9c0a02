/*
 * Fills the tracks of a race scene from the player's board, plays the move since the last showing
 * and handles the prize tooltips. ConfigureRacers stores each racer's old and new figures in its
 * Performance, and AnimateScene turns these into anchors and starts the scene. While the timeline
 * runs, UpdateScores reads the same Performance to count the scores up. A track with an empty
 * Performance is skipped by both. At most one tooltip is held as active, and the next touch closes
 * it.
 */
#include "leaderboards/races/RaceSceneView.h"

#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/timeline/TimelineController.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/RaceManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "rewards/RewardTooltipView.h"
#include "services/input/TouchInput.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

// Even a live showing needs a record with a filled cached board, because the last seen scores and
// ranks are kept there. Without one, or when the player is not on the board, the scene is left as
// it was.
void RaceSceneView::ConfigureRacers(bool live) {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    if (!record || !record->cachedLeaderboard || record->cachedLeaderboard->entries.empty()) {
        return;
    }
    CachedLeaderboardMessage& cached = *record->cachedLeaderboard;
    const RaceScene::Entries entries = live && _scoreLeaderboard ? _scoreLeaderboard->entries : cached.entries;
    // This and firstShowing must be read before RememberShown fills the maps; afterwards the
    // racers on the tracks would look unchanged and no showing would look like the first.
    _stateChanged = RaceScene::StateChanged(cached, entries);
    const bool firstShowing = cached.lastSeenScores.empty();
    const std::vector<RaceScene::Row> rows =
        RaceScene::AssignRows(entries, cached, GetPlayerNumericUserID(), RacerCount());
    if (rows.empty()) {
        return;
    }
    for (int i = 0; i < RacerCount(); ++i) {
        const RaceScene::Row& row = rows[static_cast<size_t>(i)];
        RaceRacer& racer = RacerAt(i);
        if (!row.entry) {
            // Clears what an earlier showing may have left, or the animation and the score count
            // would go on treating this track as occupied.
            racer.Performance.reset();
            RaceScene::DisableParts(racer.nameLabel, racer.token);
            DisableRacer(i, live);
            continue;
        }
        racer.Performance =
            RaceRacer::RacerPerformance{row.previousScore, row.entry->score, row.previousRank, row.entry->rank};
        RaceScene::InitializeParts(racer.nameLabel, racer.token, row, i == 0);
        InitializeRacer(i, row);
    }
    // Can come before the animation because each Performance already holds its own copy of the old
    // figures.
    RaceScene::RememberShown(cached, rows);
    AnimateScene();
    if (live && firstShowing) {
        RewardsTooltipClicked(RaceScene::LeaderRow(rows));
    }
}

// The anchors go first, since the timeline moves the tokens between them. The ranks start in their
// idle state, and _stateChanged tells PlayScene whether there is anything new to play.
void RaceSceneView::AnimateScene() {
    for (int i = 0; i < RacerCount(); ++i) {
        const RaceRacer& racer = RacerAt(i);
        if (racer.Performance) {
            RaceScene::PlaceAnchors(racer.track, *racer.Performance, MaxScore());
        }
    }
    SetRanks(true, false);
    PlayScene(_stateChanged);
}

void RaceSceneView::SubscribeToTimeline() {
    if (_timelineController) {
        // Removing before adding keeps repeated calls from stacking up subscriptions, which would
        // run UpdateScores several times per evaluation.
        _timelineController->OnEvaluate() -= Bind(this, &RaceSceneView::UpdateScores);
        _timelineController->OnEvaluate() += Bind(this, &RaceSceneView::UpdateScores);
    }
}

void RaceSceneView::OnDisable() {
    if (_timelineController) {
        _timelineController->OnEvaluate() -= Bind(this, &RaceSceneView::UpdateScores);
    }
    TouchInput::TouchBegin() -= Bind(this, &RaceSceneView::HideActiveTooltipOnTouch);
}

void RaceSceneView::UpdateScores() {
    // Without a tween controller the move counts as finished, so the new scores are shown at once.
    // With one, a racer going from 2 to 6 shows 3 at a clip time of 0.25.
    const float progress = _scoresTweenController ? _scoresTweenController->ClipTime() : 1.f;
    for (int i = 0; i < RacerCount(); ++i) {
        const RaceRacer& racer = RacerAt(i);
        if (racer.Performance && racer.token.scoreText) {
            racer.token.scoreText->SetText(Concat(RaceScene::ScoreAt(*racer.Performance, progress)));
        }
    }
}

void RaceSceneView::SetRankAtIdle() {
    SetRanks(true, false);
}

void RaceSceneView::SetRankDuringMove() {
    SetRanks(false, true);
}

// Goes by board order, not by the rank field, so the entries must come sorted with the leader
// first.
bool RaceSceneView::PlayerIsFirst(const RaceScene::Entries& entries) const {
    return !entries.empty() && entries[0]->NumericUserID() == GetPlayerNumericUserID();
}

// The index is a track, not a board position: 0 is the player at any rank. Tracks beyond the
// cached entries have no racer, so with 3 entries on 5 tracks, indexes 3 and 4 are refused.
// Without a cached board just the track count limits it.
void RaceSceneView::RewardsTooltipClicked(int racerIndex) {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    const bool known = record && record->cachedLeaderboard && !record->cachedLeaderboard->entries.empty();
    if ((known && racerIndex >= static_cast<int>(record->cachedLeaderboard->entries.size())) || racerIndex < 0 ||
        racerIndex >= RacerCount()) {
        return;
    }
    OpenTooltip(TooltipOf(racerIndex));
}

void RaceSceneView::OpenTooltip(const Ref<RewardTooltipView>& tooltip) {
    // Must come before the new tooltip is stored, as it hides whatever the field holds and clears
    // it. A null or unconfigured tooltip therefore still closes the open one, and nothing waits
    // for a touch.
    HideActiveTooltip();
    _activeRewardsTooltip = tooltip;
    if (!tooltip || !tooltip->Configured()) {
        return;
    }
    // A racer's tooltip hangs over the lanes below it, which are drawn after its own.
    tooltip->ShowOver(*GetTransform());
    TouchInput::TouchBegin() += Bind(this, &RaceSceneView::HideActiveTooltipOnTouch);
}

void RaceSceneView::HideActiveTooltipOnTouch(const TouchEventData&) {
    TouchInput::TouchBegin() -= Bind(this, &RaceSceneView::HideActiveTooltipOnTouch);
    HideActiveTooltip();
}

void RaceSceneView::HideActiveTooltip() {
    // The field is emptied before the tooltip is hidden, so a further call finds nothing and does
    // no work.
    if (const Ref<RewardTooltipView> tooltip = std::exchange(_activeRewardsTooltip, nullptr);
        tooltip && tooltip->Configured()) {
        tooltip->HideAndLower();
    }
}

DESCRIBE(RaceSceneView) {
    OPTIONAL_FIELD(headerText);
    FIELD(_timelineController);
    FIELD(_scoresTweenController);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_themedObject);
    HANDLER(RewardsTooltipClicked);
    HANDLER(SetRankAtIdle);
    HANDLER(SetRankDuringMove);
    HANDLER(UpdateScores);
}

} // namespace velmora
