#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/GameObject.h"

namespace velmora {

class FontController;
struct TouchEventData;

/// A bubble of text on a row of a list. It goes at the next touch, or after a few seconds.
class ListTooltipView : public Component {
    DESCRIBED(ListTooltipView, Component)
public:
    /// The order of the template's containers and texts.
    NAMED_ENUM(Position, Center, Right, Left);

    /// Hides the bubbles under `parent`, or makes one there when it has none.
    static void Toggle(const Ref<GameObject>& parent, const std::string& textLocKey, Position position,
                       const std::string& prefabName);

    void Configure(const std::string& textLocKey, Position position);
    void Hide();

private:
    void OnDisable() override;
    Routine Lifecycle();
    void HideOnTouchAnywhere(const TouchEventData&) { Hide(); }

    std::vector<Ref<GameObject>> _containers;
    std::vector<Ref<FontController>> _texts;
};

} // namespace velmora
