#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class LeaderboardEventMessage;
class ScoreLeaderboard;

/// The base of the intro dialogs of the leaderboards and races: it opens for a running event, and leads the player
/// through the qualification gift and the profile name into the board; or it tells that the event has ended.
class ScoreLeaderboardIntroView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(ScoreLeaderboardIntroView, Component)
public:
    /// Only runs `completionHandler` when the event is not running.
    static void Present(const Ptr<LeaderboardEventMessage>& event, const Action<>& completionHandler = {});
    /// Nothing without the player's record of the event.
    static void PresentCompleted(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board);

    /// The play or enter button.
    void EnterPressed();
    /// The qualification gift, then the profile name, then the join; once per intro. The steps after the gift go on
    /// once the intro has gone.
    void ExitStep1();

    /// The back key.
    void Invoke() override { HideDialog(); }
    virtual int64_t GetTimeRemaining() const;
    virtual void Configure();
    virtual void ConfigureCompleted();
    virtual void HideDialog();

protected:
    /// The first run of the dialog: the countdown of a running event.
    void Start() override;
    void StartIntroTimer();

    Ref<FontController> _headerText;
    Ref<FontController> _instructionText;
    Ref<FontController> _timerText;
    Ref<FontController> _playButtonText;

    Ptr<LeaderboardEventMessage> _event;
    Ptr<ScoreLeaderboard> _scoreLeaderboard;
    bool _exitStarted = false;
    bool _isPortraitV1 = false;
    bool _callHandlerOnDismiss = true;
    Action<> _completionHandler;
    bool _timerRunning = false;

private:
    Routine IntroCountdown();

    bool _hidden = false;
};

} // namespace velmora
