#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Keeps the speech bubble of the home's tutorial note on its object clear of the HUD's play button and of the rails'
/// icons every frame, so that every feature's note beside a rail icon does so without a call of its own: the rails
/// move, beside an icon low on a tablet's rail a note level with it would cover the button, and on an upright phone
/// it would reach over the other rail's icons.
class NoteClearOfHUDButtons : public Component {
    DESCRIBED(NoteClearOfHUDButtons, Component)

private:
    void LateUpdate() override;

    /// The bubble's width as laid out, before any narrowing; 0 until its first frame.
    float _fullWidth = 0;
    /// And how far from its pointer.
    float _restX = 0;
    /// Where the note's hand rests from its pointer, as laid out.
    Vec2 _handRest{0};
};

} // namespace velmora
