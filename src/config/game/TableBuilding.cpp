#include "config/game/TableBuilding.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "platform/ApplicationInfo.h"

namespace velmora {

AppConfig::RewardList TableBuilding::Items(std::initializer_list<Item> items) {
    AppConfig::RewardList rewards;
    for (const auto& [id, quantity] : items) {
        rewards.push_back(New<RewardItemMessage>(id, quantity));
    }
    return rewards;
}

std::string TableBuilding::ProductId(std::string_view suffix) {
    return Concat(ApplicationInfo::kIdentifier, ".", suffix);
}

bool TableBuilding::IsNewEngine() {
    return App::User().IsNewPuzzleEngineAndEconomy();
}

} // namespace velmora
