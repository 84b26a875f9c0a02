#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/GameObject.h"

namespace velmora {

class Image;
class RectTransform;
class Toggle;
struct TouchEventData;

/// After a click on any button that has one, or a back key, the template's listeners of all of them rest for a moment.
class ButtonDebouncer : public Component {
    DESCRIBED(ButtonDebouncer, Component)

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Debounce();
    void OnButtonDebounceEvent();
    Routine DisableListeners();
    Routine EnableListeners();
    void SetBouncing(bool bouncing);

    bool _bouncing = false;
};

/// Raises an event for a touch that lies in none of its rectangles.
class DetectTouchOutsideUIObject : public Component {
    DESCRIBED(DetectTouchOutsideUIObject, Component)
public:
    bool IsTouchingOutside(Vec2 touchPosition) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTouch(const TouchEventData& touch);
    void OnDetectDrag(const TouchEventData& touch);

    std::vector<Ref<RectTransform>> _insideRects;
    BoundEvent<> _onTouchedOutside;
    /// Acts when the finger lifts, and then perhaps not after a drag.
    bool _detectTouchUp = false;
    bool _cancelOnDrag = false;
    bool _didDrag = false;
};

/// Lets touches through the clear parts of an image.
class ImageAlphaHitTestSettings : public Component {
    DESCRIBED(ImageAlphaHitTestSettings, Component)

    void Awake() override;

    Ref<Image> _image;
    float _alphaHitTestMinThreshold = 1;
};

/// Sets a toggle in such a way that its handlers can tell it from the player's touch.
void SetIsOnIfNotNull(const Ref<Toggle>& toggle, bool isOn);
bool WasTouched(const Ref<Toggle>& toggle);

} // namespace velmora
