/*
 * Turns a tile's state into movement, scale, sound and hint display. OnStateChanged enables the
 * component for states other than Idle, and LateUpdate then either holds the hint or moves the
 * view towards the tile's destination. On arrival the state usually changes to Idle, which
 * switches the updates off again. The state of the previous frame is kept between updates, because
 * the landing sound and the first frame of a hint depend on it.
 */
#include "puzzle/board/TileBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/templates/Template.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileEffects.h"
#include "puzzle/board/views/TileColorBehaviour.h"
#include "puzzle/board/views/TileSkewBehaviour.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"

namespace velmora {

namespace {

constexpr float kArrivalDistance = 0.001f;
/// The speed at which a falling view is stretched by the whole of FallSlimming.
constexpr float kFullStretchSpeed = 20;

const char* HintDirection(const Slot& first, const Slot& second) {
    if (first.X == second.X) {
        return first.Y < second.Y ? "Up" : "Down";
    }
    return first.X < second.X ? "Left" : "Right";
}

// Both swapped tiles share one direction, reckoned from the first slot to the second: for an "Up"
// move they load HintPassiveUp and HintMatcherUp. Other tiles of the match do not move, so their
// controller has no direction. Both slots must be present.
std::string HintControllerPath(const Ptr<Tile>& tile, const Match& move) {
    const char* direction = HintDirection(*move.slot1ToSwap, *move.slot2ToSwap);
    if (move.slot1ToSwap->GetTile() == tile) {
        return Concat("puzzle/game_pieces/normal/PieceAnimationHintPassive", direction);
    }
    if (move.slot2ToSwap->GetTile() == tile) {
        return Concat("puzzle/game_pieces/normal/PieceAnimationHintMatcher", direction);
    }
    return "puzzle/game_pieces/normal/PieceAnimationHintMatches";
}

} // namespace

void TileBehaviour::Start() {
    if (PuzzleConfig::IsGarden()) {
        for (const Ref<ITileColorEffect>& effect : GetComponentsInChildren<ITileColorEffect>()) {
            effect->SetColor(tile->GetColor());
        }
    }
}

void TileBehaviour::LateUpdate() {
    if (tile->State() == TileState::Hint) {
        // Repeating this each frame starts nothing twice, and it retries a hint whose match or
        // particle could not be had before.
        ShowHint(true);
        if (_previousState != TileState::Hint) {
            JumpToDestination();
        }
    } else if (tile->State() != TileState::Idle) {
        if (tile->IsFalling()) {
            // Falling speeds are negative, so max is what caps them. With gravity at -25, a frame
            // of 0.02 seconds takes the speed from -10 to -10.5.
            tile->speed = std::max(tile->speed + Tile::GRAVITY() * Time::DeltaTime(), -PuzzleConfig::MaxFallingSpeed());
        }
        MoveTowardsDestination();
        // Must follow the move: it overrides the fall stretch, and it still runs in the frame in
        // which the tile comes to rest, the last one before updates stop.
        GrowWhileEntering();
    }
    _previousState = tile->State();
}

void TileBehaviour::OnStateChanged() {
    const TileState state = tile->State();
    SetEnabled(state != TileState::Idle);
    if (state == TileState::Idle) {
        // LateUpdate does not run while the tile is idle, so whatever it left behind is reset
        // here. A stale Falling would otherwise make the next arrival sound like a landing.
        _previousState = TileState::Idle;
        GetTransform()->SetLocalScale(Vec3(1));
        ShowHint(false);
    }
    stateChangeEvent.Invoke(state);
}

void TileBehaviour::MoveTowardsDestination() {
    Transform& transform = *GetTransform();
    const Vec3 start = transform.Position();
    const Vec3 position = MoveTowards(start, tile->destination, Time::DeltaTime() * std::abs(tile->speed));
    transform.SetPosition(position);

    // An interrupted fall may sit at its destination without landing; it stays there until its
    // state changes.
    if (glm::distance(position, tile->destination) < kArrivalDistance &&
        tile->State() != TileState::FallingInterrupted) {
        Arrive(start);
    } else if (tile->IsFalling() && !PuzzleConfig::IsCollapse()) {
        // At speed -10 and a FallSlimming of 0.05 the stretch is 0.025, so the view is 0.975 wide
        // and 1.025 high. Speeds above 20 stretch it further.
        const float stretch = TileEffects::Instance().FallSlimming * std::abs(tile->speed / kFullStretchSpeed);
        transform.SetLocalScale({1 - stretch, 1 + stretch, 1});
    }
}

void TileBehaviour::GrowWhileEntering() {
    if (!entranceY) {
        return;
    }
    const float cellsAbove = GetTransform()->Position().y - *entranceY;
    // One unit above the cell gives size 0, half a unit gives 0.75, and the cell's own height
    // gives 1. The clamp keeps higher views at 0 instead of turning them inside out.
    const float size = std::clamp(1 - cellsAbove * cellsAbove, 0.f, 1.f);
    GetTransform()->SetLocalScale({size, size, 1});
    if (cellsAbove <= 0 || tile->IsIdle()) {
        GetTransform()->SetLocalScale(Vec3(1));
        entranceY.reset();
    }
}

void TileBehaviour::Arrive(Vec3 cameFrom) {
    // Read first: becoming idle forgets the previous state.
    const bool hasLanded = _previousState == TileState::Falling;
    GetTransform()->SetLocalScale(Vec3(1));
    switch (tile->State()) {
    // A touched tile keeps its state, so the component stays enabled and arrives again in the next
    // frame.
    case TileState::Touched: break;
    case TileState::SwappingBack: tile->SetState(tile->PreSwapState); break;
    case TileState::Falling: Bounce(); break;
    default: tile->SetState(TileState::Idle); break;
    }
    GetTransform()->SetPosition(tile->destination);

    if (hasLanded) {
        PlayBoardSound("sound/sfx/sfx_piece_drop/sfx_piece_drop.wav", "piece_drop");
    }
    const Vec3 wobble = Normalized(tile->destination - cameFrom) * TileEffects::Instance().Squish;
    for (const Ref<TileSkewBehaviour>& skew : Skews()) {
        skew->StartWobble(wobble);
    }
}

void TileBehaviour::Bounce() {
    for (const Ref<TileSkewBehaviour>& skew : Skews()) {
        // The speed has to be read before SetState, which replaces it with the one that belongs to
        // Idle.
        skew->StartBounce(tile->speed);
    }
    tile->SetState(TileState::Idle);
}

void TileBehaviour::JumpToDestination() {
    GetTransform()->SetPosition(tile->destination);
    GetTransform()->SetLocalPosition(Vec3(0));
}

void TileBehaviour::StartHammerDisplacementFrom(Vec3 origin) {
    const TileEffects& effects = TileEffects::Instance();
    const Vec3 away = GetTransform()->Position() - origin;
    const float distance = glm::length(away);
    // The push weakens and comes later with distance. With a radius of 4, a magnitude of 0.1 and a
    // delay of 0.1, a tile 1 unit away is pushed by 0.3 after 0.1 seconds, and one 3 units away by
    // 0.1 after 0.3 seconds.
    const float reach = effects.HammerDisplacementRadius - distance;
    if (reach < 0) {
        return;
    }
    const Vec3 direction = effects.HammerDisplaceDownOnly ? -kUp : Normalized(away);
    for (const Ref<TileSkewBehaviour>& skew : Skews()) {
        skew->StartHammerDisplacement(direction * reach * effects.HammerDisplacementMagnitude,
                                      distance * effects.HammerPropagationDelay);
    }
}

std::vector<Ref<TileSkewBehaviour>> TileBehaviour::Skews() const {
    return GetComponentsInChildren<TileSkewBehaviour>(true);
}

void TileBehaviour::ShowHint(bool showHint) {
    if (!tile || !tile->Property()) {
        return;
    }
    ShowHintParticle(showHint);
    const Ref<Animator> animator = tile->Property()->HintAnimator();
    if (!animator) {
        return;
    }
    const bool isPlaying = animator->Enabled() && animator->Controller();
    if (showHint && !isPlaying) {
        // The name check keeps the stop trigger away from an animator that is busy with a
        // controller other than a hint's.
        StartHintAnimation(*animator);
    } else if (!showHint && isPlaying && ContainsText(animator->ControllerName(), "Hint")) {
        animator->SetTrigger("StopHint");
    }
}

void TileBehaviour::ShowHintParticle(bool showHint) {
    if (showHint && !_tileHint && (PuzzleConfig::IsCollapse() || PuzzleConfig::IsGarden())) {
        const char* path = PuzzleConfig::IsCollapse() ? "puzzle/particles_new/pfx_prefabs/Hint_collapse"
                                                      : "puzzle/particles_new/pfx_prefabs/Hint";
        if (const Ptr<Template> particle = Assets::Load<Template>(path)) {
            // Created on the first hint and afterwards merely shown and hidden, so later hints
            // reuse the same object.
            _tileHint = Instantiate(particle, GetTransform());
        }
    }
    if (_tileHint) {
        _tileHint->SetActive(showHint);
    }
}

void TileBehaviour::StartHintAnimation(Animator& animator) const {
    const Ptr<Match> move = LevelState().suggestedMatch;
    // Leaving the animator untouched here means that ShowHint still sees it as not playing and
    // asks again.
    if (!move || !move->slot1ToSwap || !move->slot2ToSwap) {
        return;
    }
    animator.LoadController(HintControllerPath(tile, *move));
    animator.SetEnabled(true);
    animator.SetTrigger("StartHint");
}

DESCRIBE(TileBehaviour) {}

} // namespace velmora
