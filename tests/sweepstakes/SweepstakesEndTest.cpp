/*
 * Plays the dialogs that follow a finished sweepstakes and checks what is on screen, what the
 * wallet holds and where each press leads. The event and the player's record go into shared app
 * state and the leaderboard into the SweepstakesManager singleton, so a test arranges its data
 * there before it presents a view. It then advances the driver to let the view appear and finds
 * objects by their scene path. The coin checks compare balances read between steps, which ties
 * each payment to the step that made it.
 */
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "profile/ProfileManager.h"
#include "support/DateText.h"
#include "support/GameFixture.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesEventOverView.h"
#include "sweepstakes/views/SweepstakesLeaderboardView.h"
#include "sweepstakes/views/SweepstakesResultViews.h"
#include "sweepstakes/views/SweepstakesRulesView.h"
#include "ui/text/fonts/FontController.h"

#include <ctime>

namespace velmora::test {
namespace {

/// A US player at level 30 whose sweepstakes ended an hour ago with 12 tickets, the first tier of the meter reached
/// and not collected, and fifth place on the board.
class SweepstakesEndTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const int64_t now = Clock::UnixSeconds();
        // The level, the finished tutorial, the event and the record are all in place before a
        // test presents a view.
        SetSavedLevel(30);
        UserTutorials().Complete(Tutorials::SweepstakesV2FTUE);
        auto message = New<SweepstakesMessage>();
        message->id = 5;
        message->startTime = DateText(now - 10 * 86400);
        message->endTime = DateText(now - 3600);
        // A config is made only when there is none, so one that already exists keeps its other
        // fields.
        if (!App::State()->userConfig) {
            App::State()->userConfig = New<UserConfigMessage>();
        }
        App::State()->userConfig->sweepstakes = message;
        auto record = New<UserSweepstakesMessage>();
        // The record must carry the message's id, because a record with a different id counts as
        // one of another sweepstakes.
        record->id = 5;
        record->pendingTicketCount = 12;
        record->eventLiveShown = true;
        App::User().Saved(kSavedSweepstakes) = record;
        auto mine = New<SweepstakesLeaderboardEntryJson>();
        mine->userID = App::State()->NumericUserID();
        mine->points = 12;
        mine->rank = 5;
        // The list has a single row, yet the player stands fifth and not first: the rank that
        // comes with a row wins over its place in the list.
        SweepstakesManager::Instance().RankLeaderboard({mine});
    }
};

// The dialog is closed during its first step. The tiers are paid by then, but the steps for the
// board and the prize have not come, so closing has to pay the prize itself.
TEST_F(SweepstakesEndTest, ClosingTheEndOfTheEventPaysWhatItsStepsHadNotPaidYet) {
    // Without a tier and a prize to pay, the coin comparisons below would fail for want of data,
    // so both are required first.
    ASSERT_FALSE(SweepstakesManager::MeterRewards().empty());
    ASSERT_NE(SweepstakesManager::Instance().GetMyLeaderboardReward(), nullptr) << "fifth place has a prize";
    const int coins = UserWallet().Coins();
    SweepstakesEventOverView::Present();
    driver.Advance(1);
    const Ref<GameObject> dialog = Driver::Find("SweepstakesEventOverView");
    ASSERT_TRUE(dialog);
    // This second reading separates the two payments: what is gained above it can only come from
    // closing the dialog.
    const int afterTiers = UserWallet().Coins();
    EXPECT_GT(afterTiers, coins) << "the tiers left to collect pay as their step shows";
    dialog->GetComponent<SweepstakesEventOverView>()->OnCloseTapped();
    driver.Advance(1);
    EXPECT_GT(UserWallet().Coins(), afterTiers) << "the board's prize is paid though its step never came";
    EXPECT_TRUE(Driver::Find("SweepstakesPopupDialog")) << "the popup shows the tickets that go into the draw";
    // The argument true leaves out tiers that hold nothing but tickets, so the count covers tiers
    // with other items.
    EXPECT_EQ(SweepstakesManager::Instance().GetNumberOfUnclaimedRewards(true), 0);
}

// A step that does not exist and a step under an inactive parent both give false. The step may be
// a deeper path, such as "Gift/Boxes/Box2".
static bool StepShown(const Ref<GameObject>& dialog, std::string_view step) {
    const Ref<Transform> found = dialog->GetTransform()->Find(Concat("Panel/Sequence/", step));
    return found && found->GetGameObject()->ActiveInHierarchy();
}

