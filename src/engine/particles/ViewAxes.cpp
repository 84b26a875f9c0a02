/*
 * Takes the picture's right and up from the camera's rotation, or leaves the world's defaults when
 * the list has no camera.
 */
#include "engine/particles/ViewAxes.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Transform.h"

namespace velmora {

ViewAxes::ViewAxes(const DrawList& list) {
    if (const Camera* camera = list.GetCamera()) {
        const Quat rotation = camera->GetTransform()->Rotation();
        right = rotation * kRight;
        up = rotation * kUp;
    }
}

float FrontalScale(const Mat4& toWorld) {
    // The geometric mean of the X and Y scales: 2 and 8 give 4.
    return std::sqrt(glm::length(Vec3(toWorld[0])) * glm::length(Vec3(toWorld[1])));
}

} // namespace velmora
