/*
 * Turns each team action into a form post to the backend, and its reply into a plain result for
 * the caller's handler. A method tests its gate, builds a form that carries the session token and
 * hands it to Post, which logs and sends it. Where the reply matters, a lambda holding copies of
 * what it needs tests it before passing anything on. Creating, joining or leaving a team also
 * raises OnTeamUpdated, before the handler hears of the success. No team is kept here; the user's
 * saved prior team id is the one record written.
 */
#include "teams/TeamAPI.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/user/SavedFields.h"
#include "services/native/KorrinRequest.h"
#include "services/telemetry/Breadcrumbs.h"
#include "teams/TeamRecords.h"
#include "teams/views/RemovedFromTeamView.h"

#include <set>

namespace velmora {

namespace {

Global<TeamAPI> instance;

// A request to join has paths in two groups: the applicant creates it under team, and it is
// approved or rejected under myteam.
constexpr char kMyTeam[] = "/api/3001/v1/myteam";
constexpr char kGetTeam[] = "/api/3001/v1/team/get";
constexpr char kCreateTeam[] = "/api/3001/v1/team/create";
constexpr char kUpdateTeam[] = "/api/3001/v1/myteam/update";
constexpr char kRequestJoin[] = "/api/3001/v1/team/joinRequests/create";
constexpr char kJoinTeam[] = "/api/3001/v1/team/join";
constexpr char kLeaveTeam[] = "/api/3001/v1/myteam/leave";
constexpr char kOwnerLeave[] = "/api/3001/v1/myteam/owner/leave";
constexpr char kReassignOwner[] = "/api/3001/v1/myteam/owner/reassign";
constexpr char kApproveRequest[] = "/api/3001/v1/myteam/joinRequests/approve";
constexpr char kRejectRequest[] = "/api/3001/v1/myteam/joinRequests/reject";
constexpr char kRemoveMember[] = "/api/3001/v1/myteam/members/remove";
constexpr char kMemberRole[] = "/api/3001/v1/myteam/members/role";
constexpr char kSearchByName[] = "/api/3001/v1/teams/searchByName";
constexpr char kSearchByCountry[] = "/api/3001/v1/teams/searchByCountryCode";
constexpr char kSearchByRating[] = "/api/3001/v1/teams/searchByRating";
constexpr char kUserProfile[] = "/api/3001/v1/team/profile";

// Gate of the player's own team, the searches and the user profiles. Unlike IsEnabled, it needs a
// token alone and doesn't ask whether the tracker is enabled.
bool CanRead() {
    return !Tracker::ReadSessionToken().empty();
}

// The token is read while the form is built, so each call makes a form of its own; one kept for
// later could carry an old token.
KorrinRequest NewForm() {
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    return form;
}

/// Asking to join a team and joining it name the team and show the player's profile to it.
KorrinRequest JoiningForm(const std::string& teamToken) {
    KorrinRequest form = NewForm();
    form.AddField("teamToken", teamToken);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    return form;
}

// The form's spelling of a boolean; the error contexts spell the same value True or False.
std::string Flag(bool value) {
    return value ? "1" : "0";
}

/// The form's fields without the session, and where they go.
void LogRequest(const std::string& endpoint, const KorrinRequest& form) {
    OrderedMap<std::string, std::string> details;
    for (const auto& [key, value] : form.Fields()) {
        // The session token must stay out of the breadcrumbs.
        if (key != "st") {
            details[key] = value;
        }
    }
    // Set after the loop, so the endpoint wins over a form field that happens to be called url.
    details["url"] = endpoint;
    Breadcrumbs::LogDetail("Team API", details, false);
}

// All requests of this class leave through here, so none goes unlogged. T is the message type that
// the reply is read into; callbacks test Success(reply) before they read a field of it.
template <class T>
void Post(const std::string& endpoint, const KorrinRequest& form, Action<Ptr<T>> callback) {
    LogRequest(endpoint, form);
    Locate<Tracker>().ExecuteParallelRequest<T>(endpoint, form, std::move(callback));
}

Ptr<UserStateMessage> User() {
    return App::User().User();
}

// Marks a team as one the player is known to have left, so that NoticeRemoval stays quiet about
// it. Without a user nothing is stored, though the line is still logged.
void PresetPriorTeam(int id, const char* log) {
    if (const Ptr<UserStateMessage> user = User()) {
        kSavedPriorTeamId.Of(user) = id;
    }
    Log::Info(Concat(log, id));
}

/// A reply that says the player has no team may name the team that they were last in: when that is news, the player
/// was removed, and is told so once.
void NoticeRemoval(const TeamResponseJson& reply) {
    const Ptr<UserStateMessage> user = User();
    // Silent without a user to remember the answer in, without a prior team, and for a team
    // already noted. With 0 saved, a reply naming team 42 shows the dialog and saves 42; the next
    // reply with 42 stops here. A player who left team 42 by choice has 42 saved by
    // PresetPriorTeam and sees nothing.
    if (!user || reply.priorTeamID <= 0 || reply.priorTeamID == kSavedPriorTeamId.Of(user)) {
        return;
    }
    Log::Info(Format("New Prior Team {0} vs {1}", reply.priorTeamID, kSavedPriorTeamId.Of(user)));
    RemovedFromTeamView::Present(PrintableName(reply.priorTeamName), reply.priorTeamAvatar);
    kSavedPriorTeamId.Of(user) = reply.priorTeamID;
}

} // namespace

TeamAPI& TeamAPI::Instance() {
    return *instance;
}

bool TeamAPI::IsEnabled() {
    return Tracker::IsEnabled() && !Tracker::SessionToken().empty();
}

void TeamAPI::ReportError(const std::string& context, const Ptr<KorrinApiResponseJson>& reply) {
    // A null reply gives an empty text, which has no leading minus and so is reported as an error.
    // A text such as "-7" goes out as a warning.
    const std::string error = reply ? reply->errorMessage : std::string();
    std::string message = Concat("Team API: ", context, " - ", error);
    if (error.starts_with('-')) {
        Breadcrumbs::ReportWarning(std::move(message));
    } else {
        Breadcrumbs::ReportError(std::move(message));
    }
}

void TeamAPI::SendTrackingEvent(const std::string& action, const std::string& searchTerms, std::optional<int> teamId) {
    // The values are positional, so an absent one is sent as an empty string and not left out:
    // search terms of spaces become empty, and a missing team id is empty rather than 0.
    Locate<Tracker>().AddClientEvent("team_action", AppConfig::VERSION(), Concat(PlayerLevel()), action,
                                     Unicode::IsBlank(searchTerms) ? std::string() : searchTerms,
                                     UserPurchases().IsPayer() ? "1" : "0", teamId ? Concat(*teamId) : std::string());
}

// Tells three outcomes apart: false with null for a failed call, true with null for a player
// without a team, true with the team otherwise. Callers must test the flag, as null alone doesn't
// tell the first two apart.
void TeamAPI::GetMyTeamInfo(TeamHandler handler) {
    if (!CanRead()) {
        return handler.InvokeIfSet(false, nullptr);
    }
    Post<TeamResponseJson>(kMyTeam, NewForm(), [handler](Ptr<TeamResponseJson> reply) {
        // A player without a team still gets a team record, with id 0, so a reply with no record
        // at all counts as a failure.
        if (!Success(reply) || !reply->team || !TidyFromBackend(*reply->team)) {
            ReportError("GetMyTeamInfo", reply);
            return handler.InvokeIfSet(false, nullptr);
        }
        if (reply->team->id == 0) {
            NoticeRemoval(*reply);
            return handler.InvokeIfSet(true, nullptr);
        }
        handler.InvokeIfSet(true, reply->team);
    });
}

// Both GetTeam overloads end here and differ in the field that names the team, teamToken or
// teamID. The context is the text of the error report.
void TeamAPI::GetTeamBy(const std::string& field, const std::string& value, std::string context, TeamHandler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false, nullptr);
    }
    KorrinRequest form = NewForm();
    form.AddField(field, value);
    Post<TeamResponseJson>(kGetTeam, form, [handler, context](Ptr<TeamResponseJson> reply) {
        if (!Success(reply) || !reply->team || !TidyFromBackend(*reply->team)) {
            ReportError(context, reply);
            return handler.InvokeIfSet(false, nullptr);
        }
        handler.InvokeIfSet(true, reply->team);
    });
}

