#pragma once

#include "engine/scene/GameObject.h"

#include <bit>

namespace velmora {

/// One layer as a field of a component; content writes just its name.
struct LayerMaskSingle {
    static LayerMaskSingle Parse(std::string_view text) { return {std::string(text)}; }

    /// -1 when no layer has the name.
    int ValueIndex() const { return Layers::FromName(layerName); }
    /// The mask of that one layer; an unknown name gives the last layer's.
    uint32_t Value() const { return std::rotl(1u, ValueIndex()); }

    std::string layerName = "Default";
};

} // namespace velmora
