/*
 * Takes objects from `GameObjectUtil`, makes them children of the curve and spreads them evenly
 * over `t`. They are placed and scaled again when the offset changes or the owner asks, until
 * `Cleanup` hands them back and leaves the plotter empty.
 */
#include "core/curves/CurveContainerPlotter.h"

#include "core/pools/GameObjectUtil.h"

namespace velmora {

CurveContainerPlotter::CurveContainerPlotter(Ref<BaseCurve> curve, int numOfContainers, float offset, float startScale,
                                             float endScale)
    : _curve(std::move(curve)), _curveOffset(offset), _startScale(startScale), _endScale(endScale) {
    for (int i = 0; i < numOfContainers; ++i) {
        Transform* container = GameObjectUtil::GetGameObjectWithName(Format("Container {0}", i))->GetTransform();
        container->SetParent(_curve->GetTransform(), false);
        _containers.emplace_back(container);
    }
    RefreshContainerPositions();
}

void CurveContainerPlotter::SetCurveOffset(float offset) {
    // `std::exchange` stores the new offset and returns the old one, so an unchanged offset costs
    // no refresh.
    if (std::exchange(_curveOffset, offset) != offset) {
        RefreshContainerPositions();
    }
}

void CurveContainerPlotter::RefreshContainerPositions() {
    for (size_t i = 0; i < _containers.size(); ++i) {
        // With 4 containers and an offset of 0.5, the last gets 0.75 + 0.5 = 1.25, which wraps to
        // 0.25.
        const float t = Repeat(static_cast<float>(i) / static_cast<float>(_containers.size()) + _curveOffset, 1);
        _containers[i]->SetLocalPosition(_curve->GetPoint(t));
        _containers[i]->SetLocalScale(Vec3(GetScale(t)));
    }
}

void CurveContainerPlotter::Cleanup() {
    // The list is emptied first, so a second call finds nothing to give back.
    for (const Ref<Transform>& container : std::exchange(_containers, {})) {
        if (container) {
            GameObjectUtil::DestroyOrAddToObjectPool(container->GetGameObject());
        }
    }
}

} // namespace velmora
