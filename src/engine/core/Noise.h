#pragma once

namespace velmora {

/// Smooth two-dimensional gradient noise, about 0 to 1, the same everywhere for the same point. Whole coordinates give
/// 0.5.
float PerlinNoise(float x, float y);

} // namespace velmora
