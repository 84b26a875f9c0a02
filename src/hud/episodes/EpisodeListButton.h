#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The HUD's button that opens the room list on the rooms of the story.
class EpisodeListButton : public Component {
    DESCRIBED(EpisodeListButton, Component)
public:
    void OnPressed();
};

} // namespace velmora
