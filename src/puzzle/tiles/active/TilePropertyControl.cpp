/*
 * Keeps a switch's state in its message and its look in the animator, and changes the two apart. A
 * match raises the state at once through NextState, while the trigger that shows it can wait for a
 * delay. Reset puts the state back to 0 and shows that straight away.
 */
#include "puzzle/tiles/active/TilePropertyControl.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

std::string TilePropertyControl::TemplatePath() const {
    return PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/firework_pad/control"
                                    : "puzzle/tiles/firework_pad/control";
}

void TilePropertyControl::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>& loaded) {
    _animator = loaded->GetComponentInChildren<Animator>();
    if (IsOn()) {
        UpdateAnimationForState();
    }
}

bool TilePropertyControl::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>&, float delay) {
    // A control already at maxState reports no hit, so further matches change nothing until Reset.
    if (message->state == maxState) {
        return false;
    }
    NextState(t ? Ref<Component>(t->tileBehaviour) : nullptr, delay);
    return true;
}

void TilePropertyControl::NextState(const Ref<Component>& caller, float delay) {
    // A negative state is never raised; from 0 one step gives 1, and min holds it at maxState.
    if (message->state >= 0) {
        message->state = std::min(message->state + 1, maxState);
    }
    TriggerUpdateAfterDelay(caller, delay);
}

void TilePropertyControl::TriggerUpdateAfterDelay(const Ref<Component>& host, float delay) {
    // The delayed call reads the state when it runs, so a Reset in between makes it show TurnOff.
    if (delay > 0 && host) {
        RunAfterDelay(host, delay, Bind(this, [this] { UpdateAnimationForState(); }));
    } else {
        UpdateAnimationForState();
    }
}

void TilePropertyControl::Reset() {
    message->state = 0;
    UpdateAnimationForState();
}

void TilePropertyControl::UpdateAnimationForState() {
    if (!message || !_animator) {
        return;
    }
    if (message->state == 0 || message->state == -1) {
        _animator->SetTrigger("TurnOff");
    } else if (message->state == 1) {
        _animator->SetTrigger("TurnOn");
    }
}

REGISTER_TILE_KIND(Control);

} // namespace velmora
