/*
 * Exercises the free helpers that read meaning from angles, names, hierarchies and bounds, and
 * those that look up well-known objects in the scene. Most build a small hierarchy and ask one
 * question of it. The camera and log tests also change state shared by the whole process: the
 * playing flag, the log switch and the active scene.
 */
#include "render/techart/TechArtHelper.h"

#include "engine/app/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace TechArtHelper;
using namespace TechArtUtility;

TEST(TechArtHelperTest, AnglesComeBackWithinHalfATurn) {
    // Both ends of the range are kept: 540 comes back as 180 and -540 as -180, so the two are not
    // folded into one value.
    const std::pair<float, float> cases[] = {{190, -170}, {-190, 170}, {370, 10}, {540, 180}, {-540, -180}, {45, 45}};
    for (const auto& [angle, standard] : cases) {
        EXPECT_FLOAT_EQ(StandardizeEulerAngle(angle), standard) << angle;
    }
    EXPECT_EQ(StandardizeEulerAngles({190, 370, -190}), Vec3(-170, 10, 170));
}

TEST(TechArtHelperTest, ANameGivesTheDigitsOfItsFirstPart) {
    struct Case {
        std::string_view name;
        bool trim;
        int number;
    };
    // Digits after the first part are ignored, as in "7 dwarfs 12". Trimming takes 123 to 23. A
    // name without digits gives -1, and so does a number too large for an int.
    const Case cases[] = {{"cell12_particles", false, 12},
                          {"cell123", true, 23},
                          {"cell123", false, 123},
                          {"shelf", false, -1},
                          {"   ", false, -1},
                          {"", true, -1},
                          {"7 dwarfs 12", false, 7},
                          {"c99999999999", false, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetIntFromString(c.name, c.trim), c.number) << c.name;
    }
}

TEST(TechArtHelperTest, ACellNumberSkipsAGroupAtTheTopOfThePath) {
    // "grp_cells" is passed over, so the number comes from cell07 beneath it; "cellGrp3" is not,
    // and gives its own 3.
    for (const auto& [group, number] : {std::pair{"grp_cells", 7}, std::pair{"cellGrp3", 3}}) {
        Ref<GameObject> root = GameObject::Create("root");
        Ref<GameObject> grouping = GameObject::Create(group, root->GetTransform());
        Ref<GameObject> cell = GameObject::Create("cell07", grouping->GetTransform());
        Ref<GameObject> option = GameObject::Create("1", cell->GetTransform());
        // The flag decides whether the topmost object is part of the path.
        EXPECT_EQ(GetHierarchyPath(option->GetTransform(), false), Concat(group, "/cell07/1"));
        EXPECT_EQ(GetHierarchyPath(option->GetTransform(), true), Concat("root/", group, "/cell07/1"));
        EXPECT_EQ(GetCellNumber(*option->GetTransform(), false), number) << group;
    }
    EXPECT_EQ(GetHierarchyPath(nullptr, true), "null");
}

TEST(TechArtHelperTest, TheShownOptionIsTheFirstActiveChildNamedForOne) {
    Ref<GameObject> cell = GameObject::Create("cell04");
    // With no children there is no option to show, which is reported as -1.
    EXPECT_EQ(GetActiveCellOptionInt(*cell->GetTransform()), -1);
    GameObject::Create("shadow", cell->GetTransform());
    GameObject::Create("2", cell->GetTransform())->SetActive(false);
    // "shadow" names no option and "2" is inactive, so this is the first child to qualify; the
    // text after its number does no harm.
    GameObject::Create("3_sofa", cell->GetTransform());
    GameObject::Create("New", cell->GetTransform());
    EXPECT_EQ(GetActiveCellOptionInt(*cell->GetTransform()), 3);
}

