/*
 * Rows of the chat, the contest standings and the team lists are built straight into a column
 * under the main canvas, then read back by the paths of their parts. The chat tests need no more
 * than a message, but contest rows also draw on shared managers: names and roles come from the
 * team listener, and nudges from the current contest. The contest fixture therefore fills both
 * before a row is created, and a test that changes them has to refresh the row or menu to see it.
 */
#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "teams/TeamListener.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestAllTeamsHudView.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/ChatCellViews.h"
#include "teams/views/JoinTeamTabView.h"
#include "teams/views/MyTeamTabView.h"
#include "teams/views/TeamInfoView.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Rows of the team screens, laid out as their lists lay them out.
class TeamRowsTest : public GameFixture {
protected:
    /// A column as wide as the chat on a tablet, which stretches its rows across.
    static Ref<GameObject> ChatList(float width) {
        const Ref<GameObject> list = GameObject::Create<RectTransform>("Chat");
        list->GetTransform()->SetParent(Driver::Find("MainCanvas")->GetTransform(), false);
        list->GetComponent<RectTransform>()->SetSize({width, 900});
        const Ref<VerticalLayoutGroup> column = list->AddComponent<VerticalLayoutGroup>();
        column->SetExpandsWidth(true);
        return list;
    }

    static Ptr<ChatMessage> Text(int writer, const std::string& text) {
        auto chat = New<ChatMessage>();
        // The id is the writer's, so two texts by one writer would share an id.
        chat->id = writer;
        chat->userID = writer;
        chat->type = ChatMessageType::TextMessage;
        chat->text = text;
        // A minute before the last server time, so the line lies in the past.
        chat->time = App::State()->lastKnownServerTime - 60;
        chat->Team = New<TeamProfileJson>();
        chat->Team->id = 5;
        return chat;
    }

