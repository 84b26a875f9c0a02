#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class DrawList;
class Material;

/// What its camera shows behind everything it sees, where nothing else is drawn: a material over the whole view, at
/// the far plane. Without a material the camera's clear shows through, as without a sky.
class Skybox : public Component {
    DESCRIBED(Skybox, Component)

public:
    /// Adds the sky of the list's camera first, when its object has an enabled sky with a material.
    static void AddTo(DrawList& list);

    Ptr<Material> material;
};

} // namespace velmora
