/*
 * Yields a three-entry reward list when IsNewEngine() holds, and an empty list otherwise.
 */
#include "vip/VIPRewards.h"

#include "config/game/TableBuilding.h"

namespace velmora {

using namespace TableBuilding;

namespace VIPRewards {

AppConfig::RewardList ChapterRewards() {
    return IsNewEngine() ? Items({{1710, 2}, {1720, 2}, {1730, 2}}) : AppConfig::RewardList();
}

} // namespace VIPRewards

} // namespace velmora
