/*
 * Holds the player's current team and keeps it in step with the backend. Each socket connection
 * loads the team through TeamAPI, and a team from there or from OnTeamUpdated passes through
 * OnTeamUpdated here, which stores it, refreshes chat and presence and tells the listeners. Socket
 * messages then either fetch the team again or edit single members in place. The _ready flag says
 * whether the stored team can be served without a fetch; a disconnection clears it, as updates may
 * be missed while offline.
 */
#include "teams/TeamListener.h"

#include "app/backend/WebSocketManager.h"
#include "app/control/AppSteps.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "messages/app/SocketMessages.h"
#include "teams/TeamAPI.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/chat/ChatListener.h"
#include "teams/chat/PlayerChat.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/ChatTabView.h"

namespace velmora {

namespace {

Global<TeamListener> instance;

// A player who joins a real team halfway through the first-time flow is done with the demo.
void EndFtueForRealTeam(const TeamProfileJson& team) {
    if (team.id > 0 && TeamFtueManager::Instance().IsActive()) {
        TeamFtueManager::Instance().SetCurrentState(TeamFtueState::End);
    }
}

// Writes into the member already in the team, so the team needs no new fetch. Tidying comes last
// because it must work on the new values.
void CopyMember(TeamMemberJson& member, const SocketTeamMemberUpdateMessage& update) {
    member.name = update.name;
    member.level = update.level;
    member.teamChestKeys = update.teamChestKeys;
    member.avatar = update.avatar;
    member.role = update.role;
    member.contestOptOut = update.contestOptOut == 1;
    member.latestPurchasedSeasonId = update.latestPurchasedSeasonID;
    TidyFromBackend(member);
}

void CopyContestRecord(TeamMemberJson& member, const SocketTeamContestMemberUpdateMessage& update) {
    member.contestTotalCount = update.totalCount;
    member.contestTotalAttempts = update.totalAttempts;
    member.contestTotalWins = update.totalWins;
    member.contestTotalScore = update.totalScore;
    member.contestTeamCount = update.teamCount;
    member.contestTeamAttempts = update.teamAttempts;
    member.contestTeamWins = update.teamWins;
    member.contestTeamScore = update.teamScore;
}

} // namespace

TeamListener& TeamListener::Instance() {
    return *instance;
}

void TeamListener::Init() {
    // A second round of bindings would handle every message twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    Locate<WebSocketManager>().Disconnected += Bind(this, &TeamListener::OnDisconnected);
    Locate<WebSocketManager>().MessageReceived += Bind(this, &TeamListener::OnMessageReceived);
    TeamAPI::Instance().OnTeamUpdated += Bind(this, &TeamListener::OnTeamUpdated);
    Locate<WebSocketManager>().Connected += Bind(this, [this] { Load(); });
}

void TeamListener::Load(Handler handler) {
    // A ready team is answered at once, even when it is null because the player has none.
    if (_ready) {
        return handler.InvokeIfSet(true, _team);
    }
    Reload(std::move(handler));
}

void TeamListener::Reload(Handler handler) {
    _ready = false;
    TeamAPI::Instance().GetMyTeamInfo(Bind(this, [this, handler](bool success, Ptr<TeamProfileJson> team) {
        if (!success) {
            TeamUpdated.Invoke(nullptr);
            return handler.InvokeIfSet(false, nullptr);
        }
        OnTeamUpdated(team);
        handler.InvokeIfSet(true, team);
    }));
}

void TeamListener::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    // A team that arrives while the socket is down is stored but not ready, so the next Load
    // fetches it again.
    _ready = Locate<WebSocketManager>().IsConnected();
    // Must run before _team is replaced, since TeamId() answers from the old team. Going from no
    // team to 42 raises the event; a reload of 42 or a move from 42 to 43 doesn't.
    if (team && team->id != 0 && PlayerTeam::TeamId() < 1) {
        Raise(TeamJoined{team});
    }
    _team = team;
    if (_ready) {
        const int id = team ? team->id : 0;
        // Chat reloads only when the room changes, with 0 standing for no team; presence reloads
        // every time.
        if (id != ChatListener::Instance().RoomId()) {
            ChatListener::Instance().Reload();
        }
        PresenceListener::Instance().Reload();
    }
    TeamUpdated.Invoke(team);
    if (team) {
        for (const Tutorials tutorial :
             {Tutorials::ExtendedTeamIntro, Tutorials::TeamFtue, Tutorials::TeamIntro, Tutorials::TeamPreview}) {
            UserTutorials().Complete(tutorial);
        }
        EndFtueForRealTeam(*team);
    }
}

void TeamListener::OnDisconnected() {
    _ready = false;
}

void TeamListener::OnMessageReceived(Ptr<SocketMessage> message) {
    if (!message) {
        return;
    }
    // A team update brings a full fetch, so the rest of the message is skipped.
    if (!message->teamUpdate.empty()) {
        return Reload();
    }
    if (!message->teamMemberUpdate.empty()) {
        for (const Ptr<SocketTeamMemberUpdateMessage>& update : message->teamMemberUpdate) {
            // An empty update, or one for a user who isn't in the stored team, is passed over.
            const Ptr<TeamMemberJson> member = update && _team ? _team->GetMemberById(update->userID) : nullptr;
            if (member) {
                CopyMember(*member, *update);
                MemberUpdated.Invoke(member);
            }
        }
        return;
    }
    for (const Ptr<SocketTeamContestMemberUpdateMessage>& update : message->teamContestMemberUpdate) {
        const Ptr<TeamMemberJson> member = update && _team ? _team->GetMemberById(update->id) : nullptr;
        if (member) {
            // The figures are copied before either notice, so listeners read the new ones from the
            // member.
            CopyContestRecord(*member, *update);
            MemberUpdated.Invoke(member);
            Raise(TeamContestMemberUpdated{member});
        }
    }
}

namespace {

/// The team's listeners join the socket once it starts, and the team is fetched at every connection from then on.
void StartListening() {
    PlayerChat::BadWordFilterChanged() += &ChatTabView::UpdateChatBwfSetting;
    ChatListener::Instance().Init();
    PresenceListener::Instance().Init();
    // Initialised after chat and presence, which OnTeamUpdated reloads.
    TeamListener::Instance().Init();
    // The socket may have connected before Connected was bound, in which case that signal won't
    // start the first load.
    if (Locate<WebSocketManager>().IsConnected()) {
        TeamListener::Instance().Load();
    }
}

} // namespace

CONTRIBUTE(AppSteps, 200, "teams", {.realtimeStarted = &StartListening});

} // namespace velmora
