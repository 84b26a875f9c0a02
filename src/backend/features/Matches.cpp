/*
 * Derives repeatable numbers from seeds and reads a call's fields, refusing integers that would
 * not fit.
 */
#include "backend/features/Matches.h"

namespace velmora::backend {

namespace {

constexpr size_t kSocialDataLimit = 16384;

} // namespace

uint64_t MixSeed(uint64_t seed, uint64_t salt) {
    // The + 1 makes even salt 0 shift the seed; overflow wraps.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (salt + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int IntField(const Call& call, std::string_view name, int lowest) {
    const int64_t value = call.IntegerField(name);
    // Compared at 64 bits, before the cast could change the value.
    if (value < lowest || value > std::numeric_limits<int>::max()) {
        throw RequestError(Format("{0} out of range", name));
    }
    return static_cast<int>(value);
}

Json SocialData(const Call& call) {
    const std::string text = call.Field("socialData", kSocialDataLimit);
    // A JsonError passes through here; SocialDataPart turns it into null.
    return text.empty() ? Json() : Json::Parse(text);
}

} // namespace velmora::backend
