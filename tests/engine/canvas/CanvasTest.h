/*
 * Sets up a fresh overlay canvas for a test, builds rects under it and plays a pointer on them.
 * Rects come from Child or Place and gain their behaviour through Add. The pointer calls inject
 * one event and then step the frames, so a test can check the outcome as soon as they return.
 * Points and areas count y upwards from the bottom left.
 */
#pragma once

#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectUtility.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {

using test::StepFrames;

/// An overlay canvas whose units are screen pixels, and a pointer to play on it.
class CanvasTest : public testing::Test {
protected:
    void SetUp() override {
        _canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
        _canvas->SetMode(CanvasMode::Overlay);
    }

    RectTransform& Root() const { return _canvas->GetRectTransform(); }

    static RectTransform& Child(RectTransform& parent) {
        return *GameObject::Create<RectTransform>("Child", &parent)->GetComponent<RectTransform>();
    }

    static RectTransform& Child(RectTransform& parent, Vec2 size) {
        RectTransform& child = Child(parent);
        child.SetSize(size);
        return child;
    }

    /// A child that covers `area`, measured from its parent's bottom left.
    static RectTransform& Place(RectTransform& parent, Rect area) {
        // The anchor goes to the parent's corner before the position is set, because an anchored
        // position counts from the anchor.
        RectTransform& child = Child(parent, area.Size());
        child.SetAnchorPreset(AnchorPreset::Parse("bottom-left"));
        child.SetAnchoredPosition(area.Min());
        return child;
    }

    template <class T>
    static T& Add(RectTransform& rect) {
        return *rect.GetGameObject()->AddComponent<T>();
    }

    static void ExpectOnScreen(const RectTransform& rect, Rect expected) {
        const Rect actual = RectUtility::ScreenBounds(rect);
        // Place and size share one tolerance: 0.06 off in each adds up to 0.12 and fails.
        EXPECT_LT(glm::distance(actual.Min(), expected.Min()) + glm::distance(actual.Size(), expected.Size()), 0.1f)
            << "at " << actual.x << " " << actual.y << " " << actual.width << " " << actual.height << ", expected "
            << expected.x << " " << expected.y << " " << expected.width << " " << expected.height;
    }

    static void PressAt(Vec2 point) {
        Input::InjectPointerDown(point);
        StepFrames();
    }

    static void MoveTo(Vec2 point) {
        Input::InjectPointerMove(point);
        StepFrames();
    }

    static void ReleaseAt(Vec2 point) {
        Input::InjectPointerUp(point);
        StepFrames();
    }

    static void Drag(Vec2 from, Vec2 to, int moves = 8) {
        PressAt(from);
        // Counting from 1 puts the last move on `to` itself: 8 moves over 80 pixels go 10 at a
        // time. With 0 moves the loop and its division are skipped, which is how Tap presses and
        // releases in place.
        for (int move = 1; move <= moves; ++move) {
            MoveTo(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        }
        ReleaseAt(to);
    }

    static void Tap(Vec2 point) { Drag(point, point, 0); }

private:
    Ref<Canvas> _canvas;
};

} // namespace velmora
