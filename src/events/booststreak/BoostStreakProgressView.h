#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class BoostStreakEventMessage;
class FontController;
class Image;

/// The boost streak's strip on the level's start and win dialogs: the stages filled so far and the time left. It
/// hides itself, with the host's character, when the event ends; the permanent event shows no time.
class BoostStreakProgressView : public Component {
    DESCRIBED(BoostStreakProgressView, Component)
public:
    /// On the win dialog the strip starts from the stage that the level began at.
    void Configure(Ptr<BoostStreakEventMessage> activeEvent, Ref<GameObject> characterContainer, bool fromLevelWin,
                   Action<Ptr<BoostStreakEventMessage>> showInfoHandler);
    void InfoButtonPressed();
    /// Fills up to the stage held now.
    void AnimateProgress();
    /// Empties down from `level`, and counts the demotion as seen.
    void AnimateDemotion(int level);

private:
    Routine Countdown();

    Ref<GameObject> _timerContainer;
    Ref<FontController> _timerText;
    Ref<Animator> _animator;
    /// Shown only where a tap has rules to open: not on the win dialog.
    Ref<GameObject> _infoButton;

    Ptr<BoostStreakEventMessage> _activeEvent;
    Ref<GameObject> _characterContainer;
    Action<Ptr<BoostStreakEventMessage>> _showInfoHandler;
    bool _timerRunning = false;
};

/// One stage of the streak: its boost, lit when it is the stage held, ticked when reached.
class BoostStreakProgressIconView : public Component {
    DESCRIBED(BoostStreakProgressIconView, Component)
public:
    void Configure(const Ptr<BoostStreakEventMessage>& activeEvent, int level);

private:
    Ref<Image> _currentBoost;
    Ref<GameObject> _highlight;
    Ref<GameObject> _arrow;
    Ref<GameObject> _completed;
};

} // namespace velmora
