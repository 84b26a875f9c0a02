/*
 * Checks how plant nodes turn their settings into placed copies, meshes and colliders. A test
 * makes a node with Node(), sets its fields and calls MakeBlueprint, which has to be called again
 * after every change; it then reads Instances() for the placements and GetMeshBlueprint() for the
 * copies on each level of detail. Tufts, shapes, spills and painted plants share this path and
 * differ in how they choose positions. Variation comes from a hash of the position, so expected
 * values can be computed and rebuilds repeat exactly.
 */
#include "engine/app/Application.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshBlueprint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"
#include "render/plants/PlantyPaint.h"
#include "render/plants/PlantyShape.h"
#include "render/plants/PlantySpill.h"
#include "render/plants/PlantyTuft.h"
#include "render/plants/RandomNoise.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// 2 to the power of 32, which brings a 32-bit hash down to a fraction.
constexpr float kWord = 4294967296.f;

TEST(RandomNoise, HashesTheWordsOfAPositionAlike) {
    struct Case {
        float value;
        float expected;
    };
    // The words are combined by exclusive or before they are hashed, so inputs that cancel out
    // give the same result as zeros. The forms with a range stretch the fraction: -1 + 2 *
    // 0.8114264 is about 0.623.
    const Case cases[] = {
        {RandomNoise::Get(0, 0, 0), 109294 / kWord},
        // 1 ^ 2 ^ 3 is 0.
        {RandomNoise::Get(1, 2, 3), 109294 / kWord},
        // The bit pattern of 1.0 is 1065353216.
        {RandomNoise::Get(Vec3(1, 0, 0), 0, 1), 0.8114264f},
        {RandomNoise::Get(Vec3(1, 0, 0), -1, 1), -1 + 2 * 0.8114264f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.value, c.expected, 1e-6f);
    }
}

/// Plants grow only while a scene is baked.
class PlantsTest : public testing::Test {
protected:
    // The flag belongs to the whole application, not to the fixture, so the destructor has to turn
    // playing back on for whatever runs next.
    PlantsTest() { Application::SetPlaying(false); }
    ~PlantsTest() override { Application::SetPlaying(true); }

    /// A template of one quad, lying where `placement` puts it.
    static Ptr<Template> Blade(std::string_view placement = "") {
        // The placement text is pasted in as further attributes of the element, such as pos="0 5
        // 0".
        Ptr<Template> blade = Template::FromXml(Concat("<Object name=\"Blade\" ", placement, "/>"), "Blade");
        const Ref<MeshRenderer> renderer = blade->Prototype()->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(Mesh::Quad());
        Ptr<Material> grass = New<Material>();
        grass->SetName("grass");
        renderer->SetSharedMaterial(grass);
        return blade;
    }

    // Makes a plant object with a T on it and hands it the references, but builds nothing. Tests
    // set their fields first and then call MakeBlueprint. The default argument is evaluated anew
    // on each call, so nodes do not share a Blade.
    template <class T>
    Ref<T> Node(std::vector<MeshReference> references = {{.templateObject = Blade()}}) {
        const Ref<T> node = GameObject::Create("Plant")->AddComponent<T>();
        node->meshReferences = std::move(references);
        return node;
    }

    /// How many copies landed on each level.
    static std::array<int, 4> PerLevel(const PlantyNode& node) {
        // A copy has one entry for each level it is shown on, so the four counts can add up to
        // several times the number of copies. The node must have a blueprint, and at() throws if a
        // level lies outside 0 to 3.
        std::array<int, 4> counts{};
        for (const MeshAssetInstance& instance : node.GetMeshBlueprint()->instances) {
            ++counts.at(static_cast<size_t>(instance.lod));
        }
        return counts;
    }
};