void TeamAPI::GetTeam(const std::string& teamToken, TeamHandler handler) {
    GetTeamBy("teamToken", teamToken, "GetTeam " + teamToken, std::move(handler));
}

void TeamAPI::GetTeam(int teamId, TeamHandler handler) {
    GetTeamBy("teamID", Concat(teamId), Format("GetTeam {0}", teamId), std::move(handler));
}

void TeamAPI::CreateTeam(const std::string& name, const std::string& description, const std::string& avatar,
                         int minLevel, bool requiresApproval, const std::string& location, int timeZone,
                         Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    KorrinRequest form = NewForm();
    form.AddField("name", name);
    form.AddField("description", description);
    form.AddField("avatar", avatar);
    form.AddField("minLevel", minLevel);
    form.AddField("requiresApproval", Flag(requiresApproval));
    form.AddField("location", location);
    form.AddField("timeZone", timeZone);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    // Built now, so that the callback can report the values sent while capturing one string
    // instead of every argument.
    const std::string context = Format("CreateTeam {0} {1} {2} {3} {4} {5} {6}", name, description, avatar, minLevel,
                                       requiresApproval ? "True" : "False", location, timeZone);
    Post<TeamResponseJson>(kCreateTeam, form, [handler, context](Ptr<TeamResponseJson> reply) {
        // The order matters: the reply must be good before its team is looked at, and the team
        // must exist before it is tidied. Tidying can refuse the record, and it comes before
        // anyone else receives the team.
        if (!Success(reply) || !reply->team || !TidyFromBackend(*reply->team)) {
            ReportError(context, reply);
            return handler.InvokeIfSet(false);
        }
        SendTrackingEvent("create_team", "", reply->team->id);
        // Listeners get the team before the caller does, so once TeamListener is set up, a handler
        // that asks PlayerTeam finds the new team.
        Instance().OnTeamUpdated.Invoke(reply->team);
        handler.InvokeIfSet(true);
    });
}

