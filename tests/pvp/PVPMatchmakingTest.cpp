#include "config/player/Tutorials.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "profile/ProfileManager.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPRequirementsView.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"

namespace velmora::test {
namespace {

/// A backend that takes every request and pairs nobody; a cancel fails once the test has paired the player itself.
class SilentBackend : public MockPVPAPI {
public:
    void RequestMatch(int, int, int64_t, int, int, const std::string&, Reply handler) override {
        ++requests;
        auto reply = New<KorrinApiResponseJson>();
        reply->success = true;
        handler.InvokeIfSet(reply);
    }

    void CancelRequestMatch(int, int, int64_t, int, Reply handler) override {
        ++cancels;
        auto reply = New<KorrinApiResponseJson>();
        reply->success = !paired;
        handler.InvokeIfSet(reply);
    }

    void GetCurrentMatch(bool, bool, int, int, int64_t, int, MatchReply handler) override {
        auto reply = New<PVPMatchResponseJson>();
        reply->success = true;
        reply->match = paired;
        handler.InvokeIfSet(reply);
    }

    int requests = 0;
    int cancels = 0;
    Ptr<PVPMatchJson> paired;
};

/// The real game at noon of a match day, a level-60 player who has seen the search explained, and the day's match room.
class PVPMatchmakingTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(AtNoonOnTheLocalBackend());
        Saved().level = 60;
        Player().CompleteTutorial(Tutorials::PVPReqView);
        Player().CompleteTutorial(Tutorials::PVPIntro);
        ProfileManager::Instance().Profile()->isNameSet = true;
        driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
        auto api = std::make_unique<SilentBackend>();
        backend = api.get();
        IPVPAPI::Replace(std::move(api));
        PVPManager::Instance().State()->expansionId = PVPManager::Instance().ScheduledExpansion()->id;
        PVPRequirementsView::Present(false);
        driver.WaitFor("Start");
        driver.Advance(1);
    }

    void TearDown() override { IPVPAPI::Replace(nullptr); }

    static bool Shown(std::string_view name) {
        const Ref<GameObject> object = Driver::Find(name);
        return object && object->ActiveInHierarchy();
    }

    /// The backend's pairing of the player with another player, as its push would bring it.
    void Pair() {
        const Ptr<PVPEventMessage> event = PVPManager::Instance().ActiveEvent();
        auto match = backend->paired = New<PVPMatchJson>();
        match->id = 1;
        match->pvpEventId = event->pvpEventId;
        match->dayIndex = PVPManager::Instance().DayIndex();
        match->expansionId = PVPManager::Instance().ScheduledExpansion()->id % 100000;
        match->version = 2;
        match->state = int(PVPMatchState::Active);
        match->startTimeUtc = match->lastUpdated = TimeUtils::ServerTimeNow();
        match->length = PVPManager::kMatchLength;
        match->randomSeed = 42;
        match->opponent = New<PVPMatchParticipantJson>();
        match->opponent->userId = 77;
        match->opponent->name = "Rosa";
        match->opponent->points = 80;
    }

    SilentBackend* backend = nullptr;
};

TEST_F(PVPMatchmakingTest, TheSearchOffersACancelAfterEightSecondsAndGivesUpAtSixtyEight) {
    driver.Tap("Start");
    EXPECT_EQ(backend->requests, 1);
    EXPECT_FALSE(Shown("Start")) << "the search holds the button away";
    driver.Advance(7.5);
    EXPECT_FALSE(Shown("CancelButton"));
    driver.Advance(1);
    EXPECT_TRUE(Shown("CancelButton"));
    driver.Advance(59);
    EXPECT_EQ(backend->cancels, 0);
    driver.Advance(1);
    EXPECT_EQ(backend->cancels, 1);
    driver.WaitFor("Positive");
    EXPECT_NE(Driver::Texts("Message"), "-") << "the screen says why";
}