TEST_F(PlantsTest, ATuftsBladesFaceTheirSlotsOfTheRingAndSquareTheirScale) {
    const Ref<PlantyTuft> tuft = Node<PlantyTuft>();
    // Four slots divide the ring into quarter turns, so the blades face 0, 90, 180 and 270
    // degrees.
    tuft->count = 4;
    tuft->scaleX = 2;
    // Marks the per-axis settings as the ones in use; Upgrade fills them from the older single
    // values on a tuft that lacks the mark.
    tuft->_isVersion2 = true;
    tuft->MakeBlueprint();
    ASSERT_EQ(tuft->Instances().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const NodeInstance& blade = tuft->Instances()[static_cast<size_t>(i)];
        EXPECT_NEAR(EulerAngles(blade.rotation).y, std::fmod(90.f * static_cast<float>(i) + 360, 360), 1e-3f) << i;
        EXPECT_EQ(blade.position, Vec3());
        // The setting is squared, 2 * 2 = 4, while the untouched y scale stays 1 * 1.
        EXPECT_NEAR(blade.scale.x, 4, 1e-5f);
        EXPECT_NEAR(blade.scale.y, 1, 1e-5f);
    }

    // Rebuilding with no copies also has to take away the blueprint and the stats left by the
    // build above.
    tuft->count = 0;
    tuft->MakeBlueprint();
    EXPECT_TRUE(tuft->Instances().empty());
    EXPECT_FALSE(tuft->GetMeshBlueprint());
    EXPECT_EQ(tuft->Stats(), MeshArchitect::Stats{});
}

TEST_F(PlantsTest, AnOrderedTuftTiltsFromItsCentreToItsRim) {
    const Ref<PlantyTuft> tuft = Node<PlantyTuft>();
    tuft->count = 12;
    tuft->baseRadius = 1;
    tuft->angleX = 10;
    tuft->angleVariationX = 5;
    tuft->_isVersion2 = true;
    tuft->MakeBlueprint();
    ASSERT_EQ(tuft->Instances().size(), 12u);
    for (const NodeInstance& blade : tuft->Instances()) {
        // The radius is 1, so this is 1 at the centre and 0 on the rim.
        const float closeness = 1 - glm::length(Vec3(blade.position.x, 0, blade.position.z));
        // Undoing the blade's turn about the vertical leaves only its own tilt, which can then be
        // read as the x angle.
        const Quat own = glm::inverse(EulerRotation({0, EulerAngles(blade.rotation).y, 0})) * blade.rotation;
        // The tilt runs from 10 - 5 = 5 degrees at the centre to 10 + 5 = 15 on the rim; halfway
        // out it is 10.
        EXPECT_NEAR(EulerAngles(own).x, 5 + 10 * (1 - closeness), 1e-2f);
    }
}

TEST_F(PlantsTest, AnOldTuftKeepsItsLookWhenItsSettingsAreUpgraded) {
    // Upgrade works on the fields alone, so a bare tuft without an object is enough.
    PlantyTuft tuft;
    tuft.angle = 20;
    tuft.angleVariation = 3;
    tuft.scale = 0.5f;
    tuft.Upgrade();
    // The old single angle becomes the tilt about x only, whereas the old scale goes to all three
    // axes.
    EXPECT_EQ(Vec3(tuft.angleX, tuft.angleY, tuft.angleZ), Vec3(20, 0, 0));
    EXPECT_EQ(Vec3(tuft.angleVariationX, tuft.angleVariationY, tuft.angleVariationZ), Vec3(3, 0, 0));
    EXPECT_EQ(Vec3(tuft.scaleX, tuft.scaleY, tuft.scaleZ), Vec3(0.5f));
    // A second upgrade must change nothing, or it would overwrite settings made since the first.
    tuft.angle = 40;
    tuft.Upgrade();
    EXPECT_EQ(tuft.angleX, 20);
}

