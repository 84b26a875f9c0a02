/*
 * Writes a clip's keyed values into the fields of one object hierarchy and undoes what should not
 * last. Construction ties tracks to fields, Capture then records the resting values, Apply writes
 * the pose for a time and a blend weight, and Leave ends it once. Writing can run other code, so
 * _left is set before the undoing starts and keeps Apply from writing afterwards. Components are
 * notified only after a whole round of writes.
 */
#include "engine/animation/ClipPose.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

std::string NoFieldText(const AnimationTrack& track, const GameObject& root) {
    return Format("\"{0}\" has no {1} field \"{2}\"", root.Name(), track.target.empty() ? "own" : track.target,
                  track.field);
}

/// Tells each component once that a clip has written to it.
class WrittenComponents {
public:
    void Add(const Ref<Component>& component) {
        if (std::ranges::find(_components, component) == _components.end()) {
            _components.push_back(component);
        }
    }

    void Notify() const {
        for (const Ref<Component>& component : _components) {
            // An earlier component's handler may have destroyed this one.
            if (component) {
                Guarded([&] { component->OnAnimationApplied(); });
            }
        }
    }

private:
    std::vector<Ref<Component>> _components;
};

} // namespace

ClipPose::ClipPose(const AnimationClip& clip, GameObject& root) : _clip(clip) {
    for (const AnimationTrack& track : clip.tracks) {
        Guarded([&] {
            if (std::optional<Binding> binding = Bind(track, root)) {
                _bindings.push_back(std::move(*binding));
            } else if (!track.optional) {
                Log::Warning("{0}:{1}: {2}", track.node->file, track.node->line, NoFieldText(track, root));
            }
        });
    }
}

void ClipPose::Check(const AnimationClip& clip, GameObject& root) {
    for (const AnimationTrack& track : clip.tracks) {
        // An optional track may find no field, but Bind still throws if it is relative on a field
        // that is not continuous.
        if (!Bind(track, root) && !track.optional) {
            track.node->Fail(NoFieldText(track, root));
        }
    }
}

std::optional<ClipPose::Binding> ClipPose::Bind(const AnimationTrack& track, GameObject& root) {
    GameObject* target = FindAnimationTarget(root, track.target);
    const std::optional<AnimatedField> field = target ? AnimatedField::Find(*target, track.field) : std::nullopt;
    if (!field) {
        return std::nullopt;
    }
    if (track.relative && !field->IsContinuous()) {
        track.node->Fail("only numbers, vectors and colours can be relative");
    }
    return Binding{.track = &track, .values = &track.ValuesAs(field->Type()), .field = *field};
}

void ClipPose::Capture() {
    for (Binding& binding : _bindings) {
        // Relative keys are offsets, so their resting value is 0 whatever the field holds.
        binding.captured = binding.track->relative ? Value(0.f) : binding.field.Get();
    }
}

void ClipPose::Apply(float time, float weight) {
    const bool wasBlending = std::exchange(_blending, weight < 1);
    WrittenComponents written;
    for (Binding& binding : _bindings) {
        // During a blend even the last key is written only in part. Forgetting keysPassed makes
        // ApplyTrack write it again, so a track with a single key still reaches its full value
        // once the fade is over.
        if (wasBlending && binding.field.IsContinuous()) {
            binding.keysPassed.reset();
        }
        // Writing a field can deactivate the animator's object, which withdraws this pose.
        Guarded([&] {
            if (!_left && ApplyTrack(binding, time, weight)) {
                written.Add(binding.field.Owner());
            }
        });
    }
    written.Notify();
}

bool ClipPose::ApplyTrack(Binding& binding, float time, float weight) {
    const std::vector<WrittenKey>& keys = binding.track->keys;
    const size_t passed = std::ranges::upper_bound(keys, time, {}, &WrittenKey::time) - keys.begin();
    // Keys at 0, 0.5 and 1 with a time of 0.5 give passed = 2. A loop's rewind lowers the number,
    // which also counts as reaching a key.
    const bool reachedKey = std::exchange(binding.keysPassed, passed) != passed;
    if (!binding.field.IsContinuous()) {
        if (reachedKey && passed > 0) {
            binding.field.Set(binding.ValueAt(passed - 1));
        }
        return reachedKey && passed > 0;
    }
    // Once the last key has been written in full the field is left alone, so other code can set
    // it.
    if (passed == keys.size() && !reachedKey) {
        return false;
    }
    Vec4 value = binding.ValueAt(passed == 0 ? 0 : passed - 1).AsVector();
    if (passed > 0 && passed < keys.size()) {
        // A key of 10 at 1 s and one of 20 at 3 s give 15 at 2 s with linear easing. The key ahead
        // supplies the easing.
        const float progress = InverseLerp(keys[passed - 1].time, keys[passed].time, time);
        value = LerpUnclamped(value, binding.ValueAt(passed).AsVector(), Ease(keys[passed].easing, progress));
    }
    Write(binding, weight < 1 ? LerpUnclamped(binding.captured.AsVector(), value, weight) : value);
    return true;
}

void ClipPose::Write(Binding& binding, Vec4 value) {
    if (binding.track->relative) {
        // Takes the last offset out before adding the new one: a field at 12 with offset 2 has
        // base 10, and offset 5 makes it 15. Changes by other code survive in the base.
        const Vec4 base = binding.field.Get().AsVector() - std::exchange(binding.offset, value);
        value += base;
    }
    binding.field.Set(binding.field.Type().kind == FieldType::Kind::Float ? Value(value.x) : Value(value));
}

void ClipPose::Withdraw() {
    Leave(nullptr);
}

void ClipPose::HandOver(const ClipPose& next) {
    Leave(&next);
}

void ClipPose::Leave(const ClipPose* next) {
    if (std::exchange(_left, true)) {
        return;
    }
    WrittenComponents written;
    for (Binding& binding : _bindings) {
        const size_t keyCount = binding.track->keys.size();
        if (binding.track->relative) {
            Write(binding, Vec4(0));
        } else if (next && next->Overwrites(binding.field)) {
            continue;
        } else if (_clip.loop) {
            binding.field.Set(binding.captured);
        } else if (next && binding.field.IsContinuous() && binding.keysPassed != keyCount) {
            // With one of two keys passed, the field jumps to the second's value. Without a next
            // pose it stays where it stands.
            binding.field.Set(binding.ValueAt(keyCount - 1));
        } else {
            continue;
        }
        written.Add(binding.field.Owner());
    }
    written.Notify();
}

bool ClipPose::Overwrites(const AnimatedField& field) const {
    // A loop would later go back to what it found, so it must find the field at rest.
    return !_clip.loop && std::ranges::any_of(_bindings, [&field](const Binding& binding) {
        // A relative track only adds to what the field holds, so it cannot stand in for settling
        // the field.
        return !binding.track->relative && binding.field.Covers(field);
    });
}

} // namespace velmora
