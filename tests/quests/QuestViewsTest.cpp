/*
 * Checks the quest list and the progress banner in the real game: the order and texts of the rows,
 * their layout on each device shape, claiming, and when the banner comes and goes. The tests place
 * quests before opening a view, then read the scene through the driver, waiting where a view takes
 * time to build or play. For the banner, a test raises a quest's progress after placing it, and
 * that difference is what makes the quest count as moved. One test at the end checks the paging of
 * quest chains on plain numbers, without the game.
 */
#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/StringFile.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "hud/HomePopups.h"
#include "hud/LevelProgressToasts.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/quests/QuestMessages.h"
#include "puzzle/control/LevelHooks.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestRecords.h"
#include "quests/views/QuestListView.h"
#include "quests/views/QuestMultiPartContainerView.h"
#include "quests/views/QuestRowView.h"
#include "quests/views/QuestToastView.h"
#include "support/GameFixture.h"
#include "support/TodaysQuest.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using Quest = UserQuestProgressMessage;
using testing::HasSubstr;
using testing::Not;

/// The real game at home with quests of today put in place by hand; without a backend, the server's last word on the
/// time is the device's.
class QuestViewsTest : public GameFixture {
protected:
    // The time has to be in place before a test gives its quests. Bodies run through OnEachShape
    // set it again for themselves.
    void SetUp() override {
        GameFixture::SetUp();
        App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
    }

    static Ptr<Quest> Give(const std::string& type, int target, int progress, int secondaryTarget = 0) {
        return GiveTodaysQuest(type, target, progress, secondaryTarget);
    }

    // The rows can come later than the dialog, so both are waited for. At least one quest must
    // have been given, or the wait for rows cannot be met. Tests take the order of the result as
    // the order on screen.
    std::vector<Ref<QuestRowView>> OpenList() {
        QuestListView::CreateAndShow();
        const Ref<GameObject> list = driver.WaitFor("QuestListDialog");
        driver.WaitUntil([&] { return !list->GetComponentsInChildren<QuestRowView>().empty(); }, "the rows");
        return list->GetComponentsInChildren<QuestRowView>();
    }

    // Null means that no banner is up, so the same call serves to check that one is there and that
    // one is not.
    static Ref<QuestToastView> Toaster() {
        const Ref<GameObject> found = Driver::Find("QuestToaster");
        return found ? found->GetComponent<QuestToastView>() : nullptr;
    }
};

TEST_F(QuestViewsTest, TheListShowsEachQuestsProgressAndPutsTheDoneOnesFirst) {
    const Ptr<Quest> apples = Give("CollectColor1", 45, 12);
    // A level quest shows its best single level, taken from MaxSecondaryProgress, against the
    // secondary target: 12 of 25.
    Give("LevelCollectColor2", 0, 0, 25)->MaxSecondaryProgress = 12;
    Give("WinCount", 3, 3);

    const std::vector<Ref<QuestRowView>> rows = OpenList();
    ASSERT_EQ(rows.size(), 3u);
    // The finished quest was given last and still comes first; the other two keep the order in
    // which they were given.
    EXPECT_THAT(Driver::Texts(*rows[0]->GetGameObject()), HasSubstr("Win 3 levels"));
    EXPECT_THAT(Driver::Texts(*rows[0]->GetGameObject()), HasSubstr("Claim"));
    EXPECT_THAT(Driver::Texts(*rows[1]->GetGameObject()), HasSubstr("12/45"));
    EXPECT_THAT(Driver::Texts(*rows[2]->GetGameObject()), HasSubstr("Best: 12/25"));
    for (const Ref<QuestRowView>& row : {rows[1], rows[2]}) {
        EXPECT_THAT(Driver::Texts(*row->GetGameObject()), Not(HasSubstr("Claim")));
    }
    EXPECT_EQ(apples->ViewCount, 1) << "each row counts once as seen";
}

// A quest not yet begun showed an empty meter and no figure at all.
TEST_F(QuestViewsTest, AQuestNotYetBegunShowsHowFarThereIsToGo) {
    Give("CollectColor1", 45, 0);
    const std::vector<Ref<QuestRowView>> rows = OpenList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(Driver::Texts(*rows[0]->GetGameObject()), HasSubstr("0/45"));
}

