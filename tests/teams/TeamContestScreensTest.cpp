/*
 * Checks the team contest's dialogs, tab and badges against a contest record that each test builds
 * in memory. The fixture keeps one mutable detail record; a test adds attempts or changes the
 * state on it, wraps it in a new TeamContest and hands that to the manager, and the views are then
 * expected to follow. Changes to the record therefore come first, then SetCurrent, then some
 * simulated time, and only then the checks. The checks read the scene by object path, so they
 * depend on the names and nesting of the prefabs' parts. Several tests also call the views' tap
 * handlers directly rather than tapping through the driver.
 */
#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "game/dialogs/LoseDialogLevelKinds.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/SocketMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileAvatarView.h"
#include "puzzle/control/LevelRules.h"
#include "services/assets/PrefabLoader.h"
#include "support/GameFixture.h"
#include "support/TeamContestAttempts.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/contest/views/TeamContestCurrentStatsView.h"
#include "teams/contest/views/TeamContestGamePreviewAvatarHelper.h"
#include "teams/contest/views/TeamContestGamePreviewView.h"
#include "teams/contest/views/TeamContestNodeView.h"
#include "teams/contest/views/TeamContestResultViews.h"
#include "teams/contest/views/TeamContestTabView.h"
#include "teams/contest/views/TeamContestWarningView.h"
#include "teams/views/MyTeamTabView.h"
#include "teams/views/TeamCentralView.h"
#include "teams/views/TeamDialogs.h"
#include "teams/views/TeamHUDIconView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The same id goes into the team's profile, its entry in the contest and the results' statistics,
// which ties the three records to one team.
constexpr int kTeam = 12;
// The second teammate is kMate + 1, so ids 8 and 9 are both taken.
constexpr int kMate = 8;
constexpr char kDialog[] = "TeamContestGamePreviewDialog";
constexpr char kStandingsRows[] = "TeamContestCurrentStatsDialog/Panel/MembersPage/List/Viewport/Rows";

/// The player and two teammates in an active contest of the content's 25 levels.
class TeamContestScreensTest : public GameFixture {
protected:
    // Builds the records but publishes no contest: each test first adds its attempts and then
    // calls SetCurrent itself or through a helper. The team, by contrast, is handed to the
    // listener here.
    void SetUp() override {
        GameFixture::SetUp();
        team = New<TeamProfileJson>();
        team->id = kTeam;
        TeamListener::Instance().OnTeamUpdated(team);
        detail = New<TeamContestDetailJson>();
        detail->id = 40;
        detail->state = static_cast<int>(TeamContestState::Active);
        // An hour ahead, so that the contest still has time left while a test advances the clock
        // by seconds. The standings test moves this to the present to see the time run out.
        detail->endTimeUtc = static_cast<int>(Clock::UnixSeconds() + 3600);
        detail->puzzleScheduleIds.assign(4, 900);
        detail->puzzleSetIds = {901, 902, 903, 904};
        // One id for each level, in order: index 0 is 9001 and, with 25 levels, index 24 is 9025.
        for (int level = 0; level < TeamContest::LevelCount; ++level) {
            detail->levelIDs.push_back(9001 + level);
        }
        // The entry is held both here and in the detail's list, so attempts added through this
        // pointer are part of the next contest published from the detail.
        mine = New<TeamContestTeamJson>();
        mine->id = kTeam;
        detail->teams.push_back(mine);
        for (const int id : {MyUserId(), kMate, kMate + 1}) {
            auto member = New<TeamContestMemberJson>();
            member->id = id;
            // The tab's test relies on this limit: one attempt used out of five leaves the 4 that
            // it expects on the badge.
            member->attemptLimit = 5;
            mine->members.push_back(member);
        }
    }

    // Adds to the record without announcing anything, so a test publishes the contest afterwards.
    // Calls add up, even for the same player and level: the bonus test enters one teammate twice
    // on one level and counts both.
    void Attempt(int level, int player, TeamContestAttemptState state, int score = 0) {
        AddAttempt(*mine, level, player, state, score);
    }

    // Gives each level from 0 to count - 1 a win worth one flag. It does not look at earlier wins,
    // so Complete(9) followed by Complete(12) leaves levels 0 to 8 with two wins each and levels 9
    // to 11 with one.
    void Complete(int count) {
        for (int level = 0; level < count; ++level) {
            Attempt(level, kMate, TeamContestAttemptState::Won, 1);
        }
    }

