#include "engine/scene/Bakeable.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"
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
    ASSERT_EQ(made->GetComponents<RotationVector>().size(), 2u);
    EXPECT_FLOAT_EQ(made->GetComponent<RotationVector>()->lightDistance, 9);
    EXPECT_TRUE(made->GetComponent<rotationVectorGizmoDIY>());
    EXPECT_FALSE(BuildStateUtils::IsBuildingAssetBundle());
}

} // namespace
} // namespace velmora
