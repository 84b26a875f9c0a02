/*
 * Tests the controller that finds a garden's cells by their names, switches their options and
 * plays the closing outro. Cells are built as children of one garden object, which also carries
 * the animator that the outro waits on. The outro is a routine stepped by hand, so a test decides
 * how far the animation gets and when an early exit arrives.
 */
#include "home/techart/GardenCompleteAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Node.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class GardenCompleteAnimationTest : public testing::Test {
protected:
    // The garden is made by its member initialiser before this body runs, so components can be
    // added to it here.
    GardenCompleteAnimationTest() {
        _garden->AddComponent<Animator>();
        _controller = _garden->AddComponent<GardenCompleteAnimationController>();
    }

    /// A cell under the garden with these children, the first `shown` of them active.
    Ref<GameObject> Cell(const std::string& name, std::vector<std::string> children, size_t shown) {
        const Ref<GameObject> cell = GameObject::Create(name, _garden->GetTransform());
        for (size_t i = 0; i < children.size(); ++i) {
            GameObject::Create(children[i], cell->GetTransform())->SetActive(i < shown);
        }
        return cell;
    }

    /// Steps the outro until it ends; how many times the completion ran.
    int RunOutro() {
        int completed = 0;
        const Routine outro = _controller->PlayOutroAnimation(Bind(_garden, [&completed] { ++completed; }), nullptr);
        // The animator moves 0.1 seconds after each step, and the limit of 100 frames keeps an
        // outro that never ends from hanging the test.
        for (int frame = 0; frame < 100 && outro.Step(); ++frame) {
            _garden->GetComponent<Animator>()->Advance(0.1f);
        }
        return completed;
    }

    // Builds an animation whose outro state switches the animator itself off after the given time.
    // With 0.3 the keys read "0: true; 0.3: false".
    static Ptr<AnimatorController> Outro(float seconds) {
        return AnimatorController::FromNode(*Node::ParseXml(Concat(R"(<Controller>
            <State name="Idle"/>
            <State name="Outro" on="Completed">
              <Track field="Animator.enabled" keys="0: true; )",
                                                                   seconds, R"(: false"/>
            </State>
          </Controller>)"),
                                                            "outro"));
    }

    Ref<GameObject> _garden = GameObject::Create("Garden");
    Ref<GardenCompleteAnimationController> _controller;
};

TEST_F(GardenCompleteAnimationTest, FindsTheCellsAmongItsChildrenByNumber) {
    // Old and 1 are active and 2 is not, so the cell's active option is 1.
    const Ref<GameObject> lawn = Cell("cell7 (1)", {"Old", "1", "2"}, 2);
    Cell("cell7_cta", {}, 0);
    Cell("cell7_particles", {}, 0);
    Cell("cellX", {}, 0);
    const auto cells = _controller->GetCellGameObjects();
    // The _cta and _particles objects carry the number 7 too, but must not count as cells or
    // replace the lawn.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.at(7).cell, lawn);
    EXPECT_EQ(cells.at(7).activeOption, 1);
    EXPECT_TRUE(test::Logged("GCAC: could not parse cell number for cellX"));

    const GardenCompleteAnimationInfo info(lawn->GetTransform());
    EXPECT_EQ(info.displayName, "cell7");
    EXPECT_EQ(info.cellNumber, 7);
    EXPECT_EQ(info.activeOption, 1);
}

TEST_F(GardenCompleteAnimationTest, HidesEveryOptionButTheOldOneAndShowsTheChosenOne) {
    const Ref<GameObject> pond = Cell("cell6_Pond", {"Old", "old", "New", "2", "3"}, 5);
    _controller->gardenCompleteAnimationInfoArray = {GardenCompleteAnimationInfo(pond->GetTransform())};
    _controller->gardenCompleteAnimationInfoArray[0].activeOption = 2;
    _controller->SetInactiveAllOptions();
    const Ref<Transform> cell = pond->GetTransform();
    // The match is exact in its case: Old at index 0 stays, while old at index 1 is hidden with
    // the options.
    EXPECT_TRUE(cell->GetChild(0)->GetGameObject()->ActiveSelf());
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(cell->GetChild(i)->GetGameObject()->ActiveSelf()) << i;
    }
    _controller->animationController = Outro(0.5f);
    RunOutro();
    // The argument is the cell's number, taken from cell6_Pond, and the option comes from
    // activeOption. Option 2 is the child at index 3; New is shown with it, and 3 stays hidden.
    _controller->SetActiveOption(6);
    EXPECT_TRUE(cell->GetChild(2)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(cell->GetChild(3)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->GetChild(4)->GetGameObject()->ActiveSelf());
}

TEST_F(GardenCompleteAnimationTest, AnOutroCompletesOnceUnlessItIsCutShort) {
    // No animation has been set yet, and the completion still runs once.
    EXPECT_EQ(RunOutro(), 1);

    _controller->TriggerEarlyExit();
    EXPECT_EQ(RunOutro(), 0);
    // The outro that was cut used up the request, so it does not linger for the next one.
    EXPECT_FALSE(_controller->EarlyExit());

    _controller->animationController = Outro(0.3f);
    EXPECT_EQ(RunOutro(), 1);
    EXPECT_FALSE(_garden->GetComponent<Animator>()->Enabled());

    // Cut short while it runs: the next outro still plays to its end.
    _controller->animationController = Outro(5);
    int completed = 0;
    const Routine outro = _controller->PlayOutroAnimation(Bind(_garden, [&completed] { ++completed; }), nullptr);
    // One step gets the outro under way, so that the exit reaches it while it runs, unlike the
    // case above.
    outro.Step();
    _controller->TriggerEarlyExit();
    // Nothing advances the animator here, so the five seconds cannot pass; it is the exit that
    // ends this loop.
    while (outro.Step()) {
    }
    EXPECT_EQ(completed, 0);
    _controller->animationController = Outro(0.3f);
    EXPECT_EQ(RunOutro(), 1);
}

} // namespace
} // namespace velmora
