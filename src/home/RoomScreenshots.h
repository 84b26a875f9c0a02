#pragma once

#include "core/collections/HubPart.h"

#include <cstdint>
#include <string>

namespace velmora {

class HomeController;

/// The pictures of rooms that the server's configuration asks for.
class RoomScreenshots : public HubPart<HomeController> {
public:
    explicit RoomScreenshots(HomeController& home) : HubPart(home) {}

    /// The home's rooms' pictures, while the game scene has a home; null elsewhere.
    static RoomScreenshots* AtHome();

    /// A room is pictured at its start, at 10 cells and at its last two stages, each once on this device.
    bool ShouldUploadScreenshot() const;
    void UploadScreenshotIfNeeded();

private:
    void ScreenshotUploaded(bool success, const std::string& error, int64_t expansionId, int done);

    bool _isTakingScreenshot = false;
};

} // namespace velmora
