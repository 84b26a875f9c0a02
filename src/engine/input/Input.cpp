/*
 * Queues injected events and turns them, once a frame, into the state that the query functions
 * read. LatchInput calls Devices::BeginFrame, which clears what lasted one frame, applies queued
 * events in order until one cannot share the frame, and then steps the pinch that stands in for an
 * unused wheel turn. An event that has to wait holds back everything behind it, so the order of
 * input is kept. Between latches only ConsumeWheel and ConsumeKey change what the queries see.
 */
#include "engine/input/Input.h"

#include "engine/scene/FrameLoop.h"

namespace velmora::Input {
namespace {

// The two touches of a wheel pinch, in pixels from the pointer.
constexpr float kPinchStartSpread = 300;
// Has to stay above zero, because a spread of 0 means that there is no pinch.
constexpr float kPinchSmallestSpread = 20;
constexpr float kPinchSpreadPerNotch = 24;
// The share of the outstanding movement that is made in a frame, until less than the last step is left.
constexpr float kPinchEasing = 0.35f;
constexpr float kPinchLastStep = 0.25f;
// Negative, to differ from 0, the default finger of the Inject functions.
constexpr int kPinchFingers[] = {-1, -2};

struct Event {
    enum class Kind { Down, Move, Up, Wheel, Key, Text };

    Kind kind;
    Vec2 vector;
    int fingerId = 0;
    Key key = Key::Escape;
    std::string text;
};

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended;
}

class Devices {
public:
    void BeginFrame() {
        // Read before ForgetLastFrame clears it. The turn becomes a pinch one frame late, when
        // everyone has had a whole frame to call ConsumeWheel.
        const float unusedTurn = wheelConsumed ? 0 : wheel.y;
        ForgetLastFrame();
        while (!pending.empty() && Apply(pending.front())) {
            pending.pop_front();
        }
        StepPinch(unusedTurn);
    }

    const Touch* Primary() const {
        const auto touch = std::ranges::find(touches, _primaryFinger, &Touch::fingerId);
        return touch == touches.end() ? nullptr : &*touch;
    }

    bool IsPinching() const { return _pinchSpread > 0; }

    std::deque<Event> pending;
    std::vector<Touch> touches;
    Vec2 pointer;
    Vec2 wheel;
    bool wheelConsumed = false;
    std::optional<Key> key;
    std::string text;

private:
    void ForgetLastFrame() {
        // Has to come before the erasing below, since Primary looks the finger up among the
        // touches. Erased first, an ended finger would stay primary and keep a hovering mouse from
        // moving the pointer.
        if (Primary() && HasEnded(*Primary())) {
            _primaryFinger.reset();
        }
        std::erase_if(touches, HasEnded);
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
        wheel = {};
        wheelConsumed = false;
        key.reset();
        text.clear();
    }

    /// False when the event has to wait for the next frame.
    bool Apply(const Event& event) {
        switch (event.kind) {
        case Event::Kind::Down: return Press(event);
        case Event::Kind::Move: return Move(event, TouchPhase::Moved);
        case Event::Kind::Up: return Move(event, TouchPhase::Ended);
        case Event::Kind::Wheel: wheel += event.vector; return true;
        case Event::Kind::Key: return TypeKey(event.key);
        case Event::Kind::Text: return TypeText(event.text);
        }
        return true;
    }

    // Waits for a frame with neither key nor text, whereas TypeText waits only for a key, so texts
    // in a row are joined. The queue "a", "b", Enter, "c" becomes three frames: "ab", Enter, "c".
    bool TypeKey(Key pressed) {
        if (key || !text.empty()) {
            return false;
        }
        key = pressed;
        return true;
    }

    bool TypeText(const std::string& typed) {
        if (key) {
            return false;
        }
        text += typed;
        return true;
    }

    Touch* Find(int fingerId) {
        const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return touch == touches.end() ? nullptr : &*touch;
    }

    bool Press(const Event& event) {
        // The press stays queued while the pinch shows its end. By the next frame the pinch
        // touches are gone, so the press finds an empty list and can become the primary finger.
        if (IsPinching()) {
            EndPinch();
            return false;
        }
        // A second press of a finger that is still down is dropped; one whose touch has just ended
        // waits until that touch has left the list.
        if (const Touch* touch = Find(event.fingerId)) {
            return !HasEnded(*touch);
        }
        // Only a press that finds no other touch becomes primary. If the primary finger lifts
        // while another stays down, there is no primary pointer until all have gone.
        if (touches.empty()) {
            _primaryFinger = event.fingerId;
            pointer = event.vector;
        }
        touches.push_back({.fingerId = event.fingerId, .position = event.vector});
        return true;
    }

