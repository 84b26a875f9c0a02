#pragma once

namespace velmora {

/// Lets the layers below the app reach the player, the configuration, the content and the dialogs.
void InstallAppHooks();

} // namespace velmora
