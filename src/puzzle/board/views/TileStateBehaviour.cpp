/*
 * Listens to the parent tile's state changes and tracks one current effect at a time in
 * _currentEffect and _effectObject. A real change first stops the old effect, then starts the one
 * for the new state, if there is one. A referenced object is switched on and carried along by a
 * coroutine, while a template instance is placed once and not moved again from here.
 */
#include "puzzle/board/views/TileStateBehaviour.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Template.h"
#include "puzzle/board/TileBehaviour.h"

namespace velmora {

void TileStateBehaviour::Start() {
    _tileBehaviour = GetComponentInParent<TileBehaviour>();
    if (!_tileBehaviour) {
        Destroy(Ref<Component>(this));
        return;
    }
    for (const TileStateEffect& effect : {fallingState, landingState, touchedState}) {
        if (effect.reference) {
            effect.reference->SetActive(false);
        }
    }
    _tileBehaviour->stateChangeEvent += Bind(this, &TileStateBehaviour::OnStateChanged);
}

void TileStateBehaviour::OnDestroy() {
    // Empty when Start found no parent tile, in which case nothing was bound.
    if (_tileBehaviour) {
        _tileBehaviour->stateChangeEvent -= Bind(this, &TileStateBehaviour::OnStateChanged);
    }
}

void TileStateBehaviour::OnStateChanged(TileState state) {
    if (state == _previousState) {
        return;
    }
    StopEffect();
    if (state == TileState::Touched) {
        StartEffect(touchedState);
    } else if (state == TileState::Falling) {
        StartEffect(fallingState);
    } else if (state == TileState::Idle && _previousState == TileState::Falling) {
        // Landing means Idle straight after Falling; the sequence Falling, Touched, Idle starts no
        // landing effect.
        StartEffect(landingState);
    }
    _previousState = state;
}

void TileStateBehaviour::StartEffect(const TileStateEffect& effect) {
    _currentEffect = effect;
    if (effect.prefab) {
        _effectObject = Instantiate(effect.prefab);
        _effectObject->GetTransform()->SetPosition(GetTransform()->Position());
    } else if (effect.reference && GetGameObject()->ActiveInHierarchy()) {
        _effectObject = effect.reference;
        _effectObject->SetActive(true);
        StartCoroutine(CarryEffectObject());
    }
}

void TileStateBehaviour::StopEffect() {
    // CarryEffectObject loops on the member, not on an object of its own, so an old coroutine left
    // running would go on with the next effect's object.
    StopAllCoroutines();
    const Ref<GameObject> object = std::exchange(_effectObject, nullptr);
    if (!object) {
        return;
    }
    if (_currentEffect.stopPlayingParticlesOnEndState) {
        for (const Ref<ParticleSystem>& particles : object->GetComponentsInChildren<ParticleSystem>()) {
            particles->Stop();
        }
    }
    // An instance made from a template is only let go here, not hidden, so particles it has
    // already emitted can stay in view.
    if (!_currentEffect.prefab) {
        object->SetActive(false);
    }
}

Routine TileStateBehaviour::CarryEffectObject() {
    while (_effectObject) {
        _effectObject->GetTransform()->SetPosition(GetTransform()->Position());
        _effectObject->GetTransform()->SetRotation(GetTransform()->Rotation());
        co_yield NextFrame();
    }
}

DESCRIBE(TileStateEffect) {
    OPTIONAL_FIELD(reference);
    OPTIONAL_FIELD(prefab);
    FIELD(stopPlayingParticlesOnEndState);
}

DESCRIBE(TileStateBehaviour) {
    OPTIONAL_FIELD(fallingState);
    OPTIONAL_FIELD(landingState);
    OPTIONAL_FIELD(touchedState);
}

} // namespace velmora