// Success alone decides the result. The reply's team isn't passed on and OnTeamUpdated isn't
// raised, so a handler can't count on PlayerTeam showing the edit yet. Unlike CreateTeam, it sends
// no time zone.
void TeamAPI::UpdateTeam(int id, const std::string& name, const std::string& description, const std::string& avatar,
                         int minLevel, bool requiresApproval, const std::string& location, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    form.AddField("name", name);
    form.AddField("description", description);
    form.AddField("avatar", avatar);
    form.AddField("minLevel", minLevel);
    form.AddField("requiresApproval", Flag(requiresApproval));
    form.AddField("location", location);
    const std::string context = Format("UpdateTeam {0} {1} {2} {3} {4} {5} {6}", id, name, description, avatar,
                                       minLevel, requiresApproval ? "True" : "False", location);
    Post<TeamResponseJson>(kUpdateTeam, form, [handler, context, id](Ptr<TeamResponseJson> reply) {
        const bool success = Success(reply);
        if (!success) {
            ReportError(context, reply);
        }
        // Sent after a refused update too, so the event counts attempts and not changes.
        SendTrackingEvent("update", "", id);
        handler.InvokeIfSet(success);
    });
}

// Asking doesn't make the player a member, so no signal is raised even on success.
void TeamAPI::RequestToJoinTeam(const std::string& teamToken, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    Post<TeamResponseJson>(kRequestJoin, JoiningForm(teamToken), [handler, teamToken](Ptr<TeamResponseJson> reply) {
        const bool success = Success(reply);
        if (!success) {
            ReportError("RequestToJoinTeam " + teamToken, reply);
        }
        // The id is decoded from the token because this line also runs after a failure, when the
        // reply may hold no team.
        SendTrackingEvent("request_join", "", DecodeTeamIdFromToken(teamToken));
        handler.InvokeIfSet(success);
    });
}

