/*
 * Gives the test driver two text commands, one for the team contest and one for the team chest.
 * Each first carries out the action named by its words, through the game's own managers, views and
 * debug calls, and then prints the resulting state as one line of JSON. An action that is unknown,
 * lacks its operand or finds no contest to act on changes nothing by itself, and the state is
 * printed all the same. Levels are counted from 1 in the words and the output but from 0 in the
 * calls.
 */
#include "app/App.h"
#include "config/player/AppUser.h"
#include "driver/Driver.h"
#include "messages/base/Json.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/contest/views/TeamContestResultViews.h"
#include "teams/contest/views/TeamContestViews.h"
#include "teams/leagues/TeamLeagueFTUEView.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/views/TeamCentralView.h"

#include <thread>

namespace velmora {

namespace {

// With the step below, "wait" sleeps for at most 40 times half a second, 20 seconds, in its
// polling loop.
constexpr int kRealWaitTries = 40;
constexpr std::chrono::milliseconds kRealWaitStep{500};

// The order of the tests decides the name: a locked level is "locked" whatever else holds, and a
// running attempt hides a completed level. In bonus mode attempts are passed over, so a level
// being played again shows as "complete" or "max". "max" needs the flags held to reach the level's
// most: 2 of 3 is still "complete".
std::string NodeState(const TeamContest& contest, int index) {
    if (!contest.IsLevelUnlocked(index)) {
        return "locked";
    }
    if (!contest.ActiveAttemptsForLevel(index).empty() && !contest.IsBonusMode()) {
        return "playing";
    }
    if (contest.IsLevelComplete(index)) {
        return contest.GetFlagsForLevel(index) >= contest.GetMaxFlagsForLevel(index) ? "max" : "complete";
    }
    return "open";
}

/// "contest [ACTION] [N]", the action one of enroll, cancel, reload, tab, stats [members], play N, preview N, addbots
/// N, teamwin N, wait STATE, expire, leagues [join] (the leagues' tutorial) and results (the last contest's): prints
/// the team's contest: its state, each level's node with the flags it holds and a win would add, the player's attempts,
/// the team's place and its league.
void ContestCommand(Driver& driver, const Driver::Words& words) {
    TeamContestManager& manager = TeamContestManager::Instance();
    if (!words.empty() && words[0] == "enroll") {
        manager.Enroll();
    } else if (!words.empty() && words[0] == "cancel") {
        manager.CancelEnroll();
    } else if (!words.empty() && words[0] == "reload") {
        manager.Reload();
    } else if (words.size() >= 2 && words[0] == "play") {
        // "play 3" starts the level at index 2; "teamwin" and "preview" shift their number in the
        // same way.
        manager.PlayLevel(static_cast<int>(Driver::Number(words[1])) - 1);
    } else if (words.size() >= 2 && words[0] == "addbots") {
        // The backend's debug calls, which answer only where its settings allow them.
        for (int64_t count = Driver::Number(words[1]); count > 0; --count) {
            TeamContestAPI::Instance().DebugUpdate(0, 0, -1, "addBotMember");
        }
    } else if (words.size() >= 2 && words[0] == "teamwin" && manager.Current()) {
        TeamContestAPI::Instance().DebugUpdate(manager.Current()->Id(), static_cast<int>(Driver::Number(words[1])) - 1,
                                               -1000, "teamWinLevel");
    } else if (!words.empty() && words[0] == "expire" && manager.Current()) {
        TeamContestAPI::Instance().DebugUpdate(manager.Current()->Id(), 0, -1, "expireSoon");
    } else if (words.size() >= 2 && words[0] == "wait") {
        // The backend's timed work runs by the real clock, so this waits in real time, asking again as it goes.
        const auto state = static_cast<TeamContestState>(Driver::Number(words[1]));
        // Fetches the current contest anew at each call rather than keeping one from before a
        // Reload. Having no contest counts as not reached.
        const auto reached = [state] {
            const Ptr<TeamContest> current = TeamContestManager::Instance().Current();
            return current && current->State() == state;
        };
        // Stops as soon as the state is reached, and does not sleep at all if it already holds.
        for (int tries = 0; tries < kRealWaitTries && !reached(); ++tries) {
            std::this_thread::sleep_for(kRealWaitStep);
            manager.Reload();
            driver.Advance(1);
        }
        // Runs after the loop in either case, so a state still not reached is left to the driver's
        // own waiting, under this name.
        driver.WaitUntil(reached, "the contest's state");
    } else if (!words.empty() && words[0] == "stats") {
        TeamContestViews::PresentCurrentStats(words.size() >= 2);
    } else if (!words.empty() && words[0] == "tab") {
        TeamCentralView::Present(TeamCentralTab::Contest);
    } else if (!words.empty() && words[0] == "leagues") {
        // Any second word other than "join" presents the same view as none.
        TeamLeagueFTUEView::Present(words.size() >= 2 && words[1] == "join");
    } else if (!words.empty() && words[0] == "results" && !manager.History().empty()) {
        // The test for an empty history above is what allows `back()` here.
        TeamContestResultStatsView::Present(manager.History().back());
    } else if (words.size() >= 2 && words[0] == "preview") {
        TeamContestViews::PresentGamePreview(static_cast<int>(Driver::Number(words[1])) - 1);
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const Ptr<TeamContest> contest = manager.Current();
    // A player without a team gets null for the team and the league, and 0 trophies.
    Json::Members out{
        {"team", team ? Json(team->id) : Json()},
        {"league", team ? Json(TeamLeagueManager::GetLocalizationKeyForLeagueShort(League(*team))) : Json()},
        {"trophies", team ? team->contestTrophies : 0},
        {"sending", manager.UpdatePending()}};
    // Everything after this reads the contest, so without one the line ends with a null "contest"
    // and carries none of the later fields.
    if (!contest) {
        out.emplace_back("contest", Json());
        driver.Out() << Json(std::move(out)).ToString() << '\n';
        return;
    }
    Json::Array nodes;
    // The state is part of the loop's condition, so a contest that is not active prints an empty
    // "nodes" array instead of leaving the field out.
    for (int index = 0; index < TeamContest::LevelCount && contest->State() == TeamContestState::Active; ++index) {
        nodes.push_back(Json::Object({{"level", index + 1},
                                      {"node", NodeState(*contest, index)},
                                      {"flags", contest->GetFlagsForLevel(index)},
                                      {"pending", contest->GetPendingFlagsForLevel(index)}}));
    }
    const Ptr<TeamContestStatsJson> stats = contest->GetStatsJson();
    out.emplace_back("contest", contest->Id());
    out.emplace_back("state", static_cast<int>(contest->State()));
    out.emplace_back("completed", contest->CompletedLevelCount());
    out.emplace_back("bonus", contest->IsBonusMode());
    out.emplace_back("attempts", contest->GetMyRemainingAttempts());
    out.emplace_back("rank", MyRank(*stats));
    out.emplace_back("teams", static_cast<int>(contest->Teams().size()));
    out.emplace_back("secondsLeft", contest->RemainingActiveTime());
    out.emplace_back("nodes", std::move(nodes));
    out.emplace_back("history", static_cast<int>(manager.History().size()));
    driver.Out() << Json(std::move(out)).ToString() << '\n';
}

/// "teamchest [tab|keys N|end|claim]": prints the player's keys in the running team chest, the team's total and the
/// chest reached. "tab" opens the team's chat with the chest's panel, "keys" gives the keys of won levels, "end" ends
/// the running chest now and "claim" opens the chest reached.
void TeamChestCommand(Driver& driver, const Driver::Words& words) {
    TeamChestManager& chest = TeamChestManager::Instance();
    const std::string action = words.empty() ? "" : words[0];
    if (action == "tab") {
        TeamCentralView::Present(TeamCentralTab::Chat);
    } else if (action == "end" && App::User().Saved(kSavedTeamChest)) {
        // One second before the server's present time, so that the end already lies in the past.
        // Without a saved chest the action does nothing.
        App::User().Saved(kSavedTeamChest)->endTime = static_cast<int>(TimeUtils::ServerTimeNow() - 1);
    } else if (action == "keys" && words.size() >= 2) {
        // Starts the next chest if none is running, so that the keys have an event to count
        // towards; if there is still none, they are dropped.
        if (chest.GetCurrentOrStartNextEvent()) {
            chest.IncrementScore(static_cast<int>(Driver::Number(words[1])));
        }
    } else if (action == "claim") {
        chest.GrantCurrentChestReward();
    }
    // After "end" the running event is only looked up, since the other call could start the next
    // chest at once and hide the end. The other actions, and the bare command, may therefore start
    // a chest just by printing.
    const Ptr<TeamChestEventMessage> event =
        action == "end" ? chest.CurrentEvent() : chest.GetCurrentOrStartNextEvent();
    const Ptr<TeamChestEventMessage> coming = chest.NextEvent();
    const Ptr<TeamChestLevelMessage> reached = chest.CurrentChestLevel();
    const Ptr<TeamChestLevelMessage> next = chest.NextChestLevel();
    // Missing parts are printed as null for "event" and "nextStart" and as 0 for the numbers.
    // "chest" is the level reached, but "next" is the target of the level after it, not its
    // number.
    driver.Out() << Json(Json::Object({{"event", event ? Json(event->id) : Json()},
                                       {"keys", event ? UserScore(*event) : 0},
                                       {"teamKeys", chest.TotalScore()},
                                       {"chest", reached ? reached->level : 0},
                                       {"next", next ? next->target : 0},
                                       {"claimable", event && CanBeClaimed(*event)},
                                       {"nextStart", coming ? Json(StartTime(*coming)) : Json()}}))
                        .ToString()
                 << '\n';
}

} // namespace

// The handlers are local to this file, so these registrations are how the driver comes to know
// them.
DRIVER_COMMAND("contest [ACTION] [N]", ContestCommand);
DRIVER_COMMAND("teamchest [ACTION] [N]", TeamChestCommand);

} // namespace velmora
