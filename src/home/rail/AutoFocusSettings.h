#pragma once

#include "engine/assets/DataAsset.h"

namespace velmora {

/// A zoom for cells that fill less than a share of the screen.
struct ScreenAreaZoom {
    DESCRIBED_RECORD(ScreenAreaZoom)
    float screenAreaPercent = 0;
    float zoomLevel = 0;
};

/// How far the rail camera zooms on a tapped cell for how much of the screen the cell fills; each list in rising
/// order of share. Content has one at "UniversalCamera/DefaultAutoFocusSettings".
class AutoFocusSettings : public DataAsset {
    DESCRIBED(AutoFocusSettings, DataAsset)

public:
    static constexpr std::string_view kDefaultPath = "UniversalCamera/DefaultAutoFocusSettings";

    std::vector<ScreenAreaZoom> portraitScreenAreaZooms;
    std::vector<ScreenAreaZoom> landscapeScreenAreaZooms;
};

} // namespace velmora
