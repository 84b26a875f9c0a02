#pragma once

#include <string_view>

namespace velmora {

class Random;

/// A value that each particle draws for itself. In content: "2", or "0.5..1.5".
struct FloatRange {
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float from, float to) : min(from), max(to) {}

    /// Throws std::invalid_argument.
    static FloatRange Parse(std::string_view text);

    float Pick(Random& random) const;

    float min = 0;
    float max = 0;
};

} // namespace velmora