// A done quest's tick stood out past its meter's end into the reward's column, over the edge of the claim button.
TEST_F(QuestViewsTest, ADoneQuestsTickKeepsClearOfItsClaimButtonOnEachShape) {
    OnEachShape([&](DeviceShape) {
        App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
        Give("WinCount", 3, 3);
        const std::vector<Ref<QuestRowView>> rows = OpenList();
        ASSERT_EQ(rows.size(), 1u);
        // Lets the rows come to rest before their parts are measured.
        driver.Advance(1);
        // Gives no bounds for a part that is missing or hidden, so the caller can tell a part that
        // is not drawn from one that is badly placed.
        const auto bounds = [&](const char* part) {
            const Ref<GameObject> found = FindRecursively(rows[0]->GetGameObject(), part);
            return found && found->ActiveInHierarchy()
                       ? std::optional(RectUtility::ScreenBounds(*found->GetComponent<RectTransform>()))
                       : std::nullopt;
        };
        const std::optional<Rect> claim = bounds("Claim");
        ASSERT_TRUE(claim);
        // The phone's later layout shows a done quest without its meter, and so without the tick.
        if (const std::optional<Rect> tick = bounds("Done")) {
            EXPECT_FALSE(tick->Overlaps(*claim));
        }
    });
}

// On a phone a long title shrank below the other quests' titles. Every title of the content, in every language, reads
// at the titles' size on one line or two, and only one that would need a third, or has a word longer than the line,
// shrinks; its row grows to hold it, with the description below it and the meter in the row.
TEST_F(QuestViewsTest, EveryQuestTitleReadsAtTheTitlesSizeOnAtMostTwoLinesOnEachShape) {
    OnEachShape([&](DeviceShape) {
        App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
        // A plain row, the tall one that a tablet gives the gem quest, and the two steps of a chain.
        Give("WinCount", 3, 1);
        Give("BuyGems", 1, 0);
        // The two steps share one chain id and differ in their index. The count of rows below
        // expects a row for each of them.
        for (const int step : {0, 1}) {
            const Ptr<Quest> chained = Give("CollectColor1", 45, 1);
            chained->ChainId = 7;
            chained->ChainIndex = step;
        }
        const std::vector<Ref<QuestRowView>> rows = OpenList();
        ASSERT_EQ(rows.size(), 4u);
        for (const Ref<QuestRowView>& view : rows) {
            const Ref<GameObject> row = view->GetGameObject();
            const auto bounds = [&](const char* part) {
                return RectUtility::ScreenBounds(*FindRecursively(row, part)->GetComponent<RectTransform>());
            };
            FontController& title = *FindRecursively(row, "Title")->GetComponent<FontController>();
            for (const Language& language : kLanguages) {
                UserSettings().SetLanguageCode(std::string(language.code));
                // Every title is tried in every row, whatever quest the row was made for, because
                // the rows differ in shape and in the space they leave for a title.
                for (const auto& [key, unused] : *StringFile::Packaged()) {
                    if (!key.starts_with("QUEST:TITLE:"))
                        continue;
                    title.SetText(Localize(key));
                    // No frame passes between setting the text and measuring it, so the layout is
                    // worked out at once; otherwise the bounds would still be those of the title
                    // before.
                    Layout::ForceRebuild(*row->GetComponent<RectTransform>());
                    Text& label = *title.ActiveLabel();
                    const std::string shown = Concat(row->Name(), " ", language.code, ": ", label.GetText());
                    // A word longer than the line shrinks the title too, as everywhere.
                    TextStyle unshrunk = label.Style();
                    // With automatic sizing off, the layout below is measured at the full title
                    // size and shows whether shrinking was needed at all.
                    unshrunk.autoSize = false;
                    const float size = unshrunk.LargestFontSize();
                    // The box is as wide as the label and exactly two lines high at full size, a
                    // line being the ascent and descent times the size.
                    const Vec2 twoLines{label.GetRectTransform().Width(),
                                        2 * (TextLayout::kAscent + TextLayout::kDescent) * size};
                    EXPECT_TRUE(label.FitsBox()) << shown;
                    // A title that fits this box must be drawn at full size. One that does not may
                    // shrink, and then just has to fit its own label.
                    if (TextLayout(label.GetText(), unshrunk, twoLines).Fits()) {
                        EXPECT_EQ(label.GetLayout().FontSize(), size) << shown;
                    }
                    // Screen y grows upwards, so y is a box's lower edge and YMax its upper one.
                    // The title must end above the description, with half a pixel allowed for
                    // rounding: a lower edge at 99.6 passes over a description that reaches 100,
                    // one at 99.4 does not.
                    EXPECT_GE(RectUtility::ScreenBounds(label.GetRectTransform()).y + 0.5F,
                              bounds("Description").YMax())
                        << shown;
                    // The meter's lower edge must not drop below the row's own, which shows that
                    // the row has grown along with its title.
                    EXPECT_GE(bounds("Meter").y + 0.5F,
                              RectUtility::ScreenBounds(*row->GetComponent<RectTransform>()).y)
                        << shown;
                }
            }
        }
    });
}