    /// The left and right edges of a part of an object, or of the object itself, on the screen.
    static std::pair<float, float> Edges(const Ref<GameObject>& object, std::string_view part) {
        // An empty part stands for the object itself, which lets the same function measure the
        // whole row.
        const Ref<Transform> found = part.empty() ? object->GetTransform() : object->GetTransform()->Find(part);
        const std::array<Vec3, 4> corners = found->GetGameObject()->GetComponent<RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie opposite each other, so their x values span the width; min and max
        // make the result independent of which one is on the left.
        return {std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
    }
};

TEST_F(TeamRowsTest, AShortTextIsAShortBubbleOnItsSideAndALongOneWrapsWithinTheRow) {
    constexpr float kWidth = 1100;
    const Ref<GameObject> list = ChatList(kWidth);
    const int me = App::State()->NumericUserID();
    const Ref<GameObject> mineShort = ChatCellView::Create(list, Text(me, "Hi!"))->GetGameObject();
    const Ref<GameObject> theirsShort = ChatCellView::Create(list, Text(77, "Hi!"))->GetGameObject();
    // Two words of 40 letters give the bubble one space to wrap at, unlike the single long word of
    // the next test.
    const Ref<GameObject> mineLong =
        ChatCellView::Create(list, Text(me, std::string(40, 'w') + " " + std::string(40, 'w')))->GetGameObject();
    // Positions are final only after a layout pass, so it is forced before any edge is measured.
    Layout::ForceRebuild(*list->GetComponent<RectTransform>());

    const auto [rowLeft, rowRight] = Edges(list, "");
    // Limits are fractions of the measured row, because the edges are in world units and need not
    // equal the 1100 the list was given.
    const float row = rowRight - rowLeft;
    const auto [mineLeft, mineRight] = Edges(mineShort, "Bubble");
    EXPECT_LT(mineRight - mineLeft, row / 3) << "the player's own short text";
    EXPECT_GT(mineRight, rowRight - row / 20) << "stands at the right";
    const auto [theirLeft, theirRight] = Edges(theirsShort, "Bubble");
    EXPECT_LT(theirRight - theirLeft, row / 3) << "a teammate's short text";
    EXPECT_LT(theirLeft, rowLeft + row / 6) << "stands at the left, beside the avatar";
    const auto [longLeft, longRight] = Edges(mineLong, "Bubble");
    EXPECT_GT(longRight - longLeft, row * 0.8F) << "a long text takes the row";
    EXPECT_LE(longRight, rowRight) << "and stays within it";
}

// A text of one long word, such as a link, shrank its letters until the word fitted the bubble's line.
TEST_F(TeamRowsTest, AWordLongerThanTheBubbleGoesOnOverTheNextLinesAtTheSizeOfOtherTexts) {
    const int me = App::State()->NumericUserID();
    const std::string word(60, 'w');
    // As wide as the chat on a phone and on a tablet.
    for (const float width : {600.0F, 1100.0F}) {
        const Ref<GameObject> list = ChatList(width);
        // One row for each side of the chat. The second has a short word in front, so its long
        // word does not start the text.
        const Ref<GameObject> rows[] = {ChatCellView::Create(list, Text(me, word))->GetGameObject(),
                                        ChatCellView::Create(list, Text(77, Concat("look ", word)))->GetGameObject()};
        Layout::ForceRebuild(*list->GetComponent<RectTransform>());
        const auto [rowLeft, rowRight] = Edges(list, "");
        for (const Ref<GameObject>& row : rows) {
            // The qualified name is needed because the fixture's own Text function hides the class
            // inside these tests.
            velmora::Text& text = *row->GetTransform()->Find("Bubble/Text")->GetComponent<velmora::Text>();
            // The size that the layout used is compared with the size that was asked for; they
            // would differ if the letters had been shrunk to fit.
            EXPECT_EQ(text.GetLayout().FontSize(), text.FontSize()) << width << ": " << text.GetText();
            EXPECT_GT(text.GetLayout().Lines().size(), 1U) << width << ": " << text.GetText();
            // Wrapping alone is not enough: the lines must also fit the text's box, and the bubble
            // must stay within the row.
            EXPECT_TRUE(text.FitsBox()) << width << ": " << text.GetText();
            const auto [left, right] = Edges(row, "Bubble");
            EXPECT_GE(left, rowLeft);
            EXPECT_LE(right, rowRight);
        }
        // Removed before the next width is tried, so that one list at a time stands on the canvas.
        Destroy(list);
    }
}

TEST_F(TeamRowsTest, AGiftShowsTheGiverTheirShareAndATeammateWhetherTheyMayStillClaimIt) {
    const Ref<GameObject> list = ChatList(1000);
    // Fixes the player's id, which must differ from the teammate's 77 for the giver to be told
    // apart.
    App::State()->userID = "u7";
    const int me = App::State()->NumericUserID();
    struct Case {
        int giver;
        int claimCount;
        bool claimedByMe;
        std::string_view shown;
    };
    // The giver sees their own share. A teammate sees whether a claim is open at 3 of 20, already
    // made by them at the same count, or gone at 20 of 20.
    const Case cases[] = {{me, 0, false, "Bubble/Gift/Info/You"},
                          {77, 3, false, "Bubble/CanClaim"},
                          {77, 3, true, "Bubble/Claimed"},
                          {77, 20, false, "Bubble/AllClaimed"}};
    // The last state is not expected in any case; it is listed to check that it stays off.
    constexpr std::string_view kStates[] = {"Bubble/Gift/Info/You", "Bubble/CanClaim", "Bubble/Claimed",
                                            "Bubble/AllClaimed", "Bubble/MostClaimed"};
    for (const Case& test : cases) {
        const Ptr<ChatMessage> chat = Text(test.giver, "");
        chat->type = ChatMessageType::SeasonPassGift;
        chat->seasonPassGift = New<ChatSeasonPassGiftMessage>();
        chat->seasonPassGift->seasonID = -1;
        chat->seasonPassGift->coins = 100;
        chat->seasonPassGift->maxClaims = 20;
        chat->seasonPassGift->maxPerUser = 10;
        chat->seasonPassGift->claimCount = test.claimCount;
        chat->seasonPassGift->claimedByMe = test.claimedByMe;
        const Ref<ChatCellView> cell = ChatCellView::Create(list, chat);
        ASSERT_TRUE(cell) << test.shown;
        const Ref<GameObject> row = cell->GetGameObject();
        for (const std::string_view state : kStates) {
            const Ref<Transform> found = row->GetTransform()->Find(state);
            // Each state must exist in the row, so a part that is off can be told from one that is
            // missing.
            ASSERT_TRUE(found) << state;
            // The part's own switch is read, and exactly the expected one of the five may be on.
            EXPECT_EQ(found->GetGameObject()->ActiveSelf(), state == test.shown) << test.shown << ": " << state;
        }
        EXPECT_TRUE(row->GetTransform()->Find("Bubble/Gift/Info/Coins/Amount"));
    }
}

TEST_F(TeamRowsTest, LeagueNewsNamesTheLeagueWithItsMedalAndATeamOutOfTheLeaguesHasARowOfItsOwn) {
    const Ref<GameObject> list = ChatList(1000);
    const auto news = [&](ChatMessageType type, TeamLeague league) {
        const Ptr<ChatMessage> chat = Text(77, "");
        chat->type = type;
        chat->newTeamLeague = league;
        // Set on every kind of news, though it is the season's end below whose text is checked for
        // it.
        chat->teamLeagueReward = 12000;
        return ChatCellView::Create(list, chat);
    };
    const Ref<ChatCellView> up = news(ChatMessageType::TeamLeaguePromotion, TeamLeague::GOLD);
    // The cast gives an empty reference for any other class, so this checks which kind of row was
    // made.
    ASSERT_TRUE(up.As<TeamLeaguePromotionCellView>());
    EXPECT_EQ(Driver::Texts(*up->GetGameObject()),
              Localize("TEAM_LEAGUE_CELL_VIEW:PROMOTE", TeamLeagueManager::GetLocalizedLeagueShort(TeamLeague::GOLD),
                       TeamLeagueManager::RewardCoinBonusPercent(TeamLeague::GOLD)));
    EXPECT_TRUE(FindRecursively(up->GetGameObject(), "League")->ActiveSelf()) << "the gold medal";
    EXPECT_TRUE(news(ChatMessageType::TeamLeagueDemotion, TeamLeague::SILVER).As<TeamLeagueDemotionCellView>());
    // The message type is the same as in the line above; it is the league NONE that selects the
    // other row.
    EXPECT_TRUE(news(ChatMessageType::TeamLeagueDemotion, TeamLeague::NONE).As<TeamLeagueOutOfLeagueCellView>());
    const Ref<ChatCellView> end = news(ChatMessageType::TeamLeagueSeasonEnd, TeamLeague::GOLD);
    // The reward is expected as the localization writes numbers, not as plain digits.
    EXPECT_EQ(
        Driver::Texts(*end->GetGameObject()),
        Localize("TEAM_LEAGUE_CELL_VIEW:RESET_REWARDS", LocalizationManager::Instance().GetStringForNumber(12000)));
}

/// The player's team 12 with teammates 8 and 9, in a running contest where each has three attempts.
class ContestRowsTest : public TeamRowsTest {
protected:
    static constexpr int kTeam = 12;
    static constexpr int kMate = 8;

