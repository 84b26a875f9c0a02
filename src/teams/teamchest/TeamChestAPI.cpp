/*
 * Keeps the team's keys for one chest in memory, filled by a request and then kept up by socket
 * messages. Reload empties the store and sends the request, ProgressArrived stores a successful
 * reply, and OnMessageReceived merges pushed scores into it. Pushes that come while the store is
 * empty are dropped, so a loaded reply is the base that merging needs. Init has to run first for
 * the socket and team events to arrive.
 */
#include "teams/teamchest/TeamChestAPI.h"

#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/control/AppSteps.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "messages/app/SocketMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "services/native/KorrinRequest.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestManager.h"

#include <map>

namespace velmora {
namespace {

Global<TeamChestAPI> instance;

constexpr char kProgress[] = "/api/3001/v1/teamChest/progress";

} // namespace

TeamChestAPI& TeamChestAPI::Instance() {
    return *instance;
}

void TeamChestAPI::Init() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    Locate<WebSocketManager>().MessageReceived += Bind(this, &TeamChestAPI::OnMessageReceived);
    TeamListener::Instance().TeamUpdated += Bind(this, &TeamChestAPI::OnTeamUpdated);
}

// A team that arrives while the socket is up has the keys of its own members in the running chest.
void TeamChestAPI::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (team && team->id != 0 && TeamListener::Instance().Ready()) {
        TeamChestManager::Instance().Reload();
    }
}

void TeamChestAPI::Reload(int eventID) {
    // Cleared before the early return, so that the former chest's keys do not linger when no
    // request can be sent.
    _progress = nullptr;
    if (!Tracker::IsEnabled() || Tracker::ReadSessionToken().empty()) {
        return;
    }
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    form.AddField("eventID", Concat(eventID));
    Locate<Tracker>().ExecuteParallelRequest<TeamChestResponseJson>(
        kProgress, form, [](Ptr<TeamChestResponseJson> reply) { Instance().ProgressArrived(reply); });
}

void TeamChestAPI::ProgressArrived(const Ptr<TeamChestResponseJson>& reply) {
    if (Success(reply) && reply->teamChest) {
        _progress = reply->teamChest;
    }
}

void TeamChestAPI::OnMessageReceived(Ptr<SocketMessage> message) {
    if (!_progress || !message) {
        return;
    }
    // The members' entries by their id, so that a push of many updates into a long list is merged in a moment.
    std::multimap<int, TeamChestProgressEntry*> entries;
    // The raw pointers stay valid during the merge because the progress list holds the entries
    // themselves.
    for (const Ptr<TeamChestProgressEntry>& entry : _progress->entries) {
        if (entry) {
            entries.emplace(entry->userID, entry.Get());
        }
    }
    for (const Ptr<SocketTeamChestMemberUpdateMessage>& update : message->teamChestMemberUpdate) {
        if (!update || update->eventID != _progress->eventID) {
            continue;
        }
        const auto [first, last] = entries.equal_range(update->userID);
        // A pushed score replaces the old one: 5 keys and a push of 7 give 7, not 12. Entries that
        // repeat a member are all set.
        for (auto found = first; found != last; ++found) {
            found->second->score = update->score;
        }
        if (first == last) {
            auto entry = New<TeamChestProgressEntry>();
            entry->userID = update->userID;
            entry->score = update->score;
            _progress->entries.push_back(entry);
            // Indexed at once, so that a second update for this member in the same message finds
            // the entry instead of adding another.
            entries.emplace(entry->userID, entry.Get());
        }
    }
}

CONTRIBUTE(AppSteps, 260, "team chest", {.realtimeStarted = [] { TeamChestAPI::Instance().Init(); }});

} // namespace velmora
