#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "driver/PuzzleDriver.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "hud/HomePopups.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"
#include "tools/debug/DebugLevels.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewPresentationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

using Stage = HomePopups::Stage;

/// The steps each stage must ask in this order, whatever else lies between them.
struct StageOrder {
    Stage stage;
    std::vector<std::string> steps;
};

const std::vector<StageOrder> kOrders = {
    {Stage::High,
     {"survival streak",
      "daily bonus",
      "initial boost bundle",
      "season pass",
      "tournament",
      "lte",
      "lte expired",
      "events",
      "web store gift granted",
      "web store gift",
      "chain rewards",
      "furniture placement tutorial",
      "room selection",
      "sunset",
      "upgrade",
      "mailbox",
      "worldwide app install",
      "mastery",
      "teams",
      "bundle pack",
      "gem sale"}},
    {Stage::Tutorial,
     {"vip", "events tab", "super rainbow", "piggy bank tutorial", "streak chest tutorial", "daily gem pack tutorial",
      "season pass tutorial", "pvp tutorial", "tournament tutorial", "lte prefetch", "lte tutorial",
      "chain rewards tutorial", "survival streak tutorial", "total wins", "infinite energy boost tutorial",
      "three round streak"}},
    {Stage::Low,
     {"piggy bank", "streak chest", "daily gem pack", "season pass notice", "tournament day", "lte unlock coming soon",
      "lte running", "lte coming soon", "social media"}},
};

std::vector<std::string> AskedIn(Stage stage, const std::vector<std::string>& among) {
    std::vector<std::string> asked;
    for (const auto& step : Contributions<HomePopups>::All()) {
        if (step.entry.stage == stage && std::ranges::find(among, step.name) != among.end()) {
            asked.push_back(step.name);
        }
    }
    return asked;
}

TEST(HomePopupOrderTest, EachStageAsksItsStepsInThePrioritiesOrder) {
    for (const StageOrder& order : kOrders) {
        EXPECT_EQ(AskedIn(order.stage, order.steps), order.steps) << "stage " << static_cast<int>(order.stage);
    }
}

TEST(HomePopupOrderTest, TheVIPIntroductionIsNoAnnouncementOfTheHighStage) {
    EXPECT_TRUE(AskedIn(Stage::High, {"vip"}).empty());
}

/// Where each step stands in the chain's order: its stage first, then its place among the stage's steps.
std::optional<size_t> PlaceInTheChain(const std::string& step) {
    size_t place = 0;
    for (const StageOrder& order : kOrders) {
        for (const std::string& name : order.steps) {
            if (name == step) {
                return place;
            }
            ++place;
        }
    }
    return std::nullopt;
}

/// The real game against its built-in backend, in a season of the season pass, for a player who has come home at a
/// level with the first cell finished.
class HomePopupsAtHome : public GameFixture {
protected:
    static constexpr int64_t kInASeason = 1810000000;

    /// The shape of the screen that the player's game starts on.
    DeviceShape shape = DeviceShape::Phone;

    void StartAt(int level, int64_t now = kInASeason) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.now = now;
        options.device = shape;
        Start(options);
        driver.WaitUntil(GameState::IsInitialized, "the player to load");
        DebugLevels::SetLevel(level, false, true);
        GoHome(driver);
        SkipHomeIntroductions(driver);
    }

    /// The lines of the game's log that have this in them, after it, in the order they were written.
    static std::vector<std::string> Logged(std::string_view marker) {
        std::vector<std::string> found;
        const std::string log = Files::ReadText(DefaultOptions().dataFolder / "platform.log").value_or("");
        for (const std::string& line : Split(log, '\n')) {
            if (const size_t at = line.find(marker); at != std::string::npos) {
                found.push_back(line.substr(at + marker.size()));
            }
        }
        return found;
    }

    static constexpr std::string_view kVisitEnded = "(the visit ended)";

    /// The steps that the chain showed, in order, with a mark where a visit ended and the chain began again.
    static std::vector<std::string> ShownAndVisitsEnded() {
        constexpr std::string_view kShown = "the home's popup chain showed ";
        std::vector<std::string> found;
        const std::string log = Files::ReadText(DefaultOptions().dataFolder / "platform.log").value_or("");
        for (const std::string& line : Split(log, '\n')) {
            if (const size_t at = line.find(kShown); at != std::string::npos) {
                found.push_back(line.substr(at + kShown.size()));
            } else if (line.find("The home's visit ended") != std::string::npos) {
                found.emplace_back(kVisitEnded);
            }
        }
        return found;
    }
};

