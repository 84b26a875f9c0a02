/*
 * Turns a swap into the word used in clip names, and shows the one child object that matches a
 * carried special.
 */
#include "puzzle/animations/arctic/ComboLook.h"

#include "engine/scene/GameObject.h"
#include "puzzle/board/Slot.h"

namespace velmora {

std::string DirectionWord(IntVector2 direction) {
    constexpr std::pair<IntVector2, const char*> kWords[] = {{IntVector2::Up(), "up"},
                                                             {IntVector2::Down(), "down"},
                                                             {IntVector2::Left(), "left"},
                                                             {IntVector2::Right(), "right"}};
    for (const auto& [step, word] : kWords) {
        if (step == direction) {
            return word;
        }
    }
    // No match, as for a zero or diagonal step.
    return {};
}

std::string DirectionWord(const Ref<Slot>& start, const Ref<Slot>& end) {
    // Slot rows count downwards, so Y is subtracted the other way round: from (2, 3) to (2, 2)
    // gives (0, 1), which is "up".
    return DirectionWord({end->X - start->X, start->Y - end->Y});
}

void CarriedObjects::Show(SpecialTileType type) const {
    using enum SpecialTileType;
    // None matches no entry, so it hides all four.
    for (const auto& [object, shows] :
         {std::pair(bomb, Bomb), {columnBlaster, ColumnBlaster}, {rowBlaster, RowBlaster}, {rocket, Rocket}}) {
        if (object) {
            object->SetActive(type == shows);
        }
    }
}

} // namespace velmora
