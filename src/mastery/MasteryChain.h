#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class UserQuestProgressMessage;

/// A badge as it travels: the id of the latest level reached (0 for an empty place) and the count shown on it.
struct MasteryIDValue {
    int ID = 0;
    int Value = 0;

    bool operator==(const MasteryIDValue&) const = default;
};

/// The levels of one mastery, in the order of their thresholds. The levels are the player's own saved records.
class MasteryChain : public Object {
public:
    explicit MasteryChain(int id) : ID(id) {}

    using Level = Ptr<UserQuestProgressMessage>;

    /// Keeps the levels sorted by their place in the chain.
    void Add(Level mastery);

    /// Until its first level is reached.
    bool IsLocked() const;
    bool IsComplete() const;
    bool HasPendingCompletion() const;
    /// The first level not yet reached; the last once all are.
    Level GetActiveMastery() const;
    /// The highest level reached; absent while locked.
    Level GetLatestCompleteMastery() const;
    /// The level before the active one.
    Level GetPreviousMastery() const;
    int GetCurrentMasteryLevel() const;
    int GetNextMasteryLevel() const;
    /// The level whose progress a toast shows, with the level number it names.
    std::pair<Level, int> GetToastMasteryAndNextLevel() const;
    int GetProgress() const;
    /// The badge of the highest level reached, else that of the first, shown greyed.
    std::string GetTemplatePath() const;
    /// The badge code of an unlocked chain.
    uint64_t Encode() const;

    bool operator==(const MasteryChain& other) const { return ID == other.ID; }

    int ID;
    std::vector<Level> Chain;
};

} // namespace velmora