class HomePopupsAtLevel45 : public HomePopupsAtHome {
protected:
    void SetUp() override { StartAt(45); }
};

TEST_F(HomePopupsAtLevel45, EachPopupComesOnceAndInTheChainsOrder) {
    PassEveryHomePopup(driver);

    // A step that holds several popups, such as the events' or the limited-time room's tutorial, shows them on
    // passes that follow each other; a step whose place is earlier than the last one's would have been skipped.
    const std::vector<std::string> shown = Logged("the home's popup chain showed ");
    std::set<Stage> stages;
    size_t last = 0;
    for (const std::string& step : ShownAndVisitsEnded()) {
        if (step == kVisitEnded) {
            last = 0;
            continue;
        }
        const std::optional<size_t> place = PlaceInTheChain(step);
        if (!place) {
            continue;
        }
        EXPECT_GE(*place, last) << step << " came after a later step: " << Join(shown, ", ");
        last = std::max(last, *place);
        for (const StageOrder& order : kOrders) {
            if (std::ranges::find(order.steps, step) != order.steps.end()) {
                stages.insert(order.stage);
            }
        }
    }
    EXPECT_EQ(stages.size(), kOrders.size()) << "every stage had something to show: " << Join(shown, ", ");

    std::vector<std::string> views;
    for (const std::string& line : Logged("[view] ")) {
        if (line.ends_with(" starts")) {
            views.push_back(line);
        }
    }
    // Each board that the home started introduces itself, the held event room's and the day's colour board alike.
    const std::string intro =
        Concat(LeaderboardMetaData::Get("leaderboard_color1_v1").LeaderboardIntroViewTemplatePath, " starts");
    const auto boards = std::ranges::count_if(App::User().Saved(kSavedLeaderboards), [](const auto& entry) {
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(entry.first);
        return event && LeaderboardEvent::MetaData(*event).UsesLegacyAutoJoin;
    });
    EXPECT_LE(std::ranges::count(views, intro), std::max<std::ptrdiff_t>(boards, 1)) << Join(views, ", ");
    std::erase(views, intro);
    std::ranges::sort(views);
    EXPECT_EQ(std::ranges::adjacent_find(views), views.end()) << "a dialog came twice: " << Join(views, ", ");
}

/// A veteran has many features' announcements and introductions due at once: the first visit shows a few, and each
/// visit after a level shows the next few.
class HomePopupsOfAVeteran : public HomePopupsAtHome {
protected:
    static constexpr int64_t kADayLater = kInASeason + 24 * 3600;

    void SetUp() override { StartAt(250); }

    /// The screens that the game passes through on its own way rather than put before the player: a room's cover, the
    /// level's start and loading, which the player asked for, and the list of rooms.
    static bool IsAPopup(std::string_view view) {
        constexpr std::array<std::string_view, 3> kOwnWay = {"app/SceneTransition/", "puzzle_ui/", "world_map/"};
        return view.find('/') != std::string_view::npos &&
               std::ranges::none_of(kOwnWay, [&](std::string_view way) { return view.starts_with(way); });
    }

    static size_t LogLines() {
        return Split(Files::ReadText(DefaultOptions().dataFolder / "platform.log").value_or(""), '\n').size();
    }

