/*
 * Chooses which board view opens for an event, and holds the setup and countdown shared by those
 * views. The static Present functions check the player's record, pick the legacy list or the race
 * board, and pass the data to ConfigureActive or ConfigureResult. Setup and the engine's Start may
 * come in either order; ConfiguredAndStarted runs when the later of the two arrives. From then on
 * a coroutine updates the timer each second until the event ends.
 */
#include "leaderboards/views/ScoreLeaderboardView.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Strings.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/views/LeaderboardView.h"
#include "leaderboards/views/LeaderboardViewV2.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewShowHideHelper.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

/// The legacy list serves the legacy kinds and the records of the first interface; the races have their own boards.
bool UsesLegacyList(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    // An event with no record counts as legacy too, so callers showing a race must check for its
    // record first.
    return MetaData(event).UsesLegacyAutoJoin || !record || record->version < 2;
}

template <class View>
void PresentAs(const LeaderboardEventMessage& event, Action<Ref<View>> configure, Action<Ref<View>> dismissed) {
    // The template path comes from the event's metadata, so the layout it names must carry the
    // View type asked for.
    BasicDialogViewController<View>::Present(MetaData(event).LeaderboardViewTemplatePath, std::move(configure),
                                             std::move(dismissed));
}

// The completion handler is tied to the dialog's dismissal here, so the view itself never receives
// it.
template <class View>
void PresentActive(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                   bool goToLevelStartOnClose, bool goToEventsViewOnClose, const Action<>& completionHandler) {
    PresentAs<View>(
        *event,
        [event, board, goToLevelStartOnClose, goToEventsViewOnClose](Ref<View> view) {
            view->ConfigureActive(event, board, goToLevelStartOnClose, goToEventsViewOnClose);
        },
        [completionHandler](Ref<View>) { completionHandler.InvokeIfSet(); });
}

// Here the view receives the handler through ConfigureResult and has to run it with the board; the
// dismissal callback is empty.
template <class View>
void PresentCompleted(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                      const Action<Ptr<ScoreLeaderboard>>& completionHandler) {
    PresentAs<View>(
        *event,
        [event, board, completionHandler](Ref<View> view) { view->ConfigureResult(event, board, completionHandler); },
        {});
}

} // namespace

void ScoreLeaderboardView::PresentActiveEvent(const Ptr<LeaderboardEventMessage>& event,
                                              const Ptr<ScoreLeaderboard>& board, bool goToLevelStartOnClose,
                                              bool goToEventsViewOnClose, const Action<>& completionHandler) {
    if (!event) {
        return completionHandler.InvokeIfSet();
    }
    // Without this check a race with no record would fall through to the legacy list. The handler
    // still runs, so the caller is not left waiting.
    if (!MetaData(*event).UsesLegacyAutoJoin && !UserEvent(*event)) {
        Log::Error("ScoreLeaderboardView: no record of race {0} to show its board", event->id);
        return completionHandler.InvokeIfSet();
    }
    if (UsesLegacyList(*event)) {
        PresentActive<LeaderboardView>(event, board, goToLevelStartOnClose, goToEventsViewOnClose, completionHandler);
    } else {
        PresentActive<LeaderboardViewV2>(event, board, goToLevelStartOnClose, goToEventsViewOnClose, completionHandler);
    }
}

void ScoreLeaderboardView::PresentCompletedEvent(const Ptr<LeaderboardEventMessage>& event,
                                                 const Ptr<ScoreLeaderboard>& board,
                                                 const Action<Ptr<ScoreLeaderboard>>& completionHandler) {
    const Ptr<UserLeaderboardEventMessage> record = event ? UserEvent(*event) : nullptr;
    // A first-interface result that the backend has not settled has nothing to show yet; the caller still goes on.
    if (!record || (record->version < 2 && board && board->newLeague < 0)) {
        // The board is handed back unchanged, and may be null.
        return completionHandler.InvokeIfSet(board);
    }
    const LeaderboardMetaData& kind = MetaData(*event);
    // For races with league tiers the new league is worked out here, before the view is configured
    // with the same board. First-interface records keep the newLeague they came with, as do kinds
    // that bypass promotion.
    if (board && record->version >= 2 && kind.UseLeagueTier && !kind.BypassPromotionLogic) {
        board->newLeague = board->CalculateNewLeague(GetPlayerNumericUserID());
        // Saved under the kind's GroupKey, so events of the same group share one remembered
        // league.
        App::User().Saved(kSavedLeagueLookup)[kind.GroupKey] = board->newLeague;
    }
    if (UsesLegacyList(*event)) {
        PresentCompleted<LeaderboardView>(event, board, completionHandler);
    } else {
        PresentCompleted<LeaderboardViewV2>(event, board, completionHandler);
    }
}