    void SetUp() override {
        TeamRowsTest::SetUp();
        me = App::State()->NumericUserID();
        auto team = New<TeamProfileJson>();
        team->id = kTeam;
        // The same three ids go into the team and into the contest. The team's members carry the
        // name and role, the contest's the attempt limit, so a row needs both to be complete.
        for (const int id : {me, kMate, 9}) {
            auto member = New<TeamMemberJson>();
            member->id = id;
            member->name = Concat("Mate ", id);
            member->role = id == me ? static_cast<int>(TeamRole::Leader) : static_cast<int>(TeamRole::Member);
            team->members.push_back(member);
        }
        TeamListener::Instance().OnTeamUpdated(team);
        auto detail = New<TeamContestDetailJson>();
        detail->id = 40;
        detail->state = static_cast<int>(TeamContestState::Active);
        // 86400 seconds after the server's present time, so the contest has a day left to run.
        detail->endTimeUtc = static_cast<int>(TimeUtils::ServerTimeNow() + 86400);
        auto mine = New<TeamContestTeamJson>();
        mine->id = kTeam;
        for (const int id : {me, kMate, 9}) {
            auto member = New<TeamContestMemberJson>();
            member->id = id;
            member->attemptLimit = 3;
            mine->members.push_back(member);
        }
        detail->teams.push_back(mine);
        TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
        list = ChatList(1000);
    }

