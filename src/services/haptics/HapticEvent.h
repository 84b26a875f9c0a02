#pragma once

#include "engine/assets/DataAsset.h"

namespace velmora {

/// A vibration pattern: step i lasts `durations[i]` milliseconds, at the strength `intensities[i]`.
class HapticEvent : public DataAsset {
    DESCRIBED(HapticEvent, DataAsset)

public:
    void Play();

    std::vector<int64_t> durations;
    std::vector<float> intensities;
};

} // namespace velmora
