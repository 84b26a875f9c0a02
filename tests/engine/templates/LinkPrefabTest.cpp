/*
 * Checks a component that keeps a copy of a linked template under its object while the application
 * is not playing, and turns itself off while it is. The fixture holds one template, and each test
 * sets the link after the component exists, then steps frames and looks at the holder's children.
 */
#include "engine/templates/LinkPrefab.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class LinkPrefabTest : public ::testing::Test {
protected:
    // Whether the application is playing is shared by the whole process, so a test that turns it
    // off would otherwise change the tests that run after it.
    void TearDown() override { Application::SetPlaying(true); }

    const Ptr<Template> lamp = Template::FromXml(R"(<Object name="Lamp" position="1 2 3"/>)");
};

TEST_F(LinkPrefabTest, WhileASceneIsEditedTheLinkedTemplateIsItsOnlyChildKeepingItsPlacement) {
    Application::SetPlaying(false);
    const Ref<GameObject> holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    GameObject::Create("Stale")->GetTransform()->SetParent(holder->GetTransform());
    const Ref<LinkPrefab> link = holder->AddComponent<LinkPrefab>();
    link->Prefab = lamp;
    // Two frames, because a copy that was added without removing the last would show as a second
    // child just after the second one.
    test::StepFrames();
    test::StepFrames();

    const std::vector<Ref<Transform>> children = holder->GetTransform()->Children();
    ASSERT_EQ(children.size(), 1u) << "the copy of each frame replaces the last, and what stood there before";
    EXPECT_EQ(children[0]->GetGameObject()->Name(), "Lamp(Clone)");
    EXPECT_EQ(children[0]->LocalPosition(), Vec3(1, 2, 3));

    link->Prefab = nullptr;
    test::StepFrames();
    EXPECT_TRUE(holder->GetTransform()->Children().empty()) << "an unlinked holder keeps nothing";
}

TEST_F(LinkPrefabTest, InTheGameItSwitchesItselfOffAndLeavesItsChildrenBe) {
    const Ref<GameObject> holder = Instantiate(Template::FromXml(R"(<Object name="Holder">
        <c:LinkPrefab/><Object name="Baked"/></Object>)"));
    const Ref<LinkPrefab> link = holder->GetComponent<LinkPrefab>();
    ASSERT_TRUE(link);
    // The link is set, so the missing lamp below is due to the mode and not to an empty link.
    link->Prefab = lamp;
    test::StepFrames();
    test::StepFrames();

    EXPECT_FALSE(link->Enabled());
    ASSERT_EQ(holder->GetTransform()->Children().size(), 1u);
    EXPECT_EQ(holder->GetTransform()->Children()[0]->GetGameObject()->Name(), "Baked");
}

} // namespace
} // namespace velmora
