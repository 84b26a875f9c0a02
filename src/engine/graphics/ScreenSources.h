#pragma once

#include <cstdint>

namespace velmora::Graphics {

/// What a picture of the screen is drawn from, whole, and with the time left out that a shader or a camera's hooks
/// follow: a screen that only such a shader moves changes the one every frame and the other never.
struct ScreenSources {
    uint64_t whole = 0;
    uint64_t apartFromTime = 0;
};

/// Whether a window whose last picture was drawn from `shown` draws the next, as `ScreenChanged` tells, but where what
/// changes with the time alone counts only when `timeDue`: a held window draws a change of what the screen shows at
/// once, and a screen that only the time moves at a pace of its own. Sets `shown` when it draws.
bool ScreenChanged(ScreenSources& shown, bool timeDue);

} // namespace velmora::Graphics
