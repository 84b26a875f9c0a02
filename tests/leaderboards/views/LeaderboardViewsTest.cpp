/*
 * Runs the game at home with a colour board made by the fixture, and checks the dialogs, rows and
 * cards that show it. A typical test writes scores into the fixture's record or event, presents a
 * view, steps frames until the view exists, lets its animation run and then reads the texts and
 * positions under its root. The event and record are the very objects that the manager holds, so
 * the views read what the test wrote, and the tests can read back what the views store. Views have
 * to be destroyed or closed before another of their type is presented, because they are found by
 * type.
 */
#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerSettings.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "events/tab/EventsView.h"
#include "home/doobers/CurrencyPictures.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/totalwins/TotalWinsLeaderboardView.h"
#include "leaderboards/views/LeaderboardCellView.h"
#include "leaderboards/views/LeaderboardEventItemView.h"
#include "leaderboards/views/LeaderboardInfoView.h"
#include "leaderboards/views/LeaderboardIntroView.h"
#include "leaderboards/views/LeaderboardJoinOrClaimLevelStartPanel.h"
#include "leaderboards/views/LeaderboardView.h"
#include "leaderboards/views/LeaguePromoDemoView.h"
#include "leaderboards/views/LeagueViews.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "profile/ProfileManager.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewShowHideHelper.h"

namespace velmora::test {
namespace {

/// The real game at home, at a level that has leaderboards on either engine, with a colour board of its own that runs
/// for a day.
class LeaderboardViews : public GameFixture {
protected:
    // The base set-up comes first, since making the board writes to the saved level, the app's
    // state and the manager.
    void SetUp() override {
        GameFixture::SetUp();
        MakeBoard();
    }

