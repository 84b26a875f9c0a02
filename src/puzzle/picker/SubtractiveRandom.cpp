/*
 * Produces a repeatable series of numbers from a seed. The constructor spreads the seed over 55
 * words and mixes them; each draw then subtracts two words and stores the result in place of the
 * first.
 */
#include "puzzle/picker/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kGoldenSeed = 161803398;
constexpr int kSeedingStride = 21;
constexpr int kWarmUpRounds = 4;
constexpr int kWarmUpLag = 30;

/// Large seeds make the subtraction wrap, which is part of the sequence.
int32_t Difference(int32_t a, int32_t b) {
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    return difference < 0 ? difference + kModulus : difference;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The smallest integer has no positive counterpart, so `std::abs` cannot take it.
    int32_t previous = kGoldenSeed - (seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed));
    int32_t next = 1;
    _words[kWords] = previous;
    for (int i = 1; i < kWords; ++i) {
        // 21 and 55 share no divisor, so the steps reach each index from 1 to 54 once.
        int32_t& word = _words[kSeedingStride * i % kWords];
        word = next;
        next = Difference(previous, next);
        previous = word;
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kWords; ++i) {
            _words[i] = Difference(_words[i], _words[1 + (i + kWarmUpLag) % kWords]);
        }
    }
}

double SubtractiveRandom::NextDouble() {
    _first = _first % kWords + 1;
    _second = _second % kWords + 1;
    const int32_t raw = Difference(_words[_first], _words[_second]);
    // The modulus itself would scale to 1, which the range excludes.
    _words[_first] = raw == kModulus ? kModulus - 1 : raw;
    return _words[_first] * (1.0 / kModulus);
}

} // namespace velmora
