#pragma once

#include "engine/core/Math.h"

namespace velmora {

/// A hash of a grid position or a point into [0, 1]: the same input gives the same value on every make, so plants
/// keep their look when they are grown again.
namespace RandomNoise {

float Get(int x, int y, int z);
float Get(int x, int y, int z, float min, float max);
/// Hashes the bit patterns of the three coordinates.
float Get(Vec3 position, float min, float max);

} // namespace RandomNoise

} // namespace velmora