    // Gives an empty text both when the part is missing and when it has no text component, so a
    // comparison with a real text fails without a crash.
    static std::string TextOf(const Ref<GameObject>& row, std::string_view part) {
        const Ref<Transform> found = row->GetTransform()->Find(part);
        const Ref<FontController> text = found ? found->GetGameObject()->GetComponent<FontController>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    // Counts the parents too: a part that is on inside one that is off is not shown. A missing
    // part is not shown either.
    static bool Shows(const Ref<GameObject>& row, std::string_view part) {
        const Ref<Transform> found = row->GetTransform()->Find(part);
        return found && found->GetGameObject()->ActiveInHierarchy();
    }

    /// The teammate was nudged and may be nudged again in that many seconds.
    static void NudgedAgainIn(int64_t seconds) {
        auto answer = New<TeamContestMemberNudgeInfoJson>();
        answer->id = kMate;
        answer->nudgedCount = 1;
        answer->nextNudgeTime = TimeUtils::ServerTimeNow() + seconds;
        // This changes the contest and not the row; a row takes it up when its nudge button is
        // refreshed.
        TeamContestManager::Instance().Current()->SetNudgeInfo(answer);
    }

    // Filled in SetUp, as the state it is read from belongs to the base fixture's launch.
    int me = 0;
    Ref<GameObject> list;
};

TEST_F(ContestRowsTest, TheTeamsTabCountsThePlayersAttemptsLeftWhileTheContestRuns) {
    SetSavedLevel(200);
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    // The menu is refreshed and stepped before each reading, because the contest may have been
    // replaced since. A missing tab gives a text that matches neither expectation.
    const auto teamsTab = [this, &menu] {
        menu->Refresh();
        driver.Step();
        const std::vector<std::string> tabs = menu->VisibleTabs();
        const auto found = std::ranges::find_if(tabs, [](const std::string& tab) { return tab.starts_with("Teams"); });
        return found == tabs.end() ? std::string("(none)") : *found;
    };
    // The limit is three and no attempt has been made, so the tab carries a 3 after its name.
    EXPECT_EQ(teamsTab(), "Teams:3");

    // The same contest by its id, now complete and without teams.
    auto ended = New<TeamContestDetailJson>();
    ended->id = 40;
    ended->state = static_cast<int>(TeamContestState::Complete);
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(ended));
    EXPECT_EQ(teamsTab(), "Teams") << "an ended contest counts nothing";
}

TEST_F(ContestRowsTest, AMembersResultsShowTheirPlaceWinsFlagsAndAttemptsMadeOfAllTheyHad) {
    auto stats = New<TeamContestMemberStatsJson>();
    stats->id = kMate;
    stats->wins = 4;
    stats->fails = 1;
    stats->unused = 2;
    stats->score = 9;
    // The last argument decides whether the row may offer a nudge, and 3 is the place it shows.
    const Ref<GameObject> row = MemberCellView::CreateForContestStats(list, stats, 3, false)->GetGameObject();
    EXPECT_EQ(TextOf(row, "Order"), "3");
    // The figures carry no name, so this one has been looked up in the team by the member's id.
    EXPECT_EQ(TextOf(row, "Info/NameRow/Name/Text"), "Mate 8");
    EXPECT_EQ(TextOf(row, "Figures/Wins/Text"), "4");
    EXPECT_EQ(TextOf(row, "Figures/Flags/Text"), "9");
    // Attempts made are wins and fails, 4 + 1 = 5; with the 2 unused ones the member had 7.
    EXPECT_EQ(TextOf(row, "Figures/Attempts/Text"), "5/7");
    EXPECT_FALSE(Shows(row, "Figures/Level")) << "a result has no level";
    EXPECT_FALSE(Shows(row, "Nudge")) << "the standings offer no nudge here";

    // Id 55 is in no team. The row is used again rather than made anew, so it must let go of the
    // member and role it had.
    stats->id = 55;
    row->GetComponent<MemberCellView>()->Refresh(stats, 4, false);
    EXPECT_FALSE(row->GetComponent<MemberCellView>()->Member) << "a member who has left";
    EXPECT_FALSE(Shows(row, "Info/RoleRow/Role"));
}

TEST_F(ContestRowsTest, ANudgeGoesToASpentButtonAndComesBackWhenItsCooldownEndsEvenOnARowThatWasOff) {
    auto stats = New<TeamContestMemberStatsJson>();
    stats->id = kMate;
    stats->unused = 3;
    const Ref<MemberCellView> row = MemberCellView::CreateForContestStats(list, stats, 2, true);
    EXPECT_TRUE(Shows(row->GetGameObject(), "Nudge/Send"));
    EXPECT_FALSE(Shows(row->GetGameObject(), "Nudge/Spent"));
    // True for the spent button as well, as the same check after the nudge shows: it asks whether
    // there is a button, not whether it can be pressed.
    EXPECT_TRUE(row->ShowingNudgeButton());

    NudgedAgainIn(30);
    // The refresh happens while the row is off, so the wait for the cooldown has to be kept until
    // the row is turned on.
    row->GetGameObject()->SetActive(false);
    row->RefreshNudgeButton();
    row->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Shows(row->GetGameObject(), "Nudge/Spent"));
    EXPECT_TRUE(row->ShowingNudgeButton());
    // One second more than the cooldown, so the end has surely passed.
    driver.Advance(31);
    EXPECT_TRUE(Shows(row->GetGameObject(), "Nudge/Send")) << "the wait that the row kept while off";