    /// The dialogs that each visit put before the player, as the log tells of them from its line `from` on.
    static std::vector<std::vector<std::string>> DialogsOfEachVisit(size_t from = 0) {
        constexpr std::string_view kView = "[view] ";
        constexpr std::string_view kStarts = " starts";
        std::vector<std::vector<std::string>> visits(1);
        const std::vector<std::string> lines =
            Split(Files::ReadText(DefaultOptions().dataFolder / "platform.log").value_or(""), '\n');
        for (size_t index = from; index < lines.size(); ++index) {
            const std::string& line = lines[index];
            if (line.find("The home's visit ended") != std::string::npos) {
                visits.emplace_back();
                continue;
            }
            const size_t at = line.find(kView);
            if (at == std::string::npos || !line.ends_with(kStarts)) {
                continue;
            }
            const std::string view = line.substr(at + kView.size(), line.size() - at - kView.size() - kStarts.size());
            if (IsAPopup(view)) {
                visits.back().push_back(view);
            }
        }
        return visits;
    }

    /// The steps shown, those that follow the player left out.
    static std::vector<std::string> Announcements() {
        std::vector<std::string> shown;
        for (const std::string& step : ShownAndVisitsEnded()) {
            const auto& steps = Contributions<HomePopups>::All();
            const auto found = std::ranges::find(steps, step, [](const auto& item) { return item.name; });
            if (found == steps.end() || !found->entry.followsThePlayer) {
                shown.push_back(step);
            }
        }
        return shown;
    }

    static int DialogsOfStep(std::string_view name) {
        const auto& steps = Contributions<HomePopups>::All();
        const auto found = std::ranges::find(steps, name, [](const auto& item) { return item.name; });
        return found == steps.end() ? 1 : found->entry.dialogs;
    }

    /// The steps shown, those of banners left out: a banner goes by itself, and its step shows again while it plays.
    static std::vector<std::string> StepsWithDialogs() {
        std::vector<std::string> shown = Logged("the home's popup chain showed ");
        std::erase_if(shown, [](const std::string& step) { return DialogsOfStep(step) == 0; });
        return shown;
    }

    /// The steps that each visit showed, in order, from the log's line `from` on.
    static std::vector<std::vector<std::string>> StepsOfEachVisit(size_t from = 0) {
        constexpr std::string_view kShown = "the home's popup chain showed ";
        std::vector<std::vector<std::string>> visits(1);
        const std::vector<std::string> lines =
            Split(Files::ReadText(DefaultOptions().dataFolder / "platform.log").value_or(""), '\n');
        for (size_t index = from; index < lines.size(); ++index) {
            if (lines[index].find("The home's visit ended") != std::string::npos) {
                visits.emplace_back();
            } else if (const size_t at = lines[index].find(kShown); at != std::string::npos) {
                visits.back().push_back(lines[index].substr(at + kShown.size()));
            }
        }
        return visits;
    }

    /// Every visit put a few dialogs at most before the player, counting each that a step opened one after another;
    /// only a feature's tour of its own screens, alone in its visit, may hold more.
    static void ExpectAFewDialogsAtEachVisit(size_t from = 0) {
        const std::vector<std::vector<std::string>> dialogs = DialogsOfEachVisit(from);
        const std::vector<std::vector<std::string>> steps = StepsOfEachVisit(from);
        ASSERT_EQ(dialogs.size(), steps.size());
        for (size_t visit = 0; visit < dialogs.size(); ++visit) {
            if (steps[visit].size() == 1 && DialogsOfStep(steps[visit].front()) > HomePopups::kPopupsInAVisitAtMost) {
                continue;
            }
            EXPECT_LE(dialogs[visit].size(), static_cast<size_t>(HomePopups::kPopupsInAVisitAtMost))
                << Join(dialogs[visit], ", ") << " from " << Join(steps[visit], ", ");
        }
    }
};

