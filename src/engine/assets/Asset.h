#pragma once

#include "engine/assets/Assets.h"

namespace velmora {

/// A base for assets that have a name: the last part of their path when they were loaded.
class Asset : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

} // namespace velmora
