#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// A motion whose start and end can be set by code.
template <typename T>
class ITargetable : public Interface {
public:
    virtual T Source() const = 0;
    virtual void SetSource(T source) = 0;
    virtual T Target() const = 0;
    virtual void SetTarget(T target) = 0;
};

} // namespace velmora
