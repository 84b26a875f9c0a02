/*
 * Draws a cell's part of the hint outline by switching four side objects on or off.
 */
#include "puzzle/board/views/HintBorderHelper.h"

#include "engine/scene/GameObject.h"
#include "puzzle/board/Slot.h"
#include "puzzle/matching/Match.h"

namespace velmora {

void HintBorderHelper::SetBorders(const Ref<Slot>& slot, const Ptr<Match>& suggestedMatch) {
    const auto showsSideTowards = [&](const Ref<Slot>& neighbor) {
        // In a row of three matched cells the left one hides its right side and shows the others.
        // The second swap slot shows no side at all.
        return slot != suggestedMatch->slot2ToSwap && !suggestedMatch->Slots.contains(neighbor);
    };
    leftBorder->SetActive(showsSideTowards(slot->SlotLeft));
    rightBorder->SetActive(showsSideTowards(slot->SlotRight));
    topBorder->SetActive(showsSideTowards(slot->SlotAbove));
    bottomBorder->SetActive(showsSideTowards(slot->SlotBelow));
}

DESCRIBE(HintBorderHelper) {
    FIELD(leftBorder);
    FIELD(rightBorder);
    FIELD(topBorder);
    FIELD(bottomBorder);
}

} // namespace velmora
