/*
 * Bursts pinatas and spreads their pieces over the board. One shuffled and ranked list of targets
 * serves all pinatas of a visit, and each piece takes its slot off the front, so no entry is used
 * twice. Coloured pieces replace their target at once, while plastic ones hold it with a
 * placeholder until they land. The state then waits for blocking animations only before it moves
 * on to BurrowRemoving, so pieces added as nonblocking may still be in flight by then.
 */
#include "puzzle/states/obstacles/BoardStateScattering.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/generic/BoardAnimationJump.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/active/TilePropertyPinata.h"

namespace velmora {

namespace {

// Such slots sort behind even the empty ones, but they stay in the list and are hit when nothing
// else is left.
constexpr int kNoScatterPriority = 50;
constexpr int kEmptyPriority = 30;
constexpr int kSpecialPriority = 20;
constexpr int kJumboPriority = 2;
// A target 5 units away gives a jump height of 0.5.
constexpr float kDistancePerJumpHeight = 10;
constexpr float kPlasticLaunchHeight = 0.5f;
constexpr int kScatteredPlasticVariant = 4;

/// The lower, the less the player loses by it.
int TargetPriority(const Ref<Slot>& slot) {
    if (slot->NoScatter) {
        return kNoScatterPriority;
    }
    if (!slot->HasTile()) {
        return kEmptyPriority;
    }
    const auto colored = slot->TileProperty<TilePropertyColored>();
    if (!colored) {
        return slot->HasTileWithProperty(TilePropertyType::Special) ? kSpecialPriority : 0;
    }
    if (colored->Jumbo()) {
        return kJumboPriority;
    }
    // Here the numeric value of the symbol is the rank, so reordering that enum changes which
    // pieces are hit first. Jumbos have been ranked before this point.
    if (PuzzleConfig::IsCollapse()) {
        return static_cast<int>(colored->GetCollapseSymbol());
    }
    // Pieces that the recipe doesn't need go first, at 0, level with tiles that are neither
    // coloured nor special.
    return LevelPuzzle()->IsRecipeColor(colored->GetColor()) ? 1 : 0;
}

// Returns what the factory returns, which can be null; by then the old tile is already gone.
Ptr<Tile> ReplaceTile(const Ref<Slot>& slot, const Ptr<TileMessage>& message) {
    slot->DestroyTile(0, true, false, LevelBoardController());
    return LevelBoard().GetTileFactory().Create(message, slot);
}

float JumpHeight(Vec3 start, const Slot& target) {
    return glm::distance(start, target.WorldPosition()) / kDistancePerJumpHeight;
}

void PlayScatterSound() {
    PlayBoardSound("sound/sfx/sfx_pinata_scatter/sfx_pinata_scatter.wav", "pinata_scatter");
}

/// A coloured piece takes its slot at once, hidden until its stand-in lands.
void ApplyScatteringAnimationCandy(TilePropertyPinata& pinata, Vec3 start, const Ref<Slot>& slot) {
    const auto replaced = slot->TileProperty<TilePropertyColored>();
    // Must be read before ReplaceTile destroys the old piece. In Candy the new piece inherits its
    // count: a piece with count 3 is recoloured and still counts 3. Elsewhere it starts at 0.
    const int count = replaced && PuzzleConfig::IsCandy() ? replaced->Count() : 0;
    const Ptr<Tile> tile = ReplaceTile(slot, TileMessage::Colored(pinata.GetColor(), count));
    pinata.TriggerExplosionAnimation();
    const auto jump = BoardAnimationJump::Create(start, slot, pinata.PieceMaterial(), false, true,
                                                 JumpHeight(start, *slot), nullptr, nullptr, 0, tile);
    if (jump && PuzzleConfig::IsArctic()) {
        // In Arctic the board doesn't wait for this jump, so the hidden piece could be matched in
        // mid-flight. The lock lasts exactly as long as the jump.
        tile->PreventMatchUntil(Time::Now() + jump->JumpDuration());
        LevelAnimations::OfLevel().AddNonblockingAnimation(jump, true);
    } else {
        LevelAnimations::OfLevel().AddBlockingAnimation(jump);
    }
    PlayScatterSound();
}

/// The placeholder may have fallen since the piece was aimed, or have been removed.
void MakePinataHappenCollapse(const Ptr<Tile>& placeholder, TileColor color) {
    // Asks the placeholder for its present slot instead of using the one aimed at. If the check
    // fails, the piece vanishes without plastic or sound.
    const Ref<Slot> slot = placeholder->GetSlot();
    if (!slot || slot->GetTile() != placeholder) {
        return;
    }
    const auto plastic = New<TilePropertyPlasticMessage>();
    plastic->hitpoints = 1;
    plastic->color = color;
    plastic->artVariant = kScatteredPlasticVariant;
    ReplaceTile(slot, TileMessage::Of(TilePropertyType::Plastic, plastic));
    PlayBoardSound("sound/sfx/sfx_pinata_scatter/sfx_pinata_scatter_landed.wav", "pinata_scatter_landed");
}

/// A placeholder keeps the slot for a plastic piece.
void ApplyScatteringAnimationCollapse(TilePropertyPinata& pinata, Vec3 start, const Ref<Slot>& slot) {
    const Ptr<Tile> placeholder = ReplaceTile(slot, TileMessage::Of(TilePropertyType::Placeholder));
    if (!placeholder) {
        return;
    }
    pinata.TriggerExplosionAnimation();
    // The launch is put off until the pinata signals it. Each piece adds its own handler with its
    // own placeholder, and start and height are captured by value, as they are worked out now.
    pinata.StartPieceFlyCallback += [start, placeholder, height = JumpHeight(start, *slot),
                                     material = pinata.PieceMaterial(), color = pinata.GetColor()] {
        const auto land = [placeholder, color](const Ref<GameObject>&) {
            MakePinataHappenCollapse(placeholder, color);
        };
        const auto jump = BoardAnimationJump::Create(start + kUp * kPlasticLaunchHeight, nullptr, material, false, true,
                                                     height, nullptr, land, 0, placeholder);
        LevelAnimations::OfLevel().AddNonblockingAnimation(jump, true);
        PlayScatterSound();
    };
}

/// Takes the targets that it uses, or passes over, off the front of the list.
void ExplodePinata(TilePropertyPinata& pinata, Vec3 start, SlotList& targets) {
    const auto scatter = pinata.ScatterType() == TilePropertyType::Plastic ? ApplyScatteringAnimationCollapse
                                                                           : ApplyScatteringAnimationCandy;
    // Targets of the pinata's own colour are passed over without costing a piece. With 3 red
    // pieces and red, blue, green, yellow in front, the last three are hit. The red one is gone
    // from the list for later pinatas as well. If the list runs out, the remaining pieces are
    // lost.
    for (int piecesLeft = pinata.PiecesToScatter(); piecesLeft > 0 && !targets.empty();) {
        const Ref<Slot> slot = PopAt(targets, 0);
        if (!slot->HasTile() || slot->GetTile()->GetColor() != pinata.GetColor()) {
            scatter(pinata, start, slot);
            --piecesLeft;
        }
    }
    pinata.TransitonToEmpty();
}

} // namespace

void BoardStateScattering::EnterState() {
    ScatterTilesFromPinatas();
    // Moves on within the same call when nothing blocks, for instance when no pinata burst.
    UpdateState();
}

void BoardStateScattering::UpdateState() {
    if (!HasBlockingAnimations()) {
        TransitionToState(BoardStateName::BurrowRemoving);
    }
}

void BoardStateScattering::ScatterTilesFromPinatas() {
    std::optional<SlotList> targets;
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto pinata = tile->PropertyForType<TilePropertyPinata>(); pinata && pinata->InExplodingStage()) {
            // Built for the first pinata that bursts, so a visit without one costs no shuffle or
            // sort.
            if (!targets) {
                targets = GetReplaceableTiles();
            }
            ExplodePinata(*pinata, tile->WorldPosition(), *targets);
        }
    }
}

SlotList BoardStateScattering::GetReplaceableTiles() const {
    SlotList slots;
    std::ranges::copy_if(Board().VisibleSlots(), std::back_inserter(slots), &Slot::CanBeTargetedByPinata);
    Shuffle(slots);
    // Needs the shuffle before it and a stable sort: equal priorities then keep their random
    // order.
    std::ranges::stable_sort(slots, {}, TargetPriority);
    return slots;
}

REGISTER_BOARD_STATE(Scattering);

} // namespace velmora