    /// Publishes the contest as it now stands and opens, or refreshes, the preview of the level.
    Ref<TeamContestGamePreviewView> Preview(int index) {
        // Published before the dialog is presented, since the preview shows a level of the
        // manager's current contest.
        TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
        // With the dialog already open the index is not used: the new contest refreshes whichever
        // level the dialog is on. Tests move an open preview with NextTapped instead.
        if (!Driver::Find(kDialog)) {
            TeamContestGamePreviewView::Present(index);
        }
        driver.WaitFor(kDialog);
        driver.Advance(0.5);
        return Driver::Find(kDialog)->GetComponent<TeamContestGamePreviewView>();
    }

    /// Publishes the contest as it now stands and opens its running standings, which open on the members' page; answers
    /// that page's rows.
    Ref<GameObject> OpenTheStandings() {
        // Presents the dialog without looking for one already open, so a test that opens the
        // standings repeatedly has to close them in between. The answer is empty if the rows are
        // not at the expected path.
        TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
        TeamContestCurrentStatsView::Present(TeamContestManager::Instance().Current(), true, false);
        driver.WaitFor("TeamContestCurrentStatsDialog");
        driver.Advance(0.6);
        return Driver::Find(kStandingsRows);
    }

    // Tells whether the player could see the part: an inactive parent hides it too. A part that
    // does not exist also answers false, so a negative check covers both hidden and absent.
    static bool Shown(std::string_view part) {
        const Ref<GameObject> object = Driver::Find(Concat(kDialog, "/Panel/", part));
        return object && object->ActiveInHierarchy();
    }

    /// Publishes the contest as it now stands to the team's leader, before the explanation of its locked levels is
    /// read, and shows the contest's tab on it; answers the tab's running view.
    Ref<TeamContestTabActiveView> ShowLeadersTab() {
        // The player's level, the team's ownership, the unread explanation and the contest are all
        // set before the tab is created, so that it starts from them.
        Tracker::User()->level = 250;
        team->ownerID = MyUserId();
        App::State()->teamContestInfoStatus = nullptr;
        TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
        // The search includes inactive objects, because the running view may be switched off in
        // the template; it is switched on below. The answer is empty if the tab has no such view,
        // which callers assert.
        const Ref<TeamContestTabActiveView> active =
            driver.Show(TeamContestTabView::kTemplatePath)->GetComponentInChildren<TeamContestTabActiveView>(true);
        if (active) {
            active->GetGameObject()->SetActive(true);
        }
        return active;
    }

    // Looks below the given tab rather than through the whole scene as Shown does, and likewise
    // answers false for a part that is missing or under an inactive parent.
    static bool ShownOn(const Ref<TeamContestTabActiveView>& tab, std::string_view part) {
        const Ref<Transform> found = tab->GetTransform()->Find(part);
        return found && found->GetGameObject()->ActiveInHierarchy();
    }

    /// The header's title stands in the middle of the header whichever arrows it has.
    static void ExpectTitleCentred(std::string_view where) {
        const Ref<GameObject> header = Driver::Find(Concat(kDialog, "/Panel/Header"));
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // next check.
        ASSERT_TRUE(header);
        const Ref<Transform> title = header->GetTransform()->Find("Title");
        ASSERT_TRUE(title);
        // Both rectangles are measured in the header's own space, so their centres can be compared
        // directly whatever the dialog's position or scale. A difference of up to one unit is
        // accepted.
        const Rect whole = LaidOutBoundsIn(&RectTransform::Of(*header->GetTransform()), header->GetTransform());
        const Rect middle = LaidOutBoundsIn(&RectTransform::Of(*title), header->GetTransform());
        EXPECT_NEAR(middle.Center().x, whole.Center().x, 1.0f) << where;
    }

    /// The participants placed in a state's row, as player ids.
    static size_t Avatars(std::string_view row) {
        // Counts avatar components, so one player with two attempts can count twice. A row that is
        // not found counts as zero.
        const Ref<GameObject> object = Driver::Find(Concat(kDialog, "/Panel/", row));
        return object ? object->GetComponentsInChildren<TeamContestGamePreviewAvatarHelper>().size() : 0;
    }

    // Reads the place printed on each row, in the order of the rows. Only direct children are
    // looked at, so nested cells would not be mistaken for rows.
    static std::vector<std::string> Places(const Ref<GameObject>& rows) {
        std::vector<std::string> places;
        for (const auto& row : GetComponentsInImmediateChildren<MemberCellView>(rows)) {
            places.push_back(Driver::Texts(*row->GetTransform()->Find("Order")->GetGameObject()));
        }
        return places;
    }

