/*
 * Describes the zoom tables that GetZoomLevel searches; either orientation's table may be left
 * out.
 */
#include "home/rail/AutoFocusSettings.h"

namespace velmora {

DESCRIBE(ScreenAreaZoom) {
    FIELD(screenAreaPercent);
    FIELD(zoomLevel);
}

DESCRIBE(AutoFocusSettings) {
    OPTIONAL_FIELD(portraitScreenAreaZooms);
    OPTIONAL_FIELD(landscapeScreenAreaZooms);
}

} // namespace velmora
