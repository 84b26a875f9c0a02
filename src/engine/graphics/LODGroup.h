#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Renderer;

/// Levels of detail: each level is drawn while the group's height on screen, as a part of the screen's height, is at
/// least its transition height. Level 0 is the most detailed; the heights fall from level to level.
class LODGroup : public Component {
    DESCRIBED(LODGroup, Component)

public:
    struct LOD {
        float screenRelativeTransitionHeight = 0;
        float fadeTransitionWidth = 0;
        std::vector<Ref<Renderer>> renderers;
    };

    const std::vector<LOD>& GetLODs() const { return _lods; }
    void SetLODs(std::vector<LOD> lods);
    int LodCount() const { return static_cast<int>(_lods.size()); }

    /// The level shown at this part of the screen's height; -1, none, below the last level's height.
    int LevelAt(float screenRelativeHeight) const;
    /// Switches on the renderers of that level alone; -1 switches all of them off.
    void ShowLevel(int level);
    /// The part of the camera's view height that the group's renderers take up.
    float ScreenRelativeHeight(const Camera& camera) const;

    /// Shows the level for the main camera; without one, the most detailed.
    void LateUpdate() override;

private:
    std::vector<LOD> _lods;
    int _shownLevel = -2;
};

} // namespace velmora
