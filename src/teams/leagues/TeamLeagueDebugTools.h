#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A button that ends the leagues' gold season on the backend at once. Its object is destroyed as soon as it is made,
/// so that a player never meets it.
class TeamLeagueDebugTools : public Component {
    DESCRIBED(TeamLeagueDebugTools, Component)
public:
    void ExpireSoon();

protected:
    void Awake() override;
};

} // namespace velmora
