#pragma once

#include <vector>

namespace velmora {

/// The value below which that fraction of the values lie.
double Percentile(std::vector<double> values, double fraction);

/// A drawn run's frames against its floors, a floor drawn after each frame.
struct MomentRatios {
    /// The median of each frame's time over the floor of its moment.
    double median = 0;
    /// The p99 of those over the p99 of each floor's time over the floor of its moment: the frames' slowest against
    /// the floors' slowest once both are taken from the load they met, so that what held up both is set against itself.
    double p99 = 0;
    /// The p99 of the frames' ratios alone: their slowest against the floors of the moments they were drawn at. Where a
    /// frame's slowest are its own content (a board-wide clear) rather than the machine's moments, this is the one that
    /// the load leaves alone, as the floors' own slowest are the machine's.
    double framesP99 = 0;
};

/// The floor of a draw's moment is the median of the floors drawn after it and after the draws nearest it: near enough
/// to meet the load that the draw met, and over enough floors that one held up by another process does not set it. The
/// load of a shared machine moves over seconds, and a run's own median and p99 mix every moment of it: in a run whose
/// load rose halfway, the frames' median over the floors' came out 8% below the same frames each held against the
/// floors beside them, and a p99 of the frames from the loaded half passed over the slowest frames of the other.
MomentRatios RatiosAtTheirMoments(const std::vector<double>& frameMilliseconds,
                                  const std::vector<double>& floorMilliseconds);

/// How a floor of `layers` full-screen layers is drawn in `passes` passes, each a picture cleared and drawn: the layers
/// in each, as even as they go, the first passes given the fewer, so that a pass of a clear alone comes first and the
/// read-back follows a pass that draws. At least one pass.
std::vector<int> LayersOfPasses(int layers, int passes);

/// Each draw's time over the floor of its moment, for as many draws as there are floors.
std::vector<double> RatiosToTheirMoments(const std::vector<double>& milliseconds,
                                         const std::vector<double>& floorMilliseconds);

} // namespace velmora
