#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

/// Looks after the player's membership of a team.
// TODO(teams): everything but the levels at which teams open.
class TeamManager {
public:
    static TeamManager& Instance();

    static constexpr int PreviewLevel = 100;
    static constexpr int MinLevel = 200;

    bool IsEligibleForPreview() const;
    /// The packaged picture of a team avatar id; empty for an unknown one.
    std::string LocalAvatarPath(const std::string& avatar) const;
};

} // namespace velmora
