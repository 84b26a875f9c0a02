#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// A component of a pooled view that wants to hear when the view is put away and handed out again.
class IRecyclable : public Interface {
public:
    virtual void OnReuse() = 0;
    virtual void OnStore() = 0;
};

} // namespace velmora
