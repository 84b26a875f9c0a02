#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// The switch of the debug panels: a developer setting given at launch. Off, as in a shipped game, each panel removes
/// its own object as it wakes, so none is reachable and none runs a frame.
namespace DebugTools {

bool Enabled();
/// For a panel's Awake: false, after destroying the panel's object, when the tools are off.
bool KeepPanel(Component& panel);
/// Makes a panel from its template on an overlay of its own, above the game's screens and kept across them; absent when
/// the tools are off.
Ref<GameObject> OpenOverlay(std::string_view templatePath);

} // namespace DebugTools

} // namespace velmora
