#pragma once

#include "home/HomePart.h"

#include <cstdint>
#include <string>

namespace velmora {

/// The pictures of rooms that the server's configuration asks for.
class RoomScreenshots : public HomePart {
public:
    explicit RoomScreenshots(HomeController& home) : HomePart(home) {}

    /// A room is pictured at its start, at 10 cells and at its last two stages, each once on this device.
    bool ShouldUploadScreenshot() const;
    void UploadScreenshotIfNeeded();

private:
    void ScreenshotUploaded(bool success, const std::string& error, int64_t expansionId, int done);

    bool _isTakingScreenshot = false;
};

} // namespace velmora