    // The profile given to the listener. Tests change its owner and members, and hand it over
    // again where the listener should hear of the change.
    Ptr<TeamProfileJson> team;
    // The source of every contest a test publishes; it is changed in place and wrapped anew each
    // time.
    Ptr<TeamContestDetailJson> detail;
    // The player's team within the detail, and the place where Attempt adds its entries.
    Ptr<TeamContestTeamJson> mine;
};

TEST_F(TeamContestScreensTest, TheEndsOfTheRowHaveOneArrowAndALockedLevelNamesTheTiersThatOpenIt) {
    Ref<TeamContestGamePreviewView> view = Preview(0);
    EXPECT_FALSE(Shown("Header/PrevSlot/Prev"));
    EXPECT_TRUE(Shown("Header/NextSlot/Next"));
    ExpectTitleCentred("the first level");
    EXPECT_TRUE(Shown("Available/Play"));
    // Seventeen steps from index 0 lead to index 17, which is still locked as no level has been
    // won.
    for (int step = 0; step < 17; ++step) {
        view->NextTapped();
    }
    driver.Advance(0.2);
    EXPECT_TRUE(Shown("Locked"));
    EXPECT_EQ(Driver::Texts(Concat(kDialog, "/Panel/Locked/Body")),
              Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_LOCKED_MESSAGE", 10, 15));
    EXPECT_TRUE(Shown("Level/Picture/Hard")) << "the third tier's levels are hard";
    EXPECT_FALSE(Shown("Level/Picture/Number/Text"));
    // The expected count of moves is taken from the level's own content, so a change to that
    // content does not break the check.
    const Ptr<PuzzleMessage> puzzle = TeamContestManager::Instance().Current()->GetPuzzle(17);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(Driver::Texts(Concat(kDialog, "/Panel/Level/Picture/Moves/Count")), Concat(ResourceAmount(*puzzle)));
    EXPECT_TRUE(Shown("Level/Goals/Goal0"));
    // Ten more steps from index 17 would lead to 27, past the last index of 24, so this also
    // checks that stepping on at the end stays on the last level.
    for (int step = 0; step < 10; ++step) {
        view->NextTapped();
    }
    driver.Advance(0.2);
    EXPECT_TRUE(Shown("Header/PrevSlot/Prev"));
    EXPECT_FALSE(Shown("Header/NextSlot/Next")) << "the last level has no next";
    ExpectTitleCentred("the last level");
}

TEST_F(TeamContestScreensTest, EachStateOfALevelShowsItsOwnPanelAndItsParticipants) {
    Attempt(0, kMate, TeamContestAttemptState::Lost);
    Attempt(0, kMate + 1, TeamContestAttemptState::Lost);
    Preview(0);
    EXPECT_TRUE(Shown("Available"));
    EXPECT_FALSE(Shown("Available/First")) << "the level was tried";
    EXPECT_EQ(Avatars("Available/Tried"), 2u);
    // The dialog is open by now, so this only publishes again. Were the old avatars kept, the row
    // would hold four instead of two.
    Preview(0);
    EXPECT_EQ(Avatars("Available/Tried"), 2u) << "a refresh replaces the participants";

    Attempt(1, kMate, TeamContestAttemptState::InProgress);
    // The attempt on level 1 is published before the step from level 0, so the preview arrives on
    // a level that is already taken.
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    Driver::Find(kDialog)->GetComponent<TeamContestGamePreviewView>()->NextTapped();
    driver.Advance(0.2);
    EXPECT_TRUE(Shown("Occupied")) << "before bonus mode an attempt in progress takes the level";
    EXPECT_FALSE(Shown("Available"));
}

TEST_F(TeamContestScreensTest, InBonusModeALevelFullWithAttemptsInProgressSaysSoAndAFullLevelIsMaxed) {
    // Winning every level brings on bonus mode and leaves one flag on each. On level 3 the win
    // worth five makes 6 of 8, and the two attempts in progress below account for the remaining
    // two, so no flag is left to play for.
    Complete(TeamContest::LevelCount);
    Attempt(3, kMate, TeamContestAttemptState::Won, 5);
    Attempt(3, kMate + 1, TeamContestAttemptState::InProgress);
    Attempt(3, kMate + 1, TeamContestAttemptState::InProgress);
    Preview(3);
    ASSERT_TRUE(Shown("Bonus"));
    EXPECT_EQ(Driver::Texts(Concat(kDialog, "/Panel/Bonus/Flags/Meter/Progress")), "6 / 8");
    EXPECT_TRUE(Shown("Bonus/Flags/Full"));
    EXPECT_FALSE(Shown("Bonus/Flags/Open"));
    EXPECT_TRUE(Shown("Bonus/Full")) << "the player has attempts, but every flag is being played for";
    EXPECT_FALSE(Shown("Bonus/Play"));
    // Attempts are counted here, not different people: one teammate holds both wins and the other
    // both attempts in progress.
    EXPECT_EQ(Avatars("Bonus/Avatars"), 4u) << "two winners and two players";

    // One flag from the first win and seven from this one make 8, the level's full count.
    Attempt(4, kMate, TeamContestAttemptState::Won, 7);
    // Here the step comes before the publishing, so the open preview must pick up the new win on
    // the level it already shows.
    Driver::Find(kDialog)->GetComponent<TeamContestGamePreviewView>()->NextTapped();
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    driver.Advance(0.2);
    EXPECT_TRUE(Shown("Maxed"));
    EXPECT_EQ(Driver::Texts(Concat(kDialog, "/Panel/Maxed/Flags/Progress")), "x8");
    EXPECT_TRUE(Shown("Maxed/Play"));
}

TEST_F(TeamContestScreensTest, AContestThatEndsClosesItsPreview) {
    Preview(2);
    detail->state = static_cast<int>(TeamContestState::Complete);
    // Nothing is tapped: the news of the completed contest alone has to close the dialog.
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    driver.WaitGone(kDialog);
}

TEST_F(TeamContestScreensTest, TheGiveUpPanelCountsTheFlagsAtStakeAndShowsTheFurtherCost) {
    Complete(9);
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    const Ref<GameObject> parent = driver.Show(TeamContestGamePreviewView::kTemplatePath);
    const struct {
        // Used only as a switch: a value above zero gives the case's level four lost attempts.
        // Each loss lowers what is at stake by one, so the first case expects 5 - 4 = 1 flag, and
        // the second, on an untried level, all five.
        int flagsWon;
        std::string extra;
        std::string text;
        std::string count;
    } cases[] = {
        {4, "", Localize("TEAM_CONTEST_LEVEL_LOSE_UPSELL:BODY_TEXT_ONE_FLAG", 1), "x1"},
        {0, "CONTEXTUAL_UPSELL:TEAM_CONTEST:UNLOCK_LEVELS", Localize("TEAM_CONTEST_LEVEL_LOSE_UPSELL:BODY_TEXT", 5),
         "x5"},
    };
    // Each case takes its own level, 10 and then 11, so the losses of the first do not lower the
    // second's flags.
    int level = 10;
    for (const auto& test : cases) {
        if (test.flagsWon > 0) {
            Attempt(level, kMate, TeamContestAttemptState::Lost);
            Attempt(level, kMate, TeamContestAttemptState::Lost);
            Attempt(level, kMate, TeamContestAttemptState::Lost);
            Attempt(level, kMate, TeamContestAttemptState::Lost);
        }
        TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
        PuzzleMessage puzzle;
        // Matches the id of the published contest, which ties the puzzle to it.
        puzzle.teamContestID = 40;
        puzzle.teamContestIndex = level++;
        // The panels of both cases stay under the same parent, so the checks below search from
        // this panel rather than by a path through the scene, which could find the earlier one.
        const Ref<GameObject> panel = PrefabLoader::InstantiateOnObject(parent, TeamContestWarningView::kTemplatePath);
        panel->GetComponent<TeamContestWarningView>()->Configure(puzzle, test.extra);
        driver.Advance(0.1);
        EXPECT_EQ(Driver::Texts(*panel->GetTransform()->Find("Well/Text")->GetGameObject()), test.text);
        EXPECT_EQ(Driver::Texts(*panel->GetTransform()->Find("Well/Flags/Count")->GetGameObject()), test.count);
        EXPECT_EQ(panel->GetTransform()->Find("Well/Extra")->GetGameObject()->ActiveSelf(), !test.extra.empty());
    }
}

TEST_F(TeamContestScreensTest, TheRunningStandingsNumberTeammatesInTurnAndCloseWhenTheContestEnds) {
    Attempt(0, kMate, TeamContestAttemptState::Won, 5);
    Attempt(1, kMate + 1, TeamContestAttemptState::Won, 5);
    const Ref<GameObject> rows = OpenTheStandings();
    EXPECT_FALSE(Driver::Find("TeamContestCurrentStatsDialog/Panel/TeamsPage")) << "it opened on the members";
    // Both teammates have five flags and the player none, so a shared place would show the same
    // number twice.
    EXPECT_EQ(Places(rows), (std::vector<std::string>{"1", "2", "3"})) << "equal results still take a place each";
    EXPECT_NE(Driver::Texts("TeamContestCurrentStatsDialog/Panel/Top/Time/Amount"), "");

    // The end time passes while the state is still active: the remaining time goes blank but the
    // dialog stays. Only the completed state, published next, closes it.
    detail->endTimeUtc = static_cast<int>(Clock::UnixSeconds());
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    driver.Advance(0.5);
    EXPECT_EQ(Driver::Texts("TeamContestCurrentStatsDialog/Panel/Top/Time/Amount"), "") << "no time is left";
    detail->state = static_cast<int>(TeamContestState::Complete);
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    driver.WaitGone("TeamContestCurrentStatsDialog");
}

// A teammate who saves a new name and avatar is pushed to the team as a member update; the standings that are open
// show them at once, as the team's own list and the chat do.
TEST_F(TeamContestScreensTest, ATeammatesSavedNameAndAvatarShowAtOnceOnTheOpenStandings) {
    // As the game does once its socket has started.
    TeamContestAPI::Instance().Init();
    auto mate = New<TeamMemberJson>();
    mate->id = kMate;
    mate->name = "Priyanka";
    mate->avatar = "avatar_05";
    team->members = {mate};
    TeamListener::Instance().OnTeamUpdated(team);
    Attempt(0, kMate, TeamContestAttemptState::Won, 5);
    OpenTheStandings();
    // Finds the teammate's row by id each time it is called, because an update may rebuild or
    // reorder the rows. Rows without a member are passed over, and an empty reference means that
    // the teammate has no row.
    const auto mateRow = [] {
        for (const auto& row : GetComponentsInImmediateChildren<MemberCellView>(Driver::Find(kStandingsRows))) {
            if (row->Member && row->Member->id == kMate) {
                return row;
            }
        }
        return Ref<MemberCellView>();
    };
    const auto picture = [](const Ref<MemberCellView>& row) {
        const Ref<Transform> found =
            row->GetGameObject()->GetComponentInChildren<ProfileAvatarView>()->GetTransform()->Find("Picture");
        return found ? found->GetGameObject()->GetComponent<Image>()->GetSprite() : nullptr;
    };
    ASSERT_TRUE(mateRow());
    // Confirms the starting picture, so that the check at the end proves a change and not merely a
    // final value.
    ASSERT_EQ(picture(mateRow()), Assets::Load<Sprite>("avatars/avatar_05"));

    auto message = New<SocketMessage>();
    auto update = New<SocketTeamMemberUpdateMessage>();
    update->userID = kMate;
    update->name = "Marisol";
    update->avatar = "avatar_08";
    update->level = 250;
    message->teamMemberUpdate = {update};
    // The message goes straight to the listener, as if it had arrived over the socket. No contest
    // is published afterwards, so the open rows must change because of this message alone.
    TeamListener::Instance().OnMessageReceived(message);
    driver.Advance(0.1);

    // Looked up again rather than kept from before the message, as the earlier row may have been
    // replaced.
    const Ref<MemberCellView> row = mateRow();
    ASSERT_TRUE(row);
    EXPECT_NE(Driver::Texts(*row->GetGameObject()).find("Marisol"), std::string::npos)
        << Driver::Texts(*row->GetGameObject());
    EXPECT_EQ(picture(row), Assets::Load<Sprite>("avatars/avatar_08"));
}

TEST_F(TeamContestScreensTest, EveryTeammatesRowOnTheMembersPageShowsItsNameAndFiguresWholeInEveryLanguage) {
    constexpr const char* kLocales[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT",
                                        "ja_JP", "ko_KR", "pt_BR", "zh_CN", "zh_TW"};
    for (const char* locale : kLocales) {
        LaunchOptions options = DefaultOptions();
        options.locale = locale;
        OnEachShape(
            [&](DeviceShape) {
                team->ownerID = MyUserId();
                // This body runs for each shape and language and appends to the list, so it is
                // emptied first to keep a teammate from being entered twice.
                team->members.clear();
                for (const auto& [id, name] : {std::pair{kMate, "Priyanka"}, std::pair{kMate + 1, "Kalani"}}) {
                    auto member = New<TeamMemberJson>();
                    member->id = id;
                    member->name = name;
                    team->members.push_back(member);
                }
                TeamListener::Instance().OnTeamUpdated(team);
                Attempt(0, kMate, TeamContestAttemptState::Won, 12);
                const Ref<GameObject> rows = OpenTheStandings();
                ASSERT_TRUE(rows);
                const auto cells = GetComponentsInImmediateChildren<MemberCellView>(rows);
                // The team's list names only two teammates, yet three rows are expected: the
                // contest's members include the player as well.
                ASSERT_EQ(cells.size(), 3u);
                for (const auto& cell : cells) {
                    for (const Ref<Text>& text : cell->GetGameObject()->GetComponentsInChildren<Text>()) {
                        // An empty text has nothing to cut short and passes; the failure names the
                        // language and the text.
                        EXPECT_TRUE(text->GetText().empty() || text->FitsBox())
                            << locale << ": \"" << text->GetText() << "\" is cut short";
                    }
                }
                // The standings are closed before the next pass, which opens them again and must
                // not find this dialog.
                driver.Back();
                driver.WaitGone("TeamContestCurrentStatsDialog");
            },
            options);
    }
}

TEST_F(TeamContestScreensTest, ALeaderLearnsToNudgeFromTheTabThroughTheMembersPageOnce) {
    Complete(10);
    const Ref<TeamContestTabActiveView> active = ShowLeadersTab();
    ASSERT_TRUE(active);
    active->Refresh(*TeamContestManager::Instance().Current());
    driver.Advance(0.5);
    const auto on = [&active](std::string_view part) { return ShownOn(active, part); };
    ASSERT_TRUE(on("NudgeFtue/Step1"));
    // Only the first forty characters are compared, as the step holds further texts after its
    // note. The separator is added to the expected text for languages whose note is shorter than
    // that.
    EXPECT_EQ(
        Driver::Texts(*active->GetTransform()->Find("NudgeFtue/Step1")->GetGameObject()).substr(0, 40),
        Concat(Localize("TEAM_FTUE_CONTEST_NUDGE:STEP_01", Localize("TEAM_MEMBER:ROLE:LEADER")), " | ").substr(0, 40));
    active->NudgeFtueNextTapped();
    EXPECT_TRUE(on("NudgeFtue/Step2"));
    // The tutorial crosses from one view to another: steps 1 and 2 are on the tab, and opening the
    // members' page continues with steps 3 and 4 in the standings.
    active->MembersButtonTapped();
    const Ref<GameObject> stats = driver.WaitFor("TeamContestCurrentStatsDialog");
    driver.Advance(0.5);
    const Ref<TeamContestCurrentStatsView> view = stats->GetComponent<TeamContestCurrentStatsView>();
    EXPECT_TRUE(view->NudgeTutorialShowing());
    EXPECT_TRUE(Driver::Find("TeamContestCurrentStatsDialog/Panel/NudgeFtue/Step3"));
    view->NudgeFtueNextTapped();
    EXPECT_TRUE(Driver::Find("TeamContestCurrentStatsDialog/Panel/NudgeFtue/Step4"));
    // Going on from the last step closes the standings and records the tutorial as completed,
    // which also takes the note off the tab.
    view->NudgeFtueNextTapped();
    driver.WaitGone("TeamContestCurrentStatsDialog");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::TeamNudge));
    EXPECT_FALSE(on("NudgeFtue"));
    // A refresh is what would bring the note up, so the check is repeated after one.
    active->Refresh(*TeamContestManager::Instance().Current());
    EXPECT_FALSE(on("NudgeFtue")) << "once done, never again";
}

