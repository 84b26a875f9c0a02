#include "driver/Driver.h"
#include "events/teamchest/TeamChestManager.h"
#include "messages/base/Json.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "teams/PlayerTeam.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/leagues/TeamLeagueManager.h"

namespace velmora {

namespace {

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

/// "contest [enroll|cancel|reload|play N]": prints the team's contest: its state, each level's node with the flags it
/// holds and a win would add, the player's attempts, the team's place and its league.
void ContestCommand(Driver& driver, const Driver::Words& words) {
    TeamContestManager& manager = TeamContestManager::Instance();
    if (!words.empty() && words[0] == "enroll") {
        manager.Enroll();
    } else if (!words.empty() && words[0] == "cancel") {
        manager.CancelEnroll();
    } else if (!words.empty() && words[0] == "reload") {
        manager.Reload();
    } else if (words.size() >= 2 && words[0] == "play") {
        manager.PlayLevel(static_cast<int>(Driver::Number(words[1])));
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const Ptr<TeamContest> contest = manager.Current();
    Json::Members out{
        {"team", team ? Json(team->id) : Json()},
        {"league",
         team ? Json(TeamLeagueManager::GetLocalizationKeyForLeagueShort(TeamLeagueManager::LeagueOf(*team))) : Json()},
        {"trophies", team ? team->contestTrophies : 0},
        {"sending", manager.UpdatePending()}};
    if (!contest) {
        out.emplace_back("contest", Json());
        driver.Out() << Json(std::move(out)).ToString() << '\n';
        return;
    }
    Json::Array nodes;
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

/// "teamchest": prints the player's keys in the running team chest, the team's total and the chest reached.
void TeamChestCommand(Driver& driver, const Driver::Words& /*words*/) {
    TeamChestManager& chest = TeamChestManager::Instance();
    const Ptr<TeamChestEventMessage> event = chest.GetCurrentOrStartNextEvent();
    const Ptr<TeamChestLevelMessage> reached = chest.CurrentChestLevel();
    const Ptr<TeamChestLevelMessage> next = chest.NextChestLevel();
    driver.Out() << Json(Json::Object({{"event", event ? Json(event->id) : Json()},
                                       {"keys", event ? UserScore(*event) : 0},
                                       {"teamKeys", chest.TotalScore()},
                                       {"chest", reached ? reached->level : 0},
                                       {"next", next ? next->target : 0},
                                       {"claimable", event && CanBeClaimed(*event)}}))
                        .ToString()
                 << '\n';
}

} // namespace

DRIVER_COMMAND("contest [enroll|cancel|reload|play N]", ContestCommand);
DRIVER_COMMAND("teamchest", TeamChestCommand);

} // namespace velmora
