#pragma once

#include "engine/scene/GameObject.h"

#include <string_view>
#include <vector>

namespace velmora {

class PuzzleMessage;

/// Kinds of level that the lose dialog treats apart: the first whose `applies` holds gives the dialog its own
/// avatars, rewarded-video placement and first page of warnings in place of the usual currencies and features.
/// A level of no such kind gets the usual dialog.
struct LoseDialogLevelKinds {
    struct Entry {
        bool (*applies)(const PuzzleMessage& puzzle) = nullptr;
        /// The rewarded video's placement, and the source that is named when it is shown.
        std::string_view placement;
        std::string_view videoSource;
        /// The videos that one attempt may watch, and the reason recorded once they are used; 0 for no bound.
        int maxVideos = 0;
        std::string_view maxVideosReason;
        /// Fills the first page's slots; answers whether there was anything to show.
        bool (*setUpFirstPage)(const PuzzleMessage& puzzle, const std::vector<Ref<GameObject>>& slots) = nullptr;
        /// Fills the second page's slots with what else giving up costs; answers whether there was anything to show.
        bool (*setUpSecondPage)(const PuzzleMessage& puzzle, const std::vector<Ref<GameObject>>& slots) = nullptr;
    };

    /// Null for a level of no such kind.
    static const Entry* Of(const PuzzleMessage& puzzle);
};

} // namespace velmora