    NudgedAgainIn(30);
    row->RefreshNudgeButton();
    // The order is reversed here: the wait begins on a row that is on, and turning it off ends it.
    // Turning it on again does not start another, so the button stays spent after the cooldown
    // until something refreshes it.
    row->GetGameObject()->SetActive(false);
    row->GetGameObject()->SetActive(true);
    driver.Advance(31);
    EXPECT_TRUE(Shows(row->GetGameObject(), "Nudge/Spent")) << "turning the row off drops its wait";

    auto mine = New<TeamContestMemberStatsJson>();
    mine->id = me;
    const Ref<MemberCellView> own = MemberCellView::CreateForContestStats(list, mine, 3, true);
    EXPECT_FALSE(own->ShowingNudgeButton()) << "the player never nudges themselves";
}

TEST_F(ContestRowsTest, AContestTeamsRowShowsItsWinsAndFlagsAndItsTapTurnsToTheTeamOrOpensAnother) {
    std::vector<Ptr<TeamContestTeamStatsJson>> teams;
    // The player's team is first and two others follow. Wins and flags come from the rank: rank 2
    // gives 10 - 2 = 8 wins and 30 - 2 = 28 flags.
    for (const auto& [id, rank] : {std::pair(kTeam, 1), std::pair(20, 2), std::pair(21, 3)}) {
        auto team = New<TeamContestTeamStatsJson>();
        team->id = id;
        team->rank = rank;
        team->name = Concat("<b>Team</b> ", id);
        team->wins = 10 - rank;
        team->score = 30 - rank;
        teams.push_back(team);
    }
    // One counter serves all three rows, so a tap on the wrong one would show in it too.
    const auto tapped = New<int>(0);
    std::vector<Ref<GameObject>> rows;
    for (const Ptr<TeamContestTeamStatsJson>& team : teams) {
        rows.push_back(TeamCellView::CreateForContestStats(list, team, true, [tapped] { ++*tapped; })->GetGameObject());
    }
    // Characters that look like markup belong to the name, and the row must keep them as they were
    // written.
    EXPECT_EQ(TextOf(rows[0], "Info/NameRow/Name"), "<b>Team</b> 12");
    EXPECT_TRUE(Shows(rows[0], "Rank/First"));
    EXPECT_TRUE(Shows(rows[1], "Rank/Second"));
    // The first two places have marks of their own and the third has neither.
    EXPECT_FALSE(Shows(rows[2], "Rank/First") || Shows(rows[2], "Rank/Second"));
    EXPECT_EQ(TextOf(rows[1], "Info/Figures/Wins/Text"), "8");
    EXPECT_EQ(TextOf(rows[1], "Info/Figures/Flags/Text"), "28");
    EXPECT_FALSE(Shows(rows[1], "Info/Figures/Members"));
    EXPECT_FALSE(Shows(rows[1], "Join"));
    EXPECT_TRUE(Shows(rows[0], "Info/NameRow/Me"));

    // For the player's own team the tap runs the callback that was passed in. For another team,
    // below, it opens the dialog and leaves the counter at 1.
    rows[0]->GetComponent<TeamCellView>()->ShowInfo();
    EXPECT_EQ(*tapped, 1) << "the player's own team turns to its members";
    rows[1]->GetComponent<TeamCellView>()->ShowInfo();
    const Ref<GameObject> dialog = driver.WaitFor("TeamInfoDialog");
    EXPECT_EQ(*tapped, 1);
    const Ref<GameObject> name = FindRecursively(dialog, "Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetComponent<FontController>()->GetText(), "<b>Team</b> 20");
    const Ref<GameObject> join = FindRecursively(dialog, "Join");
    ASSERT_TRUE(join);
    EXPECT_FALSE(join->ActiveSelf()) << "a contest's team offers no joining";
}

/// One mark for one figure: the heads-up card over the contest's levels marks a team's won levels and its flags with
/// the marks that its row in the standings has for them.
TEST_F(ContestRowsTest, TheHeadsUpCardMarksATeamsWinsAndFlagsAsItsRowInTheStandingsDoes) {
    // The id has to be that of the team in the current contest, since the card is filled from the
    // contest and asked for the same id.
    auto stats = New<TeamContestTeamStatsJson>();
    stats->id = kTeam;
    stats->rank = 1;
    stats->wins = 3;
    stats->score = 7;
    const Ref<GameObject> row = TeamCellView::CreateForContestStats(list, stats, true, [] {})->GetGameObject();
    const Ref<TeamContestAllTeamsHudView> hud =
        driver.Show(TeamContestAllTeamsHudView::kTemplatePath)->GetComponent<TeamContestAllTeamsHudView>();
    ASSERT_TRUE(hud);
    hud->Configure(*TeamContestManager::Instance().Current());
    // Gives the pictures of a part as one text. If the parts were missing on both sides, the card
    // would give one (none) and the row two, so the comparison would still fail.
    const auto marks = [](const Ref<GameObject>& at, std::string_view part) {
        const Ref<Transform> found = at->GetTransform()->Find(part);
        return found ? Driver::Pictures(*found->GetGameObject()) : std::string("(none)");
    };
    // The card holds both marks in one part and the row in two, so the row's are joined in the
    // card's order, wins before flags.
    EXPECT_EQ(marks(hud->ItemOf(kTeam)->GetGameObject(), "Totals"),
              Concat(marks(row, "Info/Figures/Wins"), ", ", marks(row, "Info/Figures/Flags")));
}

} // namespace
} // namespace velmora::test
