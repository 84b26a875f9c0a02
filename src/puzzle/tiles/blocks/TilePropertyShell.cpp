/*
 * Counts a shell down from 2 to 0 in its message and shows each step through an animator integer.
 * A direct match goes through DecrementCount, which lowers the count at once and leaves the
 * animator, particles and sound to a delayed callback. A match beside the shell takes that same
 * path only when the shell is already cracked; a whole one just plays a reaction.
 */
#include "puzzle/tiles/blocks/TilePropertyShell.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TileKinds.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

const AnimatorId kState = Animator::StringToHash("state");
const AnimatorId kNoDamage = Animator::StringToHash("no_damage");

} // namespace

std::string TilePropertyShell::IngredientImage() {
    return PuzzleConfig::IsArctic() ? "puzzle/tiles/shell/shell_ui.png" : "puzzle/blocks/shell/shell_ui.png";
}

std::string TilePropertyShell::TemplatePath() const {
    return PuzzleConfig::IsArctic() ? "puzzle/tiles/shell/shell" : "puzzle/blocks/shell/shell";
}

void TilePropertyShell::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _animator = loaded->GetComponent<Animator>();
    UpdateAnimator();
    UpdateSortOrder(parent->GetSlot());
}

// A shell already at 0 answers false and takes nothing from the match.
bool TilePropertyShell::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& /*match*/, float delay) {
    if (State() == 0) {
        return false;
    }
    DecrementCount(t->GetSlot(), delay);
    return true;
}

// The state is read when the match arrives, not after the delay. At 2 only the no_damage trigger
// fires and the count stays; at 1 the hit counts in full and brings it to 0.
void TilePropertyShell::UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) {
    if (State() == kWhole) {
        RunAfterDelay(t->tileBehaviour, delay, Bind(this, [this] {
                          if (_animator) {
                              _animator->SetTrigger(kNoDamage);
                          }
                      }));
    } else if (State() == kCracked) {
        UpdateWithMatch(t, match, delay);
    }
}

// The guard keeps the count from falling below 0, however many hits arrive.
void TilePropertyShell::DecrementCount(const Ref<Slot>& slot, float delay) {
    if (State() < 1) {
        return;
    }
    --message->state;
    TriggerUpdateAfterDelay(slot, delay);
}

void TilePropertyShell::TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay) {
    RunAfterDelay(slot, delay, Bind(this, [this] {
                      UpdateAnimator();
                      // The effect is named for the count before the hit: going from 2 to 1 spawns
                      // Shell2. At 0 nothing is spawned here, because RemovalParticles names
                      // Shell1 for the last step.
                      if (State() > 0 && ViewObject()) {
                          PrefabLoader::InstantiateOnObject(
                              ViewObject(), Concat("puzzle/particles_new/pfx_prefabs/Shell", State() + 1));
                      }
                      PlayBoardSound("sound/sfx/sfx_trapped_hit/sfx_trapped_hit.wav");
                  }));
}

void TilePropertyShell::UpdateAnimator() {
    if (_animator) {
        _animator->SetInteger(kState, State());
    }
}

// Sprites are stacked upwards from the slot's order in the sequence they are found, while all
// particle systems share one level. With order 10 and three sprites, the sprites get 10, 11 and 12
// and the particles 11.
void TilePropertyShell::UpdateSortOrder(const Ref<Slot>& slot) {
    const std::optional<int> order = CollapseSortOrder(slot);
    if (!order) {
        return;
    }
    int i = 0;
    for (const Ref<SpriteRenderer>& renderer : ViewObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        renderer->SetSortingOrder(i++ + *order);
    }
    for (const Ref<ParticleSystem>& particles : ViewObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        particles->SetSortingOrder(1 + *order);
    }
}

void TilePropertyShell::DestroyView(bool shouldScore, bool isRecipe) {
    const bool breaks = ViewObject() && shouldScore && State() == 1;
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
    if (breaks) {
        PlayBoardSound("sound/sfx/sfx_shell_break/sfx_shell_break.wav");
    }
}

REGISTER_TILE_KIND(Shell);

} // namespace velmora
