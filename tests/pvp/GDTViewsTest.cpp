#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/Languages.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerRooms.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/themes/Theme.h"
#include "driver/Gallery.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/Text.h"
#include "home/HomeRoom.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDRails.h"
#include "hud/HUDView.h"
#include "hud/RoomCompleteNext.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "profile/ProfileManager.h"
#include "pvp/match/BoardRanks.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTDialogView.h"
#include "pvp/tournament/views/GDTFTUEView.h"
#include "pvp/tournament/views/GDTHUDIconView.h"
#include "pvp/tournament/views/GDTLeaderboardView.h"
#include "pvp/tournament/views/GDTRequirementsView.h"
#include "pvp/tournament/views/GDTResultsView.h"
#include "pvp/tournament/views/GDTRewardViews.h"
#include "services/time/TimeUtils.h"
#include "support/BoardRows.h"
#include "support/GameFixture.h"
#include "ui/dialogs/MessageViewController.h"

namespace velmora::test {
namespace {

/// The usual client of the tournament, but for the match's boards, which come as the test lays them out.
class LaidOutBoards : public IGDTAPI {
public:
    LaidOutBoards(IGDTAPI& usual, Ptr<GDTLeaderboardResponseJson> reply) : _usual(usual), _reply(std::move(reply)) {}

    bool IsEnabled() const override { return _usual.IsEnabled(); }
    void Init() override { _usual.Init(); }
    void GetCurrentMatch(bool passive, bool force, RequestKey requestKey, MatchReply handler) override {
        _usual.GetCurrentMatch(passive, force, requestKey, handler);
    }
    void RequestMatch(RequestKey requestKey, MatchKey currentMatchKey, int currentMatchState, int matchVersion,
                      Reply handler) override {
        _usual.RequestMatch(requestKey, currentMatchKey, currentMatchState, matchVersion, handler);
    }
    void GetLeaderboard(bool, bool, MatchKey, LeaderboardReply handler) override { handler(_reply); }
    void ClearLeaderboardLastUpdateTimes() override { _usual.ClearLeaderboardLastUpdateTimes(); }

private:
    IGDTAPI& _usual;
    Ptr<GDTLeaderboardResponseJson> _reply;
};

/// A match's board of rivals scoring from 1000 down, one a place, with the player's own row at `place`.
Ptr<GDTLeaderboardResponseJson> BoardWithThePlayerAt(int rivals, int place) {
    auto reply = New<GDTLeaderboardResponseJson>();
    reply->success = true;
    for (int n = 1; n <= rivals + 1; ++n) {
        auto entry = reply->entries.emplace_back(New<GDTLeaderboardEntryJson>());
        entry->userID = n == place ? App::State()->NumericUserID() : -n;
        entry->score = 1000 - n;
        entry->name = Concat("Rival ", n);
    }
    return reply;
}

/// A level-50 player at home an hour into the first day of a tournament of the content's schedule, with the local
/// backend's match and boards.
class GDTViewsTest : public GameFixture {
protected:
    static constexpr int64_t kFirstDay = 1797469200;
    static constexpr std::string_view kViewport = "GDTLeaderboardView/List/Viewport";

    void SetUp() override {
        Launch(Options());
        SetSavedLevel(50);
        event = Manager().ActiveEvent();
        record = Manager().UserEvent();
        ASSERT_TRUE(event && record) << "a tournament runs";
    }

    void TearDown() override {
        IGDTAPI::Replace(nullptr);
        GameFixture::TearDown();
    }

    static LaunchOptions Options() {
        LaunchOptions options = DefaultOptions();
        options.now = kFirstDay;
        options.backend = "local";
        return options;
    }

    static GDTManager& Manager() { return GDTManager::Instance(); }

    /// Opens the board of the player's match as the backend hands it over, and gives the player's own row.
    Ref<GameObject> OpenTheMatchBoard(Ptr<GDTLeaderboardResponseJson> reply) {
        ProfileManager::Instance().SetName("Marigold");
        Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
        driver.WaitUntil([this] { return IsMatched(CurrentMatch(record)); }, "the match");
        IGDTAPI::Replace(std::make_unique<LaidOutBoards>(IGDTAPI::Instance(), std::move(reply)));
        GDTLeaderboardView::Present(false, nullptr);
        driver.WaitFor("GDTLeaderboardView");
        driver.Advance(1);
        return Driver::Find("GDTLeaderboardView/List/Viewport/Rows/GDTLeaderboardMyItemView");
    }

    /// A decided match of the round with a room of its first day.
    static Ptr<UserGDTMatchMessage> Match(const Ptr<UserGDTRoundMessage>& round, int rank) {
        auto match = round->matches.emplace_back(New<UserGDTMatchMessage>());
        match->matchId = 1;
        match->roundIndex = round->roundIndex;
        match->version = 2;
        match->matchState = GDTMatchState::Completed;
        match->rank = rank;
        auto room = match->expansions.emplace_back(New<UserGDTExpansionMessage>());
        room->expansionId = Manager().ScheduledExpansion()->id;
        room->expansionState = GDTExpansionState::Completed;
        room->version = 2;
        return match;
    }

