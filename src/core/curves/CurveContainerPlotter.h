#pragma once

#include "core/curves/BaseCurve.h"

namespace velmora {

/// Lays a row of empty objects out along a curve, as its children, scaled from one end to the other. Changing the
/// offset makes them travel along it and come round again.
class CurveContainerPlotter {
public:
    CurveContainerPlotter(Ref<BaseCurve> curve, int numOfContainers, float offset, float startScale, float endScale);

    int Segments() const { return static_cast<int>(_containers.size()); }
    /// Throws when there is no such container.
    const Ref<Transform>& operator[](int index) const { return _containers.at(static_cast<size_t>(index)); }

    float CurveOffset() const { return _curveOffset; }
    void SetCurveOffset(float offset);
    float GetScale(float t) const { return Lerp(_startScale, _endScale, t); }

    /// For the owner to call after it has changed the curve.
    void RefreshContainerPositions();
    /// Gives the containers back to the pool, destroying what is in them.
    void Cleanup();

private:
    Ref<BaseCurve> _curve;
    std::vector<Ref<Transform>> _containers;
    float _curveOffset;
    float _startScale;
    float _endScale;
};

} // namespace velmora
