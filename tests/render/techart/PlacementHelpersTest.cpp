/*
 * Pins down how a placement effect's path is chosen and when an object counts as large. A
 * ParticleOverride on the object decides by index or by kind, while the automatic route reads
 * words in the cell's name and reports whether it found one. The size checks take plain vectors
 * and need no scene.
 */
#include "render/techart/AnimationOverride.h"
#include "render/techart/ParticleHelper.h"
#include "render/techart/ParticleOverride.h"

#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PlacementParticles, AnOverrideNamesTheEffectByItsPositionOrItsKind) {
    struct Case {
        int index;
        PlacementParticles type;
        std::string_view path;
    };
    for (const Case& c : {
             // A non-zero index wins over the kind: 5 gives the demolition effect although the
             // kind is Wall. With index 0 the kind decides, and None leaves the bare folder with
             // no effect name after it.
             Case{5, PlacementParticles::Wall, "home/pfx/housing_pfx/pfx_home_item_demolition"},
             Case{0, PlacementParticles::Generic, "home/pfx/housing_pfx/pfx_home_item_"},
             Case{0, PlacementParticles::Plants, "home/pfx/housing_pfx/pfx_wuj_plants_"},
             Case{0, PlacementParticles::None, "home/pfx/housing_pfx"},
             Case{0, PlacementParticles::V2ExtraLarge, "home/pfx/housing_pfx/pfx_home_item_xl_v2_"},
         }) {
        const Ref<GameObject> spot = GameObject::Create("cell04_particles");
        const Ref<ParticleOverride> override = spot->AddComponent<ParticleOverride>();
        override->particleIndex = c.index;
        override->_particleType = c.type;
        EXPECT_EQ(ParticleHelper::GetPlacementParticlePath(spot), c.path) << c.index << " " << EnumName(c.type);
    }
}

TEST(PlacementParticles, TheWordsOfACellsNameTryWallBeforeArtAndNeverRug) {
    // The word does not always match the path's own wording: a name with "wall" gets the wall_art
    // path, a painting the wall_ one.
    for (const auto& [name, path] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"cell3_wall_mirror", "home/pfx/housing_pfx/pfx_home_wall_art_"},
             {"cell07_Painting", "home/pfx/housing_pfx/pfx_home_wall_"},
             {"cell02_Lawn", "home/pfx/housing_pfx/pfx_home_floor_"},
             {"cell09_Ceiling", "home/pfx/housing_pfx/pfx_home_ceiling_"},
         }) {
        std::string found;
        EXPECT_TRUE(ParticleHelper::CheckNameForAutomaticPlacementParticleOverride(name, found)) << name;
        EXPECT_EQ(found, path) << name;
    }
    std::string found;
    // The result tells the caller whether the path was filled in, so a rug is refused by the
    // return value.
    EXPECT_FALSE(ParticleHelper::CheckNameForAutomaticPlacementParticleOverride("Cell12_Rug", found));
}

TEST(PlacementParticles, ExtraLargeNeedsOneSideAbove4Point9AndAnotherAbove1Point9) {
    // Sides may come in any order, as {0.1, 2, 6} shows, and the limits are strict: 1.9 itself
    // does not count.
    EXPECT_TRUE(ParticleHelper::IsExtraLarge({5, 2, 0.5f}));
    EXPECT_FALSE(ParticleHelper::IsExtraLarge({5, 1.9f, 1.9f}));
    EXPECT_FALSE(ParticleHelper::IsExtraLarge({5, 1, 1}));
    EXPECT_TRUE(ParticleHelper::IsExtraLarge({0.1f, 2, 6}));
    // Here two sides of 2 are enough, but one beside two of 1.9 is not.
    EXPECT_TRUE(AnimationHelper::IsLarge({2, 2, 1}));
    EXPECT_FALSE(AnimationHelper::IsLarge({2, 1.9f, 1.9f}));
}

} // namespace
} // namespace velmora