// Each press moves the dialog's animator on, and each step pays as it comes in: the tiers, then the board, then the
// prize.
TEST_F(SweepstakesEndTest, TheButtonLeadsThroughTheTiersTheFinalBoardAndThePrizeEachPaidAsItComesIn) {
    const int coins = UserWallet().Coins();
    SweepstakesEventOverView::Present();
    driver.Advance(1);
    const Ref<GameObject> dialog = Driver::Find("SweepstakesEventOverView");
    ASSERT_TRUE(dialog);
    const Ref<SweepstakesEventOverView> view = dialog->GetComponent<SweepstakesEventOverView>();
    EXPECT_TRUE(StepShown(dialog, "Unclaimed")) << "the first step comes in by itself";
    EXPECT_TRUE(StepShown(dialog, "Rewards"));
    // The first balance is taken before the dialog opens and this one after its first step,
    // because the tiers are paid without a press.
    const int afterTiers = UserWallet().Coins();
    EXPECT_GT(afterTiers, coins);

    view->ButtonTapped();
    driver.Advance(1);
    EXPECT_TRUE(StepShown(dialog, "Board"));
    EXPECT_FALSE(StepShown(dialog, "Rewards"));
    EXPECT_TRUE(Driver::Find("SweepstakesLeaderboardView")) << "the final board over the dialog";
    // The prize belongs to the next step. An equal balance here shows that it is not paid early,
    // while the board is still up.
    EXPECT_EQ(UserWallet().Coins(), afterTiers) << "the board pays nothing";

    view->ButtonTapped();
    driver.Advance(1);
    EXPECT_TRUE(StepShown(dialog, "Gift"));
    EXPECT_FALSE(Driver::Find("SweepstakesLeaderboardView")) << "the board goes as its step ends";
    // The reward's level counts the tiers from 0 and the boxes are numbered from 1, so level 1
    // belongs to Box2.
    const int tier = SweepstakesManager::Instance().GetMyLeaderboardReward()->level;
    EXPECT_TRUE(StepShown(dialog, Concat("Gift/Boxes/Box", tier + 1))) << "the box of the rank's tier alone";
    // Taken after the prize step, this balance lets the closing press be checked for a second
    // payment of either the tiers or the prize.
    const int afterPrize = UserWallet().Coins();
    EXPECT_GT(afterPrize, afterTiers);

    view->ButtonTapped();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("SweepstakesEventOverView")) << "the last press closes it";
    EXPECT_EQ(UserWallet().Coins(), afterPrize) << "nothing is paid twice";
    EXPECT_TRUE(Driver::Find("SweepstakesPopupDialog"));
}

// A player who collected every tier and won no prize sees the final board, and the next press closes the dialog.
TEST_F(SweepstakesEndTest, WithNothingLeftToCollectAndNoPrizeTheBoardIsTheOnlyStep) {
    auto mine = New<SweepstakesLeaderboardEntryJson>();
    mine->userID = App::State()->NumericUserID();
    mine->points = 12;
    mine->rank = 4000;
    // Ranking again replaces the fifth place from the setup. Rank 4000 lies beyond the prize
    // tiers, as the check for a null reward confirms.
    SweepstakesManager::Instance().RankLeaderboard({mine});
    // The claim goes by a tier's index in the list. Tiers the player has not reached can be
    // included, because claiming them pays nothing.
    for (int index = 0; index < std::ssize(SweepstakesManager::MeterRewards()); ++index) {
        SweepstakesManager::Instance().ClaimReward(index, false);
    }
    ASSERT_EQ(SweepstakesManager::Instance().GetMyLeaderboardReward(), nullptr);
    ASSERT_TRUE(SweepstakesManager::Instance().GetGroupedUnclaimedRewards(true).empty());

    SweepstakesEventOverView::Present();
    driver.Advance(1);
    const Ref<GameObject> dialog = Driver::Find("SweepstakesEventOverView");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(StepShown(dialog, "Board"));
    EXPECT_FALSE(StepShown(dialog, "Unclaimed"));
    // Read once the board is showing, so the comparison below concerns the closing press alone.
    const int coins = UserWallet().Coins();
    dialog->GetComponent<SweepstakesEventOverView>()->ButtonTapped();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("SweepstakesEventOverView"));
    EXPECT_EQ(UserWallet().Coins(), coins);
}

