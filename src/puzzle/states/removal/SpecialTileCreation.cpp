/*
 * Turns the descriptors of earned specials into tiles, slot specials and creation effects.
 * MakeSpecialTiles picks the way for each descriptor by ruleset: the exact Candy ruleset has a
 * path of its own, and the others share PlaceSpecial, which builds the tile and reports it to
 * BoardProgress. Those others differ in the colour and count that the tile keeps and in whether
 * the board waits for the effect. Effects are handed to LevelAnimations as blocking or
 * nonblocking, and in Arctic and Avalanche the new tile can stay hidden while its effect leads.
 */
#include "puzzle/states/removal/SpecialTileCreation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/creation/BoardAnimationBlasterTileCreation.h"
#include "puzzle/animations/creation/BoardAnimationBombTileCreation.h"
#include "puzzle/animations/creation/BoardAnimationLegacyBombCreation.h"
#include "puzzle/animations/creation/BoardAnimationRainbowTileCreation.h"
#include "puzzle/animations/creation/BoardAnimationRocketTileCreation.h"
#include "puzzle/animations/creation/SpecialTileJumboCreationBehaviour.h"
#include "puzzle/animations/creation/WrappedMergeBehaviour.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

using enum SpecialTileType;
using Descriptor = Ptr<SpecialTileDescriptor>;

constexpr const char* SFX_SPECIALPIECE_CREATE = "sound/sfx/sfx_specialpiece_create/sfx_specialpiece_create.wav";
constexpr const char* HAPTIC_SPECIALPIECE_CREATE = "specialpiece_create";
/// Longer than any effect. The effect that made the special lets it go.
constexpr float kHoldUntilReleased = 60;
constexpr float kAvalancheLeadTime = 0.25f;

// An empty animation stands for a type without a creation effect.
struct CreationAnimation {
    Ref<BoardAnimationBasic> animation;
    /// How long the new tile stays hidden behind it in Arctic.
    float leadTime = 0;
};

CreationAnimation CreateAnimation(const Descriptor& special) {
    switch (special->specialTileType) {
    case RowBlaster:
    case ColumnBlaster:
        return {BoardAnimationBlasterTileCreation::Create(special),
                BoardAnimationBlasterTileCreation::kArcticCreationDelay};
    case TypeDestroyer:
        return {BoardAnimationRainbowTileCreation::Create(special),
                BoardAnimationRainbowTileCreation::kArcticCreationDelay};
    case Bomb:
        return {BoardAnimationBombTileCreation::Create(special), BoardAnimationBombTileCreation::kArcticCreationDelay};
    case Rocket:
        return {BoardAnimationRocketTileCreation::Create(special),
                BoardAnimationRocketTileCreation::kArcticCreationDelay};
    default: return {};
    }
}

BoardAnimations CreateMergeFlights(const Descriptor& special) {
    return BoardAnimationLegacyBombCreation::Create(special->slot, special->sourceSlots, special->color);
}

// Asks for a tile that shows at most MaxCount, whatever count was earned. The result can be null,
// and the creation is then not reported, so a caller that goes on to use the tile must test it.
Ptr<Tile> PlaceSpecial(const Descriptor& special, PuzzleBoard& board, TileColor color, int count = 0) {
    const int shownCount = std::min(count, TilePropertySpecialMessage::MaxCount);
    const Ptr<Tile> tile =
        board.GetTileFactory().Create(TileMessage::Special(special->specialTileType, color, shownCount), special->slot);
    if (tile) {
        BoardProgress::SpecialTileCreated(special->specialTileType);
    }
    return tile;
}

// The delay runs on the tile's own behaviour. The object is tested again when the time is up,
// since it may have been destroyed in the meantime.
void HideFor(float seconds, const Ref<GameObject>& object, const Tile& tile) {
    if (!object) {
        return;
    }
    object->SetActive(false);
    RunAfterDelay(tile.tileBehaviour, seconds, [object] {
        if (object) {
            object->SetActive(true);
        }
    });
}

