#include "engine/graphics/LODGroup.h"

#include "engine/graphics/Renderer.h"

namespace velmora {

void LODGroup::SetLODs(std::vector<LOD> lods) {
    _lods = std::move(lods);
}

int LODGroup::LevelAt(float screenRelativeHeight) const {
    for (size_t level = 0; level < _lods.size(); ++level) {
        if (screenRelativeHeight >= _lods[level].screenRelativeTransitionHeight) {
            return static_cast<int>(level);
        }
    }
    return -1;
}

void LODGroup::ShowLevel(int level) {
    for (size_t i = 0; i < _lods.size(); ++i) {
        for (const Ref<Renderer>& renderer : _lods[i].renderers) {
            if (renderer) {
                renderer->SetEnabled(static_cast<int>(i) == level);
            }
        }
    }
}

DESCRIBE(LODGroup) {}

} // namespace velmora
