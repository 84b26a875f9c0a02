#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

/// Filled before the program starts, and never changed after.
std::map<TilePropertyType, TileKinds::Kind>& Registry() {
    static std::map<TilePropertyType, TileKinds::Kind> kinds;
    return kinds;
}

} // namespace

const TileKinds::Kind* TileKinds::Find(TilePropertyType type) {
    const auto found = Registry().find(type);
    return found == Registry().end() ? nullptr : &found->second;
}

bool TileKinds::Register(TilePropertyType type, Kind kind) {
    return Registry().emplace(type, kind).second;
}

} // namespace velmora