TEST_F(PlantsTest, ANodeOfMoreThanTwentyCopiesThinsThemOutOverItsLevels) {
    struct Case {
        int count;
        float importance;
        bool fillsCoarseLevels;
        bool keepsAll;
    };
    // 20 is the last count that stays on the finest level alone, and 21 the first that is spread
    // over the coarser ones. An importance of 1 or more, as in the last case, keeps every copy on
    // the coarsest level too.
    for (const Case c : {Case{20, 0.5f, false, true}, Case{21, 0.5f, true, false}, Case{200, 0.2f, true, false},
                         Case{200, 1.5f, true, true}}) {
        const Ref<PlantyTuft> tuft = Node<PlantyTuft>({{.templateObject = Blade(), .lodImportance = c.importance}});
        tuft->count = c.count;
        tuft->baseRadius = 1;
        tuft->MakeBlueprint();
        const std::array<int, 4> levels = PerLevel(*tuft);
        EXPECT_EQ(levels[0], c.count) << c.count;
        EXPECT_EQ(levels[1] > 0, c.fillsCoarseLevels) << c.count;
        // With 20 copies nothing is thinned, but level 3 is not filled either, so both conditions
        // are needed.
        EXPECT_EQ(levels[3] == c.count, c.keepsAll && c.fillsCoarseLevels) << c.count;
        if (c.count == 200 && !c.keepsAll) {
            // 0.2 counts as 0.5, which keeps seven eighths, three quarters and five eighths.
            EXPECT_NEAR(levels[1], 175, 25);
            EXPECT_NEAR(levels[3], 125, 25);
        }
    }
}

TEST_F(PlantsTest, ACopysScaleStraysByItsPositionAloneAndNotAtAllWithoutVariation) {
    const Ref<PlantyTuft> tuft = Node<PlantyTuft>({{.templateObject = Blade(), .scale = 2, .scaleVariation = 0.5f}});
    tuft->count = 3;
    tuft->MakeBlueprint();
    // Taken as a copy, because the next MakeBlueprint replaces what the node holds.
    const std::vector<MeshAssetInstance> first = tuft->GetMeshBlueprint()->instances;
    tuft->MakeBlueprint();
    EXPECT_EQ(tuft->GetMeshBlueprint()->instances, first);
    // All three stand at the centre, so they stray alike.
    const float strayed = 2 + RandomNoise::Get(Vec3(), -1, 1) * 0.5f;
    for (const MeshAssetInstance& instance : first) {
        // The first column of the matrix is the copy's x axis, and its length is the scale
        // whichever way the copy is turned.
        EXPECT_NEAR(glm::length(Vec3(instance.transformMatrix[0])), strayed, 1e-4f);
    }

    tuft->meshReferences[0].scaleVariation = 0;
    tuft->MakeBlueprint();
    for (const MeshAssetInstance& instance : tuft->GetMeshBlueprint()->instances) {
        EXPECT_NEAR(glm::length(Vec3(instance.transformMatrix[0])), 2, 1e-5f);
    }
}

TEST_F(PlantsTest, AReferenceWithoutATemplateLeavesTheOthersOnTheirOwnPieces) {
    Ptr<Template> far = Blade("pos=\"0 5 0\"");
    // The empty reference sits at index 0, so a mistake that closes the gap would give the blades
    // index 0 instead of 1.
    const Ref<PlantyTuft> tuft = Node<PlantyTuft>({{}, {.templateObject = far}});
    tuft->count = 8;
    tuft->MakeBlueprint();
    ASSERT_TRUE(tuft->GetMeshBlueprint());
    for (const NodeInstance& blade : tuft->Instances()) {
        EXPECT_EQ(blade.meshReferenceIndex, 1);
        // The template's own placement comes after the tuft's.
        EXPECT_NEAR(blade.position.y, 5, 1e-5f);
    }
    // Both lists must agree, since a blade without a mesh piece would be placed but never shown.
    EXPECT_EQ(tuft->GetMeshBlueprint()->instances.size(), tuft->Instances().size());
    EXPECT_FALSE(test::Logged("no mesh asset"));
    EXPECT_TRUE(test::Logged("has a missing template"));

    tuft->AddInstance({}, Quat(), Vec3(1), &tuft->meshReferences[0]);
    // This has the same template as the reference at index 1 but is not an element of
    // meshReferences. If references were told apart by template, the last instance would carry 1.
    MeshReference stranger{.templateObject = far};
    tuft->AddInstance({}, Quat(), Vec3(1), &stranger);
    ASSERT_FALSE(tuft->Instances().empty());
    EXPECT_EQ(tuft->Instances().back().meshReferenceIndex, 0);
}

/// Two triangles of a floor square, 1 and 3 wide, whose normals point up.
Ptr<Mesh> TwoTriangles() {
    Ptr<Mesh> mesh = New<Mesh>();
    // The areas are 0.5 and 1.5, a ratio of 1 to 3. The first triangle spans x from 0 to 1 and the
    // second from 5 to 8, so a copy's x tells which one it landed on.
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 0, 0}, {5, 0, 1}, {8, 0, 0}});
    mesh->SetNormals(std::vector<Vec3>(6, kUp));
    mesh->SetTriangles({0, 1, 2, 3, 4, 5});
    return mesh;
}

