/*
 * Sets up a wipe twice on one renderer, with a material and a three-point mesh, to check what the
 * first run changes and what the second leaves alone.
 */
#include "home/techart/WipeTransitionManager.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(WipeTransition, SetupRestsEveryMaterialOnceAndMeasuresTheMeshAlongU) {
    const Ref<GameObject> object = GameObject::Create("Wipe");
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    const Ptr<Material> own = New<Material>();
    own->SetFloat("_Wipe", 3);
    renderer->SetSharedMaterial(own);
    const Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // U runs from 0.25 to 0.75, so the range expected below is 0.75 - 0.25 = 0.5. V and both mesh
    // axes span 1, so measuring any of those instead would fail.
    mesh->SetUvs({{0.25f, 0}, {0.75f, 0}, {0.5f, 1}});
    renderer->SetSharedMesh(mesh);
    const Ref<WipeTransitionManager> wipe = object->AddComponent<WipeTransitionManager>();
    wipe->Setup();
    EXPECT_EQ(own->GetFloat("_Wipe"), WipeTransitionManager::kRestingWipe) << "no option's materials: its own rests";
    EXPECT_FLOAT_EQ(wipe->uvRange, 0.5f);

    own->SetFloat("_Wipe", 1);
    wipe->Setup();
    EXPECT_EQ(own->GetFloat("_Wipe"), 1) << "a second set-up leaves the wipe alone";
}

} // namespace
} // namespace velmora
