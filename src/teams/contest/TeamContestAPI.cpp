/*
 * Links the team contest with the backend in both directions. Requests are forms carrying the
 * session token that go out through Post(), and their replies end in the caller's success or
 * failure action. Pushed socket messages are unpacked into plain update structs and handed to
 * TeamContestManager, in the order contests, levels, teams. Changes of the player's team make the
 * manager reload, and changes of a member make it announce an update. None of the pushes arrive
 * before Init() has attached the handlers, which a startup step does.
 */
#include "teams/contest/TeamContestAPI.h"

#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/control/AppSteps.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "messages/teams/TeamMessages.h"
#include "services/native/KorrinRequest.h"
#include "services/telemetry/Breadcrumbs.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContestManager.h"

namespace velmora {
namespace {

Global<TeamContestAPI> instance;

constexpr char kCurrent[] = "/api/3001/v1/teamContest/current";
constexpr char kEnroll[] = "/api/3001/v1/teamContest/enroll";
constexpr char kCancelEnroll[] = "/api/3001/v1/teamContest/cancelEnroll";
constexpr char kUpdate[] = "/api/3001/v1/teamContest/update";
constexpr char kNudge[] = "/api/3001/v1/teamContest/nudge";
constexpr char kStats[] = "/api/3001/v1/teamContest/stats";
constexpr char kDebug[] = "/api/3001/v1/teamContest/debug";
// Given to the failure action in place of a backend error when there is no session.
constexpr char kNoSession[] = "TEAM:NETWORK_ERROR";
/// The debug calls name the player this way when they mean the player's own team.
constexpr char kOwnTeam[] = "-1";

using Reply = Ptr<TeamContestResponseJson>;

// The token is read when the form is made, so a form should be built for each call and not kept
// for a later one.
KorrinRequest NewForm() {
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    return form;
}

void ReportFailure(const char* operation, const std::string& error) {
    Breadcrumbs::ReportError(Concat("TeamContestAPI: ", operation, " failed ", error));
}

/// Posts the form unless there is no session, in which case `failed` hears of it at once; `answered` gets the reply.
bool Post(const char* endpoint, const KorrinRequest& form, const Action<std::string>& failed, Action<Reply> answered) {
    // Failure is reported before Post() returns, so callers must be ready for their failure action
    // to run inside the call. Nothing is sent and `answered` is not called.
    if (Tracker::ReadSessionToken().empty()) {
        failed.InvokeIfSet(kNoSession);
        return false;
    }
    Locate<Tracker>().ExecuteParallelRequest<TeamContestResponseJson>(endpoint, form, std::move(answered));
    return true;
}

/// Calls with nothing to pass on: `operation` names them in the crash reports, and none for the debug calls.
void PostPlain(const char* endpoint, const KorrinRequest& form, const char* operation, Action<> success,
               Action<std::string> failure) {
    // The lambda runs after this function has returned, so it holds copies of the actions. It
    // keeps `operation` as a bare pointer, which is why callers pass string literals.
    Post(endpoint, form, failure, [operation, success, failure](Reply reply) {
        if (Success(reply)) {
            success.InvokeIfSet();
            return;
        }
        const std::string error = ErrorMessage(reply);
        // A null name leaves failed debug calls out of the error reports, though the caller's
        // failure action still hears of them.
        if (operation) {
            ReportFailure(operation, error);
        }
        failure.InvokeIfSet(error);
    });
}

std::string Text(int value) {
    return Concat(value);
}

} // namespace

TeamContestAPI& TeamContestAPI::Instance() {
    return *instance;
}

void TeamContestAPI::Init() {
    // The handlers are added with +=, so a second run without this check would attach them again
    // and each message would be handled twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    Locate<WebSocketManager>().MessageReceived += Bind(this, &TeamContestAPI::OnMessageReceived);
    TeamListener::Instance().TeamUpdated += Bind(this, &TeamContestAPI::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated += Bind(this, &TeamContestAPI::OnMemberUpdated);
}

void TeamContestAPI::Current(Action<Ptr<TeamContestDetailJson>> success, Failure failure) {
    Post(kCurrent, NewForm(), failure, [success, failure](Reply reply) {
        if (Success(reply)) {
            // The contest is handed over as the reply holds it, null included; TeamContest's
            // constructor accepts a null detail.
            success.InvokeIfSet(reply->contest);
            return;
        }
        ReportFailure("Current", ErrorMessage(reply));
        failure.InvokeIfSet(ErrorMessage(reply));
    });
}

// There is no success action to give: the caller hears of failures only.
void TeamContestAPI::Enroll(Failure failure) {
    PostPlain(kEnroll, NewForm(), "Enroll", nullptr, std::move(failure));
}

void TeamContestAPI::CancelEnroll(Failure failure) {
    PostPlain(kCancelEnroll, NewForm(), "CancelEnroll", nullptr, std::move(failure));
}

// The action and d1 to d4 are sent as given, empty strings included; their meaning is agreed
// between the caller and the backend.
void TeamContestAPI::Update(int contestId, int levelIndex, const std::string& action, const std::string& d1,
                            const std::string& d2, const std::string& d3, const std::string& d4, Action<> success,
                            Failure failure) {
    KorrinRequest form = NewForm();
    form.AddField("contestID", Text(contestId));
    form.AddField("index", Text(levelIndex));
    form.AddField("action", action);
    form.AddField("d1", d1);
    form.AddField("d2", d2);
    form.AddField("d3", d3);
    form.AddField("d4", d4);
    PostPlain(kUpdate, form, "Update", std::move(success), std::move(failure));
}

void TeamContestAPI::Nudge(int contestId, int memberId, Action<Ptr<TeamContestMemberNudgeInfoJson>> success,
                           Action<std::string, Ptr<TeamContestMemberNudgeInfoJson>> failure) {
    KorrinRequest form = NewForm();
    form.AddField("contestID", Text(contestId));
    form.AddField("memberID", Text(memberId));
    // Post() reports a missing session with a text alone, so this adapter adds the null nudge info
    // that the two-argument failure action expects.
    const Failure noSession = [failure](std::string error) { failure.InvokeIfSet(std::move(error), nullptr); };
    Post(kNudge, form, noSession, [success, failure](Reply reply) {
        if (Success(reply)) {
            success.InvokeIfSet(reply->nudgeInfo);
            return;
        }
        ReportFailure("Nudge", ErrorMessage(reply));
        // A refused nudge can still bring the member's nudge info, which the caller gets along
        // with the error. The reply itself may be null, hence the check.
        failure.InvokeIfSet(ErrorMessage(reply), reply ? reply->nudgeInfo : nullptr);
    });
}

void TeamContestAPI::Stats(const std::vector<int>& ids, Action<std::vector<Ptr<TeamContestStatsJson>>> success,
                           Failure failure) {
    KorrinRequest form = NewForm();
    // The ids travel as one JSON array in a single field, so ids 4 and 7 are sent as [4,7].
    form.AddField("ids", Json::ToJson(ids));
    Post(kStats, form, failure, [success, failure](Reply reply) {
        if (Success(reply)) {
            success.InvokeIfSet(reply->stats);
            return;
        }
        ReportFailure("Stats", ErrorMessage(reply));
        failure.InvokeIfSet(ErrorMessage(reply));
    });
}

// The debug calls share one endpoint, which tells them apart by the action field. Here the caller
// chooses the action, while the calls below fix their own.
void TeamContestAPI::DebugUpdate(int contestId, int levelIndex, int userId, const std::string& action, Action<> success,
                                 Failure failure) {
    KorrinRequest form = NewForm();
    form.AddField("contestID", Text(contestId));
    form.AddField("index", Text(levelIndex));
    form.AddField("userID", Text(userId));
    form.AddField("action", action);
    PostPlain(kDebug, form, nullptr, std::move(success), std::move(failure));
}

void TeamContestAPI::DebugAddBotTeam(int memberCount, int trophyCount, Action<> success, Failure failure) {
    KorrinRequest form = NewForm();
    form.AddField("memberCount", Text(memberCount));
    form.AddField("trophyCount", Text(trophyCount));
    form.AddField("avatar", TeamManager::GetRandomAvatar());
    // Names no particular user, so the call concerns the player's own team.
    form.AddField("userId", kOwnTeam);
    form.AddField("action", "addBotTeam");
    PostPlain(kDebug, form, nullptr, std::move(success), std::move(failure));
}

void TeamContestAPI::DebugEndSeason(Action<> success, Failure failure) {
    KorrinRequest form = NewForm();
    form.AddField("action", "endLeagueSeason");
    PostPlain(kDebug, form, nullptr, std::move(success), std::move(failure));
}

void TeamContestAPI::DebugSetTrophies(int trophyCount, Action<> success, Failure failure) {
    KorrinRequest form = NewForm();
    form.AddField("trophyCount", Text(trophyCount));
    form.AddField("userId", kOwnTeam);
    form.AddField("action", "setTrophyCount");
    PostPlain(kDebug, form, nullptr, std::move(success), std::move(failure));
}

// One message may carry several kinds of update, so each list is checked on its own and none
// excludes the others.
void TeamContestAPI::OnMessageReceived(Ptr<SocketMessage> message) {
    if (!message) {
        return;
    }
    TeamContestManager& manager = TeamContestManager::Instance();
    if (!message->teamContestUpdate.empty()) {
        if (const Ptr<TeamProfileJson> team = PlayerTeam::Team()) {
            for (const Ptr<SocketTeamContestUpdateMessage>& update : message->teamContestUpdate) {
                // The list is searched first so that contestCount grows only with a new id: with 4
                // and 7 listed, an update for 7 changes nothing, while one for 9 adds it and
                // raises the count by one.
                if (update && std::ranges::find(team->contestIds, update->contestID) == team->contestIds.end()) {
                    team->contestIds.push_back(update->contestID);
                    ++team->contestCount;
                }
            }
        }
        // Runs even when the id was already known or the player has no team record, since the
        // contest itself may have changed.
        manager.Reload();
    }
    if (!message->teamContestLevelUpdate.empty()) {
        // Null entries are left out while copying, so the manager gets plain values and needs no
        // pointer checks. The order of the message is kept, which matters when an attempt starts
        // and ends in the same batch.
        std::vector<TeamContestAsyncLevelUpdateMessage> updates;
        for (const Ptr<SocketTeamContestLevelUpdateMessage>& update : message->teamContestLevelUpdate) {
            if (update) {
                updates.push_back({update->contestID, update->levelIndex, update->playerID,
                                   static_cast<TeamContestAttemptState>(update->state), update->score,
                                   update->lastUpdated});
            }
        }
        manager.HandleAsyncLevelUpdates(updates);
    }
    if (!message->teamContestTeamUpdate.empty()) {
        std::vector<TeamContestAsyncTeamUpdateMessage> updates;
        for (const Ptr<SocketTeamContestTeamUpdateMessage>& update : message->teamContestTeamUpdate) {
            if (update) {
                updates.push_back({update->contestID, update->teamID, update->wins, update->score});
            }
        }
        // Comes after the level updates, so where both concern the player's team, the pushed
        // totals are the ones that remain.
        manager.HandleAsyncTeamUpdates(updates);
    }
}

void TeamContestAPI::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    // A team that arrives while the socket is up is the backend's; the contest follows it, and the loss of a team.
    if (!team || TeamListener::Instance().Ready()) {
        TeamContestManager::Instance().Reload();
    }
}

// The contest's views show the participants by their team records: a teammate's new name or avatar, or new contest
// figures, show on the open standings, nodes and previews at once.
void TeamContestAPI::OnMemberUpdated(Ptr<TeamMemberJson> member) {
    TeamContestManager& manager = TeamContestManager::Instance();
    // The member's data is not read here beyond the null check. Without a current contest there is
    // nothing to show, so no update is raised.
    if (member && manager.Current()) {
        manager.Updated.Invoke();
    }
}

// After the team's listeners, so that the team is held before the contest asks for it.
CONTRIBUTE(AppSteps, 250, "team contest", {.realtimeStarted = [] { TeamContestAPI::Instance().Init(); }});

} // namespace velmora