    // Handles releases too. A fresh press accepts nothing more in its frame, and a moved touch
    // accepts only further moves. Down, two moves to new places and Up, queued together, thus take
    // three frames: the press, both moves, the release.
    bool Move(const Event& event, TouchPhase phase) {
        Touch* touch = Find(event.fingerId);
        // Without a touch this is a hovering mouse, which moves the pointer unless a primary
        // finger holds it.
        if (!touch) {
            pointer = _primaryFinger ? pointer : event.vector;
            return true;
        }
        // A press and a release are each seen where they happened, and the end of a drag before its release.
        if (touch->phase != TouchPhase::Stationary && (touch->phase != TouchPhase::Moved || phase != touch->phase)) {
            return false;
        }
        MoveTouch(*touch, event.vector);
        // Set after MoveTouch, which would otherwise leave the phase at Moved.
        if (phase == TouchPhase::Ended) {
            touch->phase = phase;
        }
        if (touch->fingerId == _primaryFinger) {
            pointer = event.vector;
        }
        return true;
    }

    // Several moves in a frame add up in deltaPosition. A move to the same place leaves the touch
    // stationary.
    static void MoveTouch(Touch& touch, Vec2 position) {
        if (position != touch.position) {
            touch.deltaPosition += position - touch.position;
            touch.position = position;
            touch.phase = TouchPhase::Moved;
        }
    }

    Vec2 PinchPosition(int finger) const {
        return _pinchCenter + Vec2(finger == kPinchFingers[0] ? -_pinchSpread : _pinchSpread, 0);
    }

    // Turns made during a pinch add to the movement still outstanding. One notch begins a pinch
    // with a spread of 300 and 24 to go; the next frame moves it by 8.4 to 308.4 and leaves 15.6.
    void StepPinch(float notches) {
        if (!IsPinching()) {
            if (notches != 0 && touches.empty()) {
                BeginPinch(notches);
            }
            return;
        }
        _pinchLeft += notches * kPinchSpreadPerNotch;
        // The spread is clamped to exactly the smallest value below, so a pinch that reaches it
        // ends in the next frame.
        if (std::abs(_pinchLeft) < kPinchLastStep || _pinchSpread <= kPinchSmallestSpread) {
            EndPinch();
            return;
        }
        const float step = _pinchLeft * kPinchEasing;
        _pinchLeft -= step;
        _pinchSpread = std::max(_pinchSpread + step, kPinchSmallestSpread);
        for (Touch& touch : touches) {
            MoveTouch(touch, PinchPosition(touch.fingerId));
        }
    }

    // Leaves _primaryFinger unset, so the pointer queries do not see these touches. The centre and
    // spread have to be set before PinchPosition is called.
    void BeginPinch(float notches) {
        _pinchCenter = pointer;
        _pinchSpread = kPinchStartSpread;
        _pinchLeft = notches * kPinchSpreadPerNotch;
        for (int finger : kPinchFingers) {
            touches.push_back({.fingerId = finger, .position = PinchPosition(finger)});
        }
    }

    // The touches stay listed as ended for the rest of the frame; ForgetLastFrame removes them.
    void EndPinch() {
        _pinchSpread = 0;
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Ended;
        }
    }

    std::optional<int> _primaryFinger;
    Vec2 _pinchCenter;
    float _pinchSpread = 0;
    float _pinchLeft = 0;
};

Global<Devices> devices;

void LatchInput() {
    devices->BeginFrame();
}

FRAME_SYSTEM(Input, LatchInput);

} // namespace

bool IsPointerDown() {
    const Touch* touch = devices->Primary();
    return touch && touch->phase == TouchPhase::Began;
}

// Also true in the frame of the press, but no longer in that of the release.
bool IsPointerHeld() {
    const Touch* touch = devices->Primary();
    return touch && !HasEnded(*touch);
}

bool IsPointerUp() {
    const Touch* touch = devices->Primary();
    return touch && HasEnded(*touch);
}

Vec2 PointerPosition() {
    return devices->pointer;
}

const std::vector<Touch>& Touches() {
    return devices->touches;
}

int TouchCount() {
    return static_cast<int>(devices->touches.size());
}

Touch GetTouch(int index) {
    return devices->touches.at(index);
}

Vec2 WheelDelta() {
    return devices->wheel;
}

void ConsumeWheel() {
    devices->wheelConsumed = true;
}

bool IsKeyDown(Key key) {
    return devices->key == key;
}

void ConsumeKey() {
    devices->key.reset();
}

const std::string& TypedText() {
    return devices->text;
}

void InjectPointerDown(Vec2 position, int fingerId) {
    devices->pending.push_back({Event::Kind::Down, position, fingerId});
}

void InjectPointerMove(Vec2 position, int fingerId) {
    devices->pending.push_back({Event::Kind::Move, position, fingerId});
}

void InjectPointerUp(Vec2 position, int fingerId) {
    devices->pending.push_back({Event::Kind::Up, position, fingerId});
}

void InjectWheel(Vec2 notches) {
    devices->pending.push_back({Event::Kind::Wheel, notches});
}

void InjectKey(Key key) {
    devices->pending.push_back({.kind = Event::Kind::Key, .key = key});
}

void InjectText(std::string text) {
    devices->pending.push_back({.kind = Event::Kind::Text, .text = std::move(text)});
}

// Counts events that BeginFrame left waiting, but not a pinch that is still running.
bool HasPendingEvents() {
    return !devices->pending.empty();
}

} // namespace velmora::Input