    static std::string State(const Ref<GameObject>& view) {
        const Ref<GameObject> states = FindRecursively(view, "States");
        return states ? states->GetComponent<Animator>()->CurrentStateName() : "";
    }

    Ptr<GDTEventMessage> event;
    Ptr<UserGDTEventMessage> record;
};

TEST_F(GDTViewsTest, TheResultsGoOnTwiceByThemselvesThenWaitAndTheBackKeyClosesThemOnlyAtTheirEnd) {
    const Ptr<UserGDTRoundMessage> round = CurrentRound(record);
    ASSERT_TRUE(round);
    const Ptr<UserGDTMatchMessage> match = Match(round, 7);
    // As the home's check leaves them while their results show.
    round->showingCompletionFlow = match->showingCompletionFlow = match->expansions[0]->showingCompletionFlow = true;
    bool dismissed = false;
    GDTResultsView::Present(event, record, round, match, match->expansions[0], [&dismissed] { dismissed = true; });
    const Ref<GameObject> view = driver.WaitFor("GDTResultsView");
    driver.Advance(1);
    EXPECT_EQ(State(view), "Intro");
    driver.Advance(1.5);
    EXPECT_EQ(State(view), "Score");
    EXPECT_NE(Driver::Texts("GDTResultsView"), "");
    driver.Advance(7.5);
    EXPECT_EQ(State(view), "Board");
    driver.WaitFor("GDTLeaderboardView");
    EXPECT_NE(Driver::Texts("GDTResultsView").find("Your place: 7"), std::string::npos)
        << Driver::Texts("GDTResultsView");
    driver.Advance(20);
    EXPECT_EQ(State(view), "Board") << "the board waits for the player";

    // The back key puts the board away first, which takes the results to their end, and then closes them.
    driver.Back();
    driver.WaitGone("GDTLeaderboardView");
    driver.Advance(1);
    EXPECT_EQ(State(view), "RESULTS");
    EXPECT_FALSE(dismissed);
    driver.Back();
    driver.WaitUntil([&dismissed] { return dismissed; }, "the results to close");
}

TEST_F(GDTViewsTest, TheFinalsRewardIgnoresTheBackKeyAndPaysOnceOnItsCollectButton) {
    auto finals = record->rounds.emplace_back(New<UserGDTRoundMessage>());
    finals->roundIndex = 2;
    finals->bracket = GDTBracket::Primary;
    const Ptr<UserGDTMatchMessage> match = Match(finals, 1);
    const int gems = UserWallet().Gems();
    GDTRewardView::Present(event, record, finals, match, false, nullptr);
    driver.WaitFor("GDTRewardView");
    driver.Back();
    driver.Advance(1);
    ASSERT_TRUE(Driver::Find("GDTRewardView")) << "only collecting closes it";
    EXPECT_EQ(UserWallet().Gems(), gems);
    driver.Tap("Collect");
    driver.WaitGone("GDTRewardView");
    const int paid = UserWallet().Gems();
    EXPECT_GT(paid, gems);
    EXPECT_TRUE(record->rewardsClaimed);

    GDTRewardView::Present(event, record, finals, match, false, nullptr);
    driver.Advance(2);
    EXPECT_FALSE(Driver::Find("GDTRewardView")) << "a reward taken hides its view";
    EXPECT_EQ(UserWallet().Gems(), paid);
}

TEST_F(GDTViewsTest, TheIntroLeadsByTheEventsTabIntoTheDialogAndItsBackKeyNeverHoldsAView) {
    const Ref<GDTFTUEView> tutorial = GDTFTUEView::Get();
    ASSERT_TRUE(tutorial);
    tutorial->FinishPlayLevelTutorial();
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::GDTPlayLevel)) << "a note never shown completes nothing";

    UserTutorials().Complete(Tutorials::EventsTab);
    tutorial->ShowIntroTutorial();
    ASSERT_TRUE(tutorial->IsIntroFTUEActive());
    driver.Tap("Go");
    driver.Advance(1);
    driver.Tap("Go");
    driver.WaitFor("GDTRewardInfoView");
    driver.Advance(1);
    // The intro waits with no button of its own while the tiers show: the back key lets the view go.
    driver.Back();
    driver.WaitGone("GDTRewardInfoView");
    EXPECT_TRUE(tutorial->IsIntroFTUEActive());
    driver.Advance(4);
    driver.Tap("Go");
    driver.Advance(1);
    driver.Tap("Go");

    // The tournament lives in the events tab: the intro waits while the player goes there by its button.
    driver.Advance(1);
    EXPECT_TRUE(tutorial->IsIntroFTUEActive());
    driver.Tap("EventsTab/Spotlight/Events");
    driver.WaitFor("GDTEventItemView");
    driver.Advance(1);
    EXPECT_TRUE(Driver::Find("EventsView/Spotlight")->ActiveInHierarchy()) << "the tab points at the tournament's cell";
    driver.Tap("GDTEventItemView/Enter");
    driver.WaitFor("GDTDialog/Rounds");
    driver.Advance(1);
    EXPECT_TRUE(tutorial->IsIntroFTUEActive()) << "the dialog holds the joining step";
    driver.Tap("GDTDialogItemView/Enter");
    EXPECT_FALSE(tutorial->IsFTUEActive());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::GDTIntro));
}

