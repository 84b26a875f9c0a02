#pragma once

#include "engine/graphics/SortingLayer.h"
#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/board/Tile.h"

namespace velmora {

class Animator;
class Renderer;

/// The tool that whirls the pieces about when a reshuffle is asked for. It borrows their pictures, and decides nothing.
class BoardAnimationReshuffle : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationReshuffle, BoardAnimationBasic)

public:
    /// Absent outside the Arctic and Avalanche rulesets.
    static Ref<BoardAnimationReshuffle> Create();

    /// Whether the clip has come to the moment at which the board is to be shuffled.
    bool ReshuffleTriggered() const { return _reshuffleTriggered; }
    /// For once the tiles have their new slots.
    void MoveTilesToRotatingPlane(const std::vector<Ptr<Tile>>& tiles);

    /// For the clip.
    void TriggerReshuffle() { _reshuffleTriggered = true; }
    void TriggerTileSpin() { _tileSpinTriggered = true; }

    void Destroy() override;

private:
    Routine Run() override;
    void LateUpdate() override;

    void Wiggle();
    void Spin();
    void RestorePictures();

    Ref<Animator> _animator;
    Ref<Transform> _rotatingPlane;
    /// Wiggles a second.
    float _wiggleCount = 6;
    float _rotationDuration = 1;
    /// Degrees turned in that time.
    float _rotationMagnitude = 540;

    bool _reshuffleTriggered = false;
    bool _tileSpinTriggered = false;
    float _wiggleElapsedTime = 0;
    float _spinElapsedTime = 0;
    std::vector<std::pair<Ptr<Tile>, Ref<Transform>>> _tileChildren;
    std::vector<std::pair<Ref<Renderer>, SortingLayer>> _rendererLayers;
};

} // namespace velmora
