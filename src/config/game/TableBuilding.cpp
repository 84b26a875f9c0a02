/*
 * Turns short literals in the configuration's sources into reward messages and full product ids.
 * Nothing is cached here, so each call builds new objects and asks for the current state.
 */
#include "config/game/TableBuilding.h"

#include "app/backend/WebstoreClient.h"
#include "config/player/PlayerAccount.h"
#include "platform/ApplicationInfo.h"

namespace velmora {

AppConfig::RewardList TableBuilding::Items(std::initializer_list<Item> items) {
    AppConfig::RewardList rewards;
    for (const auto& [id, quantity] : items) {
        // Entries are added one for one: an id listed twice gives two rewards, not one with the
        // sum.
        rewards.push_back(New<RewardItemMessage>(id, quantity));
    }
    return rewards;
}

Ptr<RewardItemMessage> TableBuilding::GemDrip() {
    constexpr int kGemDripGems = 25;
    return New<RewardItemMessage>(AppConfig::GemItemId, kGemDripGems);
}

std::string TableBuilding::InAppOrWeb(std::string_view inAppSuffix, std::string_view webSuffix) {
    // The web store is asked at each call, but a table held through Kept stays with the answer
    // from its first build.
    return ProductId(WebstoreClient::Instance().ShowWebstore() ? webSuffix : inAppSuffix);
}

std::string TableBuilding::ProductId(std::string_view suffix) {
    return Concat(ApplicationInfo::kIdentifier, ".", suffix);
}

bool TableBuilding::IsNewEngine() {
    return UserAccount().IsNewPuzzleEngineAndEconomy();
}

} // namespace velmora
