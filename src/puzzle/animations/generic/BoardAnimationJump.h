#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/board/Tile.h"

namespace velmora {

/// A stand-in for a piece that hops into a slot or, without one, onto a tile.
class BoardAnimationJump : public BoardAnimationBasic {
public:
    /// Is given the flying object.
    using Callback = Action<Ref<GameObject>>;

    static constexpr float JUMP_DURATION_RANGE_MIN = 0.5f;
    static constexpr float JUMP_DURATION_RANGE_MAX = 0.8f;
    static constexpr float SQUEEZE_DURATION = 0.5f;

    static Ref<BoardAnimationJump> Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                          const std::string& materialName, bool squeeze, bool rotate, float jumpHeight,
                                          const Callback& landedCallback, const Callback& animationDoneCallback,
                                          float delay, const Ptr<Tile>& destinationTile);

    float JumpDuration() const { return _jumpDuration; }
    /// Ends the hop at the next poll, without the done callback.
    void RequestDestroy();

private:
    Routine Run() override;
    void ShowPiece();
    void StartHop();
    void TellDestinationTile(const Ref<BoardAnimationJump>& animation) const;

    Ref<Slot> _destinationSlot;
    Ptr<Tile> _destinationTile;
    std::string _materialName;
    bool _squeeze = false;
    bool _rotate = false;
    float _jumpHeight = 0;
    float _jumpDuration = 0;
    float _delay = 0;
    Callback _landedCallback;
    Callback _animationDoneCallback;
};

} // namespace velmora
