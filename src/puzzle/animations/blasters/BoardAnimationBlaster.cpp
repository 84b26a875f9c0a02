/*
 * Builds what each ruleset shows when a blaster goes off, and gives the times at which its beam
 * reaches a cell. The public Create schedules the sound, then picks flying arms, a Garden effect
 * or a ruleset's own piece. The objects it returns start empty and are filled by delayed callbacks
 * on the starting slot. ShouldDestroy later reads what those callbacks stored.
 */
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/blasters/BlasterController.h"
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"
#include "puzzle/animations/rockets/SlotToSlotFlight.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

using enum BlasterAnimationType;

constexpr float kLineSoundDelay = 0.2f;
constexpr float kGardenHoldDuration = 0.75f;

/// A beam winds up over its first two cells, and then keeps its speed.
float ImpactDelay(float distance, float secondsPerFurtherCell) {
    // The limits lie a little above 1 and 2, so that a distance computed in floats still counts as
    // its whole cell.
    constexpr double kFirstCell = 1.1;
    constexpr double kSecondCell = 2.1;
    constexpr float kToFirstCell = 8.f / 60;
    constexpr float kToSecondCell = 11.f / 60;
    if (distance < kFirstCell) {
        return kToFirstCell;
    }
    // With 1/60 per further cell, a distance of 4 gives 11/60 + 2/60 = 13/60 of a second. With
    // 2/60 it gives 15/60.
    return distance < kSecondCell ? kToSecondCell : kToSecondCell + (distance - 2) * secondsPerFurtherCell;
}

bool IsLine(BlasterAnimationType type) {
    return type == Row || type == Column;
}

void PlayBlasterSound(BlasterAnimationType type) {
    // The order of these tests matters: Avalanche lines are taken out first, then Collapse uses
    // its launch sound for every type. What is left is split into lines and the rest.
    if (IsLine(type) && PuzzleConfig::IsAvalanche()) {
        PlayBoardSound("sound/sfx/sfx_blaster_creation/blaster_creation_trigger_rocketlaunch.wav", "firework_launch");
        PlayBoardSound("sound/sfx/sfx_blaster_creation/blaster_creation_trigger_boom.wav");
        PlayBoardSound("sound/sfx/sfx_blaster_creation/blaster_creation_trigger_chime.wav");
    } else if (PuzzleConfig::IsCollapse()) {
        SlotToSlotFlight::PlayLaunchSound();
    } else if (IsLine(type)) {
        PlayBoardSound(BoardAnimationBlaster::SFX_BLASTER_ACTIVATE, "blaster_activate");
    } else {
        PlayBoardSound(BoardAnimationBlaster::SFX_CROSSBLASTER_ACTIVATE, "piece_crossblaster_activate");
    }
}

const char* GardenEffect(BlasterAnimationType type) {
    switch (type) {
    case Column: return "puzzle/particles/particle_prefabs/Column_Blast";
    case Row: return "puzzle/particles/particle_prefabs/Row_Blast";
    case Cross: return "puzzle/particles/particle_prefabs/Cross_Blast";
    default: return "";
    }
}

} // namespace

float BoardAnimationBlaster::ArcticBlasterImpactDelay(float distance) {
    return ImpactDelay(distance, 1.f / 60);
}

float BoardAnimationBlaster::AvalancheBlasterImpactDelay(float distance) {
    return ImpactDelay(distance, 2.f / 60);
}

