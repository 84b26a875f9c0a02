/*
 * Asks the features' hints in turn whether one holds the list's close button, passing over those
 * without the function and stopping at the first yes.
 */
#include "hud/episodes/EpisodeListHints.h"

#include "core/collections/Contributions.h"

#include <algorithm>

namespace velmora {

bool EpisodeListHints::HoldClose(const EpisodeView& list) {
    return std::ranges::any_of(Contributions<EpisodeListHints>::All(), [&list](const auto& item) {
        return item.entry.holdsClose && item.entry.holdsClose(list);
    });
}

} // namespace velmora
