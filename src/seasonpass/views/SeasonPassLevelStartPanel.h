#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// The pass's strip at the foot of the level's start dialog: the season points that a win of the level brings.
class SeasonPassLevelStartPanel : public Component {
    DESCRIBED(SeasonPassLevelStartPanel, Component)
public:
    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassLevelStartPanel";

    /// Shows the strip in the container while a season runs and the level brings points; false otherwise.
    static bool ShowIn(const Ref<GameObject>& container);
    void Configure(int points);

private:
    Ref<FontController> _pointsText;
};

} // namespace velmora
