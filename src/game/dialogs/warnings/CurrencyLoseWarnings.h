#pragma once

#include "engine/core/Delegate.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct LevelResult;

/// A currency that the level has earned and a loss would forfeit, as the lose dialog's warnings show it.
struct ForfeitedCurrency {
    int amount = 0;
    std::string imagePath;
    /// The string keys of its line in a slot of its own and beside the others in a shared one. The line stands beside
    /// the amount, so each key has a "KEY:ONE" text for the amounts that its language says with a singular noun.
    std::string textKey;
    std::string sharedTextKey;
    /// False when it is shown only beside the others.
    bool ownSlot = true;
};

/// The currencies of the first page of the lose dialog's warnings, each in the order of its key: three or more share
/// one slot, else each takes a slot of its own while slots remain.
struct CurrencyLoseWarnings {
    struct Entry {
        ForfeitedCurrency (*forfeited)(const LevelResult& level) = nullptr;
    };
};

/// What a purchase made in the lose dialog records of what the level would have forfeited: the first contribution,
/// in the order of its key, that answers.
struct ForfeitTracking {
    struct Entry {
        /// Kind, event id and amount; absent when the feature has nothing at stake.
        std::optional<std::vector<std::string>> (*tracked)(const LevelResult& level) = nullptr;
    };
};

/// What the recording of forfeits waits for, such as the limited-time rooms' opening: nothing is recorded until every
/// gate is open.
struct ForfeitTrackingGates {
    struct Entry {
        bool (*open)() = nullptr;
    };
};

} // namespace velmora
