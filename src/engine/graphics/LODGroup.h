#pragma once

#include "engine/scene/Component.h"

namespace velmora {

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

private:
    std::vector<LOD> _lods;
};

} // namespace velmora