TEST_F(QuestViewsTest, ClaimingTheLastQuestPaysItAndTheListClosesItself) {
    // The record is held here because the row that shows it goes away with the list, and its
    // Claimed mark is read after that.
    const Ptr<Quest> quest = Give("WinCount", 3, 3);
    const int coins = UserWallet().Coins();
    const std::vector<Ref<QuestRowView>> rows = OpenList();
    ASSERT_EQ(rows.size(), 1u);

    rows[0]->ClaimButtonTapped();
    driver.WaitGone("QuestListDialog");
    EXPECT_EQ(UserWallet().Coins(), coins + 300);
    EXPECT_TRUE(quest->Claimed);
}

TEST_F(QuestViewsTest, AfterALevelTheBannerShowsEachQuestThatMovedAndThenGoes) {
    const Ptr<Quest> moved = Give("WinCount", 5, 2);
    Give("CollectColor1", 45, 10);
    // Raised from 2 to 3 after the quest was placed, this one counts as moved. The other stays at
    // 10 and has no part in the banner.
    moved->Progress = 3;
    // The flag lives in shared storage and the callback holds its own pointer to it, so it stays
    // valid whenever the banner calls back.
    const auto done = New<bool>(false);

    QuestToastView::StartToastSequence(ViewManager::Main()->GetGameObject(), Action<>([done] { *done = true; }));
    ASSERT_TRUE(Toaster());
    driver.WaitUntil([] { return Driver::Texts("QuestToaster").find("3/5") != std::string::npos; }, "the bar to move");
    EXPECT_THAT(Driver::Texts("QuestToaster"), HasSubstr("Win Levels"));
    // The bar has already reached 3/5 here, yet the callback must wait until the banner has gone.
    EXPECT_FALSE(*done);
    driver.WaitGone("QuestToaster");
    EXPECT_TRUE(*done);
    EXPECT_FALSE(QuestToastView::ToastSequenceActive());
}

// A board's prize claimed from the level start brings the player home to its result, and the banner follows it at
// once; the home's popups then have no second banner to show.
TEST_F(QuestViewsTest, TheBannerShownAfterABoardsResultIsTheLevelsOwnAndComesOnce) {
    const Ptr<Quest> moved = Give("WinCount", 5, 2);
    moved->Progress = 3;
    // The end of a level and the home's popups each have their own entry of this name. Both are
    // called by hand, in the order in which a player would meet them.
    const auto* levelEnd = Contributions<LevelHooks>::Find("quest toasts");
    const auto* homePopup = Contributions<HomePopups>::Find("quest toasts");
    ASSERT_TRUE(levelEnd && homePopup);
    const AppBoardLevelState board;
    // The level ends in a loss, and its progress is still owed a banner.
    levelEnd->ended({New<PuzzleMessage>(), board}, LevelOutcome::Loss);

    LevelProgressToasts::Show();
    ASSERT_TRUE(Toaster());
    driver.WaitUntil([] { return Driver::Texts("QuestToaster").find("3/5") != std::string::npos; }, "the bar to move");
    driver.WaitGone("QuestToaster");
    // A result of false tells the home that this popup had nothing to show, so no second banner
    // may appear.
    EXPECT_FALSE(homePopup->show());
    EXPECT_FALSE(Toaster());
    LevelProgressToasts::Show();
    EXPECT_FALSE(Toaster()) << "nothing is left to show";
}

