#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

/// Keeps the bottom menu's team tab up to date: its count of new chats and waiting requests, and its arrow while the
/// first-time team flow points at it.
class TeamsMenuTabView : public Component {
    DESCRIBED(TeamsMenuTabView, Component)
public:
    /// Empty without a team or news.
    static std::string BadgeText();

private:
    void LateUpdate() override;
};

} // namespace velmora
