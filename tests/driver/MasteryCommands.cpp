#include "app/state/GameState.h"
#include "driver/Driver.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/base/Json.h"
#include "messages/quests/QuestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamListener.h"
#include "teams/chat/ChatAPI.h"

namespace velmora {

namespace {

/// Shares the highest level reached of a chain with the team's chat, as the level-up dialog's button does.
void ShareLevel(Driver& driver, MasteryManager& manager, int chainId) {
    manager.GetMasteryChains();
    const Ptr<MasteryChain> chain = manager.GetMasteryChain(chainId);
    const Ptr<UserQuestProgressMessage> latest = chain ? chain->GetLatestCompleteMastery() : nullptr;
    const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
    if (!latest || !team) {
        throw DriverError(!latest ? "no level of that mastery is reached" : "no team");
    }
    const auto answer = New<std::optional<bool>>();
    ChatAPI::Instance().SendMasteryLevelUp(team->id, MasteryManager::EncodeBadge(latest->SourceId, latest->Progress),
                                           [answer](bool sent) { *answer = sent; });
    driver.WaitUntil([answer] { return answer->has_value(); }, "the share");
    driver.Out() << (**answer ? "shared\n" : "refused\n");
}

/// Each mastery chain: the level reached, the count and the next threshold, and what waits to be celebrated.
/// "share CHAIN" posts the chain's highest level to the team's chat.
void MasteryCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    MasteryManager& manager = MasteryManager::Instance();
    if (words.size() == 2 && words[0] == "share") {
        return ShareLevel(driver, manager, static_cast<int>(Driver::Number(words[1])));
    }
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

DRIVER_COMMAND("mastery [share] [CHAIN]", MasteryCommand);

} // namespace velmora
