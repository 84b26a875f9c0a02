/*
 * Keeps one global set of generators, in which `seeds` does nothing but supply starting states for
 * the others. The numbers a default-constructed Random gives therefore depend on how many were
 * made before it since the last SeedRun.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

#include <limits>
#include <mutex>

namespace velmora {

namespace {

struct Sources {
    std::mutex seedsMutex;
    Random seeds{1};
    Random shared{2};
    Random cosmetic{3};
};

Global<Sources> sources;

} // namespace

Random::Random() {
    std::lock_guard lock(sources->seedsMutex);
    _state = sources->seeds.NextBits();
}

Random& Random::Shared() {
    return sources->shared;
}

Random& Random::Cosmetic() {
    return sources->cosmetic;
}

void Random::SeedRun(uint64_t seed) {
    // Must come first, since both generators below draw their states from `seeds`.
    sources->seeds.Reseed(seed);
    sources->shared = Random();
    sources->cosmetic = Random();
}

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15ull;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    return bits ^ (bits >> 31);
}

int Random::Next() {
    return Next(std::numeric_limits<int>::max());
}

int Random::Range(int min, int limit) {
    if (limit <= min) {
        return min;
    }
    // Widened because the span can exceed an int: from -2147483648 to 2147483647 it is 4294967295.
    auto count = static_cast<uint64_t>(int64_t{limit} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(NextDouble());
}

double Random::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.f, 2 * kPi);
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

void Random::NextBytes(std::vector<uint8_t>& bytes) {
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(NextBits());
    }
}

} // namespace velmora