TEST_F(TeamContestScreensTest, TheNudgeTutorialWaitsUntilTheLockedLevelsExplanationIsRead) {
    const Ref<TeamContestTabActiveView> active = ShowLeadersTab();
    ASSERT_TRUE(active);
    const auto nudgeNote = [&active] { return ShownOn(active, "NudgeFtue"); };
    // Unlike in the test above, no level has been won here, and the refresh brings up the
    // explanation instead of the nudges' note.
    active->Refresh(*TeamContestManager::Instance().Current());
    const Ref<GameObject> explanation = driver.WaitFor("TeamConfirmationDialog");
    // The contest's news and reloads refresh the tab again while the explanation is up.
    for (int update = 0; update < 3; ++update) {
        active->Refresh(*TeamContestManager::Instance().Current());
        driver.Advance(0.5);
        EXPECT_FALSE(nudgeNote()) << "the nudges' note under the explanation, at update " << update;
    }
    explanation->GetComponent<TeamConfirmationView>()->GreenButtonTapped();
    driver.WaitGone("TeamConfirmationDialog");
    driver.Advance(0.5);
    // The test makes no further refresh after the button, so closing the explanation must itself
    // lead to the note.
    EXPECT_TRUE(nudgeNote()) << "once the explanation is read";
}

TEST_F(TeamContestScreensTest, TheRewardScreenShowsOnlyTheTeamsPlaceAndPaysNoBonusToAPlayerWhoDidNotPlay) {
    const struct {
        int rank;
        bool played;
        int shownPlace;
    } cases[] = {{1, false, 1}, {2, true, 2}, {0, true, 5}, {7, true, 5}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rank);
        auto stats = New<TeamContestStatsJson>();
        auto own = New<TeamContestTeamStatsJson>();
        own->id = kTeam;
        own->rank = test.rank;
        own->trophies = 340;
        auto me = New<TeamContestMemberStatsJson>();
        me->id = MyUserId();
        me->wins = test.played ? 1 : 0;
        own->members.push_back(me);
        stats->teams.push_back(own);
        TeamContestResultsView::Present(stats);
        const Ref<GameObject> dialog = driver.WaitFor("TeamContestResultsDialog");
        driver.Advance(0.6);
        for (int place = 1; place <= 5; ++place) {
            const Ref<Transform> view = dialog->GetTransform()->Find(Concat("Panel/Place", place));
            ASSERT_TRUE(view);
            // Checked for all five places, so exactly one may be switched on.
            EXPECT_EQ(view->GetGameObject()->ActiveSelf(), place == test.shownPlace) << place;
        }
        const Ref<Transform> shown = dialog->GetTransform()->Find(Concat("Panel/Place", test.shownPlace));
        EXPECT_EQ(Driver::Texts(*shown->Find("TrophyRow/Trophies")->GetGameObject()), "340");
        EXPECT_EQ(shown->Find("Participant")->GetGameObject()->ActiveSelf(), test.played);
        EXPECT_EQ(shown->Find("NonParticipant")->GetGameObject()->ActiveSelf(), !test.played);
        // The next case waits for a dialog of the same name, and would find this one if it were
        // still there.
        dialog->GetComponent<TeamContestResultsView>()->HideDialog();
        driver.WaitGone("TeamContestResultsDialog");
    }
}