    // Kept apart from the set-up so that a test can call it again, as the one that runs on each
    // device shape does. Each call replaces both fields with a new event and record.
    void MakeBoard() {
        SetSavedLevel(LeaderboardManager::kLegacyMinLevel);
        App::State()->userID = "u7";
        // The server's time is read before the skew is cleared and is then stored as the last
        // known one. The board's window is built around it, from an hour before to a day after, so
        // the board is running whenever the tests run.
        const int64_t now = TimeUtils::ServerTimeNow();
        App::State()->timeSkew = 0;
        App::State()->lastKnownServerTime = now;
        event = New<LeaderboardEventMessage>();
        event->id = 901;
        event->scheduledEventType = "leaderboard_color3_v1";
        event->collectColor = 3;
        event->globalStartTime = static_cast<int>(now - 3600);
        event->globalEndTime = static_cast<int>(now + 86'400);
        // The 100 is the number of pieces to collect before joining. It returns in the texts
        // expected below, such as "70 / 100" and "Collect 100 green pieces".
        event->qualification = New<LevelRewardMessage>(100, std::vector<Ptr<RewardItemMessage>>{});
        // The event is listed with the manager, and the record is made through it and kept.
        // Writing to either field therefore changes what the game itself reads.
        LeaderboardManager::LeaderboardEvents().push_back(event);
        record = LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
    }

    // A rival's row by default. The tests make it the player's own by passing the tracker's user
    // id.
    static Ptr<ScoreLeaderboardEntry> Row(std::string name, int score, std::string userID = "u901") {
        auto entry = New<ScoreLeaderboardEntry>();
        entry->name = std::move(name);
        entry->userID = std::move(userID);
        entry->score = score;
        // The same on every row, so a place that a test expects, such as 30 or 18, cannot have
        // been read from here.
        entry->displayRank = 4;
        return entry;
    }

    // The name is a path below the root, and it has to end at an object that carries a
    // FontController.
    static std::string TextOf(const Ref<GameObject>& root, std::string_view name) {
        return root->GetTransform()->Find(name)->GetGameObject()->GetComponent<FontController>()->GetText();
    }

    Ptr<LeaderboardEventMessage> event;
    Ptr<UserLeaderboardEventMessage> record;
};

TEST_F(LeaderboardViews, LeaguesShowFromOneToEightWhateverTheirNumber) {
    struct Case {
        int league;
        int shown;
    };
    // The number shown is the league plus one, held between 1 and 8: league 6 shows 7, while -1
    // shows 1 and 9 shows 8.
    for (const Case c : {Case{-1, 1}, {0, 1}, {6, 7}, {7, 8}, {9, 8}}) {
        EXPECT_EQ(LeagueManager::GetImagePath(c.league), Concat("eventArt/leaderboard/league", c.shown)) << c.league;
        EXPECT_EQ(LeagueManager::GetName(c.league), Localize(Concat("LEAGUE_NAME:", c.shown))) << c.league;
    }
    // The loop compares one localized string with another, so a missing name could match itself. A
    // name spelled out shows that the text really resolves.
    EXPECT_EQ(LeagueManager::GetName(6), "Amethyst League");
}

TEST_F(LeaderboardViews, TheLeagueResultSaysUpDownTheSameOrTheTop) {
    struct Case {
        int league;
        int newLeague;
        const char* shown;
    };
    // The last case also goes up, from 7 to 9, but it has to show the top's panel and not the
    // promotion's.
    for (const Case c : {Case{2, 3, "Promotion"}, {3, 2, "Demotion"}, {4, 4, "NoChange"}, {7, 9, "Top"}}) {
        const Ref<GameObject> root = driver.Show(LeaguePromoDemoView::kTemplate);
        auto board = New<ScoreLeaderboard>();
        board->league = c.league;
        board->newLeague = c.newLeague;
        root->GetComponent<LeaguePromoDemoView>()->Configure(*board, {});
        std::vector<std::string> shown;
        // Gathers every panel that is active and not just the expected one, so a case that shows
        // two panels, or none, fails as well.
        for (const char* name : {"Promotion", "Demotion", "NoChange", "Top"}) {
            if (root->GetTransform()->Find(Concat("Panel/", name))->GetGameObject()->ActiveSelf()) {
                shown.emplace_back(name);
            }
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.shown}) << c.league << " to " << c.newLeague;
        // Removes this case's view and lets a frame pass before the next case shows the same
        // template again.
        Destroy(root);
        driver.Step();
    }
}

TEST_F(LeaderboardViews, ARowShowsANameAsItWasTypedWithItsPlaceAndItsPrize) {
    // Two names hold markup that must not be acted on, one closed and one left open, and the third
    // is in a script written from right to left.
    for (const std::string name : {"<b>Rosa</b>", "<color=red>Ana", "سارا"}) {
        const Ref<LeaderboardCellView> cell =
            LeaderboardCellView::Create(event, Row(name, 120), GameObject::Create("Rows"));
        const Ref<GameObject> label = cell->GetTransform()->Find("Content/Name/Text")->GetGameObject();
        EXPECT_EQ(label->GetComponent<FontController>()->GetText(), name);
        // Counts characters, not bytes, and shows that the tags are drawn and not parsed:
        // "<b>Rosa</b>" has to give 11 characters, where a parsed tag would leave 4.
        EXPECT_EQ(label->GetComponent<Text>()->CharacterCount(), std::ssize(Unicode::Decode(name))) << name;
    }
    const Ref<LeaderboardCellView> cell =
        LeaderboardCellView::Create(event, Row("Rosa", 120), GameObject::Create("Rows"));
    struct Case {
        int place;
        bool star;
        bool prize;
    };
    // Place 2 has a star and 4 has none. The prizes end between 10 and 11, so both sides of that
    // edge are checked.
    for (const Case c : {Case{2, true, true}, {4, false, true}, {10, false, true}, {11, false, false}}) {
        cell->UpdateRank(c.place, 0);
        const Ref<GameObject> root = cell->GetGameObject();
        EXPECT_EQ(root->GetTransform()->Find("Content/Place/Star")->GetGameObject()->ActiveSelf(), c.star) << c.place;
        EXPECT_EQ(root->GetTransform()->Find("Content/Prize/Gift")->GetGameObject()->ActiveSelf(), c.prize) << c.place;
        // Moving the row to another place must leave its score alone.
        EXPECT_EQ(TextOf(root, "Content/Score/Amount"), "120");
    }
}

TEST_F(LeaderboardViews, ThePlayersOwnRowInTheListIsBlankAndItsCopyShowsThePlayer) {
    const auto mine = Row("", 50, Tracker::UserID());
    const Ref<GameObject> stage = GameObject::Create("Rows");
    // Both cells are made from the same entry under the same parent, so what differs between them
    // comes from the way they were created.
    const Ref<LeaderboardCellView> inList = LeaderboardCellView::Create(event, mine, stage);
    const Ref<LeaderboardCellView> copy = LeaderboardCellView::CreateHighlightedCell(event, mine, stage);
    EXPECT_FALSE(inList->GetTransform()->Find("Content")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(copy->GetTransform()->Find("Content")->GetGameObject()->ActiveSelf());
    // The entry's own name is empty, so the name on the copy has to come from the player's
    // profile.
    EXPECT_EQ(TextOf(copy->GetGameObject(), "Content/Name/Text"), ProfileManager::Instance().Name());
}

TEST_F(LeaderboardViews, TheIntroBarIsFullWithoutAScoreToReachAndCountsUpOtherwise) {
    // With nothing to reach, the bar counts as full and nothing is divided by zero. Past the goal
    // it stops at 1, so 150 of 100 does not overrun the meter.
    EXPECT_FLOAT_EQ(LeaderboardIntroView::Fraction(0, 0), 1);
    EXPECT_FLOAT_EQ(LeaderboardIntroView::Fraction(40, 100), 0.4F);
    EXPECT_FLOAT_EQ(LeaderboardIntroView::Fraction(150, 100), 1);

    // The meter starts at the score last seen and counts to the present one, here from 40 to 70 of
    // the 100 needed.
    record->lastSeenScore = 40;
    record->score = 70;
    ScoreLeaderboardIntroView::Present(event);
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LeaderboardIntroView>() != nullptr; }));
    const Ref<GameObject> dialog = FindObjectOfType<LeaderboardIntroView>()->GetGameObject();
    driver.Advance(0.5);
    // Reading the number stops at the first character that is not a digit, so a meter such as "55
    // / 100" gives 55. The half second falls inside the count, which is why the value must lie
    // strictly between the two scores.
    const int halfway = std::stoi(TextOf(dialog, "Panel/Progress/Meter/Progress"));
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 70);
    driver.Advance(1);
    EXPECT_EQ(TextOf(dialog, "Panel/Progress/Meter/Progress"), "70 / 100");
    // What was shown becomes the score last seen.
    EXPECT_EQ(record->lastSeenScore, 70);
}

