#pragma once

#include "engine/assets/Node.h"
#include "engine/core/Curve.h"

namespace velmora {

class GameObject;

/// The keys of one field. Its target is found, and its values are read, when the clip starts on an object.
struct AnimationTrack {
    explicit AnimationTrack(const Ptr<Node>& element);

    /// The keys' values as a field's type; "*" is an empty one. Throws ContentError.
    const std::vector<Value>& ValuesAs(const FieldType& type) const;

    Ptr<Node> node;
    std::string target;
    std::string field;
    std::vector<WrittenKey> keys;
    /// The values are offsets from wherever the field stands.
    bool relative = false;
    /// The target may lack the field, or be missing.
    bool optional = false;

private:
    mutable std::map<const FieldType*, std::vector<Value>> _values;
};

/// A handler to call, or a sound to play, at a moment of a clip.
struct AnimationEvent {
    explicit AnimationEvent(const Ptr<Node>& element);

    void Fire(GameObject& root) const;
    /// Throws ContentError unless the event would reach something.
    void Check(GameObject& root) const;

    Ptr<Node> node;
    float time = 0;
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    /// By time, then as written.
    std::vector<AnimationEvent> events;
    float length = 0;
    bool loop = false;
};

/// The object that a clip means: the root for an empty name, else the nearest descendant that has the name or begins
/// the path; each "../" before it starts one object further up, and ".." alone is the parent. Null when there is none.
GameObject* FindAnimationTarget(GameObject& root, std::string_view nameOrPath);

} // namespace velmora