TEST_F(TeamContestScreensTest, TheContestTabCountsThePlayersAttemptsLeftWhileTheContestRuns) {
    Tracker::User()->level = 250;
    // One of the player's five attempts is used, which leaves the 4 expected both on the tab and
    // on the home's button.
    Attempt(0, MyUserId(), TeamContestAttemptState::Lost);
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    const Ref<GameObject> central = driver.Show(TeamCentralView::kTemplatePath);
    central->GetComponent<TeamCentralView>()->Configure(team, TeamCentralTab::MyTeam);
    driver.Advance(1);
    const Ref<GameObject> badge = FindRecursively(central, "Attempts");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(Driver::Texts(*badge), "4");
    const Ref<GameObject> button = driver.Show(TeamHUDIconView::kTemplatePath);
    button->GetComponent<TeamHUDIconView>()->Refresh(true);
    driver.Advance(0.2);
    EXPECT_EQ(Driver::Texts(*FindRecursively(button, "Count")), "4") << "the home's team button counts them too";
    detail->state = static_cast<int>(TeamContestState::Complete);
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    driver.Advance(0.5);
    // The badge found earlier is checked again without reopening the view, so it must switch
    // itself off when the contest completes.
    EXPECT_FALSE(badge->ActiveSelf()) << "no contest runs";
}

