/*
 * Offers the daily gem pack in landscape, and in portrait from V2_2.
 */
#include "store/offers/DailyGemPackGates.h"

#include "config/game/Gates.h"

namespace velmora::DailyGemPackGates {

bool IsDailyGemPack() {
    return Gates::LandscapeOrFrom(PortraitMode::V2_2);
}

} // namespace velmora::DailyGemPackGates
