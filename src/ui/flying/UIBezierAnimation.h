#pragma once

#include "engine/canvas/RectTransform.h"

namespace velmora {

/// From its first frame, flies its element along an arc into another rectangle, growing or shrinking to its size.
class UIBezierAnimation : public Component {
    DESCRIBED(UIBezierAnimation, Component)
public:
    bool IsFinished() const;

    Ref<RectTransform> End;
    float Delay = 0;
    float AnimationDuration = 1;
    /// Degrees in all.
    float Rotation = 0;
    bool Animating = true;
    bool SelfDestruct = true;

private:
    struct Path {
        Vec3 startPosition;
        Vec3 controlPoint;
        Vec3 startScale;
        Vec3 endScale;
    };

    void Update() override;
    Path PlanPath() const;
    void Step(float progress);

    float _arcOffsetRange = 3;
    std::optional<double> _endTime;
    std::optional<Path> _path;
};

} // namespace velmora
