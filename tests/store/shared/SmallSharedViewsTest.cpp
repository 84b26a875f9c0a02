/*
 * Covers three small parts of the store: a cell that reports its selection and lights up, a dialog
 * that counts down to a server time, and the rooms whose gem and coin choices are final. The first
 * two run on a stage and count their callbacks, which shows both that they call back and how
 * often; the last one only asks a manager and needs no stage.
 */
#include "store/shared/ChoicesManager.h"
#include "store/shared/CountdownView.h"
#include "store/shared/SelectableCellView.h"

#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"
#include "services/time/TimeUtils.h"
#include "ui/StageFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kCountdown[] = "app/Dialogs/CountdownDialog";

using SmallSharedViews = StageFixture;

// Given to the countdown as its formatter, which turns the seconds left into the text to show.
std::string Seconds(int seconds) {
    return Concat(seconds);
}

TEST_F(SmallSharedViews, ACellSelectsOnlyWithAnActionAndLightsItsHighlight) {
    // The highlight starts inactive, so the first check after SetHighlighted(true) sees a real
    // change.
    const Ref<GameObject> made = Instantiate(Template::FromXml(R"(
        <Rect name="Cell" view="SelectableCellView" _highlight="Highlight">
          <Rect name="Highlight" active="false"/>
        </Rect>)"),
                                             GameObject::FindWithTag("MainCanvas")->GetTransform());
    ASSERT_TRUE(made);
    const Ref<SelectableCellView> cell = made->GetComponent<SelectableCellView>();
    const Ref<GameObject> highlight = made->GetTransform()->Find("Highlight")->GetGameObject();
    // With no callback set yet, selecting must simply do nothing.
    cell->Select();
    int selected = 0;
    cell->SelectCallback = [&selected] { ++selected; };
    cell->Select();
    EXPECT_EQ(selected, 1);
    cell->SetHighlighted(true);
    EXPECT_TRUE(highlight->ActiveSelf());
    cell->SetHighlighted(false);
    EXPECT_FALSE(highlight->ActiveSelf());
}

TEST_F(SmallSharedViews, ACountdownClosesItselfAtZeroAndTellsItsCallerHoweverItCloses) {
    int completed = 0;
    CountdownView::Present(kCountdown, TimeUtils::ServerTimeNow() + 3, Seconds, [&completed] { ++completed; });
    Settle();
    ASSERT_TRUE(Driver::Find("CountdownDialog"));
    // Four seconds carry the clock past an end that is three seconds away.
    driver.Advance(4);
    Settle();
    EXPECT_FALSE(Driver::Find("CountdownDialog")) << "closed at zero";
    EXPECT_EQ(completed, 1);

    // An hour is far more than the test lets pass, so only the back key can close this one.
    CountdownView::Present(kCountdown, TimeUtils::ServerTimeNow() + 3600, Seconds, [&completed] { ++completed; });
    Settle();
    driver.Back();
    Settle();
    EXPECT_FALSE(Driver::Find("CountdownDialog"));
    EXPECT_EQ(completed, 2) << "closed early by the back key";
}

TEST(ChoicesManager, TheLegacyChoicesRoomsKeepTheirGemAndCoinOptionsFinal) {
    const ChoicesManager& choices = ChoicesManager::Instance();
    EXPECT_EQ(choices.LegacyChoicesExpansionIds().size(), 17u);
    struct Case {
        int64_t room;
        int option;
        bool ignored;
    };
    // Room and option have to match together: room 60 ignores the gem option but not option 3, and
    // room 61 does not ignore the gem option.
    for (const Case c : {Case{60, ChoicesManager::GemOptionID, true}, Case{1136, ChoicesManager::CoinOptionID, true},
                         Case{60, 3, false}, Case{61, ChoicesManager::GemOptionID, false}}) {
        EXPECT_EQ(choices.IgnoresCellTap(c.room, c.option), c.ignored) << c.room << " " << c.option;
    }
}

} // namespace
} // namespace velmora::test
