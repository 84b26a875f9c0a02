/*
 * Turns button taps into debug and ordinary update calls to the contest backend, for the level
 * index that Configure was last given. The player's wins and fails go through SendUpdate and
 * nearly everything else through SendDebug; both log failures. A level can only be ended once an
 * attempt at it has started, so those paths chain a start call and an end call through callbacks.
 * WinToBonusMode does the same for one level after another in a coroutine, waiting for each reply.
 */
#include "teams/contest/views/TeamContestDebugTools.h"

#include "core/routines/CallbackAdapter.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/text/InputField.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"

namespace velmora {
namespace {

constexpr int64_t kAnswerTimeout = 10;
// Part of the error text of a refused start. WinEveryOpenLevel looks for it to tell a level
// already under way from other failures.
constexpr std::string_view kLevelTaken = "currently playing";

void LogFailure(std::string error) {
    Log::Error("Team contest debug: {0}", error);
}

// Gives 0 when no contest is current, the same id that AddBotMember and SetChestExperimentEnabled
// send.
int ContestId() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    return contest ? contest->Id() : 0;
}

// `then` runs after a failure as well, once the error is logged, so BotEndLevel still sends its
// end call when the start was refused.
void SendDebug(int contestId, int level, int userId, const std::string& action, Action<> then = nullptr) {
    TeamContestAPI::Instance().DebugUpdate(contestId, level, userId, action, then ? then : Action<>([] {}),
                                           [then](std::string error) {
                                               LogFailure(std::move(error));
                                               then.InvokeIfSet();
                                           });
}

// Unlike in SendDebug, a failure ends the chain: `then` runs on success alone, so EndMyLevel sends
// no end call after a failed start.
void SendUpdate(int contestId, int level, const std::string& action, Action<> then = nullptr) {
    TeamContestAPI::Instance().Update(contestId, level, action, "", "", "", "", then ? then : Action<>([] {}),
                                      &LogFailure);
}

/// Waits for one debug call, at most as long as a reply may take.
Routine SendAndWait(int contestId, int level, std::string action, Ptr<CallbackAdapter> adapter) {
    // Both callbacks hold the adapter, and the caller keeps it too, to read the outcome from it
    // once the wait is over.
    TeamContestAPI::Instance().DebugUpdate(
        contestId, level, TeamContestDebugTools::kAnyBot, action, [adapter] { adapter->OnSuccess(); },
        [adapter](std::string error) { adapter->OnFailure(std::move(error)); });
    co_yield adapter;
}

Routine WinEveryOpenLevel() {
    for (int level = 0; level < TeamContest::LevelCount; ++level) {
        // Read anew for each level, since the contest may change or end while the coroutine waits
        // for replies.
        const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
        if (!contest) {
            co_return;
        }
        if (contest->IsLevelComplete(level)) {
            continue;
        }
        auto adapter = New<CallbackAdapter>(kAnswerTimeout);
        co_yield SendAndWait(contest->Id(), level, "startLevel", adapter);
        // A start refused because the level is being played leaves an attempt that can still be
        // won, so the run goes on to the win call. Any other failure stops the whole run, not just
        // this level.
        if (!adapter->Success() && adapter->ErrorString().find(kLevelTaken) == std::string::npos) {
            LogFailure(adapter->ErrorString());
            co_return;
        }
        adapter = New<CallbackAdapter>(kAnswerTimeout);
        co_yield SendAndWait(contest->Id(), level, "winLevel", adapter);
        if (!adapter->Success()) {
            LogFailure(adapter->ErrorString());
            co_return;
        }
    }
}

// Empty when the field is absent or its text does not parse, which callers treat alike.
std::optional<int> WholeNumber(const Ref<InputField>& field) {
    return field ? ParseInt(field->GetText()) : std::nullopt;
}

} // namespace

void TeamContestDebugTools::Awake() {
    Destroy(GetGameObject());
}