TEST_F(GDTViewsTest, TheBackKeyOverTheIntroGoesOnAsItsCardsDoAndTheIntroIsRememberedOnceTodaysRoomWasShown) {
    const Ref<GDTFTUEView> tutorial = GDTFTUEView::Get();
    ASSERT_TRUE(tutorial);
    // A player new to the events tab, whose button the menu does not show yet.
    tutorial->ShowIntroTutorial();
    ASSERT_TRUE(tutorial->IsIntroFTUEActive());
    driver.Back();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("MessageDialog")) << "the welcome card's back never asks to leave the game";
    driver.Tap("Go");
    driver.WaitFor("GDTRewardInfoView");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("GDTRewardInfoView");
    driver.Advance(4);
    driver.Tap("Go");
    driver.Advance(1);
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::GDTIntro));

    // "Today's room is ready": back takes its one way on, into the lit events tab, and then into the tab itself.
    driver.Back();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("MessageDialog"));
    EXPECT_TRUE(tutorial->IsEventsTabStepShown());
    EXPECT_TRUE(Driver::Find("Tabs/Events")->ActiveInHierarchy()) << "the lit button is on the menu";
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::GDTIntro)) << "the intro was read to its end";
    driver.Back();
    driver.WaitFor("GDTEventItemView");
    EXPECT_FALSE(Driver::Find("MessageDialog"));

    LaunchOptions options = DefaultOptions();
    options.now = kFirstDay + 60;
    options.backend = "local";
    Launch(options);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::GDTIntro)) << "the save keeps it over a new launch";
    driver.Advance(5);
    EXPECT_FALSE(GDTFTUEView::IsGDTFTUEActive());
}

// The home asks for its popups again and again while a notice waits for the player: the notice that takes them out of
// the tournament's room shows once, and the player's answer takes them out.
TEST_F(GDTViewsTest, TheNoticeThatLeavesTheRoomShowsOnceHoweverOftenTheHomeAsksForItsPopups) {
    record->rounds.clear();
    Manager().State()->expansionId = Manager().ScheduledExpansion()->id;
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_TRUE(Manager().ShowDialogIfNeeded(true)) << "the notice holds the home's other popups back";
        driver.Advance(0.5);
    }
    EXPECT_EQ(FindObjectsOfType<MessageView>().size(), 1u);
    driver.Back();
    driver.Advance(1);
    EXPECT_TRUE(FindObjectsOfType<MessageView>().empty());
    EXPECT_EQ(Manager().State()->expansionId, 0) << "the player is out of the room";
}

TEST_F(GDTViewsTest, TheEventsTabCellOffersTheWayInByTheBracketAndTheResultsOnceItIsOver) {
    UserTutorials().Complete(Tutorials::GDTIntro);
    UserTutorials().Complete(Tutorials::EventsTab);
    struct Case {
        GDTBracket bracket;
        const char* shown;
    };
    for (const Case& test : {Case{GDTBracket::Primary, "Enter"}, Case{GDTBracket::Secondary, "Enter"},
                             Case{GDTBracket::Eliminated, "View"}}) {
        const Ptr<UserGDTRoundMessage> round = CurrentRound(record);
        ASSERT_TRUE(round);
        round->bracket = test.bracket;
        driver.Run("eventstab");
        const Ref<GameObject> cell = driver.WaitFor("GDTEventItemView");
        driver.Advance(1);
        for (const char* button : {"Enter", "View", "Results"}) {
            EXPECT_EQ(FindRecursively(cell, button)->ActiveSelf(), std::string(button) == test.shown)
                << EnumName(test.bracket) << ": " << button;
        }
        EXPECT_TRUE(FindRecursively(cell, "Playing")->ActiveSelf());
        driver.Back();
        driver.WaitGone("GDTEventItemView");
    }

    // The last day's room has closed: the results are on their way.
    const int lastDay = 2;
    const int64_t late = event->globalStartTime + lastDay * GDTManager::kDaySeconds + GDTManager::kExpansionLength + 60;
    App::State()->timeSkew = 0;
    App::State()->lastKnownServerTime = late;
    Clock::Simulate(late);
    driver.Run("eventstab");
    const Ref<GameObject> cell = driver.WaitFor("GDTEventItemView");
    driver.Advance(1);
    EXPECT_NE(Driver::Texts("GDTEventItemView").find("Results coming"), std::string::npos)
        << Driver::Texts("GDTEventItemView");
}

