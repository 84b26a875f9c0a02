/*
 * Three class templates each hold a value and apply it in Start if their screen test passes. The
 * test is a template argument, so the concrete classes only choose one and describe the inherited
 * field. The test runs once, so a later turn of the screen neither applies nor undoes the value.
 */
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "services/Hooks.h"
#include "services/device/DeviceUtils.h"

// Components for templates. On a screen of their shape, each replaces one value of its rectangle when it is first
// shown.

namespace velmora {

namespace {

bool IsTabletLayout() {
    return Hooks().tabletLayout();
}

bool IsWidePhone() {
    return DeviceUtils::IsReallyWidePhone();
}

// A square screen is not on its side: the width must be strictly greater. 2400 by 1080 qualifies
// unless its ratio counts as a tablet's.
bool IsPhoneOnItsSide() {
    return Screen::Width() > Screen::Height() && !DeviceUtils::IsTabletAspectRatio();
}

template <bool (*Applies)()>
class ScaleAdjuster : public Component {
protected:
    // Protected, like the values of the other two templates, so that the concrete classes can
    // describe it.
    Vec3 _scale{0.87f};

private:
    void Start() override {
        if (Applies()) {
            // Replaces the scale that the object had, rather than multiplying it.
            GetTransform()->SetLocalScale(_scale);
        }
    }
};

template <bool (*Applies)()>
class SizeAdjuster : public Component {
protected:
    // There is no check for an unset value: a zero left here is applied like any other.
    Vec2 _sizeDelta{0};

private:
    void Start() override {
        if (Applies()) {
            RectTransform::Of(*this).SetSizeDelta(_sizeDelta);
        }
    }
};

template <bool (*Applies)()>
class PositionAdjuster : public Component {
protected:
    Vec3 _transform{0};

private:
    void Start() override {
        if (Applies()) {
            // Only x and y are used: (10, -20, 5) moves the rectangle to (10, -20).
            RectTransform::Of(*this).SetAnchoredPosition(Vec2(_transform));
        }
    }
};

// The tablet classes follow the layout that Hooks reports, not the measured shape of the screen.
class IPadScaledDialog : public ScaleAdjuster<IsTabletLayout> {
    DESCRIBED(IPadScaledDialog, Component)
};

class IPadSizeDeltaObject : public SizeAdjuster<IsTabletLayout> {
    DESCRIBED(IPadSizeDeltaObject, Component)
};

class IPadTransformObject : public PositionAdjuster<IsTabletLayout> {
    DESCRIBED(IPadTransformObject, Component)
};

class WidePhoneScaledDialog : public ScaleAdjuster<IsWidePhone> {
    DESCRIBED(WidePhoneScaledDialog, Component)
};

class WidePhoneSizeDeltaObject : public SizeAdjuster<IsWidePhone> {
    DESCRIBED(WidePhoneSizeDeltaObject, Component)
};

class WidePhoneTransformObject : public PositionAdjuster<IsWidePhone> {
    DESCRIBED(WidePhoneTransformObject, Component)
};

/// For a phone on its side, whose height leaves no room for the place that the upright phone and the tablet give.
class PhoneLandscapeTransformObject : public PositionAdjuster<IsPhoneOnItsSide> {
    DESCRIBED(PhoneLandscapeTransformObject, Component)
};

// The class names Component as its described base, not the template, so each concrete class lists
// the inherited field itself.
DESCRIBE(IPadScaledDialog) {
    FIELD(_scale);
}

DESCRIBE(IPadSizeDeltaObject) {
    FIELD(_sizeDelta);
}

DESCRIBE(IPadTransformObject) {
    FIELD(_transform);
}

DESCRIBE(WidePhoneScaledDialog) {
    FIELD(_scale);
}

DESCRIBE(WidePhoneSizeDeltaObject) {
    FIELD(_sizeDelta);
}

DESCRIBE(WidePhoneTransformObject) {
    FIELD(_transform);
}

DESCRIBE(PhoneLandscapeTransformObject) {
    FIELD(_transform);
}

} // namespace

} // namespace velmora
