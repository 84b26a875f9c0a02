/*
 * Checks how shaders that came with a bundle are exchanged for the game's own, which are looked up
 * by name. A copy made here shares only the name, so comparing pointers tells whether the exchange
 * took place. For an unknown name the two entry points differ: a material keeps its shader, while
 * a bare shader pointer is emptied, and both log a warning.
 */
#include "services/assets/BundleFixer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A bundle's own copy of a shader: the same name, not the game's shader.
Ptr<Shader> BundleCopy(std::string_view name) {
    Ptr<Shader> copy = New<Shader>("", "void main() { outColor = vec4(1.0); }");
    copy->SetName(std::string(name));
    return copy;
}

TEST(BundleFixer, AMaterialFromABundleTakesTheGamesShaderOfItsNameAndAnUnknownOneStaysWithAWarning) {
    const Ptr<Shader> games = Shader::Find("Furniture Standard");
    ASSERT_TRUE(games);
    const Ptr<Material> furniture = New<Material>();
    furniture->shader = BundleCopy("Furniture Standard");
    // Set before the refresh, since exchanging the shader must not lose a material's own render
    // queue.
    furniture->SetRenderQueue(2450);
    const Ptr<Material> unknown = New<Material>();
    unknown->SetName("Curtain");
    const Ptr<Shader> stranger = BundleCopy("Strange/Shader");
    unknown->shader = stranger;
    // The null entry and the untouched material check that neither stops the pass over the list.
    BundleFixer::RefreshMaterials(std::vector<Ptr<Material>>{furniture, unknown, nullptr, New<Material>()});
    EXPECT_EQ(furniture->shader, games);
    EXPECT_EQ(furniture->RenderQueue(), 2450);
    EXPECT_EQ(unknown->shader, stranger);
    EXPECT_TRUE(Logged("unable to refresh shader: Strange/Shader in material Curtain"));
}

TEST(BundleFixer, AShaderTheGameLacksIsLetGoWithAWarning) {
    Ptr<Shader> known = BundleCopy("Furniture Standard");
    BundleFixer::RefreshShader(known);
    EXPECT_EQ(known, Shader::Find("Furniture Standard"));
    Ptr<Shader> lost = BundleCopy("Strange/Depth");
    BundleFixer::RefreshShader(lost);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(Logged("Unable to refresh shader: Strange/Depth"));
}

} // namespace
} // namespace velmora::test