TEST_F(GDTViewsTest, EachRoundsCardStandsInItsStateAtOnce) {
    ASSERT_TRUE(CurrentRound(record)) << "the first round is under way";
    GDTDialogView::Present(false);
    driver.WaitFor("GDTDialog/Rounds");
    const std::vector<Ref<GDTDialogItemView>> cards =
        Driver::Find("GDTDialog/Rounds")->GetComponentsInChildren<GDTDialogItemView>();
    ASSERT_EQ(cards.size(), 3u);
    const auto shown = [](const Ref<GDTDialogItemView>& card, const char* part) {
        return FindRecursively(card->GetGameObject(), part)->ActiveSelf();
    };
    EXPECT_TRUE(shown(cards[0], "TimeLeft")) << "the first round is open today";
    EXPECT_FALSE(shown(cards[0], "StartsIn"));
    EXPECT_FALSE(shown(cards[0], "Locked"));
    for (const Ref<GDTDialogItemView>& later : {cards[1], cards[2]}) {
        EXPECT_TRUE(shown(later, "Locked"));
        EXPECT_TRUE(shown(later, "StartsIn"));
        EXPECT_FALSE(shown(later, "TimeLeft"));
    }
    EXPECT_TRUE(shown(cards[2], "Line2Finals"));
    EXPECT_FALSE(shown(cards[2], "Line2"));
    // The brackets' meters are empty in the first round; each names the round it stands at.
    EXPECT_EQ(Driver::Texts("GDTDialog/Brackets/Primary"), "Round 1");
    EXPECT_EQ(Driver::Texts("GDTDialog/Brackets/Secondary"), "Round 1");
}

// The round's card said "Your place: -" while the match's board gave the player a place.
TEST_F(GDTViewsTest, TheRoundUnderWaySaysThePlaceThatTheMatchsBoardGives) {
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    driver.WaitUntil([] { return IsMatched(CurrentMatch(Manager().UserEvent())); }, "the match");
    driver.Run("home");
    CurrentMatch(Manager().UserEvent())->rank = 12;
    GDTDialogView::Present(false);
    driver.WaitFor("GDTDialog/Rounds");
    driver.Advance(1);
    const Ref<GDTDialogItemView> today =
        Driver::Find("GDTDialog/Rounds")->GetComponentsInChildren<GDTDialogItemView>().front();
    EXPECT_THAT(Driver::Texts(*today->GetGameObject()), testing::HasSubstr("Your place: 12"));
}

// The finals of a player who never reached them said "Starts in: Starting soon" all the while they ran.
TEST_F(GDTViewsTest, AFinalThatRunsWithoutThePlayerCountsDownItsTimeLeft) {
    const GDTRoundInfo* finals = GDTRoundInfos::Round(GDTRoundInfos::RoundCount() - 1);
    ASSERT_TRUE(finals);
    const int64_t during = StartTime(finals) + 3600;
    App::State()->timeSkew = 0;
    App::State()->lastKnownServerTime = during;
    Clock::Simulate(during);
    GDTDialogView::Present(false);
    driver.WaitFor("GDTDialog/Rounds");
    driver.Advance(1);
    const Ref<GDTDialogItemView> card =
        Driver::Find("GDTDialog/Rounds")->GetComponentsInChildren<GDTDialogItemView>().back();
    ASSERT_TRUE(FindRecursively(card->GetGameObject(), "Locked")->ActiveSelf()) << "the player has no place in them";
    EXPECT_TRUE(FindRecursively(card->GetGameObject(), "TimeLeft")->ActiveSelf());
    EXPECT_FALSE(FindRecursively(card->GetGameObject(), "StartsIn")->ActiveSelf());
    EXPECT_THAT(Driver::Texts(*card->GetGameObject()), testing::Not(testing::HasSubstr("Starting soon")));
}

// A round the player went down from says so where its emblem stands; the emblem stayed under the words, and the two
// read as neither. The words take the emblem's place, and a card in another state shows its emblem again.
TEST_F(GDTViewsTest, ARoundThePlayerWentDownFromShowsItsWordsInPlaceOfItsEmblem) {
    GDTDialogView::Present(false);
    driver.WaitFor("GDTDialog/Rounds");
    const Ref<GDTDialogItemView> card =
        Driver::Find("GDTDialog/Rounds")->GetComponentsInChildren<GDTDialogItemView>().front();
    Animator& states = *card->GetComponent<Animator>();
    const Ref<GameObject> words = FindRecursively(card->GetGameObject(), "Demoted");
    const Ref<GameObject> emblem = FindRecursively(card->GetGameObject(), "Trophy");
    const auto stand = [&](bool demoted) {
        states.SetBool("IsActive", !demoted);
        states.SetBool("IsDemoted", demoted);
        states.Advance(1);
    };

    stand(true);
    ASSERT_EQ(states.CurrentStateName(), "Demoted");
    EXPECT_TRUE(words->ActiveSelf());
    EXPECT_EQ(emblem->GetTransform()->LocalScale().x, 0) << "the emblem stands under the words";

    stand(false);
    EXPECT_FALSE(words->ActiveSelf());
    EXPECT_GT(emblem->GetTransform()->LocalScale().x, 0.9f) << "the emblem shows again";
}

