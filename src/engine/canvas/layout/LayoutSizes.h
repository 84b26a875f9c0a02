#pragma once

namespace velmora {

/// What something asks of layout along one axis. A negative value asks for nothing.
struct LayoutSizes {
    static constexpr float kUnset = -1;

    float min = kUnset;
    float preferred = kUnset;
    /// Its share of the room that is left when everything has its preferred size.
    float flexible = kUnset;

    bool operator==(const LayoutSizes&) const = default;
};

} // namespace velmora