// Five rows of five shrank to little more than half their size in a wide screen's lower board: there the levels stand
// in rows of ten, the first ten on the first row, at nearly their size and inside the board.
TEST_F(TeamContestScreensTest, TheLevelsKeepNearlyTheirSizeInsideTheBoardOnEitherShapeOfScreen) {
    OnEachShape([&](DeviceShape shape) {
        // Each pass hands the team to the listener again instead of counting on what the fixture's
        // start did.
        TeamListener::Instance().OnTeamUpdated(team);
        const Ref<TeamContestTabActiveView> tab = ShowLeadersTab();
        ASSERT_TRUE(tab);
        driver.Advance(0.5);
        const Ref<GameObject> board = FindRecursively(tab->GetGameObject(), "Board");
        const Ref<GameObject> upright = FindRecursively(board, "Nodes");
        const Ref<GameObject> wide = FindRecursively(board, "WideNodes");
        ASSERT_TRUE(upright && wide);
        // The board holds both arrangements of the levels, and the shape decides which one is
        // active; the other must be hidden, or the levels would be drawn twice.
        const Ref<GameObject> shown = shape == DeviceShape::Tablet ? wide : upright;
        EXPECT_TRUE(shown->ActiveInHierarchy());
        EXPECT_FALSE((shown == wide ? upright : wide)->ActiveInHierarchy());
        EXPECT_EQ(GetComponentsInImmediateChildren<TeamContestNodeView>(shown).size(),
                  static_cast<size_t>(TeamContest::LevelCount));
        EXPECT_GE(shown->GetTransform()->LocalScale().y, 0.9f) << "the levels are not shrunk to fit";
        const Rect inside = GetWorldRect(&RectTransform::Of(*board->GetTransform()));
        const Rect levels = GetWorldRect(&RectTransform::Of(*shown->GetTransform()));
        // Both rectangles are upright, so having two opposite corners inside is enough for the
        // whole row of levels to be inside.
        EXPECT_TRUE(inside.Contains(levels.Min()) && inside.Contains(levels.Max())) << "the levels stay on the board";
    });
}

