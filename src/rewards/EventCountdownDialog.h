#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <optional>

namespace velmora {

class Animator;
class FontController;

/// What the info dialogs of the running events share: the countdown to the event's end, after which the dialog closes
/// itself, the play button and the back key. The completion handler runs once, however the dialog closes.
class EventCountdownDialog : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(EventCountdownDialog, Component)
public:
    void HideDialog();
    /// Closes, and starts a level unless the dialog was opened from the level's start.
    void EnterPressed();
    void Invoke() override { HideDialog(); }

protected:
    /// The end of the dialog's event, in server seconds; absent while it has none.
    virtual std::optional<int64_t> EventEndTime() const { return std::nullopt; }
    /// Plays the opening for where the dialog was opened, and labels the play button "Okay" at a level's start.
    void ShowWhereOpened();
    /// Starts the countdown once, while the dialog shows.
    void StartTimer();

    Ref<FontController> _timerText;
    Ref<FontController> _playButtonText;
    Ref<Animator> _animator;

    bool _fromLevelStart = false;
    Action<> _completionHandler;

private:
    Routine Countdown();

    bool _timerRunning = false;
    bool _closed = false;
};

} // namespace velmora