// Needs a tile that already has its special property, so it comes after PlaceSpecial. A special
// made by another special is also kept from falling until that effect releases it; the immunity is
// copied for both kinds.
void RecordOrigin(const Descriptor& special, Tile& tile) {
    const auto property = tile.PropertyForType<TilePropertySpecial>();
    if (special->createdBySpecial) {
        tile.PreventFallUntil(Time::Now() + kHoldUntilReleased);
        property->specialTile->CreatedBySpecial = true;
    }
    property->ImmuneToSpecialTile = special->immuneToSpecial;
}

void PlayCreationSound(SpecialTileType type) {
    switch (type) {
    case SquareBomb:
        return PlayBoardSound("sound/sfx/sfx_specialpiece_create/sfx_specialpiece_create_1.wav",
                              "specialpiece_create_1");
    case Bomb:
        return PlayBoardSound("sound/sfx/sfx_specialpiece_create/sfx_specialpiece_create_2.wav",
                              "specialpiece_create_2");
    case LargeBomb:
        return PlayBoardSound("sound/sfx/sfx_specialpiece_create/sfx_specialpiece_create_3.wav",
                              "specialpiece_create_3");
    default: return PlayBoardSound(SFX_SPECIALPIECE_CREATE, HAPTIC_SPECIALPIECE_CREATE);
    }
}

void MakeSpecialTileDefault(const Descriptor& special, PuzzleBoard& board) {
    const SpecialTileType type = special->specialTileType;
    PlayCreationSound(type);
    PlaceSpecial(special, board, special->color);
    // Pieces of a colour that is needed fly to the goal instead.
    if ((type == Bomb || type == SquareBomb || type == LargeBomb) && !board.Puzzle()->IsRecipeColor(special->color)) {
        LevelAnimations::OfLevel().AddNonblockingAnimations(CreateMergeFlights(special));
    }
}

// Colourless specials lose their count as well: a TypeDestroyer earned with count 5 is made with
// None and 0, while a Bomb keeps its colour and asks for its count.
void MakeSpecialTileGarden(const Descriptor& special, PuzzleBoard& board) {
    const bool isColorless = special->specialTileType == TypeDestroyer || special->specialTileType == Rocket;
    PlaceSpecial(special, board, isColorless ? TileColor::None : special->color, isColorless ? 0 : special->count);
    LevelAnimations::OfLevel().AddBlockingAnimation(CreateAnimation(special).animation);
}

void ShowArcticCreation(const Descriptor& special, const Tile& tile) {
    const auto [animation, leadTime] = CreateAnimation(special);
    if (!animation) {
        return;
    }
    LevelAnimations::OfLevel().AddNonblockingAnimation(animation, true);
    if (animation->Duration <= 0) {
        return;
    }
    // The refill delay is a point in time, not a length: an effect of 0.5 seconds started at 10
    // holds the source slots until 10.5. The special's own slot is left out because the new tile
    // already sits there.
    for (const Ref<Slot>& source : special->sourceSlots) {
        if (source != special->slot) {
            source->SetTileRefillDelay(Time::Now() + animation->Duration);
        }
    }
    // Hides the first child of the animator's object rather than that object itself, and for the
    // lead time, not for the duration of the effect.
    if (const Ref<Animator> holder = tile.Property()->HintAnimator();
        holder && holder->GetTransform()->ChildCount() > 0) {
        HideFor(leadTime, holder->GetTransform()->GetChild(0)->GetGameObject(), tile);
    }
}

// Arctic specials are made without a colour. One made by another special gets no creation effect
// here, but RecordOrigin runs in both cases.
void MakeSpecialTileArctic(const Descriptor& special, PuzzleBoard& board) {
    const Ptr<Tile> tile = PlaceSpecial(special, board, TileColor::None);
    if (!tile) {
        return;
    }
    if (!special->createdBySpecial) {
        ShowArcticCreation(special, *tile);
    }
    RecordOrigin(special, *tile);
}

