/*
 * Shows a Collapse bomb's blast after a delay, with a prefab, sound and haptic chosen by bomb
 * type. CreateAndRegister stores these choices in the object and registers it as blocking, and Run
 * then waits, reveals the blast and follows its clip. NonBlockingAnimationOk is a handler for the
 * clip and lets the board go on before the blast ends.
 */
#include "puzzle/animations/bombs/BoardAnimationCollapseBomb.h"

#include "engine/animation/Animator.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/control/LevelAnimations.h"

namespace velmora {

namespace {

struct BombLook {
    const char* path;
    const char* sound;
    const char* haptic;
};

BombLook LookOf(SpecialTileType type) {
    switch (type) {
    case SpecialTileType::SquareBomb:
        return {"puzzle/particles_new/pfx_prefabs/BombSmallExplode",
                "sound/sfx/sfx_bomb_activate/sfx_bomb_activate_1.wav", "bomb_activate_1"};
    case SpecialTileType::Bomb:
        return {"puzzle/particles_new/pfx_prefabs/BombExplode", "sound/sfx/sfx_bomb_activate/sfx_bomb_activate_2.wav",
                "bomb_activate_2"};
    case SpecialTileType::LargeBomb:
        return {"puzzle/particles_new/pfx_prefabs/BombLargeExplode",
                "sound/sfx/sfx_bomb_activate/sfx_bomb_activate_3.wav", "bomb_activate_3"};
    default: throw std::out_of_range(Concat("type: ", type));
    }
}

} // namespace

void BoardAnimationCollapseBomb::CreateAndRegister(Vec3 position, float delay, SpecialTileType type) {
    // The look is chosen first, so an unsupported type throws before an object is made or
    // registered.
    const BombLook look = LookOf(type);
    const auto bomb = InstantiateAt(look.path, position)->GetComponent<Self>();
    bomb->_delay = delay;
    bomb->_sfxFileName = look.sound;
    bomb->_hapticFileName = look.haptic;
    LevelAnimations::OfLevel().AddBlockingAnimation(bomb);
}

void BoardAnimationCollapseBomb::NonBlockingAnimationOk() {
    LevelAnimations::OfLevel().MakeBlockingAnimationNonBlocking(this);
}

Routine BoardAnimationCollapseBomb::Run() {
    // The animator is held still along with the particles. If it ran during the delay, the clip
    // would be ahead of the sound and could release the board too early.
    _animator->SetEnabled(false);
    _pfxContainer->SetActive(false);
    co_yield WaitForSeconds(_delay);
    _animator->SetEnabled(true);
    _pfxContainer->SetActive(true);
    PlayBoardSound(_sfxFileName, _hapticFileName);
    // Waiting makes sense only now that the animator is enabled again.
    co_yield WaitForAnimator(_animator);
    Done = true;
}

DESCRIBE(BoardAnimationCollapseBomb) {
    FIELD(_pfxContainer);
    FIELD(_animator);
    HANDLER(NonBlockingAnimationOk);
}

} // namespace velmora