// A veteran's first launch met four or five dialogs before free play, the day's bonus with its reward and the team's
// screen with its contest's stats and rewards among them, as each step counted once however many dialogs it opened.
TEST_F(HomePopupsOfAVeteran, EachVisitShowsAFewPopupsAndTheOthersComeOnTheNextVisits) {
    // The VIP introduction ends at its note on the play button, which holds the home's popups until a level starts;
    // these visits follow each other without one.
    UserTutorials().Complete(Tutorials::VIPIntro);
    PassEveryHomePopup(driver);

    ASSERT_GE(DialogsOfEachVisit().size(), 3u) << "a veteran has more announcements due than a visit shows";
    ExpectAFewDialogsAtEachVisit();
    const std::vector<std::string> all = Announcements();
    for (const char* step : {"daily bonus", "web store gift", "teams", "bundle pack", "season pass tutorial"}) {
        EXPECT_NE(std::ranges::find(all, step), all.end()) << step << " never came: " << Join(all, ", ");
    }
}

// The next day's launch brought nine dialogs in a row.
TEST_F(HomePopupsOfAVeteran, TheNextDaysLaunchShowsAFewPopupsAtEachVisitToo) {
    UserTutorials().Complete(Tutorials::VIPIntro);
    PassEveryHomePopup(driver);
    const size_t firstDay = LogLines();

    takesTodaysDailyBonus = false;
    HomePopupsAtHome::StartAt(250, kADayLater);
    PassEveryHomePopup(driver);

    EXPECT_GE(DialogsOfEachVisit(firstDay).size(), 2u) << "the new day brings more than one visit's worth";
    ExpectAFewDialogsAtEachVisit(firstDay);
}

TEST_F(HomePopupsOfAVeteran, AFullVisitLeavesThePlayButtonToThePlayerAndTheNextVisitGoesOn) {
    PassThisVisitsHomePopups(driver);
    ASSERT_TRUE(HomePopups::VisitIsFull());
    const size_t firstVisit = StepsWithDialogs().size();
    // Left alone past the quieter popups' half a minute, the home shows nothing more.
    driver.Advance(45);
    EXPECT_EQ(StepsWithDialogs().size(), firstVisit);
    EXPECT_FALSE(ViewPresentationManager::Instance().IsPresenting());

    // The press of play opens the level at once.
    PressPlay(driver);
    PressStartDialogPlay(driver);
    PuzzleDriver(driver).WaitForLevelStart();
    driver.Run("win");
    PassThisVisitsHomePopups(driver);
    const size_t secondVisit = StepsWithDialogs().size() - firstVisit;
    EXPECT_GE(secondVisit, 1u) << "what waited came on the next visit";
    EXPECT_LE(secondVisit, static_cast<size_t>(HomePopups::kPopupsInAVisitAtMost));
}

// A level-250 player who played as soon as each visit's popups were over never met the VIP introduction in eight
// visits: it waited in the paced stage, half a minute after the last popup, so that the wheel stayed out of reach.
TEST_F(HomePopupsOfAVeteran, APlayerWhoPlaysAtOnceAfterEachVisitMeetsTheVIPIntroductionWithinAFewVisits) {
    constexpr int kVisits = 8;
    constexpr double kPlaysAfterSeconds = 5;
    const auto introduced = [] { return std::ranges::count(Logged("the home's popup chain showed "), "vip") > 0; };
    for (int visit = 0; visit < kVisits && !introduced(); ++visit) {
        PassThisVisitsHomePopups(driver, kPlaysAfterSeconds);
        if (introduced()) {
            break;
        }
        PressPlay(driver);
        PressStartDialogPlay(driver);
        PuzzleDriver(driver).WaitForLevelStart();
        driver.Run("win");
    }
    EXPECT_TRUE(introduced()) << "shown: " << Join(Logged("the home's popup chain showed "), ", ");
}

/// Shows one of the announcements that a test made due, a dialog for the player to close, while any is left.
bool ShowAnnouncementIfDue(int& due) {
    if (due == 0) {
        return false;
    }
    --due;
    MessageViewController::Present(New<MessageViewController>(MessageOptions{.header = "An announcement"}));
    return true;
}

/// Announcements that a test makes due at the home, asked just before the masteries' level-ups.
int announcementsDue = 0;

bool ShowADueAnnouncement() {
    return ShowAnnouncementIfDue(announcementsDue);
}

