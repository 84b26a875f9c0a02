/*
 * Checks how the opaque renderers under an object are merged into one copy that stands in for them
 * during depth passes, and which objects are refused. A test first generates the copy, then asks
 * ReplacementOf which copy a renderer belongs to, and switches between originals and copy with
 * EnableReplacement. A renderer belongs to one copy at most, even when two objects lead to it.
 */
#include "render/pipeline/DepthReplacementObjectManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Node.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A component that might move its object.
class Wobble : public Component {};

// Makes a child with a renderer and no mesh of its own choosing; such a renderer counts as four
// vertices in the merge below. The blend attribute is what makes the material opaque.
Ref<MeshRenderer> OpaqueQuad(const Ref<GameObject>& parent, const std::string& name) {
    const Ref<GameObject> object = GameObject::Create(name, parent->GetTransform());
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::FromNode(*Node::ParseXml(R"(<Material blend="opaque"/>)", "test")));
    return renderer;
}

TEST(DepthReplacement, MergesAnObjectsOpaqueMeshesAndSwapsThemForTheDepthPasses) {
    const Ref<GameObject> sofa = GameObject::Create("Sofa");
    const Ref<MeshRenderer> seat = OpaqueQuad(sofa, "Seat");
    const Ref<MeshRenderer> back = OpaqueQuad(sofa, "Back");
    const Ref<MeshRenderer> hidden = OpaqueQuad(sofa, "Hidden");
    // Disabled before the copy is generated, so it is left out: the merged mesh has 2 x 4 = 8
    // vertices, not 12.
    hidden->SetEnabled(false);
    // An Animator on the root does not keep the object from getting a copy, unlike the Wobble in
    // the next test.
    sofa->AddComponent<Animator>();

    DepthReplacementObjectManager manager;
    manager.GenerateReplacementObject(sofa);
    ASSERT_EQ(manager.ReplacementObjects().size(), 1u);
    const Ref<MeshRenderer> copy = manager.ReplacementOf(seat);
    ASSERT_TRUE(copy);
    EXPECT_EQ(manager.ReplacementOf(back), copy);
    EXPECT_FALSE(manager.ReplacementOf(hidden));
    EXPECT_EQ(copy->SharedMesh()->VertexCount(), 8);

    manager.EnableReplacement(true);
    EXPECT_TRUE(copy->Enabled());
    EXPECT_FALSE(seat->Enabled());
    manager.EnableReplacement(false);
    // Switching back has to restore both sides; with copy and originals enabled together the
    // object would be drawn twice.
    EXPECT_FALSE(copy->Enabled());
    EXPECT_TRUE(seat->Enabled());
    EXPECT_TRUE(back->Enabled());
}

TEST(DepthReplacement, SkipsAnObjectWithAComponentThatMayMoveIt) {
    const Ref<GameObject> lamp = GameObject::Create("Lamp");
    // The component sits on the child, while the question is asked about the parent, so the check
    // has to look through the children too.
    OpaqueQuad(lamp, "Shade")->GetGameObject()->AddComponent<Wobble>();
    EXPECT_FALSE(DepthReplacementObjectManager::CanHaveDepthReplacementObject(lamp));
    EXPECT_TRUE(test::Logged("Skipping depth replacement object for Lamp because it has a component Wobble"));
    const Ref<GameObject> glass = GameObject::Create("Glass");
    // Without the blend attribute the material is not opaque, which leaves the object nothing to
    // merge, although no component stands in the way.
    OpaqueQuad(glass, "Pane")->SetSharedMaterial(Material::FromNode(*Node::ParseXml("<Material/>", "test")));
    EXPECT_FALSE(DepthReplacementObjectManager::CanHaveDepthReplacementObject(glass));
}

TEST(DepthReplacement, ARendererReachedFromTwoObjectsStaysWithTheFirstCopy) {
    const Ref<GameObject> shelf = GameObject::Create("Shelf");
    const Ref<MeshRenderer> board = OpaqueQuad(shelf, "Board");
    // Books hangs under the board, so the book's renderer is reached from the shelf as well as
    // from the books.
    const Ref<GameObject> books = GameObject::Create("Books", board->GetTransform());
    const Ref<MeshRenderer> book = OpaqueQuad(books, "Book");

    DepthReplacementObjectManager manager;
    manager.GenerateReplacementObject(shelf);
    const Ref<MeshRenderer> first = manager.ReplacementOf(book);
    // The book already belongs to the shelf's copy, and this call must not take it over.
    manager.GenerateReplacementObject(books);
    EXPECT_EQ(manager.ReplacementOf(book), first);
    // Nothing of the second object is left for a copy of its own.
    EXPECT_EQ(manager.ReplacementObjects().size(), 1u);
    manager.EnableReplacement(true);
    manager.EnableReplacement(false);
    // Switching on and off again must leave the book enabled, although two objects led to it.
    EXPECT_TRUE(book->Enabled());
    manager.Clear();
    EXPECT_FALSE(manager.ReplacementOf(book));
}

} // namespace
} // namespace velmora
