#pragma once

#include "engine/core/Math.h"

struct SDL_Window;

namespace velmora::BufferCopy {

/// Whether `window`, whose context is current, can show a part of its back buffer and keep the buffer as it was, which
/// a swap does not promise: X's GLX with the copy of a sub-buffer does. Such a window keeps its last picture in its
/// own buffer, so that a picture that changes in part is drawn and sent to the display only where it changed.
bool Offered(SDL_Window* window);

/// Puts `area` of the current window's back buffer, in its pixels from the lower left corner, on the window. Nothing
/// for an area with no pixels.
void Show(const Rect& area);

} // namespace velmora::BufferCopy
