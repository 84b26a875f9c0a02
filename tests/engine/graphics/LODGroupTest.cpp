/*
 * Steps the engine with one group at several distances from a perspective camera tagged
 * MainCamera, and reads the result from the enabled flags of the two child renderers. Each case
 * reuses the same scene, so a level must be able to come back after being switched off.
 */
#include "engine/graphics/LODGroup.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(LODGroupTest, TheMainCameraSeesOneLevelByHowLargeTheGroupLooks) {
    Ref<GameObject> eye = GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60;

    Ref<GameObject> hedge = GameObject::Create("Hedge");
    Ref<MeshRenderer> near = GameObject::Create("Near", hedge->GetTransform())->AddComponent<MeshRenderer>();
    Ref<MeshRenderer> far = GameObject::Create("Far", hedge->GetTransform())->AddComponent<MeshRenderer>();
    Ref<LODGroup> group = hedge->AddComponent<LODGroup>();
    group->SetLODs({{0.5f, 0, {near}}, {0.05f, 0, {far}}});

    struct Case {
        float distance;
        bool nearShown;
        bool farShown;
    };
    // A unit quad seen through 60 degrees fills a view of 1.15 units at 1 away, and of 115 units at 100.
    for (const Case& c :
         std::vector<Case>{{1, true, false}, {10, false, true}, {100, false, false}, {1, true, false}}) {
        hedge->GetTransform()->SetPosition({0, 0, c.distance});
        test::StepFrames();
        EXPECT_EQ(near->Enabled(), c.nearShown) << c.distance;
        EXPECT_EQ(far->Enabled(), c.farShown) << c.distance;
    }
}

} // namespace
} // namespace velmora