// The trophy of a board of pieces held the rosette of all six colours, and the intro of the blue board did not show
// blue.
TEST_F(LeaderboardViews, TheIntrosTrophyShowsTheBoardsOwnPiece) {
    // Moved off the fixture's colour 3 before the intro is presented, so that a trophy with a
    // fixed piece, or one that kept the old colour, would not pass.
    event->scheduledEventType = "leaderboard_color2_v1";
    event->collectColor = 2;
    ScoreLeaderboardIntroView::Present(event);
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LeaderboardIntroView>() != nullptr; }));
    const Ref<Transform> piece =
        FindObjectOfType<LeaderboardIntroView>()->GetTransform()->Find("Panel/Headline/Color/Piece");
    // Asks about the whole chain of parents, since a piece that is active under a hidden parent
    // would not be seen.
    ASSERT_TRUE(piece && piece->GetGameObject()->ActiveInHierarchy()) << "the trophy carries a piece";
    const Ptr<Sprite>& shown = piece->GetGameObject()->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), Assets::Load<Sprite>("puzzle/game_pieces/normal/type2_ui")->Name());
}

TEST_F(LeaderboardViews, AnIntroLowersALastSeenScoreAboveTheScore) {
    record->lastSeenScore = 12;
    record->score = 8;
    ScoreLeaderboardIntroView::Present(event);
    // Checked straight after the call, with no frame in between, so the score last seen is already
    // lowered from 12 to 8 before any counting begins.
    EXPECT_EQ(record->lastSeenScore, 8);
}

