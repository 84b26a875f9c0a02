/*
 * Turns track and event elements into data that a clip can run, and finds the objects and handlers
 * they name. Faults of form are reported while an element is read. Whether a target or handler
 * exists depends on the root, so events look that up anew on each Fire or Check. Track values stay
 * text until ValuesAs converts them for a field's type.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

constexpr std::string_view kValueAtStart = "*";

// Every component of the target that handles the call is returned. A missing target gives an empty
// list, just as a target without a handler does.
std::vector<Ref<Component>> ReceiversOf(const Node& event, GameObject& root) {
    std::vector<Ref<Component>> receivers;
    if (const GameObject* target = FindAnimationTarget(root, event.Text("target"))) {
        for (const Ptr<Component>& component : target->Components()) {
            if (component->GetType().FindHandler(event.Require("call"))) {
                receivers.emplace_back(component);
            }
        }
    }
    return receivers;
}

// The receiver must have the handler, since its parameter is read without a test; ReceiversOf
// picks only such components. "arg" must be present exactly when the handler takes a parameter.
Value ArgumentFor(const Node& event, const Component& receiver) {
    const FieldType* parameter = receiver.GetType().FindHandler(event.Require("call"))->parameter;
    if ((parameter != nullptr) != event.Has("arg")) {
        event.Fail(Concat(event.Text("call"), parameter ? " needs an arg" : " takes no arg"));
    }
    return parameter ? event.Read("arg", *parameter) : Value();
}

std::string NoReceiverText(const Node& event, const GameObject& root) {
    return Format("nothing on \"{0}\" handles the event {1}", event.Text("target", root.Name()), event.Text("call"));
}

} // namespace

AnimationTrack::AnimationTrack(const Ptr<Node>& element)
    : node(element),
      target(element->Text("target")),
      field(element->Require("field")),
      relative(element->Get("relative", false)),
      optional(element->Get("optional", false)) {
    node->AllowOnly("target field keys delay relative optional");
    try {
        keys = ParseKeys(node->Require("keys"));
    } catch (const std::invalid_argument& error) {
        node->Fail(error.what());
    }
    if (keys.empty()) {
        node->Fail("a track needs a key");
    }
    // The delay moves every key: keys at 0 and 0.5 with a delay of 0.25 end at 0.25 and 0.75.
    for (WrittenKey& key : keys) {
        key.time += node->Get("delay", 0.f);
    }
}

// Lists are cached by the address of the type, so each type is parsed once per track. Later
// conversions leave a returned reference valid, because a std::map does not move its elements.
const std::vector<Value>& AnimationTrack::ValuesAs(const FieldType& type) const {
    if (auto known = _values.find(&type); known != _values.end()) {
        return known->second;
    }
    if (!type.parse) {
        node->Fail(Concat("a clip cannot write ", field));
    }
    std::vector<Value> values;
    try {
        for (const WrittenKey& key : keys) {
            values.push_back(key.value == kValueAtStart ? Value() : type.parse(key.value));
        }
    } catch (const std::invalid_argument& error) {
        node->Fail(error.what());
    }
    return _values[&type] = std::move(values);
}

AnimationEvent::AnimationEvent(const Ptr<Node>& element) : node(element), time(element->Get("at", 0.f)) {
    // The presence of "sound" decides which attributes are allowed, so an event cannot be both a
    // sound and a call.
    node->AllowOnly(node->Has("sound") ? "at sound" : "at call arg target optional");
    if (!node->Has("sound")) {
        node->Require("call");
    }
    if (time < 0) {
        node->Fail("an event cannot come before its clip");
    }
}

void AnimationEvent::Fire(GameObject& root) const {
    if (const std::string* sound = node->Find("sound")) {
        Guarded([&] { Animator::OnSoundEvent().Invoke(*sound); });
        return;
    }
    const std::string& handler = node->Require("call");
    const std::vector<Ref<Component>> receivers = ReceiversOf(*node, root);
    if (receivers.empty() && !node->Get("optional", false)) {
        Log::Warning("{0}:{1}: {2}", node->file, node->line, NoReceiverText(*node, root));
    }
    for (const Ref<Component>& receiver : receivers) {
        // An earlier handler may have destroyed this receiver, so each is tested just before its
        // own call.
        if (receiver) {
            Guarded([&] { receiver->CallHandler(handler, ArgumentFor(*node, *receiver)); }, handler);
        }
    }
}

void AnimationEvent::Check(GameObject& root) const {
    if (const std::string* sound = node->Find("sound")) {
        if (!Assets::Exists<AudioClip>(AudioClip::PathOf(*sound))) {
            node->Fail(Concat("unknown sound \"", *sound, "\""));
        }
        return;
    }
    const std::vector<Ref<Component>> receivers = ReceiversOf(*node, root);
    if (receivers.empty() && !node->Get("optional", false)) {
        node->Fail(NoReceiverText(*node, root));
    }
    for (const Ref<Component>& receiver : receivers) {
        // Called only for its check of "arg"; the value is dropped.
        ArgumentFor(*node, *receiver);
    }
}

GameObject* FindAnimationTarget(GameObject& root, std::string_view nameOrPath) {
    if (nameOrPath.empty()) {
        return &root;
    }
    // "../" is three characters long: "../Door" goes on from the parent with "Door", while ".."
    // and "../" alone give the parent. Climbing past the topmost object gives null.
    if (nameOrPath == ".." || nameOrPath.starts_with("../")) {
        const Ref<Transform> parent = root.GetTransform()->Parent();
        GameObject* above = parent ? parent->GetGameObject() : nullptr;
        return above && nameOrPath.size() > 3 ? FindAnimationTarget(*above, nameOrPath.substr(3)) : above;
    }
    // The list grows while the index runs over it, which makes the walk breadth-first: nearer
    // objects are tried before deeper ones. An iterator would not survive the push_back.
    std::vector<const GameObject*> scopes{&root};
    for (size_t i = 0; i < scopes.size(); ++i) {
        if (const Ref<Transform> found = scopes[i]->GetTransform()->Find(nameOrPath)) {
            return found->GetGameObject();
        }
        for (const Ptr<GameObject>& child : scopes[i]->ChildObjects()) {
            scopes.push_back(child.Get());
        }
    }
    return nullptr;
}

} // namespace velmora
