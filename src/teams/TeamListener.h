#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "messages/teams/TeamMessages.h"

namespace velmora {

class SocketMessage;

/// Holds the player's own team and keeps it current: fetched whenever the socket connects and whenever the backend
/// says the team changed, with pushed member changes merged in place. Held in memory only.
class TeamListener : public Object {
public:
    using Handler = Action<bool, Ptr<TeamProfileJson>>;

    static TeamListener& Instance();

    /// The new team, or null: none, or the fetch failed and the team is not known.
    Signal<Ptr<TeamProfileJson>> TeamUpdated;
    Signal<Ptr<TeamMemberJson>> MemberUpdated;

    const Ptr<TeamProfileJson>& Team() const { return _team; }
    /// The team held is the backend's and the socket is up.
    bool Ready() const { return _ready; }

    /// Subscribes to the socket and to the team calls, once.
    void Init();
    /// Answers at once with the team while ready, else fetches it.
    void Load(Handler handler = nullptr);
    void Reload(Handler handler = nullptr);

    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnDisconnected();
    void OnMessageReceived(Ptr<SocketMessage> message);

private:
    Ptr<TeamProfileJson> _team;
    bool _ready = false;
    bool _initialized = false;
};

} // namespace velmora
