#pragma once

#include <array>
#include <cstdint>

namespace velmora {

/// Knuth's subtractive generator. Tutorials and seed pools name boards by their seed, so its numbers must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    /// From 0 up to 1, excluded.
    double NextDouble();
    /// From 0 up to `limit`, excluded.
    int Next(int limit) { return static_cast<int>(NextDouble() * limit); }

private:
    static constexpr int kWords = 55;

    /// The first entry is never read.
    std::array<int32_t, kWords + 1> _words{};
    int _first = 0;
    int _second = 21;
};

} // namespace velmora
