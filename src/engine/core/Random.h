#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace velmora {

/// A random generator that gives the same numbers on every machine. All of them descend from the run's one seed.
class Random {
public:
    /// A generator unlike any other of this run, in place of one seeded from a clock.
    Random();
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The generator that the game shares.
    static Random& Shared();
    /// For looks alone. Drawing from it never changes what the rules draw.
    static Random& Cosmetic();
    /// Restarts every source from one seed.
    static void SeedRun(uint64_t seed);

    void Reseed(uint64_t seed) { _state = seed; }
    uint64_t NextBits();
    /// From 0 up to the largest int, excluded.
    int Next();
    /// From 0 up to `limit`, excluded; 0 when there is no such number.
    int Next(int limit) { return Range(0, limit); }
    /// From `min` up to `limit`, excluded; `min` when there is no such number.
    int Range(int min, int limit);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value() { return Range(0.f, 1.f); }
    /// From 0 up to 1, excluded.
    double NextDouble();
    Vec2 InsideUnitCircle();
    void NextBytes(std::vector<uint8_t>& bytes);

private:
    uint64_t _state;
};

} // namespace velmora
