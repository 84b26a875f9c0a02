/*
 * Checks helpers that work on live scene objects: searching and measuring, pooling, one-shot
 * particles, theming, curves and animated text. Nearly all the objects are built from small XML
 * templates, either inline through Make or as resources handed to a restart, and are then
 * inspected through their transforms and components. Pool tests share the pool that
 * ObjectPoolFactory returns, and add an object before asking for it back by key. Where destruction
 * or playback takes time, the tests step frames or advance the clock before looking.
 */
#include "core/components/TextScaleInByCharacter.h"
#include "core/curves/BezierCurve.h"
#include "core/curves/CurveContainerPlotter.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/pools/GameObjectUtil.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/OneShotParticle.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"
#include "support/TestPackage.h"

namespace velmora {
namespace {

using namespace test;

// Builds a live object from inline XML. The wildcard search below relies on the root being named
// Test(Clone).
Ref<GameObject> Make(std::string_view xml) {
    return Instantiate(Template::FromXml(xml));
}

TEST(GameObjectExtensions, NamesAreSoughtDepthFirstAndTagsBreadthFirst) {
    const Ref<GameObject> root = Make(R"(
        <Object>
          <Object name="A"><Object name="X" tag="Goal"/></Object>
          <Object name="X" tag="Goal" active="false"/>
        </Object>)");
    const Ref<GameObject> deep = root->GetTransform()->Find("A/X")->GetGameObject();
    const Ref<GameObject> shallow = root->GetTransform()->Find("X")->GetGameObject();
    // The search goes down into A before it looks at the root's second child, so the deeper X
    // wins.
    EXPECT_EQ(FindRecursively(root, "X"), deep);
    // By tag the nearer level wins, even though that object is inactive; the active variant below
    // has to go on to the deeper one.
    EXPECT_EQ(GetChildWithTag(root, "Goal"), shallow);
    EXPECT_EQ(GetActiveChildWithTag(root, "Goal"), deep);
    // Children come before their parent in this list, and the root itself is left out.
    EXPECT_EQ(GetAllChildrenRecursive(root), (std::vector{deep, GetParentObject(deep), shallow}));
    EXPECT_EQ(GameObjectUtil::FindWithWildcard("Test(Clone)*A*X"), deep);
    EXPECT_FALSE(GameObjectUtil::FindWithWildcard("Test(Clone)*B*X"));

    DestroyImmediate(deep);
    // The destroyed reference is skipped, and the object after it is still switched on.
    SetActiveIfNotNull({deep, shallow}, true);
    EXPECT_TRUE(shallow->ActiveSelf());
}

TEST(RectTransformExtensions, PlacesAndMeasuresRectangles) {
    const Ref<RectTransform> parent =
        Make(R"(<Rect size="200 100"><Rect size="40 50"/></Rect>)")->GetComponent<RectTransform>();
    const Ref<RectTransform> child = FirstChild(parent);
    // Half of each height keeps the two edge to edge: 50 + 25 = 75 downwards.
    EXPECT_EQ(GetAdjacentPositionInDirection(parent, child, Direction::Down), Vec2(0, -75));

    SetAnchor(child, Anchor::BottomRight);
    // The parent is centred on the origin and spans -100 to 100 by -50 to 50. The child fills its
    // lower right corner from the inside, starting at 100 - 40 = 60.
    EXPECT_EQ(GetWorldRect(child), (Rect{60, -50, 40, 50}));
    SetAnchor(child, Anchor::TopCenter);
    Vec2 delta;
    EXPECT_EQ(TestWorldCollision(child, parent, delta), CollisionResult::Top | CollisionResult::Overlapping);
    // The child reaches 25 above the parent's top edge, so the way back is 25 down.
    EXPECT_EQ(delta, Vec2(0, -25));
}

TEST(ObjectPool, HandsBackTheNewestLivingObjectUnderItsNewParent) {
    const Ref<ObjectPool> pool = ObjectPoolFactory::GetObjectPool();
    const Ref<GameObject> kept = Make(R"(<Object pos="1 2 3" scale="2"/>)");
    const Ref<GameObject> doomed = GameObject::Create();
    const Ref<GameObject> parent = GameObject::Create();
    EXPECT_TRUE(pool->AddObject(kept, "key", 2));
    EXPECT_TRUE(pool->AddObject(doomed, "key", 2));
    // The last argument is the limit for the key. Two objects are held, so the third is refused
    // and stays active, which lets it serve as the parent below.
    EXPECT_FALSE(pool->AddObject(parent, "key", 2));
    EXPECT_FALSE(kept->ActiveSelf());
    // The newest entry dies while it is in the pool. The next request has to pass over it and
    // return the older, living one.
    DestroyImmediate(doomed);

    EXPECT_EQ(pool->InstantiateOnObject(parent, "key"), kept);
    EXPECT_TRUE(kept->ActiveInHierarchy());
    EXPECT_EQ(GetParentObject(kept), parent);
    // The position is reset for the new parent, while the object keeps its own scale of 2.
    EXPECT_EQ(kept->GetTransform()->LocalPosition(), Vec3(0));
    EXPECT_EQ(kept->GetTransform()->LocalScale(), Vec3(2));
    // Both entries are used up, and the pool answers with nothing instead of making an object.
    EXPECT_FALSE(pool->InstantiateObject("key"));
}

TEST(ObjectPool, HandsBackARectangleWhereItsAnchorsHoldItAsAFreshCopyLies) {
    const Ref<ObjectPool> pool = ObjectPoolFactory::GetObjectPool();
    const Ref<GameObject> parent = Make(R"(<Rect size="400 300"/>)");
    // The XML text doubles as the pool key, so each layout has an entry of its own. The anchors
    // cover a stretched edge, a fixed corner and a full stretch with insets.
    for (const char* rect : {R"(<Rect anchor="top-stretch" pos="0 -20" height="40"/>)",
                             R"(<Rect anchor="bottom-left" pos="30 10" size="60 50"/>)",
                             R"(<Rect anchor="stretch" inset="12 8 12 8"/>)"}) {
        const Ptr<Template> source = Template::FromXml(rect);
        const Ref<GameObject> fresh = Instantiate(source, parent->GetTransform());
        // This copy is made without a parent, so its position from that time says nothing about
        // where it belongs. Taking it from the pool must place it by its anchors, exactly like the
        // fresh copy made directly under the parent.
        ASSERT_TRUE(pool->AddObject(Instantiate(source), rect, 1));
        const Ref<GameObject> pooled = pool->InstantiateOnObject(parent, rect);
        ASSERT_TRUE(pooled) << rect;
        EXPECT_EQ(pooled->GetTransform()->LocalPosition(), fresh->GetTransform()->LocalPosition()) << rect;
        EXPECT_EQ(pooled->GetComponent<RectTransform>()->GetRect(), fresh->GetComponent<RectTransform>()->GetRect())
            << rect;
    }
}

TEST(ObjectPool, ADyingPoolLeavesItsSuccessorRegistered) {
    const Ref<ObjectPool> first = ObjectPoolFactory::GetObjectPool();
    const Ref<ObjectPool> second = GameObject::Create()->AddComponent<ObjectPool>();
    // The second pool already exists when the first dies. The dying pool must not clear a
    // registration that is no longer its own, or the lookup below would not find the second.
    DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(ObjectPoolFactory::GetObjectPool(), second);
}

TEST(ObjectPool, ABlankObjectComesBackOnlyOnceItIsStripped) {
    const Ref<GameObject> used = Make(R"(<Object view="CircleCurve"><Object/></Object>)");
    GameObjectUtil::DestroyOrAddToObjectPool(used);
    // The object still carries a component and a child at this point, so the request has to be met
    // with another one. Two frames later it has been stripped and can be handed out.
    EXPECT_NE(GameObjectUtil::GetGameObject(), used);
    StepFrames(2);
    EXPECT_EQ(GameObjectUtil::GetGameObject(), used);
    EXPECT_EQ(used->Components().size(), 1u);
    EXPECT_EQ(used->GetTransform()->ChildCount(), 0);
}

// The delay of 0.25, duration of 0.5 and lifetime of 0.25 add up to one second. The effect must be
// absent from the pool at 0.95 and back at 1.05.
TEST(OneShotParticle, IsPooledWhenPlayedOutAndStartsOverWhenTaken) {
    RestartWithResources({{"template", "fx/Burst",
                           R"(<Object><c:ParticleSystem duration="0.5" delay="0.25" lifetime="0.25"/></Object>)"},
                          {"template", "fx/Empty", "<Object/>"}});
    const Ref<GameObject> parent = GameObject::Create();
    const Ref<ObjectPool> pool = ObjectPoolFactory::GetObjectPool();
    const Ref<OneShotParticle> empty = OneShotParticle::InstantiateOnObject(parent, "fx/Empty", 1, false);
    const Ref<GameObject> burst = OneShotParticle::InstantiateOnObject(parent, "fx/Burst")->GetGameObject();
    for (int round = 0; round < 2; ++round) {
        Advance(0.95);
        EXPECT_FALSE(pool->HasObject("fx/Burst"));
        Advance(0.1);
        // Taking the effect out also restarts it, so the second round needs the full second again
        // and not just the remainder.
        EXPECT_EQ(pool->InstantiateOnObject(parent, "fx/Burst"), burst);
    }
    // The template without a particle system has nothing to play, and its object is gone by the
    // end.
    EXPECT_FALSE(empty);
}

// Size is a colour in the theme but a float in the mapping, so the radius stays at 1. Tint has two
// mappings and only the first is used, which turns Badge blue and leaves Done white. The
// afterApply call then shows Done.
TEST(ThemedObject, SendsEachPropertyToTheFirstMappingOfItsNameAndType) {
    RestartWithResources({{"data", "Night", R"(
        <Data type="Theme">
          <properties>
            <Item name="Size" color="#FFF"/>
            <Item name="Tint" color="#00F"/>
            <Item name="Shown" bool="false"/>
          </properties>
        </Data>)"}});
    const Ref<GameObject> view = Make(R"xml(
        <Object>
          <c:ThemedObject afterApply="Done.SetObjectActive(true)">
            <mappings>
              <Item name="Shown" type="bool" apply="Badge.SetObjectActive"/>
              <Item name="Size" type="float" apply="Badge.radius"/>
              <Item name="Tint" type="color" apply="Badge.color"/>
              <Item name="Tint" type="color" apply="Done.color"/>
            </mappings>
          </c:ThemedObject>
          <Object name="Badge" view="SpriteRenderer CircleCurve"/>
          <Object name="Done" view="SpriteRenderer" active="false"/>
        </Object>)xml");
    const Ref<GameObject> badge = FindRecursively(view, "Badge");
    const Ref<GameObject> done = FindRecursively(view, "Done");

    ApplyThemeIfNotNull(view->GetComponent<ThemedObject>(), Assets::Load<Theme>("Night"));
    EXPECT_EQ(badge->GetComponent<SpriteRenderer>()->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(done->GetComponent<SpriteRenderer>()->GetColor(), Color::White());
    EXPECT_EQ(badge->GetComponent<CircleCurve>()->Radius(), 1);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_TRUE(done->ActiveSelf());
}

TEST(BezierCurve, ADynamicControlPointKeepsItsOffsetWhenTheEndsMove) {
    const Ref<BezierCurve> curve = Make(R"(
        <Object><c:BezierCurve useDynamicControlPoints="true" target="10 0" dynamicMin1="1" dynamicMax1="1"/></Object>)")
                                       ->GetComponent<BezierCurve>();
    // The ends are at 0 and 10, so (5, 0, 0) is their midpoint. Equal minimum and maximum make the
    // offset's length exactly 1, but its direction is not assumed.
    const Vec3 offset = curve->ControlPoint1().position - Vec3(5, 0, 0);
    EXPECT_NEAR(glm::length(offset), 1, 1e-5f);
    curve->SetTarget({0, 20, 0});
    // At t = 0.5 a quadratic curve takes half of its control point. With that point at the new
    // midpoint plus the offset, the curve passes through (0, 10, 0) plus half the offset.
    EXPECT_LT(glm::distance(curve->GetPoint(0.5f), Vec3(0, 10, 0) + offset / 2.f), 1e-5f);
}

TEST(CurveContainerPlotter, ContainersComeRoundAgainAsTheOffsetMoves) {
    const Ref<CircleCurve> circle =
        Make(R"(<Object><c:CircleCurve radius="2" center="1 2 3"/></Object>)")->GetComponent<CircleCurve>();
    CurveContainerPlotter plotter(circle, 4, 0, 1, 5);
    // Moving back by a quarter wraps the first container round to 0.75 of the curve. On the circle
    // that is z = 3 - 2 = 1, and the scale between 1 and 5 becomes 1 + 0.75 * 4 = 4.
    plotter.SetCurveOffset(-0.25f);
    EXPECT_LT(glm::distance(plotter[0]->LocalPosition(), Vec3(1, 2, 1)), 1e-5f);
    EXPECT_EQ(plotter[0]->LocalScale(), Vec3(4));
    plotter.Cleanup();
    // The containers are children of the curve's object, so Cleanup has to remove them from there.
    EXPECT_EQ(circle->GetTransform()->ChildCount(), 0);
}

TEST(TextScaleInByCharacter, GrowsTheCharactersInTurnToTheirOwnSize) {
    const Ref<GameObject> object = Make(R"(
        <Rect size="900 200" view="TextScaleInByCharacter" bind="_text"><c:Text text="Hello"/></Rect>)");
    // Measures between two vertices of the character's quad, so a character scaled down to nothing
    // gives 0.
    const auto widthOf = [&](int character) {
        const auto quad = object->GetComponent<Text>()->GetTextMesh().CharacterVertices(character);
        return glm::distance(quad[0].position, quad[2].position);
    };
    // The full sizes are taken before Play, because playing shrinks the characters first.
    const float first = widthOf(0);
    const float last = widthOf(4);

    object->GetComponent<TextScaleInByCharacter>()->Play();
    Advance(0.25);
    EXPECT_NEAR(widthOf(0), first, 1e-3f);
    // After 0.25 seconds the first letter is finished while the fifth has not begun; by 0.65 the
    // last has its full size too.
    EXPECT_EQ(widthOf(4), 0);
    Advance(0.4);
    EXPECT_NEAR(widthOf(4), last, 1e-3f);
}

} // namespace
} // namespace velmora
