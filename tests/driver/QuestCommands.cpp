/*
 * Registers a driver command that claims one quest if asked and then prints the player's quest
 * state as JSON. It waits for the player to load, claims, refreshes the quests, and only then
 * turns each active standard quest into an object through Describe. An unknown quest or a
 * malformed command throws a DriverError before the refresh, so nothing is printed.
 */
#include "app/App.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLevel.h"
#include "driver/Driver.h"
#include "messages/base/Json.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestManager.h"
#include "quests/QuestQueries.h"
#include "quests/QuestRecords.h"
#include "quests/QuestWrapper.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// Mixes stored fields with values worked out at the time of the call. The endsIn value is the
// expiration less the server's present time, held at 0 from below: an expiration 50 behind the
// clock gives 0, not -50.
Json Describe(const UserQuestProgressMessage& quest) {
    return Json::Object({{"id", quest.Id},
                         {"type", quest.Type},
                         {"category", quest.Category},
                         {"title", WrapperOf(quest).Title()},
                         {"progress", quest.Progress},
                         {"target", quest.Target},
                         {"levelProgress", quest.SecondaryProgress},
                         {"levelTarget", quest.SecondaryTarget},
                         {"complete", quest.Complete()},
                         {"claimed", quest.Claimed},
                         {"visible", Visible(quest)},
                         {"reward", quest.RewardType},
                         {"quantity", RewardQuantity(quest)},
                         {"endsIn", std::max<int64_t>(ExpirationTime(quest) - TimeUtils::ServerTimeNow(), 0)}});
}

/// The day's quests as the player has them; "claim ID" claims one, as its row's button does.
void QuestsCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    // Exactly two words make a claim; a bare "claim", or one with a third word, ends in the usage
    // error.
    if (words.size() == 2 && words[0] == "claim") {
        const Ptr<UserQuestProgressMessage> quest = PlayerQuests::GetQuestById(words[1], true);
        if (!quest) {
            throw DriverError(Concat("no active quest ", words[1]));
        }
        Claim(quest);
    } else if (!words.empty()) {
        throw DriverError("quests [claim ID]");
    }
    // Comes after the claim, so the quests are listed as they stand once both are done.
    QuestManager::RefreshQuests();
    Json::Array quests;
    for (const Ptr<UserQuestProgressMessage>& quest : PlayerQuests::ActiveStandardQuests()) {
        quests.push_back(Describe(*quest));
    }
    // May be null, and then dealt prints as an empty string and claimedInAll as 0.
    const Ptr<UserStateMessage> user = App::User().User();
    driver.Out() << Json::Object({{"today", TodayStartDate()},
                                  {"dealt", user ? kSavedCurrentDailyQuestDate.Of(user) : std::string()},
                                  {"level", PlayerLevel()},
                                  {"minLevel", DailyQuestManager::MinLevel()},
                                  {"claimedInAll", user ? kSavedQuestsCompleted.Of(user) : 0},
                                  {"quests", quests}})
                        .ToString()
                 << '\n';
}

} // namespace

DRIVER_COMMAND("quests [claim] [ID]", QuestsCommand);

} // namespace velmora
