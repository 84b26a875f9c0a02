/*
 * Finds a level's special lose-dialog kind by trying the contributions in order; entries without
 * `applies` are passed over.
 */
#include "game/dialogs/LoseDialogLevelKinds.h"

#include "core/collections/Contributions.h"

namespace velmora {

const LoseDialogLevelKinds::Entry* LoseDialogLevelKinds::Of(const PuzzleMessage& puzzle) {
    for (const auto& kind : Contributions<LoseDialogLevelKinds>::All()) {
        if (kind.entry.applies && kind.entry.applies(puzzle)) {
            return &kind.entry;
        }
    }
    return nullptr;
}

} // namespace velmora
