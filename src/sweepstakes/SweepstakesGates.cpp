#include "sweepstakes/SweepstakesGates.h"

#include "config/experiments/ExperimentUtil.h"
#include "config/game/Gates.h"

namespace velmora::SweepstakesGates {

namespace {

constexpr int kSweepstakesLevel = 22;

} // namespace

bool IsSweepstakes() {
    return Gates::HasReached(kSweepstakesLevel) && ExperimentUtil::IsCountryCode("US") &&
           Gates::LayoutHasFeatureOf(PortraitMode::V2_7);
}

} // namespace velmora::SweepstakesGates
