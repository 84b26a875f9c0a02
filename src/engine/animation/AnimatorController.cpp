/*
 * Builds a controller from an element tree: layers of states, each with its clip, and the
 * transitions between them. Transitions point at their target states, so all states of a layer are
 * added before Connect links them. A fault in the tree is reported through Fail on the element
 * concerned. CheckAgainst later tests the finished clips against a real object, which reading
 * alone cannot do.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/ClipPose.h"
#include "engine/assets/XmlAsset.h"
#include "engine/core/Strings.h"
#include "engine/types/FieldReader.h"

namespace velmora {

namespace {

using Layer = AnimatorController::Layer;

constexpr std::string_view kOnlyStateName = "Play";

template <class Compare>
bool Compares(float value, float operand) {
    return Compare()(value, operand);
}

constexpr std::pair<std::string_view, bool (*)(float, float)> kComparisons[] = {
    {"==", Compares<std::equal_to<>>},   {"!=", Compares<std::not_equal_to<>>}, {"<", Compares<std::less<>>},
    {"<=", Compares<std::less_equal<>>}, {">", Compares<std::greater<>>},       {">=", Compares<std::greater_equal<>>},
};

/// "Flag", "!Flag" or "Count > 2".
AnimatorCondition ReadCondition(const Node& node, const std::string& text) {
    // "Flag" and "!Flag" become != and == with the operand left at its default. The search for a
    // sign stops "Count>2", written without spaces, from passing as the name of a flag; it reaches
    // the failure below instead.
    const std::vector<std::string> words = SplitWords(text);
    if (words.size() == 1 && text.find_first_of("<=>") == text.npos) {
        const bool negated = words[0].starts_with('!');
        return {HashAnimatorName(words[0].substr(negated ? 1 : 0)),
                negated ? Compares<std::equal_to<>> : Compares<std::not_equal_to<>>};
    }
    for (const auto& [sign, compare] : kComparisons) {
        // The sign must match the whole middle word, so ">=" is not mistaken for ">". "Count > 2"
        // gives the hash of "Count", the comparison > and the operand 2.
        if (words.size() == 3 && words[1] == sign && ParseFloat(words[2])) {
            return {HashAnimatorName(words[0]), compare, *ParseFloat(words[2])};
        }
    }
    node.Fail(Concat("\"", text, "\" is no condition; write Flag, !Flag or Count > 2"));
}

AnimatorTransition ReadTransition(const Node& node, const AnimatorState& to) {
    // A missing "fade" falls back to that of the target state: a Go without one into a state with
    // fade 0.2 blends for 0.2.
    AnimatorTransition transition{.to = &to, .fade = node.Get("fade", to.node->Get("fade", 0.f))};
    for (const std::string& trigger : SplitWords(node.Text("on"))) {
        transition.triggers.push_back(HashAnimatorName(trigger));
    }
    if (node.Has("when")) {
        for (const std::string& condition : Split(node.Text("when"), ';')) {
            transition.conditions.push_back(ReadCondition(node, condition));
        }
    }
    return transition;
}

// The asker is the element that used the name, so a misspelt name is reported there.
const AnimatorState& StateNamed(const Layer& layer, const std::string& name, const Node& asker) {
    const auto found = std::ranges::find(layer, name, &AnimatorState::name);
    if (found == layer.end()) {
        asker.Fail(Concat("there is no state \"", name, "\""));
    }
    return *found;
}

AnimationClip ReadClip(const Node& state) {
    AnimationClip clip;
    float written = 0;
    for (const Ptr<Node>& child : state.children) {
        if (child->name == "Track") {
            // The track's constructor refuses an empty list of keys, so back() is valid here.
            written = std::max(written, clip.tracks.emplace_back(child).keys.back().time);
        } else if (child->name == "Event") {
            written = std::max(written, clip.events.emplace_back(child).time);
        } else if (child->name != "Go" && child->name != "Behaviour") {
            child->Fail(Concat("a state cannot hold <", child->name, ">"));
        }
    }
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    // "length" can extend a clip but not cut it: length 1 with a last key at 1.5 gives 1.5, and
    // length 2 gives 2.
    clip.length = std::max(state.Get("length", 0.f), written);
    // A clip of length 0 does not loop, whatever the element says.
    clip.loop = state.Get("loop", false) && clip.length > 0;
    return clip;
}

void AddState(Layer& layer, const Ptr<Node>& node, const std::string& name) {
    node->AllowOnly("name tag length loop next end on when from fade behaviour");
    // Transitions find their states by name, so a name may occur only once in a layer.
    if (std::ranges::count(layer, name, &AnimatorState::name) > 0) {
        node->Fail(Concat("there is a state \"", name, "\" already"));
    }
    layer.push_back({.node = node,
                     .name = name,
                     .nameHash = HashAnimatorName(name),
                     .tagHash = HashAnimatorName(node->Text("tag")),
                     .clip = ReadClip(*node),
                     .ending = node->Get("end", ClipEnding::Hold)});
    // Made once here so that a fault in them shows when the controller is read.
    layer.back().CreateBehaviours();
}

void AddOwnTransitions(const Layer& layer, AnimatorState& state) {
    for (const Ptr<Node>& go : state.node->children) {
        if (go->name == "Go") {
            go->AllowOnly("to on when wait fade");
            AnimatorTransition transition = ReadTransition(*go, StateNamed(layer, go->Require("to"), *go));
            // A Go with neither "on" nor "when" waits by default, like the transition made for
            // "next". With either of them it does not, unless "wait" says so.
            transition.waits = go->Get("wait", !go->Has("on") && !go->Has("when"));
            state.transitions.push_back(std::move(transition));
        }
    }
}

/// A state's own `on` and `when` lead into it from every state, or from those in `from`.
void AddWaysInto(Layer& layer, const AnimatorState& target) {
    const Node& node = *target.node;
    const std::vector<std::string> sources = SplitWords(node.Text("from"));
    for (const std::string& source : sources) {
        // Called only for its failure, and before the early return, so a misspelt source is
        // reported even when the state has no "on" or "when".
        StateNamed(layer, source, node);
    }
    if (!node.Has("on") && !node.Has("when")) {
        return;
    }
    const AnimatorTransition transition = ReadTransition(node, target);
    // Each source gets its own copy of the transition. A "from" is taken as written: a target that
    // lists itself there may be entered again, even on a condition alone.
    for (AnimatorState& state : layer) {
        // A trigger restarts the state; a condition, which goes on holding, must not.
        const bool isOpen =
            sources.empty() ? &state != &target || node.Has("on") : std::ranges::count(sources, state.name) > 0;
        if (isOpen) {
            state.transitions.push_back(transition);
        }
    }
}

// The order of the passes sets the order of each state's transitions: its own Go elements first,
// then the ways into other states, and "next" last.
void Connect(Layer& layer) {
    for (AnimatorState& state : layer) {
        AddOwnTransitions(layer, state);
    }
    for (const AnimatorState& state : layer) {
        AddWaysInto(layer, state);
    }
    for (AnimatorState& state : layer) {
        if (const std::string* name = state.node->Find("next")) {
            const AnimatorState& next = StateNamed(layer, *name, *state.node);
            state.transitions.push_back({.to = &next, .waits = true, .fade = next.node->Get("fade", 0.f)});
        }
    }
}

void ReadLayer(Layer& layer, const Node& node) {
    for (const Ptr<Node>& child : node.children) {
        if (child->name == "State") {
            AddState(layer, child, child->Require("name"));
        } else if (node.name == "Layer" || (child->name != "Layer" && child->name != "Parameter")) {
            child->Fail(Concat("<", child->name, "> does not belong beside states"));
        }
    }
    if (layer.empty()) {
        node.Fail("a layer needs a state");
    }
    Connect(layer);
}

bool Holds(const Node& node, std::string_view element) {
    return std::ranges::any_of(node.children, [element](const Ptr<Node>& child) { return child->name == element; });
}

Ptr<StateBehaviour> CreateBehaviour(const std::string& typeName, const Node& asker) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    // An unknown type and a type that is no StateBehaviour both end as null, and so fail with the
    // same message.
    Ptr<StateBehaviour> behaviour = type ? type->Create().As<StateBehaviour>() : nullptr;
    if (!behaviour) {
        asker.Fail(Concat("unknown state behaviour \"", typeName, "\""));
    }
    return behaviour;
}

} // namespace

// Each call makes new instances, so animators that share a controller do not share behaviours.
// Those named in the attribute come first, then the Behaviour elements in written order.
std::vector<Ptr<StateBehaviour>> AnimatorState::CreateBehaviours() const {
    std::vector<Ptr<StateBehaviour>> behaviours;
    for (const std::string& typeName : SplitWords(node->Text("behaviour"))) {
        behaviours.push_back(CreateBehaviour(typeName, *node));
    }
    for (const Ptr<Node>& child : node->children) {
        if (child->name == "Behaviour") {
            behaviours.push_back(CreateBehaviour(child->Require("type"), *child));
            FieldReader().Apply(*child, *behaviours.back(), "type");
        }
    }
    return behaviours;
}

Ptr<AnimatorController> AnimatorController::Load(const AssetSource& source) {
    Ptr<AnimatorController> controller = FromNode(*source.Tree());
    // The asset's name replaces the one that FromNode may have read from the element.
    controller->_name = source.Name();
    return controller;
}

Ptr<AnimatorController> AnimatorController::FromNode(const Node& node) {
    auto controller = New<AnimatorController>();
    // Adding to the end of a deque leaves its elements where they are, so the state pointers held
    // by the transitions of earlier layers stay valid.
    std::deque<Layer>& layers = controller->_layers;
    // A root without State or Layer is itself the only state, named by its "name" or else "Play".
    // The state keeps its node, but only a reference is given here, hence the copy.
    if (!Holds(node, "State") && !Holds(node, "Layer")) {
        AddState(layers.emplace_back(), node.DeepCopy(), node.Text("name", kOnlyStateName));
        Connect(layers.back());
        return controller;
    }
    node.AllowOnly("name");
    controller->_name = node.Text("name");
    // States directly under the root form layer 0, wherever they stand among the children. Layer
    // elements follow in written order, from 1 then, or from 0 without such states.
    if (Holds(node, "State")) {
        ReadLayer(layers.emplace_back(), node);
    }
    for (const Ptr<Node>& child : node.children) {
        if (child->name == "Layer") {
            child->AllowOnly("name");
            ReadLayer(layers.emplace_back(), *child);
        } else if (child->name == "Parameter") {
            child->AllowOnly("name value");
            // A value that does not parse as a number is read as a flag: "true" is stored as 1,
            // while "2.5" stays 2.5.
            const bool isFlag = !ParseFloat(child->Require("value"));
            controller->_defaultParameters[HashAnimatorName(child->Require("name"))] =
                isFlag ? static_cast<float>(child->Get("value", false)) : child->Get("value", 0.f);
        } else if (child->name != "State") {
            child->Fail(Concat("<", child->name, "> does not belong beside layers"));
        }
    }
    return controller;
}

// Covers every state of every layer, so a clip that would seldom play is checked as well.
void AnimatorController::CheckAgainst(GameObject& root) const {
    for (const Layer& layer : _layers) {
        for (const AnimatorState& state : layer) {
            ClipPose::Check(state.clip, root);
            for (const AnimationEvent& event : state.clip.events) {
                event.Check(root);
            }
        }
    }
}

XML_ASSET(AnimatorController, "Animator");

} // namespace velmora