TEST_F(QuestViewsTest, ThePauseDialogShowsTheQuestsThatTheLevelHasMovedSoFar) {
    driver.Run("level 95");
    // The quest is given once the level is running and is then moved from 2 to 3, as play would do
    // it.
    const Ptr<Quest> moved = Give("WinCount", 5, 2);
    moved->Progress = 3;
    driver.Back();
    const Ref<GameObject> pause = driver.WaitFor("LevelPauseDialog");
    const Ref<GameObject> toaster = driver.WaitFor("QuestToaster");
    EXPECT_TRUE(toaster->GetTransform()->IsChildOf(pause->GetTransform())) << "on the dialog, under which it goes";
    driver.WaitUntil([] { return Driver::Texts("QuestToaster").find("3/5") != std::string::npos; }, "the bar to move");
    const Ref<GameObject> exit = Driver::Find("LevelPauseDialog/Panel/Exit");
    ASSERT_TRUE(exit);
    // The button's place is noted while the banner is still up, to be compared once the banner has
    // gone.
    const Vec3 aimedAt = exit->GetTransform()->Position();
    driver.WaitGone("QuestToaster");
    // Two more steps give the dialog time to lay itself out again, so a late shift of the buttons
    // would show.
    driver.Step(2);
    EXPECT_FALSE(Driver::Find("LevelPauseDialog/Panel/Quests")) << "its place closes with it";
    EXPECT_EQ(exit->GetTransform()->Position(), aimedAt) << "the buttons stay under the finger as the banner goes";
}

TEST_F(QuestViewsTest, NoQuestMovedShowsNoBannerAndGoesOnAtOnce) {
    Give("WinCount", 5, 2);
    const auto done = New<bool>(false);

    QuestToastView::StartToastSequence(ViewManager::Main()->GetGameObject(), Action<>([done] { *done = true; }));
    EXPECT_FALSE(Toaster());
    // The callback has run before StartToastSequence returns, with no frame in between, so whoever
    // waits for it goes on even when there is nothing to show.
    EXPECT_TRUE(*done);
}

TEST_F(QuestViewsTest, ADoneQuestsBannerPlaysAndGoesEvenWhileTheGameStandsStill) {
    const Ptr<Quest> quest = Give("CollectColor1", 45, 45);
    // A scale of 0 stands for the game paused under the banner. The scale is global, so it is put
    // back to 1 at the end.
    Time::SetTimeScale(0);

    QuestToastView::ShowAsyncCompleteToast(quest);
    const Ref<GameObject> toaster = Driver::Find("QuestToaster");
    ASSERT_TRUE(toaster);
    // A speed worked out by dividing by the time scale would be infinite at 0; the check demands a
    // finite one.
    EXPECT_TRUE(std::isfinite(toaster->GetComponent<Animator>()->Speed()));
    driver.WaitGone("QuestToaster");
    Time::SetTimeScale(1);
}

// Halves go to the even page, so a release exactly between two pages does not always move the same
// way: between 1 and 2 it goes forward, between 2 and 3 it goes back.
TEST(QuestChainPages, AReleaseHalfwayBetweenTwoPagesComesToRestOnTheEvenOne) {
    constexpr float kPage = 452;
    struct Case {
        float stripX;
        int page;
    };
    // The strip moves left as pages advance, so its x is negative. At -678 it is 1.5 pages along
    // and rests on 2; at -1130 it is 2.5 along and also rests on 2, where rounding halves up would
    // give 3. Away from the halves the nearest page wins: 1.4 and 0.6 both give 1. A drag of 30 to
    // the right of the first page comes back to 0.
    for (const Case c : {Case{-1.5f * kPage, 2}, {-2.5f * kPage, 2}, {-1.4f * kPage, 1}, {-0.6f * kPage, 1}, {30, 0}}) {
        EXPECT_EQ(QuestMultiPartContainerView::PageAfterDrag(c.stripX, kPage), c.page) << c.stripX;
    }
}

} // namespace
} // namespace velmora::test
