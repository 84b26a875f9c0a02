#pragma once

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimationClip.h"

namespace velmora {

/// A clip's tracks tied to the fields of one hierarchy, for one stay in a state.
class ClipPose : public Object {
public:
    /// Tracks that find no field are left out, with a warning. The clip must outlive the pose.
    ClipPose(const AnimationClip& clip, GameObject& root);

    /// Throws ContentError on the first track that finds no field or does not suit it.
    static void Check(const AnimationClip& clip, GameObject& root);

    /// Notes where the fields stand, which is what "*" keys, blends and loops go back to.
    void Capture();
    /// With a weight below 1, only so much of the way from the captured values.
    void Apply(float time, float weight);
    /// Takes back what must not outlast the state: relative offsets, and all that a loop wrote.
    void Withdraw();
    /// Withdraws, and lets what a clip left halfway jump to its end. Fields that `next` writes are left to it.
    void HandOver(const ClipPose& next);

private:
    struct Binding {
        const AnimationTrack* track;
        const std::vector<Value>* values;
        AnimatedField field;
        Value captured;
        Vec4 offset{0};
        /// Fields that jump are written only when another key is reached, and the others stop after their last.
        std::optional<size_t> keysPassed;

        const Value& ValueAt(size_t key) const { return (*values)[key].IsEmpty() ? captured : (*values)[key]; }
    };

    static std::optional<Binding> Bind(const AnimationTrack& track, GameObject& root);
    /// Answers whether it wrote the field.
    static bool ApplyTrack(Binding& binding, float time, float weight);
    static void Write(Binding& binding, Vec4 value);
    void Leave(const ClipPose* next);
    bool Overwrites(const AnimatedField& field) const;

    const AnimationClip& _clip;
    std::vector<Binding> _bindings;
    bool _blending = false;
    bool _left = false;
};

} // namespace velmora
