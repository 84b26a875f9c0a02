#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// Something that is set up from one value, such as a view from its controller.
template <typename T>
class IConfigurable : public Interface {
public:
    virtual void Configure(T config) = 0;
};

} // namespace velmora
