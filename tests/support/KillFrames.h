#pragma once

#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <string_view>
#include <vector>

namespace velmora::test {

/// The frames after an event at which a kill test kills the game: a few that catch most faults, or, with
/// VELMORA_KILL_SWEEP=full in the environment, every frame from the first to the last of them.
/// A test whose moments of danger lie elsewhere gives a short form of its own; the full form is the same.
inline std::vector<int> KillFrames(std::initializer_list<int> shortForm) {
    static constexpr int kLastFrame = 120;
    const char* sweep = std::getenv("VELMORA_KILL_SWEEP");
    if (sweep == nullptr || std::string_view(sweep) != "full") {
        return shortForm;
    }
    std::vector<int> frames(kLastFrame + 1);
    std::iota(frames.begin(), frames.end(), 0);
    return frames;
}

inline std::vector<int> KillFrames() {
    return KillFrames({0, 1, 2, 3, 5, 120});
}

} // namespace velmora::test
