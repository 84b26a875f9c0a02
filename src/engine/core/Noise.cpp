/*
 * Computes noise at a point from the four corners of the unit cell around it. Each corner's cell
 * coordinates are hashed to pick one of eight gradients, which is applied to the offset from that
 * corner. The four results are blended with eased weights, first along x and then along y. No
 * state is kept between calls.
 */
#include "engine/core/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

/// Ken Perlin's permutation, repeated so that a lookup never wraps.
constexpr std::array<uint8_t, 256> kPermutation{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Looking up x first and adding y to the result makes (1, 2) and (2, 1) hash differently. The
// masks also bring the neighbour index 256 back to 0, so the pattern repeats every 256 units
// without a seam.
int Hash(int x, int y) {
    return kPermutation[(kPermutation[x & 255] + y) & 255];
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and curvature at both ends, so adjoining
// cells meet without a visible crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

float PerlinNoise(float x, float y) {
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // Flooring before the mask keeps negative points continuous: x = -0.25 floors to -1, which
    // masks to cell 255, and fx becomes 0.75.
    const int cellX = static_cast<int>(static_cast<int64_t>(floorX) & 255);
    const int cellY = static_cast<int>(static_cast<int64_t>(floorY) & 255);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = Mix(Gradient(Hash(cellX, cellY), fx, fy), Gradient(Hash(cellX + 1, cellY), fx - 1, fy), u);
    const float top =
        Mix(Gradient(Hash(cellX, cellY + 1), fx, fy - 1), Gradient(Hash(cellX + 1, cellY + 1), fx - 1, fy - 1), u);
    // The gradients reach a little past ±1 at most; this brings the whole range to about 0..1.
    return Mix(bottom, top, v) * 0.5f + 0.5f;
}

} // namespace velmora
