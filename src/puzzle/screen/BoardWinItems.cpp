/*
 * Asks the registered entries for a place's item; the first match ends the search, even if its
 * item is empty.
 */
#include "puzzle/screen/BoardWinItems.h"

#include "core/collections/Contributions.h"

namespace velmora {

BoardWinItem BoardWinItems::For(const std::string& place, const PuzzleMessage& puzzle) {
    for (const auto& item : Contributions<BoardWinItems>::All()) {
        if (item.entry.forLevel && place == item.entry.place) {
            return item.entry.forLevel(puzzle);
        }
    }
    return {};
}

} // namespace velmora