TEST_F(TeamContestScreensTest, TheGiveUpDialogsRowsShowEachCountOnceBesideWhatItCosts) {
    const Ref<GameObject> parent = driver.Show(TeamContestGamePreviewView::kTemplatePath);
    PuzzleMessage puzzle;
    puzzle.teamContestID = 40;
    puzzle.teamContestIndex = 0;
    puzzle.teamContestFlags = 5;
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    const LoseDialogLevelKinds::Entry* kind = LoseDialogLevelKinds::Of(puzzle);
    ASSERT_TRUE(kind && kind->setUpFirstPage);
    const Ref<GameObject> attempts = GameObject::Create<RectTransform>("Attempts", parent->GetTransform());
    const Ref<GameObject> flags = GameObject::Create<RectTransform>("Flags", parent->GetTransform());
    // The order of the slots matters: the first receives the attempt that is lost and the second
    // the flags.
    ASSERT_TRUE(kind->setUpFirstPage(puzzle, {attempts, flags}));
    driver.Advance(0.1);
    const int atStake = TeamContestManager::Instance().GetPendingFlagsForLevel(0);
    // More than one flag must be at stake, so that the flags' figure differs from the attempts' 1
    // and the two rows cannot be confused.
    ASSERT_GT(atStake, 1);
    for (const auto& [row, count] : {std::pair(attempts, 1), std::pair(flags, atStake)}) {
        const std::string texts = Driver::Texts(*row);
        const std::string figure = Concat(count);
        EXPECT_NE(texts.find(figure), std::string::npos) << texts;
        // The first and the last occurrence are at the same position only if the figure appears
        // once.
        EXPECT_EQ(texts.find(figure), texts.rfind(figure)) << "the count is said twice: " << texts;
    }
}