void TeamAPI::JoinTeam(const std::string& teamToken, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    Post<TeamResponseJson>(kJoinTeam, JoiningForm(teamToken), [handler, teamToken](Ptr<TeamResponseJson> reply) {
        // A good reply must carry the joined team, as that is what the listeners receive. The
        // event and the signal follow a success only.
        if (!Success(reply) || !reply->team || !TidyFromBackend(*reply->team)) {
            ReportError("JoinTeam " + teamToken, reply);
            return handler.InvokeIfSet(false);
        }
        SendTrackingEvent("join_team", "", reply->team->id);
        Instance().OnTeamUpdated.Invoke(reply->team);
        handler.InvokeIfSet(true);
    });
}

void TeamAPI::LeaveTeam(int id, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    // Must come before the request: TeamListener may fetch the team again on a socket update while
    // the leave is under way, and a reply naming this team as the prior one would then pass for a
    // removal.
    PresetPriorTeam(id, "Preset priorTeamId ");
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    Post<KorrinApiResponseJson>(kLeaveTeam, form, [handler, id](Ptr<KorrinApiResponseJson> reply) {
        if (!Success(reply)) {
            ReportError(Format("LeaveTeam {0}", id), reply);
            return handler.InvokeIfSet(false);
        }
        SendTrackingEvent("leave", "", id);
        // Null tells the listeners that the player has no team now; TeamListener drops its own on
        // it.
        Instance().OnTeamUpdated.Invoke(nullptr);
        handler.InvokeIfSet(true);
    });
}

// The owner's way out names a successor in the same request. The prior team is noted first for the
// same reason as in LeaveTeam.
void TeamAPI::OwnerLeaveTeam(int id, int newOwnerID, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    PresetPriorTeam(id, "Preset2 priorTeamId ");
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    form.AddField("newOwnerID", newOwnerID);
    Post<KorrinApiResponseJson>(kOwnerLeave, form, [handler, id, newOwnerID](Ptr<KorrinApiResponseJson> reply) {
        if (!Success(reply)) {
            ReportError(Format("OwnerLeaveTeam {0} {1}", id, newOwnerID), reply);
            return handler.InvokeIfSet(false);
        }
        SendTrackingEvent("owner_leave", "", id);
        Instance().OnTeamUpdated.Invoke(nullptr);
        handler.InvokeIfSet(true);
    });
}

// Changes the owner without ending the player's membership, so OnTeamUpdated isn't raised. The
// event is sent whether or not the backend agreed.
void TeamAPI::ReassignOwner(int id, int newOwnerID, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    form.AddField("newOwnerID", newOwnerID);
    Post<KorrinApiResponseJson>(kReassignOwner, form, [handler, id, newOwnerID](Ptr<KorrinApiResponseJson> reply) {
        const bool success = Success(reply);
        if (!success) {
            ReportError(Format("ReassignOwner {0} {1}", id, newOwnerID), reply);
        }
        SendTrackingEvent("reassign_owner", "", id);
        handler.InvokeIfSet(success);
    });
}

// Sends the decision and takes no reply: there is no handler, error report or tracking event, so
// the caller learns nothing of a failure from this call.
void TeamAPI::ApproveJoinRequest(int id, int candidateID) {
    if (!IsEnabled()) {
        return;
    }
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    form.AddField("userID", candidateID);
    Post<TeamResponseJson>(kApproveRequest, form, nullptr);
}

void TeamAPI::RejectJoinRequest(int id, int candidateID) {
    if (!IsEnabled()) {
        return;
    }
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    form.AddField("userID", candidateID);
    Post<TeamResponseJson>(kRejectRequest, form, nullptr);
}

void TeamAPI::RemoveMember(int id, int memberUserID, Handler handler) {
    if (!IsEnabled()) {
        return;
    }
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    form.AddField("userID", memberUserID);
    // Passes on the bare success; a refusal leaves no error breadcrumb, and the team held by
    // TeamListener isn't touched here.
    Post<TeamResponseJson>(kRemoveMember, form,
                           [handler](Ptr<TeamResponseJson> reply) { handler.InvokeIfSet(Success(reply)); });
}

