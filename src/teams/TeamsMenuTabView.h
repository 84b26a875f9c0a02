#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

/// Keeps the bottom menu's team tab up to date: its count of new chats, waiting requests and contest attempts left (or
/// the "!" that invites a player who may join), and its arrow while the first-time team flow points at it.
class TeamsMenuTabView : public Component {
    DESCRIBED(TeamsMenuTabView, Component)
public:
    /// Empty when nothing waits.
    static std::string BadgeText();

private:
    void LateUpdate() override;
};

} // namespace velmora
