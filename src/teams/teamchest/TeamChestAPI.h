#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace velmora {

class SocketMessage;
class TeamChestProgress;
class TeamChestResponseJson;
class TeamProfileJson;

/// Fetches the keys of the player's team in a team chest, and merges the teammates' keys that the socket pushes.
class TeamChestAPI : public Object {
public:
    static TeamChestAPI& Instance();

    const Ptr<TeamChestProgress>& Progress() const { return _progress; }

    /// Subscribes to the socket, once.
    void Init();
    /// Drops the loaded keys and asks for the event's.
    void Reload(int eventID);
    /// Takes the keys of a successful reply to `Reload`.
    void ProgressArrived(const Ptr<TeamChestResponseJson>& reply);
    void OnMessageReceived(Ptr<SocketMessage> message);
    void OnTeamUpdated(Ptr<TeamProfileJson> team);

private:
    Ptr<TeamChestProgress> _progress;
    bool _initialized = false;
};

} // namespace velmora
