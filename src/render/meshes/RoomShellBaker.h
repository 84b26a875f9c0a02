#pragma once

#include "engine/core/Math.h"

namespace velmora {

class Mesh;

/// The geometry of a room's shell: a floor, up to three walls and a ceiling, with rectangular openings for windows
/// and doors. Room space has the floor at y = 0, x across the room round 0 and z from the open front (-depth / 2) to
/// the back wall (+depth / 2); every surface faces into the room.
namespace RoomShellBaker {

NAMED_ENUM(Surface, Floor, Ceiling, Back, Left, Right);

/// A hole in a wall: its centre along the wall (x for the back wall, z for the side walls), its lower edge above
/// the floor, and its size.
struct Opening {
    Surface wall = Surface::Back;
    float x = 0;
    float bottom = 0;
    float width = 1;
    float height = 1;
};

struct Shell {
    float width = 8;
    float depth = 6;
    float height = 3;
    /// The depth of the reveals round the openings.
    float wallThickness = 0.12f;
    /// World units a repeat of the surface's picture.
    float tile = 1;
    std::vector<Opening> openings;
};

/// Throws std::invalid_argument on an opening that does not lie within its wall or is not on a wall.
Ptr<Mesh> Bake(const Shell& shell, Surface surface);

} // namespace RoomShellBaker

} // namespace velmora
