#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::backend {

/// How far a copy of a player has come, read from the "userDataVersion" that is sent with it.
class PlayerVersion {
public:
    static std::optional<PlayerVersion> Parse(std::string_view text);

    /// Whether taking this copy in place of the other would lose progress.
    bool IsBehind(const PlayerVersion& other) const;

private:
    /// The support version, the credited gems and the level. None of them ever falls.
    std::array<int64_t, 3> _milestones{};
    /// Room resets, cells and attempts at the level. These can fall, as when an event's room is removed.
    std::array<int64_t, 3> _details{};
    int64_t _revision = 0;
};

} // namespace velmora::backend