TEST_F(LeaderboardViews, TheBoardListsEveryRowAndClimbsThePlayerFromThePlaceLastSeen) {
    record->score = 120;
    record->lastSeenScore = 5;
    auto board = New<ScoreLeaderboard>();
    board->eventID = event->id;
    // Rivals score 300, 290 and so on down to 10, and the player stands at index 11 with 120. A
    // last seen score of 5 is below the lowest rival's 10, which gives place 30. At 120, the
    // rivals at indexes 0 to 17 other than 11 are ahead, which is 17 of them, so the place is 18.
    // The rival at index 18 also has 120 and comes after the player.
    for (int i = 0; i < 30; ++i) {
        board->entries.push_back(i == 11 ? Row("", record->score, Tracker::UserID())
                                         : Row(Concat("Rival ", i), 300 - 10 * i, Concat("u", 100 + i)));
    }
    ScoreLeaderboardView::PresentActiveEvent(event, board, false, false);
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LeaderboardView>() != nullptr; }));
    const Ref<LeaderboardView> view = FindObjectOfType<LeaderboardView>();
    // Long enough for the rows to be made, and short enough that the pinned row has not yet begun
    // to change its place.
    driver.Advance(0.1);
    const Ref<GameObject> rows = view->GetTransform()->Find("Panel/Board/Viewport/Rows")->GetGameObject();
    EXPECT_EQ(rows->GetTransform()->ChildCount(), 30);
    // The pinned row hangs from the viewport beside the list, so it is not one of the 30 rows
    // counted above.
    const Ref<GameObject> mine =
        view->GetTransform()->Find("Panel/Board/Viewport/LeaderboardMyCellView(Clone)")->GetGameObject();
    EXPECT_EQ(TextOf(mine, "Content/Place/Rank"), "30") << "the place of the score last seen";
    driver.Advance(2);
    EXPECT_EQ(TextOf(mine, "Content/Place/Rank"), "18") << "17 rivals score above 120";
    EXPECT_EQ(TextOf(mine, "Content/Score/Amount"), "120");
    // Once the climb is over, the new place and score are in the record.
    EXPECT_EQ(record->rank, 18);
    EXPECT_EQ(record->lastSeenScore, 120);
    // Its own animation leaves the dialog's, so that the board comes to rest and takes presses.
    EXPECT_EQ(view->GetComponent<ViewShowHideHelper>()->CurrentState(), ViewState::ViewStateIdle);

    // A tablet's layout lays the ladder out in the same flat well.
    AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", 1);
    view->ShowInfo();
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LeaderboardInfoView>() != nullptr; }));
    const Ref<LeaderboardInfoView> info = FindObjectOfType<LeaderboardInfoView>();
    driver.Advance(0.5);
    EXPECT_EQ(info->GetComponent<ViewShowHideHelper>()->CurrentState(), ViewState::ViewStateIdle);
    const Ref<Transform> ladder = info->GetTransform()->Find("Panel/Leagues/Ladder/Viewport/Cells");
    // One cell for each of the eight leagues that can be shown.
    ASSERT_EQ(ladder->ChildCount(), 8);
    EXPECT_GT(ladder->GetChild(1)->Position().x, ladder->GetChild(0)->Position().x) << "side by side in the flat well";
}

/// What the boards and races count is shown among a won level's pickups with a picture of its own.
/// The bottom and top of a rectangle on the screen.
std::pair<float, float> Span(const Ref<Transform>& transform) {
    // The corners start at the bottom left and go round by the top left, so the first two give the
    // lower and upper edges. The cast to a reference throws if the transform is not a
    // RectTransform.
    const auto corners = dynamic_cast<RectTransform&>(*transform).WorldCorners();
    return {corners[0].y, corners[1].y};
}

