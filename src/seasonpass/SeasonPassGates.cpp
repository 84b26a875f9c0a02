/*
 * Opens the season pass when the layout has the V2_1 features and level 41 is reached; the deluxe
 * gate always answers yes.
 */
#include "seasonpass/SeasonPassGates.h"

#include "config/game/Gates.h"

namespace velmora::SeasonPassGates {

namespace {

constexpr int kSeasonPassLevel = 41;

} // namespace

bool IsSeasonPass() {
    return Gates::LayoutHasFeatureOf(PortraitMode::V2_1) && Gates::HasReached(kSeasonPassLevel);
}

bool IsDeluxeSeasonPass() {
    return true;
}

} // namespace velmora::SeasonPassGates
