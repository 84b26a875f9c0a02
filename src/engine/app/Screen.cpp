/*
 * Emulates the screen of a phone or tablet. Requests about orientation only change the shared
 * state; `TurnScreen`, run in the frame's input stage, settles which orientation is shown, and
 * width and height follow from that. A fixed size overrides both at once, but leaves orientation
 * and density alone.
 */
#include "engine/app/Screen.h"

#include "engine/app/Engine.h"
#include "engine/core/Global.h"
#include "engine/scene/FrameLoop.h"

#include <set>

namespace velmora {

namespace {

using enum ScreenOrientation;

struct Device {
    int shortSide;
    float longOverShort;
    float shortSideInches;
    ScreenOrientation held;
};

// Both long sides come to 1280 pixels: 720 * 16/9 and 960 * 4/3.
constexpr Device kPhone{720, 16.f / 9, 2.7f, Portrait};
constexpr Device kTablet{960, 4.f / 3, 5.8f, LandscapeLeft};

struct State {
    // Read when the state is first used, so the launch options must be set by then.
    Device device = Engine::Options().device == DeviceShape::Phone ? kPhone : kTablet;
    ScreenOrientation shown = device.held;
    ScreenOrientation wanted = AutoRotation;
    std::set<ScreenOrientation> allowed = {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight};
    std::optional<glm::ivec2> fixedSize;
};

Global<State> state;

bool IsUpright() {
    return state->shown == Portrait || state->shown == PortraitUpsideDown;
}

int LongSide() {
    return RoundToInt(state->device.shortSide * state->device.longOverShort);
}

// An explicit wish wins even over the allowed set. Otherwise the way the device is held decides,
// if allowed; failing that, the shown orientation stays while it is allowed.
void TurnScreen() {
    if (state->wanted != AutoRotation) {
        state->shown = state->wanted;
    } else if (state->allowed.contains(state->device.held)) {
        state->shown = state->device.held;
    } else if (!state->allowed.empty() && !state->allowed.contains(state->shown)) {
        // The set is sorted by enum value: with only the two landscapes allowed and a phone held
        // upright, this picks LandscapeLeft. An empty set leaves the screen as it is.
        state->shown = *state->allowed.begin();
    }
}

FRAME_SYSTEM(Input, TurnScreen);

} // namespace

int Screen::Width() {
    if (state->fixedSize) {
        return state->fixedSize->x;
    }
    return IsUpright() ? state->device.shortSide : LongSide();
}

int Screen::Height() {
    if (state->fixedSize) {
        return state->fixedSize->y;
    }
    return IsUpright() ? LongSide() : state->device.shortSide;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Dpi() {
    return state->device.shortSide / state->device.shortSideInches;
}

float Screen::FingerSize() {
    constexpr float kFingerInches = 44.0f / 163;
    // On the phone 720 / 2.7 is about 267 dots per inch, which makes a finger about 72 pixels; on
    // the tablet it is about 45.
    return kFingerInches * Dpi();
}

Rect Screen::SafeArea() {
    return Rect::FromMinMax({0, 0}, Size());
}

ScreenOrientation Screen::Orientation() {
    return state->shown;
}

ScreenOrientation Screen::DeviceOrientation() {
    return state->device.held;
}

void Screen::SetDeviceOrientation(ScreenOrientation held) {
    if (held != AutoRotation && held != Unknown) {
        state->device.held = held;
    }
}

void Screen::SetOrientation(ScreenOrientation wanted) {
    // Unknown is stored as AutoRotation, so `TurnScreen` never shows either of them.
    state->wanted = wanted == Unknown ? AutoRotation : wanted;
}

bool Screen::AutorotatesTo(ScreenOrientation orientation) {
    return state->allowed.contains(orientation);
}

void Screen::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    if (allowed) {
        state->allowed.insert(orientation);
    } else {
        state->allowed.erase(orientation);
    }
}

void Screen::SetFixedSize(std::optional<glm::ivec2> size) {
    state->fixedSize = size;
}

} // namespace velmora