void TeamAPI::UpdateMemberRole(int id, int memberId, TeamRole role, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    KorrinRequest form = NewForm();
    form.AddField("teamID", id);
    form.AddField("userID", memberId);
    // The enum's number is what the backend gets, so renumbering TeamRole would change what this
    // call asks for.
    form.AddField("role", static_cast<int>(role));
    Post<TeamResponseJson>(kMemberRole, form,
                           [handler](Ptr<TeamResponseJson> reply) { handler.InvokeIfSet(Success(reply)); });
}

// Shared end of the three searches. A failure gives false with an empty list, while a search that
// finds nothing gives true with an empty list. The terms are for tracking only; what the backend
// searches for is already in the form.
void TeamAPI::Search(const std::string& path, KorrinRequest form, std::string action, std::string terms,
                     std::string context, TeamsHandler handler) {
    if (!CanRead()) {
        return handler.InvokeIfSet(false, {});
    }
    Post<TeamListResponseJson>(path, form, [=](Ptr<TeamListResponseJson> reply) {
        if (!Success(reply)) {
            ReportError(context, reply);
            return handler.InvokeIfSet(false, {});
        }
        SendTrackingEvent(action, terms, std::nullopt);
        handler.InvokeIfSet(true, TeamAPI::ListedTeams(*reply));
    });
}

// Filters the reply's own list in place, keeping the backend's order, and returns a copy of what
// is left.
std::vector<Ptr<TeamProfileJson>> TeamAPI::ListedTeams(TeamListResponseJson& reply) {
    std::set<int> listed;
    std::erase_if(reply.teams, [&listed](const Ptr<TeamProfileJson>& team) {
        // Null is tested first because the other tests read the team. The id is noted last, so a
        // record that fails tidying doesn't block a later good one with the same id. Ids 7, 0, 7,
        // 9 leave 7 and 9.
        return !team || team->id <= 0 || !TidyFromBackend(*team) || !listed.insert(team->id).second;
    });
    // Cut after the filter, so dropped records take up no places: of 130 teams with 40 dropped, 90
    // are listed; with 10 dropped, the 120 left are cut to 100.
    if (reply.teams.size() > kMostListedTeams) {
        reply.teams.resize(kMostListedTeams);
    }
    return reply.teams;
}

void TeamAPI::SearchByName(const std::string& name, int level, const std::string& location, TeamsHandler handler) {
    KorrinRequest form = NewForm();
    form.AddField("name", name);
    form.AddField("level", level);
    form.AddField("location", location);
    // Tracking gets the name alone; level and location go into the form and the error context.
    Search(kSearchByName, form, "search_name", name, Format("SearchByName {0} {1} {2}", name, level, location),
           std::move(handler));
}

void TeamAPI::SearchByCountryCode(int level, const std::string& location, TeamsHandler handler) {
    KorrinRequest form = NewForm();
    form.AddField("level", level);
    form.AddField("location", location);
    Search(kSearchByCountry, form, "search_country", location, Format("SearchByCountryCode {0} {1}", level, location),
           std::move(handler));
}

void TeamAPI::SearchByRating(const std::string& location, TeamsHandler handler) {
    KorrinRequest form = NewForm();
    form.AddField("location", location);
    Search(kSearchByRating, form, "search_rating", location, "SearchByRating " + location, std::move(handler));
}

void TeamAPI::GetUserProfile(int userID, ProfileHandler handler) {
    if (!CanRead()) {
        return handler.InvokeIfSet(false, nullptr);
    }
    KorrinRequest form = NewForm();
    form.AddField("userID", userID);
    Post<UserProfileResponseJson>(kUserProfile, form, [handler, userID](Ptr<UserProfileResponseJson> reply) {
        // The profile is required and the team optional: a user without a team is a valid answer,
        // but a team that is present must pass tidying or the whole reply is refused.
        if (!Success(reply) || !reply->profile || (reply->team && !TidyFromBackend(*reply->team))) {
            ReportError(Format("GetUserProfile {0}", userID), reply);
            return handler.InvokeIfSet(false, nullptr);
        }
        TidyFromBackend(*reply->profile);
        // The handler gets the whole reply, so it can read the profile and the team together.
        handler.InvokeIfSet(true, reply);
    });
}

} // namespace velmora
