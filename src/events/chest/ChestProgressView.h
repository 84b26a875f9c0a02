#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class ChestEventMessage;
class FontController;
class Image;
class Slider;

/// The strip of a chest on the level's start and win dialogs: the wins of the current stage against its goal, the
/// stage's gift and the time left. It hides itself, with the host's character, when the chest ends.
class ChestProgressView : public Component {
    DESCRIBED(ChestProgressView, Component)
public:
    static constexpr const char* kTemplate = "events/chest/ChestProgressView";

    /// `characterContainer` is the host's picture of the chest, hidden with the strip; it may be none. On the win
    /// dialog the strip starts from the count before the level.
    void Configure(Ptr<ChestEventMessage> activeEvent, Ref<GameObject> characterContainer, bool fromLevelWin,
                   Action<Ptr<ChestEventMessage>> showInfoHandler);
    /// Fills the meter from the count before the level to the count after it.
    void AnimateProgress();
    /// The animation's event that shows the new count.
    void AnimationIncrement();
    void AnimationComplete() {}
    void InfoButtonPressed();

private:
    struct Span {
        int from = 0;
        int to = 1;
        float FractionOf(int count) const { return static_cast<float>(count - from) / static_cast<float>(to - from); }
    };
    Span SpanOf(int count) const;
    std::string CountText(int count, const Span& span) const;
    Routine UpdateTimer();
    Routine Fill(float from, float to);

    Ref<GameObject> _container;
    Ref<FontController> _timerText;
    Ref<FontController> _levelText;
    Ref<Slider> _slider;
    Ref<GameObject> _checkMark;
    Ref<Image> _giftImage;
    Ref<Animator> _animator;
    /// Shown only where a tap has rules to open: not on the win dialog.
    Ref<GameObject> _infoButton;

    Ptr<ChestEventMessage> _event;
    Ref<GameObject> _characterContainer;
    bool _fromLevelWin = false;
    Action<Ptr<ChestEventMessage>> _showInfoHandler;
    std::string _newLevelText;
    bool _timerRunning = false;
};

} // namespace velmora
