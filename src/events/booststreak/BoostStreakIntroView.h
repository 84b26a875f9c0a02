#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class BoostStreakEventMessage;
class FontController;
class Image;
class TweenControllerBase;

/// The dialog that explains the boost streak: the stages with the current one lit, the boosts it gives and the time
/// left. It closes itself when the event ends, and runs its completion handler once, however it closes.
class BoostStreakIntroView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(BoostStreakIntroView, Component)
public:
    static constexpr const char* kTemplate = "events/booststreak/BoostStreakIntroDialog";

    static void Present(const Ptr<BoostStreakEventMessage>& streakEvent, bool fromLevelStart,
                        const Action<>& completionHandler);

    void Configure();
    void HideDialog();
    /// Closes, and starts a level unless the dialog was opened from the level's start.
    void EnterPressed();
    void Invoke() override { HideDialog(); }

private:
    Routine Countdown();

    Ref<Image> _currentBoost;
    Ref<FontController> _timerText;
    std::vector<Ref<GameObject>> _highlights;
    std::vector<Ref<TweenControllerBase>> _stages;
    Ref<FontController> _playButtonText;
    Ref<Animator> _animator;

    Ptr<BoostStreakEventMessage> _streakEvent;
    bool _fromLevelStart = false;
    Action<> _completionHandler;
    bool _timerRunning = false;
    bool _closed = false;
};

} // namespace velmora
