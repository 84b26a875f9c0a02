#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class AnimatorController;
class ConversationMessage;

/// Plays the room's authored fly-throughs for the story: the intro over the blueprint, the outro over the finished
/// room. Each controller must end by disabling the animator.
class IntroOutroController : public Component {
    DESCRIBED(IntroOutroController, Component)

public:
    /// That of the room on screen, if it has one.
    static Ref<IntroOutroController> Find();

    /// Ends when the animation does; an early exit ends it without `onCompletion`.
    Routine PlayIntroAnimation(Action<> onCompletion, Ptr<ConversationMessage> config);
    Routine PlayOutroAnimation(Action<> onCompletion, Ptr<ConversationMessage> config);
    /// Also makes the next animation end at its start, when none is playing.
    void TriggerEarlyExit() { _earlyExit = true; }

private:
    void Awake() override;
    Routine PlayAnimation(Action<> onCompletion, bool intro);
    /// Whether anything was started; without a controller there is nothing to wait for.
    bool StartAnimation(const Ptr<AnimatorController>& controller);

    Ref<Animator> _animator;
    Ptr<AnimatorController> _introAnimation;
    Ptr<AnimatorController> _outroAnimation;
    bool _earlyExit = false;
};

} // namespace velmora
