#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/Component.h"

namespace velmora {

class Sprite;

NAMED_ENUM(NoTouchieMode, PushDown, PushUp, Freeze);
NAMED_ENUM(NoTouchieSpace, World, Self);

/// Keeps an object's placement from being changed while a room is authored. In play it removes itself at once.
class NoTouchie : public Component {
    DESCRIBED(NoTouchie, Component)

public:
    using Mode = NoTouchieMode;
    using Space = NoTouchieSpace;

    /// Remembers what is not frozen.
    void RecordPositions();
    void FreezePosition();
    void FreezeRotation();
    void FreezeScale();
    /// Writes the frozen parts back, in Freeze mode, once the placement changed.
    void Guard();

    Mode mode = Mode::PushDown;
    Space space = Space::Self;
    bool freezePosition = false;
    bool freezeRotation = false;
    bool freezeScale = false;
    Vec3 savedPosition;
    Quat savedRotation{1, 0, 0, 0};
    Vec3 savedScale{1};

protected:
    void Awake() override;
};

/// Tells the bloom shader where its bright spot is and how large.
class BloomSpotPosition : public Component {
    DESCRIBED(BloomSpotPosition, Component)

public:
    void SetGlobalVector();
    /// The scale when it is even, else the mean of its three sides.
    float GetLocalScale() const;

    float bloomSpotSize = 1;

protected:
    void Awake() override { SetGlobalVector(); }
    void Update() override;
};

/// A picture that stretches along the way it moves, as if it sped.
class MotionStretchedUIImage : public Graphic {
    DESCRIBED(MotionStretchedUIImage, Graphic)

public:
    Ptr<Sprite> sprite;
    float smoothing = 0.75f;
    float stretchiness = 10;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    Vec3 _lastPosition;
    Vec2 _velocity;
};

/// Sways its object to and fro about its own up axis.
class AnimRotateObject : public Component {
    DESCRIBED(AnimRotateObject, Component)

public:
    float _angle = 0;
    float _deltaAngle = 0.05f;
    float _radius = 0.1f;

protected:
    void Update() override;
};

/// Shows the mouse's pointer on the cancel key and hides it on a press.
class HideCursor : public Component {
    DESCRIBED(HideCursor, Component)

protected:
    void Start() override;
    void Update() override;
};

/// Authoring data for a furniture option's own behaviour; nothing acts on it at run time.
class EditorConfigureDIYBehaviour : public Component {
    DESCRIBED(EditorConfigureDIYBehaviour, Component)

public:
    bool setDIYCustomBehaviour = false;
    Ref<Component> targetDIYBehaviour;
    std::vector<Ref<Transform>> DIYtransforms;
};

/// Authoring data for a furniture option's offsets; nothing acts on it at run time.
class EditorConfigureDIYOffsetBehaviour : public Component {
    DESCRIBED(EditorConfigureDIYOffsetBehaviour, Component)

public:
    bool setDIYCustomOffsetBehaviour = false;
    bool returnToOriginalPosition = false;
    int diyCellId = 0;
    int diyOffsetCategory = 0;
    Ref<Component> _targetDIYOffsetBehaviour;
    Vec3 _startingPosition;
};

} // namespace velmora
