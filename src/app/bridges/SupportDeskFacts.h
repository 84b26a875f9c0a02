#pragma once

#include <string>

namespace velmora {

/// What a feature tells the support desk about the player: each contribution fills the desk's field of its own name
/// ("lte", "vip_status"). A field that nobody fills is sent empty, as the desk expects of a player without the feature.
struct SupportDeskFacts {
    struct Entry {
        std::string (*value)() = nullptr;
    };
};

} // namespace velmora