CONTRIBUTE(HomePopups, 1540, "a test's announcement", {.stage = Stage::High, .show = &ShowADueAnnouncement});

/// Announcements that a test makes due at the home just before the duel's results, which they can crowd out of a visit.
int announcementsAheadOfTheDuel = 0;

bool ShowADueAnnouncementAheadOfTheDuel() {
    return ShowAnnouncementIfDue(announcementsAheadOfTheDuel);
}

CONTRIBUTE(HomePopups, 455, "a test's announcement ahead of the duel",
           {.stage = Stage::High, .show = &ShowADueAnnouncementAheadOfTheDuel});

/// A veteran in a running duel league, paired by the local backend at noon of a match day, with every launch's popup
/// met.
class HomePopupsOfADuelist : public HomePopupsOfAVeteran {
protected:
    void SetUp() override {
        StartAt(250, kReadingRoomDay.noon);
        CompleteVeteransIntroductions();
        PassEveryHomePopup(driver);
        ASSERT_TRUE(PairByTheLocalBackend(driver));
        PassEveryHomePopup(driver);
    }

    void TearDown() override { announcementsAheadOfTheDuel = 0; }

    /// The match's day passes, and the time that the backend gives the last changes to reach it.
    static void RunOutTheMatchsDay() {
        Clock::Simulate(Clock::UnixSeconds() +
                        std::max<int64_t>(TimeRemaining(PVPManager::Instance().CurrentMatch()), 0) -
                        PVPManager::kExpiredAndReadyToEndOffset + 1);
    }

    static void PlayALevel(Driver& driver) {
        PressPlay(driver);
        PressStartDialogPlay(driver);
        PuzzleDriver(driver).WaitForLevelStart();
        driver.Run("win");
    }

    static size_t ResultsShown(size_t from) {
        size_t shown = 0;
        for (const std::vector<std::string>& visit : DialogsOfEachVisit(from)) {
            shown += std::ranges::count(visit, "events/pvp/PVPResultsView");
        }
        return shown;
    }

    /// The match's day runs out while the player is in a level, and the visit after it is full before the duel's
    /// turn: the new day's bonus comes ahead of it, and announcements fill what the bonus leaves.
    void FillAVisitAheadOfTheDuelsResults() {
        RunOutTheMatchsDay();
        announcementsAheadOfTheDuel = HomePopups::kPopupsInAVisitAtMost;
        const size_t start = LogLines();
        PlayALevel(driver);
        PassThisVisitsHomePopups(driver);
        ASSERT_TRUE(HomePopups::VisitIsFull()) << Join(DialogsOfEachVisit(start).back(), ", ");
        ASSERT_EQ(ResultsShown(start), 0u) << "the full visit left no room for the results";
        ASSERT_TRUE(IsActive(PVPManager::Instance().CurrentMatch())) << "the match waits to be scored";
        announcementsAheadOfTheDuel = 0;
    }

    static void ExpectTheResultsCame(size_t from) {
        EXPECT_EQ(ResultsShown(from), 1u) << Join(DialogsOfEachVisit(from).back(), ", ");
        EXPECT_FALSE(IsActive(PVPManager::Instance().CurrentMatch())) << "the match was scored";
    }
};

// At the day's first visit the daily bonus and the tournament's two dialogs used up the visit's popups, so the duel's
// results waited for a restart. The home comes back after a level, or after a screen of the menu that the player opened
// and closed, and each time its visit begins again.
TEST_F(HomePopupsOfADuelist, TheDuelsResultsThatAFullVisitPutOffComeAtTheNextVisitAfterALevel) {
    FillAVisitAheadOfTheDuelsResults();
    ASSERT_FALSE(HasFatalFailure());
    const size_t later = LogLines();
    PlayALevel(driver);
    PassThisVisitsHomePopups(driver);
    ExpectTheResultsCame(later);
}

