#pragma once

#include "backend/Feature.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/SocialDataJson.h"

#include <limits>

namespace velmora::backend {

// What the head-to-head matches and the tournament share: the stirring of their seeds, the numbers of a call, and what
// a player's social data says of their match.

/// A seed and a number stirred into another seed, the same on every machine.
uint64_t MixSeed(uint64_t seed, uint64_t salt);

/// A number field of the call that must fit an int no less than `lowest`; a request error otherwise.
int IntField(const Call& call, std::string_view name, int lowest = std::numeric_limits<int>::min());

/// The player's social data as sent with the call; null when none was sent. Throws `JsonError` when it cannot be read.
Json SocialData(const Call& call);

/// The part `key` of the player's social data, and their profile when asked for; none when the data says nothing of
/// it. Social data that cannot be read tells nothing; the request itself still counts.
template <class Part>
Ptr<Part> SocialDataPart(const Call& call, std::string_view key, Ptr<ProfileJson>* profile = nullptr) {
    try {
        const Json data = SocialData(call);
        if (profile && data["profile"].IsObject()) {
            *profile = data["profile"].To<Ptr<ProfileJson>>();
        }
        return data[key].IsObject() ? data[key].To<Ptr<Part>>() : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

} // namespace velmora::backend
