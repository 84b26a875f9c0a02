/*
 * Collects the slots that have both a tile and a tray, opens them, and goes on to Removing if
 * there were any, otherwise to Spider. Opening a slot works out the reward from its tile, removes
 * tray and tile, and starts a blocking jump animation. The reward tile is created only in that
 * animation's completion callback, well after the state has moved on.
 */
#include "puzzle/states/settle/BoardStateTray.h"

#include "engine/core/Random.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/TileKindMessages.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/generic/BoardAnimationJump.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TilePropertyColored.h"

namespace velmora {

namespace {

Ptr<TileMessage> Reward(TileColor color, int count) {
    if (PuzzleConfig::IsCandy()) {
        const auto jumbo = New<TilePropertyColoredMessage>();
        jumbo->color = color;
        jumbo->jumbo = true;
        // A count of 3 gives 8, and 18 gives 20 because 23 is capped; a count below 1 stays 0 and
        // gets no bonus.
        jumbo->count =
            count < 1 ? 0 : std::min(count + BoardStateTray::kRewardCountBonus, BoardStateTray::kMaxRewardCount);
        return TileMessage::Of(TilePropertyType::Colored, jumbo);
    }
    const SpecialTileType blaster =
        Random::Shared().Next(2) == 1 ? SpecialTileType::ColumnBlaster : SpecialTileType::RowBlaster;
    return TileMessage::Special(blaster, color);
}

} // namespace

void BoardStateTray::EnterState() {
    TransitionToState(OpenBoxes() ? BoardStateName::Removing : BoardStateName::Spider);
}

bool BoardStateTray::OpenBoxes() {
    // The list is complete before the first tray opens, because opening removes the very tray and
    // tile that the selection looks at.
    const SlotList boxes = GetOpeningBoxes();
    for (const Ref<Slot>& slot : boxes) {
        OpenBox(slot);
    }
    return !boxes.empty();
}

SlotList BoardStateTray::GetOpeningBoxes() const {
    SlotList boxes;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (slot->HasProperty(SlotPropertyType::Tray)) {
            boxes.push_back(slot);
        }
    }
    return boxes;
}

void BoardStateTray::OpenBox(const Ref<Slot>& slot) {
    const Ptr<Tile> tile = slot->GetTile();
    // Colour and count must be read before the tile is destroyed, since the reward is built from
    // them.
    const TileColor color = tile->GetColor();
    const auto colored = tile->PropertyForType<TilePropertyColored>();
    const int count = colored && LevelPuzzle()->CanCreateJumbo(color) ? colored->Count() : 0;
    slot->RemoveProperty(SlotPropertyType::Tray, &Controller());
    slot->DestroyTile(0, true, false, Controller());

    const Ptr<TileMessage> reward = Reward(color, count);
    // Whatever stands on the cell when the lid lands goes, so that the reward has the cell to itself.
    const auto clearCell = [slot] { slot->DestroyTile(0, true, false, LevelBoardController()); };
    const auto landed = Bind(slot, [clearCell](const Ref<GameObject>&) { clearCell(); });
    // The cell is cleared a second time because another tile may have arrived between landing and
    // completion. The callbacks hold the slot and the reward, nothing of this state.
    const auto complete = Bind(slot, [slot, reward, clearCell](const Ref<GameObject>&) {
        clearCell();
        LevelBoard().GetTileFactory().Create(reward, slot);
    });
    LevelAnimations::OfLevel().AddBlockingAnimation(
        BoardAnimationJump::Create(slot->WorldPosition(), slot, "", false, false, 0, landed, complete, 0, nullptr));
}

REGISTER_BOARD_STATE(Tray);

} // namespace velmora
