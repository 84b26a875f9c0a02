#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Template;

/// What a tile's picture shows in one state: an object of the picture, or a new instance of a template.
struct TileStateEffect {
    DESCRIBED_RECORD(TileStateEffect)

    Ref<GameObject> reference;
    Ptr<Template> prefab;
    bool stopPlayingParticlesOnEndState = false;
};

/// Shows effects while its tile falls or is touched, and when it lands.
class TileStateBehaviour : public Component {
    DESCRIBED(TileStateBehaviour, Component)

    void Start() override;
    void OnDestroy() override;

    void OnStateChanged(TileState state);
    void StartEffect(const TileStateEffect& effect);
    void StopEffect();
    Routine CarryEffectObject();

    TileStateEffect fallingState;
    TileStateEffect landingState;
    TileStateEffect touchedState;

    Ref<TileBehaviour> _tileBehaviour;
    TileState _previousState = TileState::Idle;
    TileStateEffect _currentEffect;
    Ref<GameObject> _effectObject;
};

} // namespace velmora
