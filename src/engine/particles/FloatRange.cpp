/*
 * Reads a number or a range from text and draws values from it.
 */
#include "engine/particles/FloatRange.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace velmora {

FloatRange FloatRange::Parse(std::string_view text) {
    constexpr std::string_view kSeparator = "..";
    const size_t split = text.find(kSeparator);
    const std::optional<float> from = ParseFloat(text.substr(0, split));
    // Without ".." one number serves as both ends: "2" gives 2 and 2, "0.5..1.5" gives 0.5 and
    // 1.5, and "2..1" throws.
    const std::optional<float> to = split == text.npos ? from : ParseFloat(text.substr(split + kSeparator.size()));
    if (!from || !to || *from > *to) {
        throw std::invalid_argument(Format("\"{0}\" is neither a number nor a rising range such as 1..2", text));
    }
    return {*from, *to};
}

float FloatRange::Pick(Random& random) const {
    // Equal ends take nothing from the random sequence.
    return min == max ? min : random.Range(min, max);
}

} // namespace velmora
