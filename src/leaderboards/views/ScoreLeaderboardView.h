#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class LeaderboardEventMessage;
class ScoreLeaderboard;
class ViewShowHideHelper;

/// The base of every leaderboard's and race's board dialog. It opens the right dialog for a running or an ended event,
/// waits until the dialog both runs and has its board before it draws, and counts down to the event's end.
class ScoreLeaderboardView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(ScoreLeaderboardView, Component)
public:
    /// The board of a running event; `completionHandler` runs when the dialog has gone.
    static void PresentActiveEvent(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                                   bool goToLevelStartOnClose, bool goToEventsViewOnClose,
                                   const Action<>& completionHandler = {});
    /// The result of an ended event; the view hands the board to `completionHandler` once its prize is dealt with.
    static void PresentCompletedEvent(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                                      const Action<Ptr<ScoreLeaderboard>>& completionHandler);
    /// The player's user id as a number, without its leading "u".
    static int GetPlayerNumericUserID();

    virtual void Refresh() = 0;
    virtual void Configure();
    virtual void ConfiguredAndStarted();
    virtual void TimerExpired();
    virtual void TimerTick(int secondsLeft);
    void Invoke() override {}

    /// The configure steps of the two present operations.
    void ConfigureActive(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                         bool goToLevelStartOnClose, bool goToEventsViewOnClose);
    void ConfigureResult(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                         const Action<Ptr<ScoreLeaderboard>>& completionHandler);

protected:
    /// The first run of the dialog, which completes the handshake with `Configure`.
    void Start() override;
    /// The player's end of the event, or the event's own.
    int64_t CountdownEnd() const;

    Ref<FontController> _timerText;
    Ref<GameObject> _timerContainer;
    Ref<ViewShowHideHelper> _viewShowHideHelper;

    Ptr<LeaderboardEventMessage> _event;
    bool _isExpired = false;
    Ptr<ScoreLeaderboard> _scoreLeaderboard;
    Action<Ptr<ScoreLeaderboard>> _completionHandler;
    bool _configured = false;
    bool _started = false;
    bool _goToLevelStartOnClose = false;
    bool _goToEventsViewOnClose = false;

private:
    Routine Countdown();
};

} // namespace velmora
