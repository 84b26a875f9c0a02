#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Boost;
class FontController;
class Image;

/// What an armed boost does, shown while it waits for a cell.
class BoostInstructionView : public Component {
    DESCRIBED(BoostInstructionView, Component)

public:
    static void Create(const Ref<GameObject>& parent, const Ptr<Boost>& boost);

private:
    Ref<Image> _image;
    Ref<FontController> _name;
    Ref<FontController> _description;
};

} // namespace velmora
