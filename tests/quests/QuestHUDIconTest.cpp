/*
 * Checks the quest icon on the home screen: its count bubble, tick, footer and arrow, and the
 * spotlight that introduces the first quests. The tests write the saved state first, then place
 * quests, and then refresh the icon, because the checks read what stands in the scene by object
 * path. The saved IsNewPuzzleEngineAndEconomy flag picks the introduction: a spotlight when it is
 * true, an arrow when it is false. Both ways end with the Quests tutorial completed, after which
 * neither shows again.
 */
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/UserFlags.h"
#include "quests/QuestRecords.h"
#include "quests/views/QuestFTUEView.h"
#include "quests/views/QuestHUDIconView.h"
#include "support/GameFixture.h"
#include "support/TodaysQuest.h"
#include "ui/behaviours/SpotlightShade.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using Quest = UserQuestProgressMessage;

/// The real game at home for a player of level 30, with quests of today put in place by hand; without a backend, the
/// server's last word on the time is the device's.
class QuestHUDIconTest : public GameFixture {
protected:
    // The base set-up has to come first, as the lines after it write to the state and the save of
    // the game it brings up. Bodies that run through OnEachShape make these settings again for
    // themselves.
    void SetUp() override {
        GameFixture::SetUp();
        App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
        SetSavedLevel(30);
    }

    // A viewCount of 0 makes an unfinished quest count as new in the bubble, while 1 marks it as
    // already seen.
    static Ptr<Quest> Give(const std::string& type, int target, int progress, int viewCount) {
        const Ptr<Quest> quest = GiveTodaysQuest(type, target, progress);
        quest->ViewCount = viewCount;
        return quest;
    }

    // The check here cannot be a fatal one, because gtest allows ASSERT only in functions that
    // return void. The result can therefore be null, and tests that go on to use the icon assert
    // it first.
    Ref<QuestHUDIconView> ShownIcon() {
        const Ref<QuestHUDIconView> icon = QuestHUDIconView::Current();
        EXPECT_TRUE(icon && icon->Refresh(true));
        return icon;
    }

    // A missing object and a hidden one both give false, so a negative check also passes for a
    // path that matches nothing.
    static bool Shown(const std::string& path) {
        const Ref<GameObject> found = Driver::Find(path);
        return found && found->ActiveInHierarchy();
    }

    // An entry may leave its active function unset, so that is tested before the call.
    static bool TutorialHoldsTheHome() {
        for (const auto& tutorial : Contributions<HUDTutorials>::All()) {
            if (tutorial.entry.active && tutorial.entry.active()) {
                return true;
            }
        }
        return false;
    }
};

// Of the three quests, 3/45 with no views counts as new and 3/3 counts as waiting for its claim,
// while 1/2 already seen counts as neither, which gives 2. Completing the tutorial first keeps the
// introduction out of the picture.
TEST_F(QuestHUDIconTest, TheBubbleCountsNewAndWaitingQuestsAndTheIconIsTickedWhileOneWaits) {
    UserTutorials().Complete(Tutorials::Quests);
    Give("CollectColor1", 45, 3, 0);
    const Ptr<Quest> done = Give("WinCount", 3, 3, 1);
    const Ptr<Quest> seen = Give("CompleteCell", 2, 1, 1);
    ShownIcon();

    EXPECT_EQ(Driver::Texts("QuestHUDIcon/Bubble/Count"), "2");
    EXPECT_TRUE(Shown("QuestHUDIcon/Checked"));
    EXPECT_FALSE(Shown("QuestHUDIcon/Unchecked"));
    EXPECT_TRUE(Shown("QuestHUDIcon/Footer")) << "today's quests end at midnight";
    EXPECT_THAT(Driver::Texts("QuestHUDIcon/Footer/Time"), testing::ContainsRegex("[0-9]"));
    EXPECT_FALSE(Shown("QuestHUDIcon/Currency")) << "no quest pays the workshop's currency";

    // No refresh is asked for after the claim: the claim itself has to bring the icon up to date,
    // taking the bubble from 2 to 1 and swapping the tick.
    Claim(done);
    EXPECT_EQ(Driver::Texts("QuestHUDIcon/Bubble/Count"), "1") << "the claimed quest leaves the count";
    EXPECT_TRUE(Shown("QuestHUDIcon/Unchecked"));
    EXPECT_FALSE(Shown("QuestHUDIcon/Checked"));

    // With the last new quest marked as seen, nothing is left to count. The bubble must then go
    // away rather than show a 0, even though unfinished quests remain on the list.
    for (const Ptr<Quest>& quest : kSavedActiveQuests.Of(Saved())) {
        quest->ViewCount = 1;
    }
    ShownIcon();
    EXPECT_FALSE(Shown("QuestHUDIcon/Bubble"));
    EXPECT_FALSE(seen->Complete());
}