TEST_F(TeamContestScreensTest, TheGiveUpDialogAddsTheContestsPageOnlyWhenALossCostsTheTeamMoreThanItsFlags) {
    const Ref<GameObject> parent = driver.Show(TeamContestGamePreviewView::kTemplatePath);
    PuzzleMessage puzzle;
    puzzle.teamContestID = 40;
    puzzle.teamContestIndex = 9;
    puzzle.teamContestFlags = 5;
    const LoseDialogLevelKinds::Entry* kind = LoseDialogLevelKinds::Of(puzzle);
    ASSERT_TRUE(kind && kind->setUpSecondPage);
    // Makes a new slot for each call, so a panel from the first call cannot be mistaken for one
    // from the second. The puzzle is captured by reference, so a level index changed between the
    // calls is taken into account.
    const auto page = [&] {
        const Ref<GameObject> slot = GameObject::Create<RectTransform>("Slot", parent->GetTransform());
        const bool shown = kind->setUpSecondPage(puzzle, {slot});
        driver.Advance(0.1);
        return std::pair(shown, slot);
    };

    // Nine levels are won and index 9 is the tenth, so a loss here also withholds the next tier.
    Complete(9);
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    const auto [unlocks, slot] = page();
    ASSERT_TRUE(unlocks) << "a win here opens the next tier";
    // The panel is an instance of a prefab, and its name therefore carries the suffix for copies.
    EXPECT_EQ(Driver::Texts(*slot->GetTransform()->Find("TeamContestWarningPanel(Clone)/Well/Extra")->GetGameObject()),
              Localize("CONTEXTUAL_UPSELL:TEAM_CONTEST:UNLOCK_LEVELS"));

    // Levels 0 to 11 now have wins. Index 12 lies inside a tier that is already open, and a win
    // there would open nothing further, so no second page is due.
    Complete(12);
    TeamContestManager::Instance().SetCurrent(New<TeamContest>(detail));
    puzzle.teamContestIndex = 12;
    EXPECT_FALSE(page().first) << "nothing but the flags is at stake";
}

} // namespace
} // namespace velmora::test
