/*
 * Casts rays at unit boxes placed round the origin and checks which are hit, in what order and at
 * what point.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

Ref<BoxCollider> BoxAt(Vec3 position) {
    Ref<GameObject> object = GameObject::Create();
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<BoxCollider>();
}

TEST(Raycast, FindsTheNearestEnabledBoxInReachAndInTheMask) {
    Ref<BoxCollider> far = BoxAt({0, 0, 9});
    Ref<BoxCollider> near = BoxAt({0, 0, 4});
    near->GetGameObject()->SetLayer(3);
    BoxAt({0, 0, 2})->SetEnabled(false);
    // The default ray starts at the origin and runs along z. These boxes hold its start, lie
    // behind it, or stand 0.6 aside with a half width of 0.5.
    for (Vec3 missed : {Vec3(0, 0, 0), Vec3(0, 0, -3), Vec3(0.6f, 0, 1)}) {
        BoxAt(missed);
    }
    const std::vector<RaycastHit> hits = Physics::RaycastAll({});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].point, Vec3(0, 0, 3.5f));
    EXPECT_EQ(hits[0].normal, -kForward);
    // Mask 1 leaves out layer 3, so the far box answers; a reach of 3 stops short of the near face
    // at 3.5.
    EXPECT_EQ(Physics::Raycast({}, 100, 1)->collider, far);
    EXPECT_FALSE(Physics::Raycast({}, 3));
}

TEST(Raycast, ABoxFitsItsRendererAndFollowsItsTransform) {
    Ref<BoxCollider> box = BoxAt({0, 0, 5});
    box->GetGameObject()->AddComponent<MeshRenderer>();
    box->GetTransform()->SetLocalScale({4, 1, 1});
    box->GetTransform()->SetAngle(90);
    // The turn stands the length of 4 upright, so 1.9 hits along y and misses along x.
    EXPECT_FLOAT_EQ(Physics::Raycast({{0, 1.9f, 0}}).value().distance, 5);
    EXPECT_FALSE(Physics::Raycast({{1.9f, 0, 0}}));
}

} // namespace
} // namespace velmora