// Today's clock ("19h 45m") is longer than the later rounds' ("1d 19h") and was fitted smaller on its own, so the
// row of three clocks read at two sizes. The cards' clocks share one size; "Starting soon" in a clock's place, before
// today's room is open to the player, fits on its own rather than making the numbers beside it as small, and reads
// whole on two lines, where on one it ran out of its pill at the smallest size.
TEST_F(GDTViewsTest, TheRoundsCardsReadTheirClocksAtOneSize) {
    const auto clocks = [] {
        std::vector<std::pair<std::string, float>> read;
        for (const Ref<GDTDialogItemView>& card :
             Driver::Find("GDTDialog/Rounds")->GetComponentsInChildren<GDTDialogItemView>()) {
            for (const char* part : {"StartsIn", "TimeLeft"}) {
                const Ref<GameObject> column = FindRecursively(card->GetGameObject(), part);
                if (column->ActiveSelf()) {
                    Text& time = *FindRecursively(column, "Time")->GetComponent<Text>();
                    EXPECT_TRUE(time.FitsBox()) << time.GetText();
                    read.emplace_back(time.GetText(), time.GetLayout().FontSize());
                }
            }
        }
        return read;
    };
    const auto opened = [this] {
        GDTDialogView::Present(false);
        driver.WaitFor("GDTDialog/Rounds");
        driver.Advance(1);
    };
    OnEachShape(
        [&](DeviceShape) {
            SetSavedLevel(50);
            opened();
            const auto before = clocks();
            ASSERT_EQ(before.size(), 3u);
            ASSERT_EQ(before[0].first, "Starting soon");
            EXPECT_NEAR(before[1].second, before[2].second, 0.5f) << before[1].first << " beside " << before[2].first;
            EXPECT_GT(before[1].second, before[0].second + 4) << "the numbers keep their size beside the words";

            Destroy(Driver::Find("GDTDialog"));
            Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
            driver.WaitUntil([] { return IsMatched(CurrentMatch(Manager().UserEvent())); }, "the match");
            driver.Run("home");
            opened();
            const auto matched = clocks();
            ASSERT_EQ(matched.size(), 3u);
            ASSERT_NE(matched[0].first, "Starting soon");
            for (const auto& [text, size] : matched) {
                EXPECT_NEAR(size, matched[0].second, 0.5f) << text << " beside " << matched[0].first;
            }
        },
        Options());
}

// The final's card says how many play it, what its last day counts and the player's place: in German ("1000
// Finalisten, der letzte Tag zählt x2. Dein Platz: -") and French it wrapped to a fourth line past its box. It keeps
// within its box in every language, a little smaller where it must, as the dialog's other lines do.
TEST_F(GDTViewsTest, TheFinalsLineReadsWithinItsBoxInEveryLanguage) {
    for (const Language& language : kLanguages) {
        UserSettings().SetLanguageCode(std::string(language.code));
        GDTDialogView::Present(false);
        driver.WaitFor("GDTDialog/Rounds");
        driver.Advance(1);
        const std::vector<Ref<GDTDialogItemView>> cards =
            Driver::Find("GDTDialog/Rounds")->GetComponentsInChildren<GDTDialogItemView>();
        ASSERT_EQ(cards.size(), 3u);
        const Ref<GameObject> finals = FindRecursively(cards[2]->GetGameObject(), "Line2Finals");
        Text& line = *finals->GetComponent<Text>();
        const Rect box = RectUtility::ScreenBounds(*finals->GetComponent<RectTransform>());
        const Rect ink = Gallery::InkBounds(line);
        EXPECT_TRUE(line.FitsBox()) << language.code << ": " << line.GetText();
        EXPECT_TRUE(ink.x >= box.x - 1 && ink.XMax() <= box.XMax() + 1 && ink.y >= box.y - 1 &&
                    ink.YMax() <= box.YMax() + 1)
            << language.code << ": " << line.GetText() << " runs out of its box";
        for (const TextLayout::Line& each : line.GetLayout().Lines()) {
            EXPECT_GE(each.size, line.FontSize() * 0.8f) << language.code << ": " << line.GetText();
        }
        Destroy(Driver::Find("GDTDialog"));
        driver.Advance(1);
    }
}

TEST_F(GDTViewsTest, AFinishedTournamentRoomKeepsThePlayerInItWhileItsDayRuns) {
    EXPECT_FALSE(RoomCompleteNext::Stays(true)) << "the home holds no tournament room yet";
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    driver.WaitUntil([this] { return IsMatched(CurrentMatch(record)); }, "the match");
    driver.WaitUntil([] { return GDTManager::Instance().State()->expansionId > 0; }, "the room of the day");
    ASSERT_TRUE(Manager().StartCurrentExpansion()) << "as the brief's start button does";
    EXPECT_TRUE(RoomCompleteNext::Stays(true)) << "its options still count until the judges look";

    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(record);
    ASSERT_TRUE(room);
    const int64_t closed =
        event->globalStartTime + room->dayIndex * GDTManager::kDaySeconds + GDTManager::kExpansionLength + 60;
    App::State()->timeSkew = 0;
    App::State()->lastKnownServerTime = closed;
    Clock::Simulate(closed);
    EXPECT_FALSE(RoomCompleteNext::Stays(true)) << "a closed room keeps nobody";
}

