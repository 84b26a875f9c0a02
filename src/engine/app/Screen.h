#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

#include <optional>

namespace velmora {

NAMED_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

/// The emulated device's screen, in pixels from the lower left. A phone is held upright and a tablet on its side; the
/// screen turns, at the start of the next frame, to whatever the game asks for.
namespace Screen {

int Width();
int Height();
Vec2 Size();
float Dpi();
/// Pixels across the least that a finger presses reliably: 44 points of 1/163 of an inch.
float FingerSize();
Rect SafeArea();

/// Never AutoRotation.
ScreenOrientation Orientation();
/// How the device is held, whatever the screen shows.
ScreenOrientation DeviceOrientation();
/// The player turns the device, as a window does whose shape turns from upright to wide or back. The screen follows
/// when the game lets it turn that way; never AutoRotation or Unknown.
void SetDeviceOrientation(ScreenOrientation held);
void SetOrientation(ScreenOrientation wanted);
/// Whether AutoRotation may choose this orientation. At first all may.
bool AutorotatesTo(ScreenOrientation orientation);
void SetAutorotateTo(ScreenOrientation orientation, bool allowed);

/// While set, the screen has exactly this size, however the device is held: for pictures drawn at a size of their own,
/// such as the content build's films. Absent gives the device's screen back.
void SetFixedSize(std::optional<glm::ivec2> size);

} // namespace Screen

} // namespace velmora