TEST_F(HomePopupsOfADuelist, TheDuelsResultsThatAFullVisitPutOffComeAtTheNextVisitAfterAScreenOfTheMenu) {
    FillAVisitAheadOfTheDuelsResults();
    ASSERT_FALSE(HasFatalFailure());
    const size_t later = LogLines();
    driver.Tap("BottomMenuHUDView/Events");
    driver.WaitUntil([] { return Driver::Find("EventsView") != nullptr; }, "the events tab");
    driver.Advance(2);
    driver.Back();
    driver.WaitGone("EventsView");
    PassThisVisitsHomePopups(driver);
    ExpectTheResultsCame(later);
}

/// A veteran on a tablet, where the profile lists the masteries, who has met every announcement of the launch and
/// whose masteries of levels won and of levels won on the first try stand one short of their next level.
class HomePopupsOfAVeteransWin : public HomePopupsOfAVeteran {
protected:
    void SetUp() override {
        shape = DeviceShape::Tablet;
        StartAt(250);
        // The VIP walk-through ends at its notes on the play button and on the VIP button, which hold the home's
        // popups until a level starts and the button is pressed.
        for (const Tutorials read :
             {Tutorials::VIPIntro, Tutorials::VIPHUDIcon, Tutorials::VIPEnterEpisode, Tutorials::VIPCTA}) {
            UserTutorials().Complete(read);
        }
        PassEveryHomePopup(driver);
        driver.Run("mastery brink");
    }

    void TearDown() override { announcementsDue = 0; }

    /// The chains that a won level raises, by their ids, each with the level it has reached.
    static std::vector<std::pair<int, int>> ChainsAWinRaises() {
        std::vector<std::pair<int, int>> raised;
        for (const Ptr<MasteryChain>& chain : MasteryManager::Instance().GetMasteryChains()) {
            const std::string& type = chain->Chain.front()->Type;
            if (type == "WinCount" || type == "FirstAttemptWinCount") {
                const Ptr<UserQuestProgressMessage> latest = chain->GetLatestCompleteMastery();
                raised.emplace_back(chain->ID, latest ? latest->ChainIndex : -1);
            }
        }
        return raised;
    }
};

// After a veteran's win the board's introduction with its prize and the profile's update filled the visit, and one
// level-up for each mastery that the win raised came after them, as if it followed what the player had done: five
// dialogs before free play on a tablet. Two announcements stand here for those of the day.
TEST_F(HomePopupsOfAVeteransWin, TheLevelUpsOfAWinWaitForRoomInAVisitAndAllComeLater) {
    const auto before = ChainsAWinRaises();
    ASSERT_EQ(before.size(), 2u);
    announcementsDue = 2;
    PressPlay(driver);
    PressStartDialogPlay(driver);
    PuzzleDriver(driver).WaitForLevelStart();
    driver.Run("win");
    const size_t home = LogLines();
    PassEveryHomePopup(driver);

    ExpectAFewDialogsAtEachVisit(home);
    std::vector<std::ptrdiff_t> levelUps;
    for (const std::vector<std::string>& visit : DialogsOfEachVisit(home)) {
        levelUps.push_back(std::ranges::count(visit, "features/mastery/MasteryLevelUpDialog"));
    }
    ASSERT_FALSE(levelUps.empty());
    EXPECT_EQ(std::accumulate(levelUps.begin(), levelUps.end(), std::ptrdiff_t(0)), 2)
        << "each raised mastery is celebrated once";
    EXPECT_LT(levelUps.front(), 2) << "the win's visit had room for one level-up after its announcements";
    MasteryManager::Instance().GetMasteryChains();
    for (const auto& [id, reached] : before) {
        const Ptr<MasteryChain> chain = MasteryManager::Instance().GetMasteryChain(id);
        const Ptr<UserQuestProgressMessage> latest = chain ? chain->GetLatestCompleteMastery() : nullptr;
        ASSERT_TRUE(latest) << id;
        EXPECT_EQ(latest->ChainIndex, reached + 1) << id;
        EXPECT_TRUE(latest->Claimed) << "the level's reward was paid: " << id;
        EXPECT_FALSE(chain->HasPendingCompletion()) << "nothing waits for ever: " << id;
    }
}

} // namespace
} // namespace velmora::test