/// At rest, the player's pinned row covers its own place in the list and no other row, wholly in sight, wherever the
/// player ended; upright, the ended board keeps four rows in sight.
TEST_F(LeaderboardViews, AnEndedBoardPinsThePlayersRowOverItsOwnPlaceInSight) {
    // The board is made anew for each shape, and the lambda uses the event and record that this
    // puts in the fields.
    OnEachShape([&](DeviceShape shape) {
        MakeBoard();
        // The last place, the one above it, the middle and the first: at both ends the list can
        // scroll no further, and that is where the pinned row could drift off its own.
        for (const int place : {40, 39, 20, 1}) {
            SCOPED_TRACE(place);
            auto board = New<ScoreLeaderboard>();
            board->eventID = event->id;
            board->newLeague = 1;
            // Scores fall by 10 a row, from 500 to 110, with no ties. The player takes the score
            // that belongs to the index, so the row at index 19 has 310 and is in place 20.
            for (int i = 0; i < 40; ++i) {
                board->entries.push_back(i == place - 1 ? Row("", 500 - 10 * i, Tracker::UserID())
                                                        : Row(Concat("Rival ", i), 500 - 10 * i, Concat("u", 100 + i)));
            }
            // With both scores equal there is no climb to play, and the row can be measured at
            // rest.
            record->score = record->lastSeenScore = 500 - 10 * (place - 1);
            ScoreLeaderboardView::PresentCompletedEvent(event, board, [](Ptr<ScoreLeaderboard>) {});
            ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LeaderboardView>() != nullptr; }));
            const Ref<LeaderboardView> view = FindObjectOfType<LeaderboardView>();
            driver.Advance(1);
            const Ref<Transform> viewport = view->GetTransform()->Find("Panel/Board/Viewport");
            const Ref<Transform> rows = viewport->Find("Rows");
            const auto [bottom, top] = Span(viewport);
            const auto [myBottom, myTop] = Span(viewport->Find("LeaderboardMyCellView(Clone)"));
            // The list is in order of score, so the player's own row is the child at the place
            // less one.
            const auto [rowBottom, rowTop] = Span(rows->GetChild(place - 1));
            // A few pixels off the list's top and bottom edges, as the pinned row keeps.
            const float tolerance = (myTop - myBottom) / 20;
            // The tolerance is a twentieth of the pinned row's height: a row 100 units high may
            // stand 5 units off.
            EXPECT_NEAR(myTop, rowTop, tolerance) << "the pinned row stands on the player's own row";
            EXPECT_NEAR(myBottom, rowBottom, tolerance);
            EXPECT_GE(myBottom, bottom - tolerance) << "wholly in sight";
            EXPECT_LE(myTop, top + tolerance);
            // The viewport's height divided by a row's height is how many rows are in sight: at
            // least 4 on a phone and 2.4 on the other shapes.
            EXPECT_GE((top - bottom) / (myTop - myBottom), shape == DeviceShape::Phone ? 4 : 2.4F);
            // The view is found by its type, so the old one has to be gone before the next place
            // is presented.
            Destroy(view->GetGameObject());
            driver.Step();
        }
    });
}

/// A race opened on joining leads on to the level start when it closes; opened from its icon it leads nowhere.
TEST_F(LeaderboardViews, TheTotalWinsRaceOpenedOnJoiningLeadsOnToTheLevelStart) {
    // A copy keeps the fixture's time window, so the race is running too. Its own id gives it a
    // record apart from the board's, and the bucket set on that record makes it a race already
    // joined.
    auto race = New<LeaderboardEventMessage>(*event);
    race->id = 902;
    race->scheduledEventType = "leaderboard_total_wins_v2";
    LeaderboardManager::LeaderboardEvents().push_back(race);
    LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*race, 0)->bucketID = 3;
    auto board = New<ScoreLeaderboard>();
    board->eventID = race->id;
    // The rivals have 5, 4, 3 and 2, and the player is last with 0.
    for (int i = 0; i < 5; ++i) {
        board->entries.push_back(i == 4 ? Row("", 0, Tracker::UserID()) : Row(Concat("Rival ", i), 5 - i));
    }
    // The run that leads nowhere comes first. After the other one a level start dialog is open,
    // and it would still be found.
    for (const bool toLevelStart : {false, true}) {
        SCOPED_TRACE(toLevelStart);
        ScoreLeaderboardView::PresentActiveEvent(race, board, toLevelStart, false);
        ASSERT_TRUE(StepUntil([] { return FindObjectOfType<TotalWinsLeaderboardView>() != nullptr; }));
        driver.Advance(1);
        FindObjectOfType<TotalWinsLeaderboardView>()->HideDialog();
        // Allows for the race to close and for the level start to come up after it.
        driver.Advance(2);
        EXPECT_EQ(Driver::Find("LevelStartDialogLandscape") != nullptr, toLevelStart);
    }
}