TEST_F(GDTViewsTest, TheHUDsButtonsWearTheTournamentsLookOnlyWhileTheRoomOfTheDayRuns) {
    const auto look = [this] {
        HUDView::AtHome()->Rails().UpdateEventHUD();
        driver.Advance(1);
        return Driver::Find("Container/EventGlow")->GetComponent<Animator>()->CurrentStateName();
    };
    EXPECT_EQ(look(), "Off") << "before the player joins the day's room";
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    driver.WaitUntil([this] { return IsMatched(CurrentMatch(record)); }, "the match");
    driver.WaitUntil([] { return GDTManager::Instance().State()->expansionId > 0; }, "the room of the day");
    ASSERT_TRUE(Manager().StartCurrentExpansion());
    EXPECT_EQ(look(), "Tournament");

    const int64_t closed = event->globalStartTime + CurrentExpansion(record)->dayIndex * GDTManager::kDaySeconds +
                           GDTManager::kExpansionLength + 60;
    App::State()->timeSkew = 0;
    App::State()->lastKnownServerTime = closed;
    Clock::Simulate(closed);
    EXPECT_EQ(look(), "Off") << "once the room has closed";
}

TEST_F(GDTViewsTest, TheMatchBoardBuildsOnlyTheRowsInViewAndKeepsThePlayersRowAtItsEdge) {
    EXPECT_EQ(PodiumOrder(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(PodiumOrder(50), (std::vector<int>{1, 0, 2}));
    Manager().TryToEnterExpansion(nullptr, nullptr, nullptr);
    driver.WaitUntil([this] { return IsMatched(CurrentMatch(record)); }, "the match");
    GDTLeaderboardView::Present(false, nullptr);
    const Ref<GameObject> view = driver.WaitFor("GDTLeaderboardView");
    const Ref<GDTLeaderboardView> board = view->GetComponent<GDTLeaderboardView>();
    driver.WaitUntil([&board] { return board->LeaderboardEntries().size() > 20; }, "the match's board", 20);
    driver.Advance(1);
    const auto& entries = board->LeaderboardEntries();
    const auto mine =
        std::ranges::find_if(entries, [](const auto& entry) { return GDTLeaderboardItemView::IsMe(*entry); });
    ASSERT_NE(mine, entries.end());
    EXPECT_TRUE(Driver::Find(mine - entries.begin() < 3 ? "GDTLeaderboardMyItemViewTop3" : "GDTLeaderboardMyItemView"))
        << "the player's row is in view at place " << (mine - entries.begin()) << "\n"
        << Driver::Tree();
    const int rows = static_cast<int>(view->GetComponentsInChildren<GDTLeaderboardItemView>().size());
    EXPECT_LT(rows, 20) << "the list recycles its rows";
    EXPECT_EQ(board->RoundTheme(), GDTRoundInfos::Round(0)->theme) << "the board is in its round's colours";
    EXPECT_EQ(board->BracketTheme(), Assets::Load<Theme>("events/gdt/GenericBracketTheme"))
        << "a board before the finals has no bracket's band";
    driver.Back();
    driver.WaitGone("GDTLeaderboardView");
}

// The scripted player reads the tournament's intro and its first brief, which has no close, as a player does, and
// starts the day's room from it; before, the popups kept coming at the brief.
TEST_F(GDTViewsTest, TheScriptedPlayerReadsTheIntroAndTheFirstBriefAndStartsTheDaysRoom) {
    driver.Run("popups");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::GDTIntro));
    driver.Run("tournament enter");
    driver.Advance(3);
    ASSERT_TRUE(Driver::Find("GDTRequirementsView"));
    driver.Run("popups");
    EXPECT_FALSE(Driver::Find("GDTRequirementsView"));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::GDTReqView));
    EXPECT_TRUE(IsActive(CurrentExpansion(Manager().UserEvent())));
}

// The first showing put the explanation under the whole brief, and its button brought the same brief again: the
// explanation comes alone, and the brief once, after it.
TEST_F(GDTViewsTest, TheFirstShowingExplainsTheTournamentAloneAndThenShowsTheBriefOnce) {
    driver.Run("popups");
    driver.Run("tournament enter");
    driver.Advance(3);
    ASSERT_TRUE(Driver::Shown("GDTRequirementsView/Explain"));
    EXPECT_FALSE(Driver::Shown("GDTRequirementsView/Wishes"));
    EXPECT_FALSE(Driver::Shown("GDTRequirementsView/Start"));
    driver.Tap("GDTRequirementsView/Explain/Next");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("GDTRequirementsView/Explain"));
    EXPECT_TRUE(Driver::Shown("GDTRequirementsView/Wishes"));
    EXPECT_TRUE(Driver::Shown("GDTRequirementsView/Start"));
}