TEST(TechArtHelperTest, BoundsLeaveOutRenderOnlyObjectsAndFallBackToAUnitBox) {
    Ref<GameObject> prop = GameObject::Create("prop");
    // The name keeps this renderer out of GetObjectBoundsSize. With no other renderer the result
    // is a box of size 1 around the origin.
    Ref<GameObject> renderOnly = GameObject::Create("x_no_collide", prop->GetTransform());
    renderOnly->AddComponent<MeshRenderer>();
    const Bounds unit = GetObjectBoundsSize(*prop->GetTransform());
    EXPECT_EQ(unit.center, Vec3(0));
    EXPECT_EQ(unit.Size(), Vec3(1));
    // The combined bounds take in every renderer, inactive ones too.
    Ref<GameObject> hidden = GameObject::Create("hidden", prop->GetTransform());
    hidden->GetTransform()->SetPosition({4, 0, 0});
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    // The hidden renderer is centred on 4 and reaches half a unit further.
    EXPECT_FLOAT_EQ(GetBounds(*prop->GetTransform()).Max().x, 4.5f);
    // The centre is 4 because the excluded renderer at the origin does not count; with it the box
    // would run from -0.5 to 4.5 and be centred on 2.
    EXPECT_FLOAT_EQ(GetObjectBoundsSize(*prop->GetTransform()).center.x, 4);
    // GetBounds has no unit box to fall back on: without renderers its size is zero.
    EXPECT_EQ(GetBounds(*GameObject::Create("empty")->GetTransform()).Size(), Vec3(0));
}

TEST(TechArtHelperTest, FindSearchesRootsButNotTheCameraOrTheUi) {
    Ref<GameObject> ui = GameObject::Create("UI");
    GameObject::Create("LIGHTING", ui->GetTransform());
    // An object of the right name exists, but under the UI root, so the search must come back
    // empty.
    EXPECT_FALSE(LightingObject());
    Ref<GameObject> room = GameObject::Create("Room");
    Ref<GameObject> shell = GameObject::Create("Shell", room->GetTransform());
    // Two levels below a root, to show that the search goes deeper than direct children.
    Ref<GameObject> lighting = GameObject::Create("LIGHTING", shell->GetTransform());
    EXPECT_EQ(LightingObject(), lighting);
    EXPECT_EQ(Find("Room"), room);
}

TEST(TechArtHelperTest, WhileBakingTheHomeCameraIsTheTabletsWhenItIsActive) {
    // The playing flag is global, so the end of the test sets it back.
    Application::SetPlaying(false);
    Ref<Camera> phone = GameObject::Create("iPhoneCamera")->AddComponent<Camera>();
    // The phone's camera alone is not enough; it is chosen below only once a tablet camera exists
    // but is inactive.
    EXPECT_FALSE(HomeCamera());
    Ref<Camera> tablet = GameObject::Create("iPadCamera")->AddComponent<Camera>();
    EXPECT_EQ(HomeCamera(), tablet);
    tablet->GetGameObject()->SetActive(false);
    EXPECT_EQ(HomeCamera(), phone);
    EXPECT_EQ(HomeCameraTransform(), Ref<Transform>(phone->GetTransform()));
    Application::SetPlaying(true);
}

TEST(TechArtHelperTest, EditDistanceCountsUtf16Units) {
    // "kitten" becomes "sitting" with two replacements and one insertion. The emoji takes a
    // surrogate pair in UTF-16, so removing it costs 2 where counting characters would give 1.
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"", "sofa", 4}, {"sofa", "", 4}, {"kitten", "sitting", 3}, {"sofa_1", "sofa_1", 0}, {"a😀", "a", 2}};
    for (const auto& [first, second, distance] : cases) {
        EXPECT_EQ(ComputeLevenshtein(first, second), distance) << first << " " << second;
    }
}

TEST(TechArtHelperTest, TheLogIsSilentUntilAskedFor) {
    TechArtUtility::Log("first note");
    EXPECT_FALSE(test::Logged("first note"));
    // writeLogs returns a reference to the switch itself, so the assignment turns logging on for
    // the later calls too.
    writeLogs() = true;
    TechArtUtility::LogWarning("second note");
    EXPECT_TRUE(test::Logged("<b>TechArt Tools: </b>second note"));

    // Once used, the utility tells of scenes as they come and go.
    activeScene();
    Scenes::SetActive(New<Scene>("Garden"));
    EXPECT_TRUE(test::Logged(" changed to Garden (TAU)"));
}

} // namespace
} // namespace velmora
