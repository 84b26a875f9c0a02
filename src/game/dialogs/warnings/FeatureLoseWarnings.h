#pragma once

#include "engine/scene/GameObject.h"

#include <string>

namespace velmora {

struct LevelResult;

/// The features whose progress a loss would cost, for the second page of the lose dialog's warnings: each that
/// applies fills one slot, in the order of its key, while slots remain.
struct FeatureLoseWarnings {
    struct Entry {
        bool (*applies)(const LevelResult& level) = nullptr;
        void (*setUp)(const LevelResult& level, const Ref<GameObject>& slot) = nullptr;
    };
};

/// The lose dialog's third and last page of warnings, before the level is given up: the first feature that applies
/// gives the page its line of text.
struct LastLoseWarnings {
    struct Entry {
        bool (*applies)() = nullptr;
        std::string (*text)() = nullptr;
    };
};

} // namespace velmora