// The first brief has neither a close nor a back key. Should the clock pass into another day's room, or out of the
// tournament, while it is up, its Start has nothing to start: the brief goes, and the old room is not started.
class GDTBriefTest : public GDTViewsTest, public testing::WithParamInterface<int64_t> {};

TEST_P(GDTBriefTest, ABriefWhoseDayMovesOnUnderItGoesAtStartInsteadOfStayingForGood) {
    driver.Run("popups");
    driver.Run("tournament enter");
    driver.Advance(3);
    const Ref<GameObject> brief = Driver::Find("GDTRequirementsView");
    ASSERT_TRUE(brief);
    const int64_t room = Manager().State()->expansionId;
    Clock::Simulate(Clock::UnixSeconds() + GetParam());
    driver.Step(2);
    ASSERT_NE(Manager().ScheduledExpansion() ? Manager().ScheduledExpansion()->id : 0, room);
    brief->GetComponent<GDTRequirementsView>()->StartButtonPressed();
    driver.Advance(3);
    EXPECT_FALSE(Driver::Find("GDTRequirementsView"));
    EXPECT_FALSE(IsActive(CurrentExpansion(Manager().UserEvent())));
}

INSTANTIATE_TEST_SUITE_P(AnotherDayOrNoTournament, GDTBriefTest,
                         testing::Values(int64_t{20 * 3600}, int64_t{30 * 86400}));

// A room made for a later day stays the player's room to play when the device's clock is set back into the day before:
// the tournament's button enters that room behind the day's brief, whose Start then has nothing to start.
TEST_F(GDTViewsTest, ABriefOverAnotherDaysRoomGoesAtStartInsteadOfStayingForGood) {
    driver.Run("popups");
    Clock::Simulate(kFirstDay + GDTManager::kDaySeconds);
    driver.Step(2);
    driver.Run("tournament enter");
    driver.Advance(3);
    Ref<GameObject> brief = Driver::Find("GDTRequirementsView");
    ASSERT_TRUE(brief);
    const int64_t later = Manager().State()->expansionId;
    brief->GetComponent<GDTRequirementsView>()->CloseButtonPressed();
    driver.Advance(3);
    ASSERT_FALSE(Driver::Find("GDTRequirementsView"));

    Clock::Simulate(kFirstDay + 3600);
    driver.Step(2);
    ASSERT_NE(Manager().ScheduledExpansion() ? Manager().ScheduledExpansion()->id : 0, later);
    driver.Run("tournament enter");
    driver.Advance(3);
    brief = Driver::Find("GDTRequirementsView");
    ASSERT_TRUE(brief);
    ASSERT_EQ(Manager().State()->expansionId, later) << "the later day's room is entered behind the brief";
    brief->GetComponent<GDTRequirementsView>()->StartButtonPressed();
    driver.Advance(3);
    EXPECT_FALSE(Driver::Find("GDTRequirementsView"));
    EXPECT_FALSE(IsActive(CurrentExpansion(Manager().UserEvent()))) << "no room is started from another day's brief";
}

TEST_F(GDTViewsTest, TheRailsIconShowsTheDayOfTheRoundInItsColoursOnceTheIntroIsRead) {
    driver.Advance(HUDView::kHeaderSeconds * 2);
    EXPECT_FALSE(GDTHUDIconView::Current()) << "not before the intro";
    UserTutorials().Complete(Tutorials::GDTIntro);
    driver.Advance(HUDView::kHeaderSeconds * 2);
    const Ref<GDTHUDIconView> icon = GDTHUDIconView::Current();
    ASSERT_TRUE(icon);
    const Ref<GameObject> root = icon->GetGameObject();
    EXPECT_THAT(Driver::Texts(*FindRecursively(root, "Day")), testing::HasSubstr("Day 1 of 3"));
    EXPECT_TRUE(FindRecursively(root, "Time")->ActiveSelf());
    EXPECT_FALSE(FindRecursively(root, "Results")->ActiveSelf()) << "the tournament runs";
    EXPECT_EQ(icon->Priority(), IHUDIconView::Normal) << "the player plays in the first bracket";

    // The second round's own emblem, on its first day.
    const int64_t secondRound = event->globalStartTime + 3 * GDTManager::kDaySeconds + 3600;
    App::State()->timeSkew = 0;
    App::State()->lastKnownServerTime = secondRound;
    Clock::Simulate(secondRound);
    driver.Advance(HUDView::kHeaderSeconds * 2);
    ASSERT_TRUE(GDTHUDIconView::Current());
    EXPECT_THAT(Driver::Texts(*FindRecursively(root, "Day")), testing::HasSubstr("Day 1 of 2"));
    EXPECT_THAT(Driver::Pictures(*FindRecursively(root, "Round")), testing::HasSubstr("star"));
}

