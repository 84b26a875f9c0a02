/*
 * Supplies the chest's reward steps under the keys 10, 20 and 50, and the gem drip addition.
 */
#include "events/chest/ChestRewards.h"

#include "config/game/TableBuilding.h"

namespace velmora {

using namespace TableBuilding;

namespace ChestRewards {

// Returned by reference, so the table is handed to Kept; a plain local would be gone on return.
const AppConfig::LevelRewards& Steps() {
    return Kept([] {
        return AppConfig::LevelRewards{
            Step(10, {{1301, 500}, {1250, 1}, {1730, 1}, {1710, 1}, {1720, 1}, {1770, 1}}),
            Step(20, {{1301, 1000}, {1250, 1}, {1730, 2}, {1710, 2}, {1720, 2}, {1770, 2}}),
            Step(50, {{1301, 2000}, {1210, 3}, {1730, 3}, {1710, 3}, {1720, 3}, {1770, 3}}),
        };
    });
}

AppConfig::GemDripAddition GemDripAddition() {
    return {50, GemDrip()};
}

} // namespace ChestRewards

} // namespace velmora
