/*
 * Injects pointer, wheel, text and key events and checks what the input state reports frame by
 * frame. Injected events wait until frames are stepped, and a burst is spread over several frames
 * where one would hide a change. The tests therefore inject first, then step and read.
 */
#include "engine/input/Input.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::string NextPointerState() {
    test::StepFrames();
    return Concat(Input::IsPointerDown() ? "down " : "", Input::IsPointerHeld() ? "held " : "",
                  Input::IsPointerUp() ? "up " : "", Input::PointerPosition().x, " touches ", Input::TouchCount());
}

TEST(Input, AFlickAndATapWithinOneFrameAreSpreadOverSeveral) {
    Input::InjectPointerDown({1, 0});
    Input::InjectPointerMove({2, 0});
    Input::InjectPointerMove({3, 0});
    Input::InjectPointerUp({3, 0});
    Input::InjectPointerDown({7, 0});
    Input::InjectPointerUp({7, 0});
    Input::InjectPointerMove({9, 0});
    // The two moves share a frame, which shows only the last x, 3, while each press and release
    // has its own. A touch still counts in its release frame and is gone in the next.
    for (const char* expected : {"down held 1 touches 1", "held 3 touches 1", "up 3 touches 1", "down held 7 touches 1",
                                 "up 7 touches 1", "9 touches 0"}) {
        EXPECT_EQ(NextPointerState(), expected);
    }
}

TEST(Input, OnlyTheFirstFingerIsThePointer) {
    Input::InjectPointerDown({1, 0}, 0);
    Input::InjectPointerDown({5, 0}, 1);
    EXPECT_EQ(NextPointerState(), "down held 1 touches 2");
    Input::InjectPointerMove({8, 0}, 1);
    Input::InjectPointerUp({1, 0}, 0);
    EXPECT_EQ(NextPointerState(), "up 1 touches 2");
    // The second finger went from 5 to 8 in the frame of the first one's release.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(3, 0));
    EXPECT_EQ(NextPointerState(), "1 touches 1");
}

TEST(Input, AWheelTurnThatScrollsNothingPinchesWithoutPressing) {
    Input::InjectWheel({0, 1});
    test::StepFrames();
    // A consumed turn leaves nothing to pinch with; the same turn unconsumed gives two touches
    // below.
    Input::ConsumeWheel();
    EXPECT_EQ(NextPointerState(), "0 touches 0");

    Input::InjectWheel({0, 1});
    test::StepFrames(2);
    EXPECT_EQ(NextPointerState(), "0 touches 2");
    EXPECT_LT(Input::GetTouch(0).deltaPosition.x, 0);
    EXPECT_GT(Input::GetTouch(1).deltaPosition.x, 0);
    EXPECT_TRUE(test::StepUntil([] { return Input::TouchCount() == 0; }, 0.5));
}

TEST(Input, TextAndKeysKeepTheirOrder) {
    Input::InjectText("a");
    Input::InjectText("b");
    Input::InjectKey(Key::Backspace);
    Input::InjectKey(Key::Backspace);
    Input::InjectText("c");
    std::string seen;
    while (Input::HasPendingEvents()) {
        test::StepFrames();
        seen += Input::TypedText() + (Input::IsKeyDown(Key::Backspace) ? "<|" : "|");
    }
    // Neighbouring texts share a frame, but each key press needs its own, or the second Backspace
    // would be lost.
    EXPECT_EQ(seen, "ab|<|<|c|");
}

} // namespace
} // namespace velmora
