#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

#include <vector>

namespace velmora {

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// Escape is the device's back key. The last four are the keyboard's editing shortcuts.
NAMED_ENUM(Key, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste);

struct Touch {
    int fingerId = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing; it stays the same for a whole frame. Positions are screen pixels from the bottom left.
namespace Input {

/// The primary pointer is the mouse's left button or the first finger. It is never down and up in the same frame.
bool IsPointerDown();
bool IsPointerHeld();
bool IsPointerUp();
Vec2 PointerPosition();

/// A touch is still listed in the frame in which it ends. The pressed mouse is a touch too.
const std::vector<Touch>& Touches();
int TouchCount();
/// Throws for an index that names no touch.
Touch GetTouch(int index);

/// Notches turned this frame; positive y is away from the player.
Vec2 WheelDelta();
/// Says that this frame's turn scrolled something. A turn that nobody consumes becomes a pinch of two touches about
/// the pointer, which leaves the primary pointer alone.
void ConsumeWheel();

/// True in the frame in which a key is pressed or repeats.
bool IsKeyDown(Key key);
/// Hides this frame's key from whoever asks later.
void ConsumeKey();
/// UTF-8. A frame has typed text or one key, never both, so that their order is kept.
const std::string& TypedText();

/// The window and the test driver feed input through these. It takes effect in the next frame; what cannot share a
/// frame, such as a press and its release, is spread over the following ones.
void InjectPointerDown(Vec2 position, int fingerId = 0);
void InjectPointerMove(Vec2 position, int fingerId = 0);
void InjectPointerUp(Vec2 position, int fingerId = 0);
void InjectWheel(Vec2 notches);
void InjectKey(Key key);
void InjectText(std::string text);
bool HasPendingEvents();

} // namespace Input

} // namespace velmora
