/*
 * Mixes three coordinates into one number by shifts and exclusive ors, keeping no state, and
 * stretches it over a range if one is given.
 */
#include "render/plants/RandomNoise.h"

#include <bit>

namespace velmora::RandomNoise {

namespace {

constexpr uint32_t kSalt = 12345;
constexpr float kWordRange = 4294967296.f;

float Hash(uint32_t x, uint32_t y, uint32_t z) {
    uint32_t h = x ^ y ^ z;
    // The salt keeps a combined word of 0 from staying 0 through the shifts: it ends as 109294,
    // about 0.000025.
    h = h ^ (h >> 21) ^ kSalt;
    h ^= h << 3;
    h ^= h >> 4;
    // The largest words round up to the divisor as floats, so 1 itself can come out.
    return static_cast<float>(h) / kWordRange;
}

float Between(float value, float min, float max) {
    return min + (max - min) * std::clamp(value, 0.f, 1.f);
}

} // namespace

float Get(int x, int y, int z) {
    return Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(z));
}

float Get(int x, int y, int z, float min, float max) {
    return Between(Get(x, y, z), min, max);
}

float Get(Vec3 position, float min, float max) {
    return Between(Hash(std::bit_cast<uint32_t>(position.x), std::bit_cast<uint32_t>(position.y),
                        std::bit_cast<uint32_t>(position.z)),
                   min, max);
}

} // namespace velmora::RandomNoise
