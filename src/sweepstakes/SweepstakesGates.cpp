/*
 * Answers whether the sweepstakes are open by requiring the level, the country and the layout
 * together; the winner room asks the same gate first, so it closes along with them.
 */
#include "sweepstakes/SweepstakesGates.h"

#include "config/experiments/ExperimentUtil.h"
#include "config/game/Gates.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora::SweepstakesGates {

namespace {

constexpr int kSweepstakesLevel = 22;

} // namespace

bool IsSweepstakes() {
    return Gates::HasReached(kSweepstakesLevel) && ExperimentUtil::IsCountryCode("US") &&
           Gates::LayoutHasFeatureOf(PortraitMode::V2_7);
}

bool IsWinnerRoom(const Ptr<ExpansionMessage>& room) {
    return IsSweepstakes() && room && room->lteSeason == "Sweepstakes";
}

} // namespace velmora::SweepstakesGates
