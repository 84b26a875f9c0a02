/*
 * Keeps an animator's parameters and layers, and steps the running animators once a frame. Play
 * and CrossFade hand a request to one layer, and Advance moves the layers on by time scaled with
 * the speed. OnEnable enters the animator in a list shared by all animators, which AdvanceAll
 * walks and then prunes. Rebind replaces the layers, also in the middle of a step, so Advance
 * holds on to those it is running.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorLayer.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

/// The running animators in the order in which they were enabled, and those that stopped since the last frame.
Global<std::vector<Ref<Animator>>> scheduled;
Global<Signal<const std::string&>> soundEvent;

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// The behaviours go with the old controller, because their list points at its states. Rebind alone
// keeps them.
void Animator::SetController(Ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    _behaviours.reset();
    Rebind();
}

void Animator::LoadController(std::string_view path) {
    Ptr<AnimatorController> controller = Assets::Load<AnimatorController>(path);
    if (!controller) {
        // The missing controller is still set afterwards, which leaves the animator without
        // layers.
        Log::Error("There is no animator controller \"{0}\"", path);
    }
    SetController(std::move(controller));
}

std::string Animator::ControllerName() const {
    return _controller ? _controller->Name() : std::string();
}

bool Animator::IsInitialized() const {
    return _controller && GetGameObject()->ActiveInHierarchy();
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    _parameters[parameter.hash] = value;
}

// A parameter that was never set reads as 0, and so as a flag that is off.
float Animator::GetFloat(AnimatorId parameter) const {
    const auto found = _parameters.find(parameter.hash);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    Request(state, layer, normalizedTime, 0);
}

void Animator::CrossFade(AnimatorId state, float seconds, int layer) {
    Request(state, layer, 0, seconds);
}

void Animator::Request(AnimatorId state, int layer, float normalizedTime, float fade) {
    // With kAnyLayer the first layer that has the state takes the request. If a later layer has a
    // state of the same name, its index must be given to reach it.
    for (int index = 0; index < LayerCount(); ++index) {
        if (const AnimatorState* found = _layers[index]->FindState(state);
            found && (layer == kAnyLayer || layer == index)) {
            _layers[index]->Request({found, normalizedTime, fade});
            return;
        }
    }
    Log::Warning("The animator of \"{0}\" lacks a state that was asked for", ObjectName());
}

void Animator::Advance(float seconds) {
    // Keeps the animator alive to the end of the step, even if something that the step sets off
    // lets go of it.
    const Ptr<Animator> pinned = this;
    // A negative speed gives a step of 0, so clips stand still rather than run backwards.
    const float scaled = std::max(seconds * _speed, 0.f);
    // A layer may rebind the animator as it runs; the layers of this moment are advanced all the same. Most
    // animators have one, which is held without copying the list each frame.
    if (_layers.size() == 1) {
        const Ptr<AnimatorLayer> only = _layers.front();
        only->Advance(scaled);
        return;
    }
    for (const Ptr<AnimatorLayer>& layer : std::vector(_layers)) {
        layer->Advance(scaled);
    }
}

// The old layers are taken out first but retired last. Whatever Retire sets off then finds the new
// layers and the default parameters already in place.
void Animator::Rebind() {
    const std::vector<Ptr<AnimatorLayer>> dropped = std::exchange(_layers, {});
    _parameters.clear();
    if (_controller) {
        _parameters = _controller->DefaultParameters();
        while (_layers.size() < _controller->Layers().size()) {
            // The count before the push serves as the new layer's index: 0 for the first, then 1.
            _layers.push_back(New<AnimatorLayer>(*this, LayerCount()));
        }
    }
    for (const Ptr<AnimatorLayer>& layer : dropped) {
        layer->Retire();
    }
}

int Animator::LayerCount() const {
    return static_cast<int>(_layers.size());
}

const AnimatorLayer* Animator::FindLayer(int layer) const {
    return layer >= 0 && layer < LayerCount() ? _layers[layer].Get() : nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return FindLayer(layer) ? FindLayer(layer)->Info() : AnimatorStateInfo();
}

std::string Animator::CurrentStateName(int layer) const {
    return FindLayer(layer) ? FindLayer(layer)->State().name : std::string();
}

bool Animator::IsInTransition(int layer) const {
    return FindLayer(layer) && FindLayer(layer)->IsBlending();
}

bool Animator::IsIdling() const {
    // all_of holds for an empty list, so without this test an animator that has no layers would
    // count as idling.
    return !_layers.empty() &&
           std::ranges::all_of(_layers, [](const Ptr<AnimatorLayer>& layer) { return layer->Idles(); });
}

std::vector<Ptr<StateBehaviour>> Animator::Behaviours(const AnimatorState* state) const {
    if (!_controller) {
        return {};
    }
    // Built once and kept, so later calls return the same instances. Each is stored with the
    // address of its state, which a call for a single state is matched against; a null state
    // selects them all.
    if (!_behaviours) {
        _behaviours.emplace();
        for (const AnimatorController::Layer& layer : _controller->Layers()) {
            for (const AnimatorState& owner : layer) {
                for (const Ptr<StateBehaviour>& behaviour : owner.CreateBehaviours()) {
                    _behaviours->emplace_back(&owner, behaviour);
                }
            }
        }
    }
    std::vector<Ptr<StateBehaviour>> found;
    for (const auto& [owner, behaviour] : *_behaviours) {
        if (!state || owner == state) {
            found.push_back(behaviour);
        }
    }
    return found;
}

Signal<const std::string&>& Animator::OnSoundEvent() {
    return *soundEvent;
}

void Animator::AdvanceAll() {
    // A held picture shows no motion: the loops that only move things hold still until the window draws again.
    const bool resting = Graphics::FramesHeld();
    // An animator that an event enables joins the end of the list, and so is posed before it is first drawn.
    for (size_t i = 0; i < scheduled->size(); ++i) {
        if (const Ref<Animator> animator = (*scheduled)[i];
            animator && animator->IsActiveAndEnabled() && !(resting && animator->IsIdling())) {
            Guarded([&] { animator->Advance(animator->_realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
        }
    }
    // Pruning waits until the walk is over, since erasing during it would shift the entries.
    // Clearing _scheduled lets a later OnEnable add the animator again.
    std::erase_if(*scheduled, [](const Ref<Animator>& animator) {
        if (animator) {
            animator->_scheduled = animator->IsActiveAndEnabled();
        }
        return !animator || !animator->_scheduled;
    });
}

void Animator::OnEnable() {
    // An animator disabled and enabled again before the next pruning is still listed; the flag
    // keeps it from being entered, and stepped, twice.
    if (!std::exchange(_scheduled, true)) {
        scheduled->emplace_back(this);
    }
}

void Animator::OnDisable() {
    if (!_keepStateOnDisable && !GetGameObject()->ActiveInHierarchy()) {
        Rebind();
    }
}

void Animator::CheckContent() {
    if (_controller) {
        _controller->CheckAgainst(*GetGameObject());
    }
}

FRAME_SYSTEM(Animation, Animator::AdvanceAll);

DESCRIBE(Animator) {
    PROPERTY(Controller);
    FIELD(_speed);
    FIELD(_keepStateOnDisable);
    FIELD(_realTime);
    // Lets a clip's event call "SetTrigger" with the trigger's name as its arg.
    type.AddHandler<Self, &Self::SetTriggerNamed>("SetTrigger");
}

} // namespace velmora
