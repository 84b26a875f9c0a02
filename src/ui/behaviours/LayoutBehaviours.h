#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class ContentSizeFitter;
class LayoutGroup;
class RectTransform;

/// In its first frame, sorts its object's canvas just above or below the canvas around it.
class CanvasLayerOrderOffset : public Component {
    DESCRIBED(CanvasLayerOrderOffset, Component)
public:
    int Offset = 0;

private:
    void Start() override;
};

/// The same for its object's particles.
class ParticleLayerOrderOffset : public Component {
    DESCRIBED(ParticleLayerOrderOffset, Component)
public:
    int Offset = 0;

private:
    void Start() override;
};

/// Switches layout off once it has changed a rectangle, so that something else may animate it.
class DisableLayoutComponentsOnEnable : public Component {
    DESCRIBED(DisableLayoutComponentsOnEnable, Component)
public:
    void StartChecking();
    void SetElements(bool setTo);

private:
    Routine Check();

    Ref<RectTransform> _rectTransform;
    Ref<ContentSizeFitter> _contentFitter;
    Ref<LayoutGroup> _layoutGroup;
    Rect _initialRectValues;
    bool _stopChecking = false;
    Routine _check;
};

} // namespace velmora