// The final board lists the backend's fifty and then the player, thousands of places down: their row stays at the
// foot of the list in sight, with their rank, without a scroll.
TEST_F(SweepstakesEndTest, ThePlayersOwnRowFarDownTheBoardStaysInSight) {
    std::vector<Ptr<SweepstakesLeaderboardEntryJson>> entries;
    for (int place = 1; place <= 50; ++place) {
        auto rival = New<SweepstakesLeaderboardEntryJson>();
        // Negative ids keep the rivals apart from the player, whose row is searched for by id
        // further down.
        rival->userID = -place;
        // Points fall from 999 to 950, so no two rivals tie and all of them stay above the
        // player's 12.
        rival->points = 1000 - place;
        rival->name = Concat("Rival ", place);
        entries.push_back(rival);
    }
    auto mine = New<SweepstakesLeaderboardEntryJson>();
    mine->userID = App::State()->NumericUserID();
    mine->points = 12;
    // The row is the 51st in the list, but its own rank is the one that must be shown.
    mine->rank = 18930;
    entries.push_back(mine);
    SweepstakesManager::Instance().RankLeaderboard(entries);

    SweepstakesLeaderboardView::Present({}, false, true);
    driver.Advance(1);
    const Ref<GameObject> list = Driver::Find("SweepstakesLeaderboardView/Panel/List/Viewport");
    ASSERT_TRUE(list);
    const Rect visible = GetWorldRect(list->GetComponent<RectTransform>());
    Ref<SweepstakesLeaderboardItemView> own;
    for (const Ref<SweepstakesLeaderboardItemView>& row :
         list->GetComponentsInChildren<SweepstakesLeaderboardItemView>()) {
        // A row view may hold no entry, so that is tested before its id is read.
        if (row->LeaderboardEntry() && row->LeaderboardEntry()->userID == mine->userID) {
            own = row;
        }
    }
    ASSERT_TRUE(own) << "the player's row is built";
    const Rect shown = GetWorldRect(&RectTransform::Of(*own));
    // The y of a rectangle is its lower edge and YMax its upper one. One unit of slack on either
    // side absorbs rounding in the layout.
    EXPECT_GE(shown.y, visible.y - 1) << "the row stands inside the list";
    EXPECT_LE(shown.YMax(), visible.YMax() + 1);
    const Ref<Transform> shield = own->GetTransform()->Find("Shield");
    ASSERT_TRUE(shield) << "the player's row hides the rows that scroll under it";
    // The shield has to reach the viewport's lower edge and both of its sides, with no slack,
    // since other rows pass behind the player's card as the list scrolls.
    const Rect covered = GetWorldRect(shield->GetGameObject()->GetComponent<RectTransform>());
    EXPECT_LE(covered.y, visible.y) << "no sliver of the rows under it shows below its card";
    EXPECT_LE(covered.x, visible.x);
    EXPECT_GE(covered.XMax(), visible.XMax()) << "nor beside its rounded corners";
    const Ref<Transform> rank = own->GetTransform()->Find("Content/Place/Rank");
    ASSERT_TRUE(rank);
    // The label groups thousands with a comma, so 18930 reads "18,930".
    EXPECT_EQ(rank->GetGameObject()->GetComponent<FontController>()->GetText(), "18,930");
}

// A winner's claim text with the reminder's two-line header runs longer than its box: it starts at its first line
// and scrolls, rather than standing in a box of a fixed height that cuts its first and last lines off.
TEST_F(SweepstakesEndTest, AClaimTextLongerThanItsBoxStartsAtItsFirstLine) {
    auto claim = New<ClaimInstructionsMessage>();
    // Twenty hours are left here, and the header looked for below is "SWEEPSTAKES PRIZE
    // UNCLAIMED:". The test that leaves three days looks for "PRIZE CLAIM DEADLINE".
    claim->expirationTime = DateText(Clock::UnixSeconds() + 20 * 3600);
    // The view fills in both placeholders, so the final text, and with it the height, is known
    // only after the dialog has been presented.
    claim->claimText = "<b>{{HEADER}}</b>\n{{EXPIRATION_TIME}}";
    // Six more paragraphs make the text taller than the viewport. The comparison of the two
    // heights below confirms it, as a text that fits would prove nothing about scrolling.
    for (int paragraph = 0; paragraph < 6; ++paragraph) {
        claim->claimText += "\n\nTo claim it, enter your e-mail address below and sign the form we send you.";
    }
    // PresentClaim takes no arguments, so the claim has to be on the record before the call.
    SweepstakesManager::Record()->claimInstructions = claim;
    SweepstakesRulesView::PresentClaim();
    driver.Advance(2);
    const Ref<GameObject> viewport = Driver::Find("SweepstakesRulesDialog/Panel/Text/Viewport");
    const Ref<GameObject> label = Driver::Find("SweepstakesRulesDialog/Panel/Text/Viewport/Content/Rules");
    ASSERT_TRUE(viewport && label);
    const Ref<Text> text = label->GetComponent<Text>();
    ASSERT_NE(text->GetText().find("SWEEPSTAKES PRIZE UNCLAIMED:"), std::string::npos);
    EXPECT_GE(label->GetComponent<RectTransform>()->Height(), text->PreferredHeight() - 1)
        << "the box holds every line";
    EXPECT_GT(text->PreferredHeight(), viewport->GetComponent<RectTransform>()->Height()) << "the text needs a scroll";
    // Matching upper edges mean that scrolling starts at the first line. A text of 600 units
    // centred in a viewport of 400 would instead begin 100 units above it.
    EXPECT_NEAR(GetWorldRect(label->GetComponent<RectTransform>()).YMax(),
                GetWorldRect(viewport->GetComponent<RectTransform>()).YMax(), 1)
        << "the first line stands at the top";
}

