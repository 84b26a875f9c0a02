#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <map>

namespace velmora {

class AnimatorController;
class AnimatorLayer;
class StateBehaviour;
struct AnimatorState;

/// Plays an AnimatorController on its object, once a frame between Update and LateUpdate, with or without a window.
/// Parameters and requests for a state take effect in the next step. Disabling the component pauses it; deactivating
/// the object starts it afresh. docs/content/animation.md has the rules.
class Animator : public Component {
    DESCRIBED(Animator, Component)

public:
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;

    static constexpr int StringToHash(std::string_view name) { return HashAnimatorName(name); }

    const Ptr<AnimatorController>& Controller() const { return _controller; }
    /// Starts afresh with the controller, which may be absent.
    void SetController(Ptr<AnimatorController> controller);
    /// The controller at an asset path.
    void LoadController(std::string_view path);
    /// The last part of the controller's path; empty without one.
    std::string ControllerName() const;
    /// Whether it has a controller and its object is active.
    bool IsInitialized() const;

    /// Parameters need no declaration. A trigger is a flag that stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimatorId parameter) { SetBool(parameter, false); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorId parameter, float value);
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(AnimatorId parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(AnimatorId parameter) const;

    /// Enters a state, also the current one, at a fraction of its clip. An unknown state is logged as a warning.
    void Play(AnimatorId state, int layer = kAnyLayer, float normalizedTime = 0);
    /// Enters a state, blending into it over so many seconds.
    void CrossFade(AnimatorId state, float seconds, int layer = kAnyLayer);
    /// Takes a step now, whether or not the component is enabled. 0 lets pending requests take effect.
    void Advance(float seconds);
    /// Back to the first states and the default parameters.
    void Rebind();

    int LayerCount() const;
    /// Before the first step, the layer's first state at its start.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInState(AnimatorId state, int layer = 0) const { return GetCurrentAnimatorStateInfo(layer).IsName(state); }
    std::string CurrentStateName(int layer = 0) const;
    float CurrentClipLength(int layer = 0) const { return GetCurrentAnimatorStateInfo(layer).length; }
    /// Whether the layer is blending into its current state.
    bool IsInTransition(int layer = 0) const;
    /// Whether every layer only repeats a looping clip that nothing waits on, such as an icon's breathing, or holds the
    /// end of its clip. While the window holds its picture such an animator holds its pose, and it goes on from there
    /// in the first frame that is drawn again.
    bool IsIdling() const;

    /// This animator's behaviours of a type, in the controller's order. They last until the controller is replaced.
    template <class T>
    std::vector<Ptr<T>> GetBehaviours() const {
        std::vector<Ptr<T>> found;
        for (const Ptr<StateBehaviour>& behaviour : Behaviours()) {
            if (Ptr<T> match = behaviour.template As<T>()) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Whether it plays on real time rather than the game's scaled time.
    bool RealTime() const { return _realTime; }
    void SetRealTime(bool realTime) { _realTime = realTime; }
    /// Keeps the states and parameters while the object is inactive.
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    /// Raised with the name of each sound that a clip asks for. The game decides whether and how it is played.
    static Signal<const std::string&>& OnSoundEvent();
    /// For the frame loop.
    static void AdvanceAll();

    void OnEnable() override;
    void OnDisable() override;
    void CheckContent() override;

private:
    friend class AnimatorLayer;

    /// Those of one state, or of all.
    std::vector<Ptr<StateBehaviour>> Behaviours(const AnimatorState* state = nullptr) const;
    const AnimatorLayer* FindLayer(int layer) const;
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void Request(AnimatorId state, int layer, float normalizedTime, float fade);

    Ptr<AnimatorController> _controller;
    std::vector<Ptr<AnimatorLayer>> _layers;
    std::map<int, float> _parameters;
    /// Made on first use, in the controller's order.
    mutable std::optional<std::vector<std::pair<const AnimatorState*, Ptr<StateBehaviour>>>> _behaviours;
    float _speed = 1;
    bool _keepStateOnDisable = false;
    bool _realTime = false;
    bool _scheduled = false;
};

} // namespace velmora