TEST_F(PlantsTest, AShapeSpreadsItsCopiesByAreaOnItsNormals) {
    // Laid end to end, the areas give the second triangle the stretch from 0 up to but not
    // including 1, and the third the rest up to 4. The one with no area is never chosen, and the
    // end of the range or a NaN falls to the last triangle.
    const std::vector<float> areas = {0, 1, 3};
    EXPECT_EQ(PlantyShape::GetTriangleIndexByLocationInArea(0, areas), 1);
    EXPECT_EQ(PlantyShape::GetTriangleIndexByLocationInArea(1, areas), 2);
    EXPECT_EQ(PlantyShape::GetTriangleIndexByLocationInArea(4, areas), 2);
    EXPECT_EQ(PlantyShape::GetTriangleIndexByLocationInArea(std::nanf(""), areas), 2);
    // Legs of 3 and 4 at a right angle give 3 * 4 / 2 = 6.
    EXPECT_NEAR(PlantyShape::GetTriangleArea({Vec3(0, 0, 0), Vec3(0, 0, 3), Vec3(4, 0, 0)}), 6, 1e-5f);

    const Ref<PlantyShape> shape = Node<PlantyShape>();
    shape->shape = TwoTriangles();
    shape->count = 2;
    shape->MakeBlueprint();
    ASSERT_EQ(shape->Instances().size(), 2u);
    EXPECT_LT(shape->Instances()[0].position.x, 1);
    EXPECT_GT(shape->Instances()[1].position.x, 5);
    for (const NodeInstance& copy : shape->Instances()) {
        // The floor's normals point up, so a copy that follows them keeps its up axis.
        EXPECT_NEAR(glm::distance(copy.rotation * kUp, kUp), 0, 1e-5f);
    }

    shape->count = 1;
    shape->MakeBlueprint();
    ASSERT_EQ(shape->Instances().size(), 1u);
    EXPECT_GT(shape->Instances()[0].position.x, 5);

    // A mesh without triangles has no area to spread copies over, and the copies of the earlier
    // build must go as well.
    shape->shape = New<Mesh>();
    shape->MakeBlueprint();
    EXPECT_TRUE(shape->Instances().empty());
}

TEST_F(PlantsTest, EachKindOfNodeStartsWithItsOwnCollider) {
    const Ref<PlantyTuft> tuft = Node<PlantyTuft>();
    tuft->baseRadius = 0.5f;
    tuft->MakeBlueprint();
    ASSERT_TRUE(tuft->Collider().colliderParent);
    EXPECT_EQ(tuft->Collider().colliderParent->Name(), "Collider");
    ASSERT_EQ(tuft->Collider().colliders.size(), 1u);
    const Ref<SphereCollider> ball = tuft->Collider().colliders[0].As<SphereCollider>();
    ASSERT_TRUE(ball);
    const Bounds bounds = tuft->GetMeshBlueprint()->LocalBounds();
    // The ball takes the smaller of the two half sizes, so it does not reach past the box in x or
    // y.
    EXPECT_FLOAT_EQ(ball->Radius(), std::min(bounds.extents.x, bounds.extents.y));
    EXPECT_TRUE(tuft->Collider().colliderParent->GetComponent<PlantyTappable>());
    EXPECT_TRUE(tuft->Collider().DidGenerate());

    // Changing the type to None and rebuilding has to remove the collider object made by the first
    // build.
    tuft->plantyCollider.colliderType = ColliderType::None;
    tuft->MakeBlueprint();
    EXPECT_FALSE(tuft->GetTransform()->Find(tuft->GeneratedObjectName() + "/Collider"));

    const Ref<PlantyShape> shape = Node<PlantyShape>();
    shape->shape = TwoTriangles();
    shape->MakeBlueprint();
    // A shape starts without a collider, although the tuft above got one with no setting made.
    EXPECT_FALSE(shape->Collider().colliderParent);
}

