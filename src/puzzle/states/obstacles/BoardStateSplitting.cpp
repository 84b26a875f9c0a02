/*
 * Splits the pods that are due and throws their children, one level smaller, onto ranked target
 * slots. Every splitting pod is queued as a match for Removing, whether or not it throws anything.
 * All pods share one target list with a running index, so earlier pods get the better slots and a
 * later one may find too few left. The children already sit in their slots while the jump
 * animations, which don't block, are playing.
 */
#include "puzzle/states/obstacles/BoardStateSplitting.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/generic/BoardAnimationJump.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// Empty cells come last, after specials and jumbos, so pods prefer to replace an ordinary tile.
constexpr int kEmptyPriority = 20;
constexpr int kSpecialPriority = 10;
constexpr float kDistancePerJumpHeight = 10;
constexpr float kJumpTimeout = 10;

/// The lower, the less the player loses by a pod landing there.
int SplitterPriority(const Ref<Slot>& slot) {
    if (!slot->HasTile() || slot->GetTile()->Type() == TilePropertyType::None) {
        return kEmptyPriority;
    }
    if (slot->HasTileWithProperty(TilePropertyType::Special)) {
        return kSpecialPriority;
    }
    if (const auto colored = slot->TileProperty<TilePropertyColored>()) {
        // The symbol's numeric value serves as the rank, so low symbols are hit first.
        return colored->Jumbo() ? kSpecialPriority : static_cast<int>(colored->GetCollapseSymbol());
    }
    return 0;
}

} // namespace

void BoardStateSplitting::EnterState() {
    // Goes to Removing as soon as any pod was splitting, even if no child found a target.
    TransitionToState(ScatterSplitters() ? BoardStateName::Removing : BoardStateName::QuestionBox);
}

bool BoardStateSplitting::ScatterSplitters() {
    // Collected before any child is created, so new pods can't split in the same visit.
    const SlotList splitting = GetSplittingSlots();
    if (splitting.empty()) {
        return false;
    }
    SlotList targets = GetReplaceableSlotsBySplitter();
    // Shuffled first, then sorted stably, which leaves targets of equal priority in random order.
    Shuffle(targets);
    std::ranges::stable_sort(targets, {}, SplitterPriority);

    size_t next = 0;
    for (const Ref<Slot>& slot : splitting) {
        const auto splitter = slot->TileProperty<TilePropertySplitter>();
        const auto match = New<Match>();
        match->Slots.insert(slot);
        State().matches.push_back(match);
        splitter->MarkForRemoval();
        // A pod throws all its children or none. With two children per pod, two pods and three
        // targets, the first pod takes two and the second, left with one, stays whole. The
        // subtraction can't wrap around, as next never passes the size of the list.
        if (targets.size() - next < static_cast<size_t>(TilePropertySplitter::NumChildren)) {
            // The pod is credited with its potential pieces instead, unless an amount was set
            // already. This has to be read before SetLevel lowers the level.
            if (splitter->CollectionAmount == 0) {
                splitter->CollectionAmount = splitter->PotentialPieces();
            }
            splitter->SetLevel(1);
            continue;
        }
        // A pod of level 1 has no smaller size to throw and is just removed.
        if (splitter->Level() < 2) {
            continue;
        }
        for (int child = 0; child < TilePropertySplitter::NumChildren && next < targets.size(); ++child) {
            ApplyAnimation(slot, *splitter, targets[next++]);
        }
    }
    return true;
}

SlotList BoardStateSplitting::GetSplittingSlots() const {
    SlotList slots;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto splitter = slot->TileProperty<TilePropertySplitter>(); splitter && splitter->IsSplitting()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

SlotList BoardStateSplitting::GetReplaceableSlotsBySplitter() const {
    SlotList slots;
    std::ranges::copy_if(Board().VisibleSlots(), std::back_inserter(slots), &Slot::CanBeTargetedBySplitter);
    return slots;
}

void BoardStateSplitting::ApplyAnimation(const Ref<Slot>& splittingSlot, const TilePropertySplitter& splitter,
                                         const Ref<Slot>& destinationSlot) {
    // The caller lets only levels from 2 up through, so a child has at least level 1.
    const int childLevel = splitter.Level() - 1;
    destinationSlot->DestroyTile(0, true, false, Controller());
    const auto settings = New<TilePropertySplitterMessage>();
    settings->level = childLevel;
    const Ptr<Tile> tile =
        Board().GetTileFactory().Create(TileMessage::Of(TilePropertyType::Splitter, settings), destinationSlot);
    // The old tile is already destroyed, so when creation fails the slot stays empty and no jump
    // is shown.
    if (!tile) {
        return;
    }
    // The effect goes by the level of the parent: a pod of level 3 loads Splitter3 and throws
    // children of level 2. It is started once for each child.
    PrefabLoader::InstantiateOnObject(splittingSlot->GetGameObject(),
                                      Concat("puzzle/particles_new/pfx_prefabs/Splitter", splitter.Level()));
    const Vec3 start = splittingSlot->WorldPosition();
    const float height = glm::distance(start, destinationSlot->WorldPosition()) / kDistancePerJumpHeight;
    LevelAnimations::OfLevel().AddNonblockingAnimation(
        BoardAnimationJump::Create(
            start, destinationSlot, TilePropertySplitter::GetMaterialForSize(childLevel), true, false, height, nullptr,
            [](const Ref<GameObject>&) {}, 0, tile),
        true, kJumpTimeout);
    PlayBoardSound("sound/sfx/sfx_splitter_hit/sfx_splitter_hit.wav", "splitter_hit");
}

REGISTER_BOARD_STATE(Splitting);

} // namespace velmora
