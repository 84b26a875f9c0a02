#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Image;

/// A radially filled picture that shows only part of its circle: a share of 0 to 1 fills from the minimum to the
/// maximum.
class PartialRadialImage : public Component {
    DESCRIBED(PartialRadialImage, Component)
public:
    void SetFill(float normalizedPercentage);

    Ref<Image> partialRadial;
    float minimumPercentage = 0;
    float maximumPercentage = 1;
};

} // namespace velmora