// The claim's header leads to the rules, and the rules lead back to the claim: each way is a link that takes a tap.
TEST_F(SweepstakesEndTest, TheClaimLeadsToTheRulesAndBack) {
    auto claim = New<ClaimInstructionsMessage>();
    claim->expirationTime = DateText(Clock::UnixSeconds() + 3 * 86400);
    claim->claimText = "<b>{{HEADER}}</b>\n{{EXPIRATION_TIME}}";
    SweepstakesManager::Record()->claimInstructions = claim;
    SweepstakesRulesView::PresentClaim();
    driver.Advance(2);
    // The lookup is repeated on each call, so the answer follows the dialog as it changes. A
    // missing header counts as not shown.
    const auto shown = [](std::string_view header) {
        const Ref<GameObject> found = Driver::Find(Concat("SweepstakesRulesDialog/Panel/Headers/", header));
        return found && found->ActiveInHierarchy();
    };
    ASSERT_TRUE(shown("Claim") && !shown("Rules") && !shown("ToClaim"));
    ASSERT_TRUE(Driver::CanBeTapped(*Driver::Find("SweepstakesRulesDialog/Panel/Headers/Claim/ToRules")));

    driver.Tap("SweepstakesRulesDialog/Panel/Headers/Claim/ToRules");
    driver.Advance(2);
    EXPECT_TRUE(shown("Rules") && !shown("Claim"));
    // The link to the rules sits inside the claim's header and disappears with it. The link back
    // stands beside the headers, so its visibility is checked separately.
    ASSERT_TRUE(shown("ToClaim"));
    ASSERT_TRUE(Driver::CanBeTapped(*Driver::Find("SweepstakesRulesDialog/Panel/Headers/ToClaim")));

    driver.Tap("SweepstakesRulesDialog/Panel/Headers/ToClaim");
    driver.Advance(1);
    EXPECT_TRUE(shown("Claim") && !shown("Rules") && !shown("ToClaim"));
    const Ref<GameObject> text = Driver::Find("SweepstakesRulesDialog/Panel/Text/Viewport/Content/Rules");
    // The label is shared by the rules and the claim, so coming back must also restore the claim's
    // text and not just its header.
    EXPECT_NE(text->GetComponent<Text>()->GetText().find("PRIZE CLAIM DEADLINE"), std::string::npos);
}

// The backend draws with the name a player had then, none for one who never chose a name; the player's own row shows
// them as they are now, while the others' names show as typed.
TEST_F(SweepstakesEndTest, ThePlayersOwnRowAmongTheWinnersNamesThemAsTheyAreNow) {
    const auto winner = [](int userId, const std::string& name) {
        auto drawn = New<SweepstakesWinnerInfoMessage>();
        drawn->userId = userId;
        drawn->name = name;
        drawn->ticketId = 133482216;
        return drawn;
    };
    // The id is set before the winners are built, because the middle winner takes its number from
    // it.
    App::State()->userID = "U4711";
    // The first name contains markup that must come out as typed. The middle one is the player,
    // drawn without a name.
    App::State()->userConfig->sweepstakes->winners = {winner(-1, "<b>Chlo\u00e9</b>"),
                                                      winner(App::State()->NumericUserID(), ""), winner(-3, "Willa")};
    ProfileManager::Instance().SetName("");
    // Every call presents a new view, so a changed name has to be picked up. Destroying the view
    // and advancing once more keeps the next lookup from finding the old one.
    const auto shownNames = [this] {
        SweepstakesResultsView::Present();
        driver.Advance(1);
        std::vector<std::string> names;
        for (const char* row : {"Winner1", "Winner2", "Winner3"}) {
            const Ref<GameObject> name = Driver::Find(Concat("SweepstakesResultsView/", row, "/Regular/Name"));
            // A missing row becomes a readable entry, so it shows up in the comparison of names
            // instead of ending in a null access.
            names.push_back(name ? name->GetComponent<FontController>()->GetText() : "(no row)");
        }
        Destroy(Driver::Find("SweepstakesResultsView"));
        driver.Advance(1);
        return names;
    };

    // With no name of their own, the player is listed as "You". After SetName the same row shows
    // the chosen name, although the winner message still has an empty one.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"<b>Chlo\u00e9</b>", "You", "Willa"}));
    ProfileManager::Instance().SetName("Ann");
    EXPECT_EQ(shownNames()[1], "Ann");
}

} // namespace
} // namespace velmora::test
