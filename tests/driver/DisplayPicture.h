#pragma once

#include "engine/graphics/Bitmap.h"

namespace velmora {

/// What the one window on the X display that `DISPLAY` names shows, read from the display itself, with its rows from
/// the bottom up as a bitmap's run; empty when no window shows.
Bitmap ShownOnDisplay();

/// Tells that window that the display lost its picture, as a display does when it uncovers a window: the game draws
/// the picture again whole.
void ExposeOnDisplay();

} // namespace velmora