TEST_F(PVPMatchmakingTest, APushedPairingRevealsTheOpponentAndACancelThatComesTooLateShowsTheMatchAsFound) {
    driver.Tap("Start");
    driver.Advance(9);
    Pair();
    driver.Tap("CancelButton");
    driver.WaitUntil([] { return Shown("Found"); }, "the match shown as found");
    EXPECT_EQ(Driver::Texts("Opponent/Names/Name"), "Rosa");
    EXPECT_TRUE(Shown("Opponent/League")) << "with the league of their 80 points";
    EXPECT_EQ(Driver::Texts("Opponent/League"), "75");
    EXPECT_TRUE(IsActive(PVPManager::Instance().CurrentMatch()));
}

/// Under the wishes stands only what the brief's state offers, so that none of it is left blank: the explanation, then
/// the search's button, the search with its cancel once offered, and the opponent found with the way into the room.
TEST_F(PVPMatchmakingTest, TheBriefShowsOnlyWhatItsStateOffersAndTheFoundOpponentLeadsIntoTheRoom) {
    driver.Tap("PVPRequirementsView/Close");
    driver.WaitGone("PVPRequirementsView");
    Saved().tutorials[int(Tutorials::PVPReqView)] = false;
    PVPRequirementsView::Present(false);
    driver.WaitFor("PVPRequirementsView/Explain");
    driver.Advance(1);
    EXPECT_TRUE(Shown("PVPRequirementsView/Explain"));
    EXPECT_FALSE(Shown("PVPRequirementsView/StartSlot"));
    driver.Tap("PVPRequirementsView/Next");
    driver.Advance(1);
    EXPECT_FALSE(Shown("PVPRequirementsView/Explain"));
    EXPECT_TRUE(Shown("PVPRequirementsView/StartSlot"));

    driver.Tap("Start");
    driver.Advance(1);
    EXPECT_FALSE(Shown("PVPRequirementsView/StartSlot"));
    EXPECT_TRUE(Shown("PVPRequirementsView/Search"));
    EXPECT_FALSE(Shown("PVPRequirementsView/Search/Cancel")) << "the cancel takes no place before it is offered";
    driver.Advance(9);
    Pair();
    driver.Tap("CancelButton");
    driver.WaitUntil([] { return Shown("PVPRequirementsView/Found"); }, "the match shown as found");
    EXPECT_FALSE(Shown("PVPRequirementsView/StartSlot"));
    EXPECT_FALSE(Shown("PVPRequirementsView/Search"));
    driver.Tap("PVPRequirementsView/Found/Decorate");
    driver.WaitGone("PVPRequirementsView");
}

TEST_F(PVPMatchmakingTest, APlayerWithoutANameChoosesOneBeforeTheFirstSearchWhichThenGoesOn) {
    ProfileManager::Instance().Profile()->isNameSet = false;
    driver.Tap("Start");
    driver.WaitFor("UpdateProfileDialog");
    EXPECT_EQ(backend->requests, 0) << "no search under a name that nobody chose";

    ProfileManager::Instance().SetName("Marigold");
    ProfileManager::Instance().Profile()->isNameSet = true;
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("UpdateProfileDialog");
    EXPECT_EQ(backend->requests, 1);
    EXPECT_EQ(Driver::Texts("Player/Names/Name"), "Marigold");
}

/// The real game on its fixed clock, months before the content's match seasons.
class PVPOutOfSeasonTest : public GameFixture {};

// The scripted player's search waited half a minute for a room no season gave, and said it waited for the socket too.
TEST_F(PVPOutOfSeasonTest, TheScriptedPlayersSearchOutsideEverySeasonSaysWhenTheNextRunsAndHowToGetThere) {
    Saved().level = 60;
    ASSERT_FALSE(PVPManager::Instance().ActiveEvent());
    EXPECT_THAT([this] { driver.Run("match request"); },
                testing::ThrowsMessage<DriverError>(testing::AllOf(testing::HasSubstr("no match season runs on"),
                                                                   testing::HasSubstr("the next runs from"),
                                                                   testing::HasSubstr("--now"))));
}

} // namespace
} // namespace velmora::test
