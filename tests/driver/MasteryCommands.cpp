#include "app/App.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/Driver.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "mastery/MasteryWrapper.h"
#include "messages/base/Json.h"
#include "messages/quests/QuestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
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

/// The masteries that a won level moves, levels won and those won on the first try, stand one short of their next
/// level, and every level reached so far has been celebrated, as a veteran's who has met masteries long ago.
void Brink(MasteryManager& manager) {
    const Ptr<UserStateMessage> user = App::User().User();
    for (const Ptr<MasteryChain>& chain : manager.GetMasteryChains()) {
        const Ptr<UserQuestProgressMessage> next = chain->GetActiveMastery();
        if (!next || next->Complete()) {
            continue;
        }
        if (next->Type == "WinCount") {
            user->totalGamesWon = next->Target - 1;
        } else if (next->Type == "FirstAttemptWinCount") {
            user->levelFirstAttemptWins = next->Target - 1 - user->teamContestLevelFirstAttemptWins -
                                          user->teamContestLevelFirstAttemptWinsServer;
        }
    }
    kSavedMasteryBackfillShown.Of(user) = true;
    UserTutorials().Complete(Tutorials::ProfileMastery);
    manager.Refresh();
    for (const Ptr<MasteryChain>& chain : manager.GetMasteryChains()) {
        if (const Ptr<UserQuestProgressMessage> latest = chain->GetLatestCompleteMastery()) {
            if (MasteryWrapper* wrapper = MasteryWrapperOf(*latest)) {
                wrapper->MarkComplete();
            }
        }
        if (const Ptr<UserQuestProgressMessage> next = chain->GetActiveMastery()) {
            next->pendingProgress = 0;
        }
    }
}

/// Each mastery chain: the level reached, the count and the next threshold, and what waits to be celebrated.
/// "share CHAIN" posts the chain's highest level to the team's chat; "brink" brings the masteries that a win moves to
/// one short of their next level.
void MasteryCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    MasteryManager& manager = MasteryManager::Instance();
    if (words.size() == 1 && words[0] == "brink") {
        return Brink(manager);
    }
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

DRIVER_COMMAND("mastery [share|brink] [CHAIN]", MasteryCommand);

} // namespace velmora