int ScoreLeaderboardView::GetPlayerNumericUserID() {
    const std::string id = Tracker::UserID();
    // Drops one leading "u" before parsing: "u123" and "123" both give 123. An ID that does not
    // parse gives 0.
    return ParseInt(std::string_view(id).substr(id.starts_with('u') ? 1 : 0)).value_or(0);
}

void ScoreLeaderboardView::ConfigureActive(const Ptr<LeaderboardEventMessage>& event,
                                           const Ptr<ScoreLeaderboard>& board, bool goToLevelStartOnClose,
                                           bool goToEventsViewOnClose) {
    _event = event;
    _isExpired = false;
    _scoreLeaderboard = board;
    _goToLevelStartOnClose = goToLevelStartOnClose;
    _goToEventsViewOnClose = goToEventsViewOnClose;
    // Comes last because it refreshes at once if the view has already started, and the fields must
    // be in place by then.
    Configure();
}

void ScoreLeaderboardView::ConfigureResult(const Ptr<LeaderboardEventMessage>& event,
                                           const Ptr<ScoreLeaderboard>& board,
                                           const Action<Ptr<ScoreLeaderboard>>& completionHandler) {
    _event = event;
    // Marks the board as a finished one; ConfigureActive sets the same flag to false.
    _isExpired = true;
    _scoreLeaderboard = board;
    _completionHandler = completionHandler;
    Configure();
}

void ScoreLeaderboardView::Start() {
    _started = true;
    // If no data has come yet, nothing is refreshed here and the later Configure call does it.
    if (_configured) {
        ConfiguredAndStarted();
    }
}

void ScoreLeaderboardView::Configure() {
    _configured = true;
    if (_started) {
        ConfiguredAndStarted();
    }
}

void ScoreLeaderboardView::ConfiguredAndStarted() {
    // The first refresh comes before the countdown, so the content is set up before a tick or an
    // expiry can touch the timer.
    Refresh();
    StartCoroutine(Countdown());
}

int64_t ScoreLeaderboardView::CountdownEnd() const {
    return _event ? EndTime(*_event) : 0;
}

Routine ScoreLeaderboardView::Countdown() {
    while (_event) {
        const int64_t left = CountdownEnd() - TimeUtils::ServerTimeNow();
        // Expiry starts at -1, not 0, or as soon as the event is completed. An event that ended
        // before the view opened expires on the first pass, without a tick.
        if (left < 0 || IsCompleted(*_event)) {
            TimerExpired();
            co_return;
        }
        // The remaining seconds are narrowed from 64 bits to int, which is ample for spans of up
        // to 68 years.
        TimerTick(static_cast<int>(left));
        co_yield WaitForSeconds(1);
    }
}

void ScoreLeaderboardView::TimerExpired() {
    SetActiveIfNotNull(_timerContainer, false);
}

void ScoreLeaderboardView::TimerTick(int secondsLeft) {
    // With 1 second left the timer still shows; at 0 it is hidden, one tick before TimerExpired
    // runs.
    SetActiveIfNotNull(_timerContainer, secondsLeft > 0);
    if (_timerText) {
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(secondsLeft));
    }
}

// These parts are optional in a template, which is why the timer code checks them for null.
DESCRIBE(ScoreLeaderboardView) {
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_timerContainer);
    OPTIONAL_FIELD(_viewShowHideHelper);
}

} // namespace velmora
