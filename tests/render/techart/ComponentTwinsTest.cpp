/*
 * Checks that a component name prefixed with "AB", as content spells it, leads to the plain
 * component's own type, both in a direct lookup and when a template is instantiated. The rendering
 * components are tried by a light and the home's by a list of names, of which one is then built
 * from XML.
 */
#include "engine/scene/Bakeable.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"
#include "home/doobers/MagicDooberBehaviour.h"
#include "render/pipeline/CloudDome.h"
#include "render/techart/LightVectors.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ComponentTwins, ATwinInContentIsTheComponentItself) {
    EXPECT_EQ(TypeInfo::Find("ABCloudDome"), &CloudDome::StaticType());
    const Ptr<Template> light = Template::FromXml(R"(<Object name="Light">
        <c:ABRotationVector lightDistance="9"/><c:ABRotationVectorGizmoDIY/>
      </Object>)");
    const Ref<GameObject> made = Instantiate(light);
    // The template has a single ABRotationVector tag, yet two are expected: the gizmo answers to a
    // query for RotationVector as well.
    ASSERT_EQ(made->GetComponents<RotationVector>().size(), 2u);
    EXPECT_FLOAT_EQ(made->GetComponent<RotationVector>()->lightDistance, 9);
    EXPECT_TRUE(made->GetComponent<rotationVectorGizmoDIY>());
    EXPECT_FALSE(BuildStateUtils::IsBuildingAssetBundle());
}

// The home's twins are registered apart from the renderer's, in the home's own folder.
TEST(ComponentTwins, EveryComponentThatRoomContentCarriesHasItsTwin) {
    for (const std::string_view name :
         {"BlueprintModeController", "BlueprintV2Controller", "DIYCellOptionBehaviour", "DIYCustomBehaviour",
          "DIYCustomOffsetBehaviour", "DIYCustomRotationLimitBehaviour", "FlythroughAuthorSettings",
          "IntroOutroController", "LinkPrefab", "PostEffect_Blueprint", "RecolorTexture", "RedirectCellTapBehaviour",
          "RoomCompleteCameraController", "UseCustomCameraPosition", "UniversalCameraController", "Room2DAssets"}) {
        const TypeInfo* twin = TypeInfo::Find(Concat("AB", name));
        ASSERT_TRUE(twin) << name;
        // The type found under the prefixed name reports the plain one, so the twin is another key
        // to the same type.
        EXPECT_EQ(twin->Name(), name);
    }
    const Ref<GameObject> piece = Instantiate(Template::FromXml(R"(<Object name="Rug"><Object name="Fringe">
            <c:ABRedirectCellTapBehaviour redirectCellId="4"/></Object></Object>)"));
    // The component sits on the child Fringe, so the search has to go down from the rug.
    const Ref<RedirectCellTapBehaviour> redirect = piece->GetComponentInChildren<RedirectCellTapBehaviour>(true);
    ASSERT_TRUE(redirect) << "a tap on the rug finds where it goes";
    EXPECT_EQ(redirect->RedirectCellId(), 4);
}

} // namespace
} // namespace velmora
