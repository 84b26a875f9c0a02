#include "app/state/GameState.h"
#include "driver/Driver.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/base/Json.h"
#include "messages/quests/QuestMessages.h"

namespace velmora {

namespace {

/// Each mastery chain: the level reached, the count and the next threshold, and what waits to be celebrated.
void MasteryCommand(Driver& driver, const Driver::Words&) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    MasteryManager& manager = MasteryManager::Instance();
    Json::Array chains;
    for (const Ptr<MasteryChain>& chain : manager.GetMasteryChains()) {
        const Ptr<UserQuestProgressMessage> active = chain->GetActiveMastery();
        const Ptr<UserQuestProgressMessage> latest = chain->GetLatestCompleteMastery();
        chains.push_back(Json::Object({{"chain", chain->ID},
                                       {"type", active ? active->Type : std::string()},
                                       {"level", latest ? latest->ChainIndex + 1 : 0},
                                       {"of", static_cast<int>(chain->Chain.size())},
                                       {"progress", chain->GetProgress()},
                                       {"next", active ? active->Target : 0},
                                       {"pending", chain->HasPendingCompletion()}}));
    }
    driver.Out() << Json::Object({{"enabled", manager.IsEnabled()}, {"chains", chains}}).ToString() << '\n';
}

} // namespace

DRIVER_COMMAND("mastery", MasteryCommand);

} // namespace velmora
