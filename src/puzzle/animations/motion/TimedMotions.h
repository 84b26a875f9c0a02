#pragma once

#include "engine/scene/Component.h"
#include "puzzle/board/Tile.h"

namespace velmora {

/// Moves something by a formula for a given time, and then leaves it at rest.
class TimedMotion : public Component {
    DESCRIBED(TimedMotion, Component)

public:
    bool IsAnimating() const { return _animating; }

protected:
    void Begin(float animationDuration);
    virtual void Step(float progress) = 0;
    virtual void Finish() = 0;

private:
    void Update() override;

    bool _animating = false;
    float _startTime = 0;
    float _endTime = 0;
};

/// A hop, with or without one somersault.
class AnimationJump : public TimedMotion {
public:
    void StartAnimation(Vec3 endPosition, float animationDuration, bool rotate, float jumpHeight);
    /// Lands on the tile, even one that is falling.
    void StartAnimation(const Ptr<Tile>& trackingTile, float animationDuration, bool rotate, float jumpHeight);

private:
    void Step(float progress) override;
    void Finish() override;

    Vec3 _startPosition{};
    Vec3 _endPosition{};
    float _jumpHeight = 0;
    float _rotationCount = 0;
    Ptr<Tile> _trackingTile;
};

/// A wobble of the scale, riding on a tile if one is given.
class AnimationSqueeze : public TimedMotion {
public:
    void StartAnimation(float animationDuration, const Ptr<Tile>& trackingTile);

private:
    void Step(float progress) override;
    void Finish() override;

    Ptr<Tile> _trackingTile;
};

/// Shakes another object up and down.
class AnimationShake : public TimedMotion {
public:
    void StartAnimation(const Ref<GameObject>& targetObject, float animationDuration, float magnitude);

private:
    void Step(float progress) override;
    void Finish() override;
    void Displace(float drop) const;

    Ref<GameObject> _targetObject;
    Vec3 _orgPosition{};
    float _magnitude = 0;
};

} // namespace velmora
