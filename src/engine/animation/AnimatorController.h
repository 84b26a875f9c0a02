#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

#include <deque>

namespace velmora {

struct AnimatorState;

/// What a state does to its animator or its object when its clip ends.
NAMED_ENUM(ClipEnding, Hold, Disable, Deactivate, Destroy);

struct AnimatorCondition {
    int parameter = 0;
    bool (*compare)(float value, float operand) = nullptr;
    float operand = 0;
};

struct AnimatorTransition {
    const AnimatorState* to = nullptr;
    /// Any one of these must be set, if there are any. Taking the transition clears it.
    std::vector<int> triggers;
    std::vector<AnimatorCondition> conditions;
    /// Only at the end of the clip, or after it.
    bool waits = false;
    /// Seconds to blend for.
    float fade = 0;
};

struct AnimatorState {
    /// Fresh instances of its behaviours.
    std::vector<Ptr<StateBehaviour>> CreateBehaviours() const;

    Ptr<Node> node;
    std::string name;
    int nameHash = 0;
    int tagHash = 0;
    AnimationClip clip;
    ClipEnding ending = ClipEnding::Hold;
    /// Every way out, the preferred first.
    std::vector<AnimatorTransition> transitions;
};

/// A state machine whose states hold clips; any number of animators share one. docs/content/animation.md has the
/// format.
class AnimatorController : public Object {
public:
    /// Its first state is where it starts.
    using Layer = std::deque<AnimatorState>;

    static constexpr std::string_view kKind = "animator";
    static Ptr<AnimatorController> Load(const AssetSource& source);
    /// Throws ContentError.
    static Ptr<AnimatorController> FromNode(const Node& node);

    const std::string& Name() const { return _name; }
    const std::deque<Layer>& Layers() const { return _layers; }
    const std::map<int, float>& DefaultParameters() const { return _defaultParameters; }

    /// Throws ContentError on the first track or event that names nothing at or under the object.
    void CheckAgainst(GameObject& root) const;

private:
    std::string _name;
    std::deque<Layer> _layers;
    std::map<int, float> _defaultParameters;
};

} // namespace velmora