// Inside a sentence a board's colour reads as the language writes it there: lower case in English and French, and in
// the form that the word for pieces asks of it, in the singular before one piece ("1 orangefarbenes Teil", "1 pièce
// violette"). Japanese has no case. The board's title keeps the name as a label writes it.
TEST_F(LeaderboardViews, EachSentenceNamesTheColourInTheFormItsLanguageAsksThere) {
    // One language with one colour and the whole texts expected of it. The intro is given for 100
    // pieces and for one, because the noun and the colour may both change with the number.
    struct Case {
        const char* language;
        int color;
        const char* title;
        const char* intro;
        const char* introForOne;
        const char* info;
        const char* card;
    };
    const Case cases[] = {
        {"en", 3, "Green Piece Board", "Collect 100 green pieces to join a board of players racing for prizes!",
         "Collect 1 green piece to join a board of players racing for prizes!",
         "Collect green pieces in won levels to climb the board.", "Collect green pieces to climb the board!"},
        {"de", 6, "Orange-Teile-Rangliste", "Sammle 100 orangefarbene Teile und tritt gegen andere um Preise an!",
         "Sammle 1 orangefarbenes Teil und tritt gegen andere um Preise an!",
         "Sammle in gewonnenen Leveln orangefarbene Teile, um aufzusteigen.",
         "Sammle orangefarbene Teile und steig auf!"},
        {"fr", 5, "Classement Violet", "Récoltez 100 pièces violettes pour rejoindre la course aux prix\u00A0!",
         "Récoltez 1 pièce violette pour rejoindre la course aux prix\u00A0!",
         "Récoltez des pièces violettes dans les niveaux gagnés pour grimper.",
         "Collectez les pièces violettes pour grimper\u00A0!"},
        {"es", 4, "Clasificación Amarillo", "¡Reúne 100 piezas amarillas y compite por premios!",
         "¡Reúne 1 pieza amarilla y compite por premios!", "Reúne piezas amarillas en niveles ganados para subir.",
         "¡Reúne piezas amarillas para subir!"},
        {"ja", 4, "黄ピースランキング", "黄色ピースを100個集めて、ごほうびを競うランキングに参加しよう!",
         "黄色ピースを1個集めて、ごほうびを競うランキングに参加しよう!",
         "クリアしたレベルで黄色ピースを集めて順位を上げよう。", "黄色のピースを集めて順位を上げよう!"},
    };
    // Each view is configured again for each case, in its language and for its colour.
    const auto inEachCase = [&](const std::function<void()>& configure, const std::function<void(const Case&)>& check) {
        // The language and the colour are set before the view is configured, since configuring is
        // what writes the texts. The trace names the language in any failure.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.language);
            UserSettings().SetLanguageCode(c.language);
            event->collectColor = c.color;
            configure();
            check(c);
        }
    };

    ScoreLeaderboardIntroView::Present(event);
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LeaderboardIntroView>() != nullptr; }));
    const Ref<LeaderboardIntroView> intro = FindObjectOfType<LeaderboardIntroView>();
    inEachCase([&] { intro->Configure(); },
               [&](const Case& c) {
                   EXPECT_EQ(TextOf(intro->GetGameObject(), "Panel/Header/Title"), c.title);
                   EXPECT_THAT(Driver::Texts(*intro->GetGameObject()), testing::HasSubstr(c.intro));
                   // A goal of one piece asks for the singular, and the intro has to be configured
                   // again to take it up. The goal goes back to 100 afterwards, because the next
                   // language is first checked with that number.
                   event->qualification->level = 1;
                   intro->Configure();
                   EXPECT_THAT(Driver::Texts(*intro->GetGameObject()), testing::HasSubstr(c.introForOne));
                   event->qualification->level = 100;
               });
    intro->HideDialog();
    driver.WaitUntil([] { return FindObjectOfType<LeaderboardIntroView>() == nullptr; }, "the intro closed");

    LeaderboardInfoView::Present(event, New<ScoreLeaderboard>());
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LeaderboardInfoView>() != nullptr; }));
    const Ref<LeaderboardInfoView> info = FindObjectOfType<LeaderboardInfoView>();
    // The same open dialog is configured again for each language, so a text left over from the
    // language before would fail the check.
    inEachCase([&] { info->Configure(); },
               [&](const Case& c) { EXPECT_THAT(Driver::Texts(*info->GetGameObject()), testing::HasSubstr(c.info)); });

    driver.Show(EventsView::kTemplate)->GetComponent<EventsView>()->Configure(nullptr);
    driver.Advance(0.5);
    const Ref<LeaderboardEventItemView> card = FindObjectOfType<LeaderboardEventItemView>();
    ASSERT_TRUE(card) << "the board's card in the events tab";
    inEachCase([&] { card->Configure(); },
               [&](const Case& c) {
                   const Ref<Text> body = FindRecursively(card->GetGameObject(), "Body")->GetComponent<Text>();
                   EXPECT_EQ(body->GetText(), c.card);
                   // A frame passes between the new text and the measuring of its box.
                   driver.Step();
                   EXPECT_TRUE(body->FitsBox()) << "on the card";
               });
    // Whichever its colour, the card's body stands whole in every language.
    const Ref<Text> body = FindRecursively(card->GetGameObject(), "Body")->GetComponent<Text>();
    // Goes beyond the cases above: each language the game lists is paired with each of the six
    // colours, and the fit is measured every time, as a colour's name can lengthen the line.
    for (const Language& language : kLanguages) {
        UserSettings().SetLanguageCode(std::string(language.code));
        for (int color = 1; color <= 6; ++color) {
            event->collectColor = color;
            card->Configure();
            driver.Step();
            EXPECT_TRUE(body->FitsBox()) << language.code << ": \"" << body->GetText() << "\" is cut short";
        }
    }
}

