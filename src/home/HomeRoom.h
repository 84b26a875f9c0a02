#pragma once

#include "engine/core/Ref.h"

#include <cstdint>

namespace velmora {

class Camera;

// What most of the game asks of the home, answered without its controller's header (`home/HomeController.h`). Each
// asks the home of the game scene and answers as a home with no room while there is none.

/// The room on screen; 0 while the home shows none.
int64_t HomeRoomId();
/// Whether the home has built its room, and whether it is building one.
bool HomeRoomLoaded();
bool HomeRoomLoading();
/// After a dialog closes or the player changes: the HUD, the icons and the cells as they now should be.
void RefreshHome(bool showHUD, bool refreshCells);
/// The room's camera; absent while there is no home.
Ref<Camera> HomeRoomCamera();
/// Whether the home lets the rooms' content download in the background.
bool HomeReadyForAssetDownloads();

} // namespace velmora