TEST_F(PlantsTest, AComplexColliderFollowsThePointsInRunsOfTwo) {
    MeshBlueprint* blueprint = GameObject::Create("Line")->AddComponent<MeshBlueprint>().Get();
    Ptr<MeshAsset> line = New<MeshAsset>();
    for (int i = 0; i < 7; ++i) {
        // Seven points in a row at x = 0 to 6, so each expected box can be read off the axis.
        line->meshData.vertices.emplace_back(static_cast<float>(i), 0, 0);
    }
    Ptr<MeshAssetList> list = New<MeshAssetList>();
    list->list = {line};
    blueprint->meshAssets.Set(0, list);
    // The single instance has an identity matrix, which leaves the points where the mesh has them.
    blueprint->instances = {{0, Mat4(1), 0}};
    const Ref<PlantyTuft> node = Node<PlantyTuft>();

    PlantyCollider collider;
    collider.colliderType = ColliderType::Complex;
    // Marks the collider as already set up, so that the Complex type chosen above is the one in
    // use and not the node kind's starting one.
    collider._isInitialized = true;
    collider.Update(blueprint->GetTransform(), *node, *blueprint);
    // Runs from 1: 1-3 breaks at 4, 4-6 ends at the last point, which opens a run that is never built.
    ASSERT_EQ(collider.colliders.size(), 2u);
    // Points 1 to 3 give a box 2 long, centred on 2. The next centre, 4.5, is midway between
    // points 4 and 5.
    EXPECT_EQ(collider.colliders[0].As<BoxCollider>()->Size(), Vec3(2, 0, 0));
    EXPECT_EQ(collider.colliders[0]->GetTransform()->LocalPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(collider.colliders[1]->GetTransform()->LocalPosition(), Vec3(4.5f, 0, 0));

    // With three points the run from 1 holds that point alone, as the last one is left out again.
    // The box has no size but is still made, and updating replaces the two earlier boxes rather
    // than adding to them.
    line->meshData.vertices.resize(3);
    collider.Update(blueprint->GetTransform(), *node, *blueprint);
    ASSERT_EQ(collider.colliders.size(), 1u);
    EXPECT_EQ(collider.colliders[0].As<BoxCollider>()->Size(), Vec3());
    EXPECT_EQ(collider.colliders[0]->GetTransform()->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(PlantsTest, ASpillsTendrilsGrowUntilTheyEndAndEachPointGetsALeafAndAStem) {
    struct Case {
        float terminationRate;
        size_t points;
    };
    // A tendril never ends by chance in its first tenth: generations 0 to 3 of 30.
    for (const Case c : {Case{1, 4}, Case{0, 31}}) {
        const Ref<PlantySpill> ivy = Node<PlantySpill>();
        ivy->tendrilCount = 1;
        ivy->terminationRate = c.terminationRate;
        // Without gravity the steps have their plain lengths, which the loop below measures.
        ivy->gravity = 0;
        ivy->MakeBlueprint();
        ASSERT_TRUE(ivy->Root());
        EXPECT_EQ(ivy->Root()->Descendants().size(), c.points) << c.terminationRate;
        // A stem has a mesh of its own and no reference, so its index is -1. The other half of the
        // instances are leaves.
        const auto stems = std::ranges::count(ivy->Instances(), -1, &NodeInstance::meshReferenceIndex);
        EXPECT_EQ(static_cast<size_t>(stems), c.points);
        EXPECT_EQ(ivy->Instances().size(), 2 * c.points);
        // Steps shorten with the generation and never bend to the positive side of the cone.
        for (const PlantySpill::Point* point : ivy->Root()->Descendants()) {
            const float step = glm::distance(point->position, point->parent->position);
            // Generation 0 steps 1 unit and generation 3 a quarter; from generation 9 on the step
            // stays at a tenth.
            EXPECT_NEAR(step, 1.f / static_cast<float>(std::min(point->generation + 1, 10)), 1e-4f);
        }
    }
}

TEST_F(PlantsTest, ASpillThatMeetsAWallRestsJustShortOfIt) {
    const Ref<GameObject> wall = GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({0, 0.5f, 0});
    // The wall is 0.1 thick around y = 0.5, so its underside is at 0.45, and the point is to rest
    // 0.01 below that.
    wall->AddComponent<BoxCollider>()->SetSize({4, 0.1f, 4});
    const Ref<PlantySpill> ivy = Node<PlantySpill>();
    ivy->tendrilCount = 1;
    ivy->terminationRate = 1;
    // Stems are the instances with a mesh of their own, so none may have one when they are turned
    // off.
    ivy->hasStems = false;
    ivy->MakeBlueprint();
    const PlantySpill::Point& first = *ivy->Root()->children.at(0);
    EXPECT_TRUE(first.collided);
    EXPECT_EQ(first.generation, 0);
    EXPECT_NEAR(first.position.y, 0.45f - 0.01f, 1e-4f);
    EXPECT_TRUE(std::ranges::none_of(ivy->Instances(), [](const NodeInstance& i) { return i.mesh != nullptr; }));
}

TEST_F(PlantsTest, PaintedPointsKeepTheirSpacingAndClearWithinTheirRadius) {
    PlantyPaint paint;
    paint.AddPoint({.position = {0, 0, 0}, .normal = kUp});
    // Too near the first point by 0.01, so it is dropped; the next one, exactly one spacing away,
    // is accepted.
    paint.AddPoint({.position = {0.99f, 0, 0}, .normal = kUp});
    paint.AddPoint({.position = {1, 0, 0}, .normal = kUp});
    ASSERT_EQ(paint.Points().size(), 2u);
    // A radius of 0 still clears a point lying exactly at the centre, as the limit itself counts
    // as within reach.
    paint.Clear({1, 0, 0}, 0);
    ASSERT_EQ(paint.Points().size(), 1u);
    EXPECT_EQ(paint.Points()[0].position, Vec3());
}

TEST_F(PlantsTest, APaintedPlantStandsOnItsNormalSoftenedTowardsItsNeighbours) {
    struct Case {
        float smoothCorners;
        float neighbourAt;
        /// Where the first point's copy points its up axis.
        Vec3 up;
    };
    const Vec3 side(1, 0, 0);
    const Case cases[] = {
        {0, 2, kUp},
        // 2 counts as 1: the neighbours' average alone.
        {2, 2, side},
        {1, 3.9f, side},
        // Out of reach: the average stays unset, and a facing of no length keeps the node's own turn.
        {1, 4, Vec3(0, 0, 1)},
    };
    for (const Case& c : cases) {
        const Ref<PlantyPaint> moss = Node<PlantyPaint>();
        moss->smoothCorners = c.smoothCorners;
        moss->AddPoint({.position = {0, 0, 0}, .normal = kUp, .scale = 2});
        // The neighbour's normal lies at a right angle to the first point's, so its share in the
        // result shows clearly in the up axis. It is within reach at 2 and 3.9, but no longer at
        // 4.
        moss->AddPoint({.position = {c.neighbourAt, 0, 0}, .normal = side});
        moss->MakeBlueprint();
        ASSERT_FALSE(moss->Instances().empty());
        const NodeInstance& first = moss->Instances()[0];
        EXPECT_NEAR(glm::distance(first.rotation * kUp, c.up), 0, 1e-4f) << c.smoothCorners << " " << c.neighbourAt;
        // The scale stored with a painted point is passed on to its copy.
        EXPECT_NEAR(first.scale.x, 2, 1e-5f);
    }

    // A neighbour nearer than the spacing leaves the average as it was.
    const Ref<PlantyPaint> crowded = Node<PlantyPaint>();
    crowded->smoothCorners = 1;
    crowded->AddPoint({.position = {0, 0, 0}, .normal = kUp, .nearbyNormalAverage = side});
    // The spacing is lowered only to let a point in at 0.5. Back at 1, that neighbour is too near
    // to count; if it did count, the average would turn towards (0, 0, 1).
    crowded->sparsity = 0.1f;
    crowded->AddPoint({.position = {0.5f, 0, 0}, .normal = Vec3(0, 0, 1)});
    crowded->sparsity = 1;
    crowded->CalculateSmoothNormals();
    EXPECT_EQ(crowded->Points()[0].nearbyNormalAverage, side);
}

} // namespace
} // namespace velmora