BoardAnimations BoardAnimationBlaster::Create(const Ref<Slot>& startingSlot, const std::array<Vec3, 4>& targets,
                                              BlasterAnimationType type, float delay) {
    // The sound is scheduled before the ruleset is looked at, so it is heard even where the
    // returned list is empty, as for a Cross in Candy. Its wait does not include the delay
    // parameter.
    RunAfterDelay(startingSlot, IsLine(type) ? kLineSoundDelay : 0, [type] { PlayBlasterSound(type); });

    BoardAnimations animations;
    if (PuzzleConfig::IsGarden()) {
        // Diagonals have no effect of their own here, but still get the hold below, so the Garden
        // list is never empty.
        if (type != Diagonals) {
            animations.push_back(CreateGarden(startingSlot, type, delay));
        }
        animations.push_back(BoardAnimationDelayedAction::Create(kGardenHoldDuration));
    } else if (PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche()) {
        // In these two rulesets only lines have a piece. Cross and Diagonals return an empty list.
        if (IsLine(type)) {
            animations.push_back(PuzzleConfig::IsArctic() ? CreateArctic(startingSlot, type, delay)
                                                          : CreateAvalanche(startingSlot, type, delay));
        }
    } else if (!PuzzleConfig::IsCandy() || type == Diagonals) {
        const std::span<const Vec3> all = targets;
        // The order of the targets is part of the contract: entries 0 and 1 belong to a row, 2 and
        // 3 to a column, and the other types use all four.
        for (const Vec3& target : type == Row ? all.first(2) : type == Column ? all.last(2) : all) {
            animations.push_back(Create(startingSlot, target, delay));
        }
    }
    return animations;
}

Ptr<BoardAnimationBlaster> BoardAnimationBlaster::Create(const Ref<Slot>& startingSlot, Vec3 destinationPosition,
                                                         float delay) {
    const auto blaster = New<BoardAnimationBlaster>();
    // The callback copies the slot, the target and the pointer, because the parameters are
    // references that may be gone when the delay ends. The arm is stored in the object that has
    // already been returned.
    RunAfterDelay(startingSlot, delay, [=] {
        blaster->_blasterControl = BlasterController::Launch(startingSlot->GetGameObject(), destinationPosition);
    });
    return blaster;
}

Ptr<BoardAnimationBlaster> BoardAnimationBlaster::CreateGarden(const Ref<Slot>& startingSlot, BlasterAnimationType type,
                                                               float delay) {
    const auto blaster = New<BoardAnimationBlaster>();
    // The callback keeps the effect in _loadedObject, which is what ShouldDestroy looks at in
    // Garden.
    PlayTileEffectAfterDelay(startingSlot, GardenEffect(type), delay,
                             [blaster](const Ref<GameObject>& effect) { blaster->_loadedObject = effect; });
    return blaster;
}

Ptr<BoardAnimationBlaster> BoardAnimationBlaster::CreateArctic(const Ref<Slot>& startingSlot, BlasterAnimationType type,
                                                               float delay) {
    return type == Column ? CreatePiece(startingSlot, "puzzle/game_pieces/arctic/blaster/blaster_column",
                                        "puzzle/game_pieces/arctic/blaster/BlasterColumnTrigger", delay)
                          : CreatePiece(startingSlot, "puzzle/game_pieces/arctic/blaster/blaster_row",
                                        "puzzle/game_pieces/arctic/blaster/BlasterRowTrigger", delay);
}

Ptr<BoardAnimationBlaster> BoardAnimationBlaster::CreateAvalanche(const Ref<Slot>& startingSlot,
                                                                  BlasterAnimationType type, float delay) {
    const char* piece = type == Column ? "puzzle/game_pieces/avalanche/blocks/block0_column_blaster_trigger"
                                       : "puzzle/game_pieces/avalanche/blocks/block0_row_blaster_trigger";
    return CreatePiece(startingSlot, piece, "", delay);
}

Ptr<BoardAnimationBlaster> BoardAnimationBlaster::CreatePiece(const Ref<Slot>& slot, const std::string& piece,
                                                              const std::string& triggerEffect, float delay) {
    const auto blaster = New<BoardAnimationBlaster>();
    // This flag tells a piece that is still to come from one that has gone. Without it an Arctic
    // blaster with a delay would count as finished before its piece appeared.
    blaster->_creationPending = true;
    RunAfterDelay(slot, delay, [=] {
        blaster->_loadedObject = PrefabLoader::InstantiateOnObject(slot->GetGameObject(), piece);
        // Cleared even if no piece could be made, so that the animation does not wait for one for
        // ever.
        blaster->_creationPending = false;
        slot->PlaySpecificEffect(triggerEffect);
    });
    return blaster;
}

bool BoardAnimationBlaster::ShouldDestroy() const {
    if (PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic()) {
        return !_loadedObject && !_creationPending;
    }
    // An arm counts as finished when it begins to fade, not when its last particle is gone. From
    // then on it pools itself.
    return !_blasterControl || _blasterControl->shouldCleanup;
}

} // namespace velmora
