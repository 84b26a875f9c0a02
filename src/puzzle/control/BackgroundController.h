#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows the picture behind the board, and fades a copy of it over the board.
// TODO(puzzle-screen): the picture and the fade.
class BackgroundController : public Component {
    DESCRIBED(BackgroundController, Component)

public:
    void AddListener() {}
    void Setup(const std::string& /*overrideTexturePath*/) {}
    void FitBackground() {}
    void FadeForeground(bool /*fadeIn*/) {}
};

} // namespace velmora