void PlayAvalancheCreationSound(SpecialTileType type) {
    switch (type) {
    case RowBlaster:
    case ColumnBlaster: return PlayBoardSound("sound/sfx/sfx_blaster_creation/blaster_creation_trigger_create.wav");
    case TypeDestroyer: return PlayBoardSound("sound/sfx/sfx_rainbow_creation/rainbow_creation_trigger_create.wav");
    case Bomb: return PlayBoardSound("sound/sfx/sfx_bomb_creation/bomb_creation_trigger_create.wav");
    default: return;
    }
}

void MakeSpecialTileAvalanche(const Descriptor& special, PuzzleBoard& board) {
    // Colour is kept for a TypeDestroyer while no super rainbow is active in the level. The other
    // types are made without one.
    const bool hasColor = special->specialTileType == TypeDestroyer && !LevelSuperRainbowActive();
    const Ptr<Tile> tile = PlaceSpecial(special, board, hasColor ? special->color : TileColor::None);
    if (!tile) {
        return;
    }
    // The tile stays hidden for a quarter of a second while the source pieces fly in. The flights
    // are blocking here, unlike in the default ruleset, so the board is held until they are over.
    if (!special->createdBySpecial) {
        HideFor(kAvalancheLeadTime, tile->Property()->ViewObject(), *tile);
        PlayAvalancheCreationSound(special->specialTileType);
        LevelAnimations::OfLevel().AddBlockingAnimations(CreateMergeFlights(special));
    }
    RecordOrigin(special, *tile);
}

// The slot special comes first and does not need a free slot. If the slot already has one, the
// descriptor is parked on it as its replacement and nothing more happens now, so no tile is made
// either.
void MakeSpecialCandy(const Descriptor& special, PuzzleBoard& board) {
    const Ref<Slot> slot = special->slot;
    if (special->specialSlotType != SpecialSlotType::None) {
        BoardProgress::SpecialSlotCreated(special->specialSlotType);
        if (const auto existing = slot->Property<SlotPropertySpecial>(SlotPropertyType::Special)) {
            existing->ReplacementDescriptorAfterApply = special;
            return;
        }
        SlotPropertySpecial::Create(special);
    }
    // A slot that still holds a tile can gain a slot special above, but no new tile.
    if (slot->HasTile()) {
        return;
    }
    // Firework wins over wrapped, and wrapped over jumbo, if a descriptor asks for more than one.
    if (special->specialTileType == Firework) {
        board.GetTileFactory().Create(TileMessage::Special(Firework), slot);
    } else if (special->wrapped) {
        WrappedMergeBehaviour::CreateAndRegister(special, board.GetTileFactory());
    } else if (special->jumbo) {
        BoardProgress::SpecialTileCreated(Jumbo);
        SpecialTileJumboCreationBehaviour::CreateAndRegister(special, board.GetTileFactory());
    }
    special->sourceSlots.clear();
}

void MakeSpecialTile(const Descriptor& special, PuzzleBoard& board) {
    switch (PuzzleConfig::GetRuleset()) {
    case Ruleset::Garden: return MakeSpecialTileGarden(special, board);
    case Ruleset::Arctic: return MakeSpecialTileArctic(special, board);
    case Ruleset::Avalanche: return MakeSpecialTileAvalanche(special, board);
    default: return MakeSpecialTileDefault(special, board);
    }
}

} // namespace

void MakeSpecialTiles(const std::vector<Descriptor>& specials, PuzzleBoard& board) {
    for (const Descriptor& special : specials) {
        // This asks for the very Candy ruleset, so Garden, Arctic and Avalanche take the other
        // branch. MakeSpecialCandy looks for a tile itself, because it may have to add a slot
        // special even where one is in place.
        if (PuzzleConfig::IsExactRuleset(Ruleset::Candy)) {
            MakeSpecialCandy(special, board);
        } else if (!special->slot->HasTile() && special->specialTileType != None) {
            MakeSpecialTile(special, board);
        }
    }
}

} // namespace velmora