TEST_F(LeaderboardViews, WhatTheBoardsAndRacesCountHasAPicture) {
    for (const CurrencyType type : {CurrencyType::TotalWinsRace, CurrencyType::ThreeWinStreakRace,
                                    CurrencyType::InfiniteEnergyScore, CurrencyType::ColorLeaderboard}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::string picture = CurrencyPictures::Of(type);
        EXPECT_TRUE(Assets::Exists<Sprite>(picture)) << "\"" << picture << "\"";
    }
    // The picture follows the running board's colour: the fixture's board collects colour 3, so
    // the piece of type 3 is expected.
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::ColorLeaderboard), "puzzle/game_pieces/normal/type3_ui");
}

TEST_F(LeaderboardViews, TheClaimPanelNamesTheFirstFivePlacesAndThenTheResults) {
    // Places are counted from 0 here: 0 is the first, 4 is the fifth, and 6, the seventh, has no
    // name of its own and reads as the results.
    EXPECT_EQ(LeaderboardJoinOrClaimLevelStartPanel::PlaceText(0), Localize("GENERIC_MESSAGE:FIRST_PLACE!"));
    EXPECT_EQ(LeaderboardJoinOrClaimLevelStartPanel::PlaceText(4), Localize("GENERIC_MESSAGE:FIFTH_PLACE"));
    EXPECT_EQ(LeaderboardJoinOrClaimLevelStartPanel::PlaceText(6), Localize("GENERIC_MESSAGE:RESULTS"));
}

} // namespace
} // namespace velmora::test