TEST_F(QuestHUDIconTest, OnTheNewEngineTheFirstQuestsStandInASpotlightAndTheirInformationComesBeforeTheirList) {
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    Give("WinCount", 3, 0, 0);
    const Ref<QuestHUDIconView> icon = ShownIcon();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(Shown("QuestHUDIcon/Arrow")) << "the spotlight introduces the quests here";

    // True means that the introduction has started. The half second after it lets the spotlight
    // and its note come up before they are looked for.
    ASSERT_TRUE(QuestFTUEView::ShowQuestFTUEIfNeeded());
    driver.Advance(0.5);
    EXPECT_TRUE(Shown("QuestHUDIcon/Spotlight"));
    EXPECT_TRUE(Shown("QuestFTUEView/Pointer/Note"));
    EXPECT_TRUE(TutorialHoldsTheHome());

    // The tap ends the spotlight and completes the tutorial at once, but opens the information
    // first; the list follows when that dialog is closed.
    FindObjectOfType<QuestFTUEView>()->OnTap();
    const Ref<GameObject> info = driver.WaitFor("QuestInfoDialog");
    EXPECT_FALSE(Driver::Find("QuestListDialog")) << "the list waits for the information to be read";
    EXPECT_FALSE(TutorialHoldsTheHome());
    EXPECT_FALSE(Shown("QuestHUDIcon/Spotlight"));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::Quests));

    driver.Tap("QuestInfoDialog/Okay");
    driver.WaitGone("QuestInfoDialog");
    driver.WaitFor("QuestListDialog");
    const Ref<HUDView> hud = HUDView::AtHome();
    ASSERT_TRUE(hud);
    const Ref<GameObject> play = FindRecursively(hud->GetGameObject(), "PlayLevel");
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->GetComponent<Button>()->Enabled()) << "the home is given back";
    // The quest is still unfinished here, so it is the completed tutorial that makes this second
    // call decline.
    EXPECT_FALSE(QuestFTUEView::ShowQuestFTUEIfNeeded()) << "once";
}

// A spotlight that waits for a tap on its icon has no button of its own: the back key asked to leave the game from
// under it, over the shade.
TEST_F(QuestHUDIconTest, TheBackKeyUnderTheQuestsSpotlightNeverAsksToLeaveTheGameAndTheSpotlightStays) {
    OnEachShape([&](DeviceShape) {
        App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
        SetSavedLevel(95);
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
        Give("WinCount", 3, 0, 0);
        ASSERT_TRUE(ShownIcon());
        ASSERT_TRUE(QuestFTUEView::ShowQuestFTUEIfNeeded());
        driver.Advance(0.5);
        driver.Back();
        // A full second gives a quit question time to appear, so its absence means something.
        driver.Advance(1);
        EXPECT_FALSE(Driver::Find("MessageDialog")) << "the quit question came up";
        EXPECT_TRUE(QuestFTUEView::IsQuestFTUEActive());
        // The spotlight must still answer a tap after the back key, or the player would be stuck
        // under the shade.
        FindObjectOfType<QuestFTUEView>()->OnTap();
        driver.WaitFor("QuestInfoDialog");
    });
}

// The right rail is drawn after the left one, where the quests' icon stands: its icons stood bright over the shade.
TEST_F(QuestHUDIconTest, TheQuestsSpotlightDimsAndHoldsEveryOtherIconOfBothRailsAtBothShapes) {
    OnEachShape([&](DeviceShape) {
        App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
        SetSavedLevel(95);
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
        Give("WinCount", 3, 0, 0);
        const Ref<QuestHUDIconView> icon = ShownIcon();
        ASSERT_TRUE(icon);
        ASSERT_TRUE(QuestFTUEView::ShowQuestFTUEIfNeeded());
        driver.Advance(0.5);
        // Counts the buttons that were really tested, so that empty rails cannot let the loop pass
        // without checking anything.
        int held = 0;
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            const Ref<GameObject> rail = Driver::Find(name);
            ASSERT_TRUE(rail);
            for (const Ref<Button>& button : rail->GetComponentsInChildren<Button>(false)) {
                // The quests' own icon is what the spotlight leaves lit, so its buttons are not
                // expected under the shade.
                if (button->GetTransform()->IsChildOf(icon->GetTransform())) {
                    continue;
                }
                ++held;
                // The raycast returns the object that a finger at the button's centre would hit.
                // If that belongs to the shade, the button is covered and cannot be tapped,
                // whichever rail it stands on.
                const Ref<GameObject> hit =
                    EventSystem::Current().RaycastFirst(Driver::ScreenCentre(*button->GetGameObject())).gameObject;
                EXPECT_TRUE(hit && hit->GetComponentInParent<SpotlightShade>())
                    << button->GetGameObject()->Name() << " on " << name << " stands out of the shade";
            }
        }
        EXPECT_GT(held, 0) << "no other icon showed";
        FindObjectOfType<QuestFTUEView>()->OnTap();
        driver.WaitFor("QuestInfoDialog");
    });
}

TEST_F(QuestHUDIconTest, OnTheOldEngineAnArrowPointsAtTheQuestsUntilTheirListFirstOpens) {
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
    Give("WinCount", 3, 0, 0);
    const Ref<QuestHUDIconView> icon = ShownIcon();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(Shown("QuestHUDIcon/Arrow"));
    EXPECT_FALSE(QuestFTUEView::ShowQuestFTUEIfNeeded());

    // Here the tap goes straight to the list, with no information dialog before it.
    icon->OnTap();
    driver.WaitFor("QuestListDialog");
    EXPECT_FALSE(Shown("QuestHUDIcon/Arrow"));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::Quests));
    // The second refresh shows that the arrow stays away because the tutorial is completed, and
    // was not just hidden by the tap.
    ShownIcon();
    EXPECT_FALSE(Shown("QuestHUDIcon/Arrow"));
}

} // namespace
} // namespace velmora::test