void TeamContestDebugTools::Configure(int index) {
    _index = index;
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team) {
        return;
    }
    if (_botTeamMembers) {
        _botTeamMembers->SetTextWithoutNotify(Concat(team->memberCount));
    }
    if (_botTeamTrophies) {
        _botTeamTrophies->SetTextWithoutNotify(Concat(team->contestTrophies));
    }
}

void TeamContestDebugTools::EndMyLevel(const std::string& action) {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!contest) {
        return;
    }
    // Others may be playing the level too, so an active attempt counts only when its player id is
    // the player's own.
    const auto playing = contest->ActiveAttemptsForLevel(_index);
    const bool mine = std::ranges::any_of(playing, [](const auto& attempt) { return attempt->playerID == MyUserId(); });
    // Copied to locals so that the callback holds plain values and not this component, which may
    // be gone before the reply comes.
    const int id = contest->Id();
    const int level = _index;
    if (mine) {
        SendUpdate(id, level, action);
        return;
    }
    SendUpdate(id, level, "start", [id, level, action] { SendUpdate(id, level, action); });
}

void TeamContestDebugTools::MeWinLevel() {
    EndMyLevel("win");
}

void TeamContestDebugTools::MeFailLevel() {
    EndMyLevel("fail");
}

void TeamContestDebugTools::MeAddAttempts() {
    SendDebug(ContestId(), 0, MyUserId(), "addAttempts");
}

void TeamContestDebugTools::BotStartLevel(int botID) {
    SendDebug(ContestId(), _index, botID, "startLevel");
}

void TeamContestDebugTools::BotEndLevel(int botID, const std::string& action) {
    const int id = ContestId();
    const int level = _index;
    SendDebug(id, level, botID, "startLevel", [id, level, botID, action] { SendDebug(id, level, botID, action); });
}

void TeamContestDebugTools::BotFailLevel(int botID) {
    BotEndLevel(botID, "failLevel");
}

void TeamContestDebugTools::BotWinLevel(int botID) {
    BotEndLevel(botID, "winLevel");
}

void TeamContestDebugTools::WinToBonusMode() {
    CoroutineHelper::StartCoroutine(WinEveryOpenLevel());
}

void TeamContestDebugTools::ExpireSoon() {
    SendDebug(ContestId(), 0, -1, "expireSoon");
}

void TeamContestDebugTools::ResetExpiration() {
    SendDebug(ContestId(), 0, -1, "resetExpiration");
}

void TeamContestDebugTools::AddBotMember() {
    SendDebug(0, 0, -1, "addBotMember");
}

void TeamContestDebugTools::AddBotTeam() {
    const std::optional<int> members = WholeNumber(_botTeamMembers);
    const std::optional<int> trophies = WholeNumber(_botTeamTrophies);
    // Both numbers are needed; if either is missing, nothing is sent.
    if (!members || !trophies) {
        return;
    }
    TeamContestAPI::Instance().DebugAddBotTeam(*members, *trophies, [] {}, &LogFailure);
}

void TeamContestDebugTools::TeamWinLevel() {
    SendDebug(ContestId(), _index, kTeam, "teamWinLevel");
}

void TeamContestDebugTools::SetChestExperimentEnabled(bool newValue) {
    SendDebug(0, 0, -1, newValue ? "enableChests" : "disableChests");
}

DESCRIBE(TeamContestDebugTools) {
    OPTIONAL_FIELD(_botTeamMembers);
    OPTIONAL_FIELD(_botTeamTrophies);
    HANDLER(MeWinLevel);
    HANDLER(MeFailLevel);
    HANDLER(MeAddAttempts);
    HANDLER(WinToBonusMode);
    HANDLER(ExpireSoon);
    HANDLER(ResetExpiration);
    HANDLER(AddBotMember);
    HANDLER(AddBotTeam);
    HANDLER(TeamWinLevel);
}

} // namespace velmora
