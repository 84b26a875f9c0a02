/*
 * Divides each time by the median of the floors drawn around it, then takes percentiles over those
 * ratios. Times and floors are paired by index, so both lists must be in drawing order.
 */
#include "FrameRatios.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

namespace {

/// The floors after a draw and after the four draws on either side: nine floors over a tenth to half a second.
constexpr size_t kMomentReach = 4;

} // namespace

// Sorts its own copy, so the caller's values keep their order. The index is rounded down: of nine
// values, 0.5 picks index 4, and 0.99 picks index 7, not the largest.
double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(fraction * static_cast<double>(values.size() - 1)));
}

MomentRatios RatiosAtTheirMoments(const std::vector<double>& frameMilliseconds,
                                  const std::vector<double>& floorMilliseconds) {
    const std::vector<double> frames = RatiosToTheirMoments(frameMilliseconds, floorMilliseconds);
    const std::vector<double> floors = RatiosToTheirMoments(floorMilliseconds, floorMilliseconds);
    // No pairs means no ratios, and Percentile needs at least one value.
    if (frames.empty()) {
        return {};
    }
    return {.median = Percentile(frames, 0.5),
            .p99 = Percentile(frames, 0.99) / Percentile(floors, 0.99),
            .framesP99 = Percentile(frames, 0.99)};
}

std::vector<int> LayersOfPasses(int layers, int passes) {
    passes = std::max(passes, 1);
    layers = std::max(layers, 0);
    std::vector<int> split(static_cast<size_t>(passes), layers / passes);
    const int more = layers % passes;
    // The last passes take the remainder: 3 layers in 2 passes give 1 and 2.
    for (int pass = passes - more; pass < passes; ++pass) {
        ++split[static_cast<size_t>(pass)];
    }
    return split;
}

std::vector<double> RatiosToTheirMoments(const std::vector<double>& milliseconds,
                                         const std::vector<double>& floorMilliseconds) {
    std::vector<double> ratios;
    const size_t paired = std::min(milliseconds.size(), floorMilliseconds.size());
    ratios.reserve(paired);
    for (size_t frame = 0; frame < paired; ++frame) {
        // The index is unsigned, so the subtraction is guarded against wrapping. Frame 0 gets
        // floors 0 to 4, frame 10 floors 6 to 14.
        const size_t first = frame > kMomentReach ? frame - kMomentReach : 0;
        const size_t last = std::min(paired, frame + kMomentReach + 1);
        const std::vector<double> moment(floorMilliseconds.begin() + static_cast<std::ptrdiff_t>(first),
                                         floorMilliseconds.begin() + static_cast<std::ptrdiff_t>(last));
        ratios.push_back(milliseconds[frame] / Percentile(moment, 0.5));
    }
    return ratios;
}

} // namespace velmora