// Under "Day 1 of 3" the icon counts down to that round's end, not to the whole tournament's some rounds later.
TEST_F(GDTViewsTest, TheRailsIconCountsDownTheRoundOfTheDayItShows) {
    UserTutorials().Complete(Tutorials::GDTIntro);
    driver.Advance(HUDView::kHeaderSeconds * 2);
    const Ref<GDTHUDIconView> icon = GDTHUDIconView::Current();
    ASSERT_TRUE(icon);
    const GDTRoundInfo* round = GDTRoundInfos::GetRoundInfoForDayIndex(DayIndex(event));
    ASSERT_TRUE(round);
    ASSERT_LT(EndTime(round), EndTime(event)) << "the tournament runs past its first round";
    const std::string shown = Driver::Texts(*FindRecursively(icon->GetGameObject(), "Time"));
    const int left = static_cast<int>(TimeRemaining(round));
    EXPECT_TRUE(shown.find(TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(left)) != std::string::npos ||
                shown.find(TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(left + 1)) != std::string::npos)
        << shown;
}

// The day's room is entered behind its brief a moment after the brief opens. A brief closed before that moment leaves
// the player at home in their own room: before, the room was still entered, which brought the brief back over
// whatever came meanwhile, as often as it was closed.
TEST_F(GDTViewsTest, ABriefClosedBeforeItsRoomIsEnteredStaysClosed) {
    for (const Tutorials tutorial : {Tutorials::GDTIntro, Tutorials::GDTReqView, Tutorials::GDTPlayLevel}) {
        UserTutorials().Complete(tutorial);
    }
    const int64_t own = HomeRoomId();
    driver.Run("tournament enter");
    driver.WaitFor("GDTRequirementsView")->GetComponent<GDTRequirementsView>()->CloseButtonPressed();
    driver.Advance(6);
    EXPECT_FALSE(Driver::Find("GDTRequirementsView")) << "the brief came back";
    EXPECT_EQ(HomeRoomId(), own);
    EXPECT_EQ(Manager().State()->expansionId, 0) << "not taken for a player in the tournament's room";
    EXPECT_FALSE(Driver::Find("GDTMessageDialog")) << "no word of a match that is over";
    EXPECT_FALSE(IsActive(CurrentExpansion(Manager().UserEvent())));

    driver.Run("tournament enter");
    driver.Advance(5);
    ASSERT_TRUE(Driver::Find("GDTRequirementsView")) << "the button still brings the brief";
    driver.Run("tournament start");
    EXPECT_EQ(HomeRoomId(), Manager().State()->expansionId) << "a brief left open enters the room behind it";
}

/// A tournament room's id passes seven digits and its cells' twelve: the scripted player takes them whole.
TEST_F(GDTViewsTest, TheScriptedPlayerVisitsAndDecoratesATournamentRoomByItsWholeIds) {
    for (const Tutorials tutorial :
         {Tutorials::GDTIntro, Tutorials::GDTReqView, Tutorials::GDTPlayLevel, Tutorials::GDTHUDIcon}) {
        UserTutorials().Complete(tutorial);
    }
    driver.Run("tournament enter");
    driver.Advance(5);
    driver.Run("tournament start");
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(Manager().UserEvent());
    ASSERT_TRUE(room);
    ASSERT_GT(room->expansionId, 9'999'999);
    driver.Run(Concat("visit ", room->expansionId));
    EXPECT_EQ(HomeRoomId(), room->expansionId);
    driver.Run("popups");
    driver.Run("tournament currency 100");
    const Ptr<CellMessage> first = Cells(*App::Context()->GetExpansion(room->expansionId)).begin()->second;
    ASSERT_GT(first->id, 99'999'999'999);
    driver.Run(Concat("decorate ", first->id, " 1"));
    EXPECT_TRUE(Completed(*first));
}

// Fiftieth of fifty, far below the rows shown, the player's row is built at the foot of the list in sight, with their
// name and place, without a scroll.
TEST_F(GDTViewsTest, ThePlayersOwnRowFarDownTheMatchBoardStaysInSightAtTheFootOfTheList) {
    const Ref<GameObject> own = OpenTheMatchBoard(BoardWithThePlayerAt(49, 50));
    ASSERT_TRUE(own) << "the player's row is built\n" << Driver::Tree();
    ExpectPinnedAtTheFoot(*own, kViewport);
    EXPECT_EQ(Driver::Texts("GDTLeaderboardMyItemView/Rank/Value"), "50");
    EXPECT_EQ(Driver::Texts("GDTLeaderboardMyItemView/Name"), "Marigold");
}

// Fifth, the player's row is the list's second after the podium: it stands under the first and moves with the list as
// it is scrolled, like the others.
TEST_F(GDTViewsTest, ThePlayersOwnRowNearTheTopOfTheMatchBoardScrollsWithTheList) {
    const Ref<GameObject> own = OpenTheMatchBoard(BoardWithThePlayerAt(49, 5));
    ASSERT_TRUE(own);
    EXPECT_EQ(Driver::Texts("GDTLeaderboardMyItemView/Rank/Value"), "5");
    const Ref<GameObject> first = Driver::Find("GDTLeaderboardView/List/Viewport/Rows/Container_1");
    ASSERT_TRUE(first);
    ExpectToScrollWithTheList(driver, *own, *first, *Driver::Find("GDTLeaderboardView/List/Viewport/Rows"), kViewport);
}

} // namespace
} // namespace velmora::test
