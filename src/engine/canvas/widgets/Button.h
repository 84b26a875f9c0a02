#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace velmora {

/// A control that is clicked.
class Button : public Selectable {
    DESCRIBED(Button, Selectable)

public:
    Button();

    /// Clicks as the player would: nothing happens unless the button is interactable.
    void Click();
    void OnPointerClick(PointerEventData& event) override;

    BoundEvent<> onClick;
};

} // namespace velmora
