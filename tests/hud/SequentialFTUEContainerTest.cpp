/*
 * Builds a small tutorial from game objects and drives it as a player would, by clicking the
 * buttons inside its steps, then checks which step shows, whether the container is still active
 * and what was reported. The fixture supplies the steps and the helpers, and the tests call
 * StartTutorial before pressing anything. Results are read from the container itself, from the
 * finish callback and from the events gathered in the app's state.
 */
#include "hud/SequentialFTUEContainer.h"

#include "app/App.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class SequentialFTUEContainerTest : public GameFixture {
protected:
    /// Three steps, each with a button; the second holds the third back until the owner resumes.
    Ref<SequentialFTUEContainer> Make() {
        // The container is added last, once the three inactive steps hang below the root. Steps
        // count from 0, so the interrupt sits on "Step1", the second one.
        const Ref<GameObject> root = GameObject::Create<RectTransform>("Tutorial");
        for (int i = 0; i < 3; ++i) {
            const Ref<GameObject> step = GameObject::Create<RectTransform>(Concat("Step", i), root->GetTransform());
            GameObject::Create<RectTransform>("Button", step->GetTransform())->AddComponent<Button>();
            step->SetActive(false);
            if (i == 1) {
                step->AddComponent<FTUEInterrupt>();
            }
        }
        return root->AddComponent<SequentialFTUEContainer>();
    }

    static bool StepShows(const SequentialFTUEContainer& container, int index) {
        return container.GetStep(index)->GetGameObject()->ActiveSelf();
    }

    // Clicks the button inside the step, so the step's own wiring to the container is tested and
    // not just TriggerButtonPressed.
    static void Press(const SequentialFTUEContainer& container, int index) {
        container.GetStep(index)->GetGameObject()->GetComponentInChildren<Button>()->Click();
    }

    // Searches from the newest event back, so the latest funnel event wins over those of earlier
    // steps. Returns null when there is none, so check the result before reading its data.
    static Ptr<ClientEvent> LastFunnel() {
        for (auto event = App::State()->events.rbegin(); event != App::State()->events.rend(); ++event) {
            if ((*event)->category == "tutorial_funnel") {
                return *event;
            }
        }
        return nullptr;
    }
};

TEST_F(SequentialFTUEContainerTest, TheStepsButtonsLeadThroughAndAnInterruptWaitsForTheOwner) {
    const Ref<SequentialFTUEContainer> container = Make();
    int finished = 0;
    container->StartTutorial(Tutorials::Quests, [&finished] { ++finished; });
    EXPECT_TRUE(StepShows(*container, 0));
    Press(*container, 0);
    EXPECT_TRUE(StepShows(*container, 1));
    Press(*container, 1);
    EXPECT_FALSE(StepShows(*container, 2)) << "the interrupt holds the next step back";
    EXPECT_TRUE(container->IsActive());
    container->ResumeTutorial();
    EXPECT_TRUE(StepShows(*container, 2));
    // The return value tells whether a press was taken: true on the last step, which ends the
    // tutorial, and false once nothing is active.
    EXPECT_TRUE(container->TriggerButtonPressed());
    EXPECT_FALSE(container->IsActive());
    EXPECT_FALSE(container->TriggerButtonPressed());
    EXPECT_EQ(finished, 1);

    const Ptr<ClientEvent> funnel = LastFunnel();
    ASSERT_TRUE(funnel);
    EXPECT_EQ(funnel->data.at("d1"), "complete");
    EXPECT_EQ(funnel->data.at("d2"), "quests");
    EXPECT_EQ(funnel->data.at("d7"), "4") << "three steps and the pause";
    EXPECT_EQ(funnel->data.at("d13"), "0.0");
    // Passes when "d14" is missing and also when it is present but empty.
    EXPECT_FALSE(funnel->data.contains("d14") && !funnel->data.at("d14").empty());
}

TEST_F(SequentialFTUEContainerTest, ASecondRunStartsOverWithFreshTimings) {
    const Ref<SequentialFTUEContainer> container = Make();
    container->StartTutorial(Tutorials::Quests, {});
    Press(*container, 0);
    // Starts again while the first run still stands at its second step, without finishing it.
    container->StartTutorial(Tutorials::Quests, {});
    EXPECT_EQ(container->ActiveIndex(), 0);
    EXPECT_TRUE(container->StepTimes().empty());
    Press(*container, 0);
    EXPECT_TRUE(container->IsActive()) << "the second run does not end at its first step";
    // One press in this run gives one timing; a time left over from the first run would make it
    // two.
    EXPECT_EQ(container->StepTimes().size(), 1u);
}

} // namespace
} // namespace velmora::test
