#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/graphics/Camera.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "hud/HUDView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "profile/ProfileManager.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPRequirementsView.h"
#include "pvp/tournament/GDTManager.h"
#include "services/input/DebounceManager.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "support/MatchBrief.h"
#include "support/MatchDays.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"
#include "ui/views/ViewShowHideHelper.h"

namespace velmora {
extern int closes;
}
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
        SetSavedLevel(60);
        UserTutorials().Complete(Tutorials::PVPReqView);
        UserTutorials().Complete(Tutorials::PVPIntro);
        NameThePlayerAndSilenceTheBackend();
        PVPManager::Instance().State()->expansionId = PVPManager::Instance().ScheduledExpansion()->id;
        PVPRequirementsView::Present(false);
        driver.WaitFor("Start");
        driver.Advance(1);
    }

    void TearDown() override { IPVPAPI::Replace(nullptr); }

    /// The player named, once the day's match room is scheduled, and the matches' backend one that answers only what a
    /// test tells it to.
    void NameThePlayerAndSilenceTheBackend() {
        ProfileManager::Instance().Profile()->isNameSet = true;
        driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
        auto api = std::make_unique<SilentBackend>();
        backend = api.get();
        IPVPAPI::Replace(std::move(api));
    }

    /// A veteran of level 60 at noon on the local backend, on a phone or a tablet, past the introductions.
    void LaunchAVeteran(DeviceShape device) {
        LaunchOptions options = AtNoonOnTheLocalBackend();
        options.device = device;
        options.dataFolder /= EnumName(options.device);
        Launch(options);
        SetSavedLevel(60);
        CompleteVeteransIntroductions();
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
    EXPECT_FALSE(Driver::Shown("Start")) << "the search holds the button away";
    driver.Advance(7.5);
    EXPECT_FALSE(Driver::Shown("CancelButton"));
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("CancelButton"));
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
    driver.WaitUntil([] { return Driver::Shown("Found"); }, "the match shown as found");
    EXPECT_EQ(Driver::Texts("Opponent/Names/Name"), "Rosa");
    EXPECT_TRUE(Driver::Shown("Opponent/League")) << "with the league of their 80 points";
    EXPECT_EQ(Driver::Texts("Opponent/League"), "75");
    EXPECT_TRUE(IsActive(PVPManager::Instance().CurrentMatch()));
}

// Between the reel's stop and the reveal half a second later the opponent's portrait stood empty, and the card, with
// neither the search nor the found line under its wishes, shrank and grew back: the opponent stands in the portrait
// as the reel stops, and the card keeps the height it has once the opponent is found.
TEST_F(PVPMatchmakingTest, TheOpponentStandsInThePortraitAsTheReelStopsAndTheCardKeepsItsHeight) {
    driver.Tap("Start");
    driver.Advance(9);
    Pair();
    driver.Tap("CancelButton");
    driver.WaitUntil([] { return !Driver::Shown("Opponent/Portrait/Window/Reel"); }, "the reel to stop");
    const auto height = [] {
        return RectTransform::Of(*Driver::Find("PVPRequirementsView/Panel")->GetTransform()).RectSize().y;
    };
    const float stopped = height();
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_TRUE(Driver::Shown("Opponent/RealAvatar")) << "frame " << frame << " shows an empty portrait";
        EXPECT_NEAR(height(), stopped, 0.5f) << "frame " << frame;
        driver.Step();
    }
    EXPECT_TRUE(Driver::Shown("PVPRequirementsView/Found"));
}

/// Under the wishes stands only what the brief's state offers, so that none of it is left blank: the explanation, then
/// the search's button, the search with its cancel once offered, and the opponent found with the way into the room.
TEST_F(PVPMatchmakingTest, TheBriefShowsOnlyWhatItsStateOffersAndTheFoundOpponentLeadsIntoTheRoom) {
    driver.Tap("PVPRequirementsView/Close");
    driver.WaitGone("PVPRequirementsView");
    OpenTheBriefUnread(driver, false);
    EXPECT_TRUE(Driver::Shown("PVPRequirementsView/Explain"));
    EXPECT_FALSE(Driver::Shown("PVPRequirementsView/StartSlot"));
    driver.Tap("PVPRequirementsView/Next");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("PVPRequirementsView/Explain"));
    EXPECT_TRUE(Driver::Shown("PVPRequirementsView/StartSlot"));

    driver.Tap("Start");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("PVPRequirementsView/StartSlot"));
    EXPECT_TRUE(Driver::Shown("PVPRequirementsView/Search"));
    EXPECT_FALSE(Driver::Shown("PVPRequirementsView/Search/Cancel"))
        << "the cancel takes no place before it is offered";
    driver.Advance(9);
    Pair();
    driver.Tap("CancelButton");
    driver.WaitUntil([] { return Driver::Shown("PVPRequirementsView/Found"); }, "the match shown as found");
    EXPECT_FALSE(Driver::Shown("PVPRequirementsView/StartSlot"));
    EXPECT_FALSE(Driver::Shown("PVPRequirementsView/Search"));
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

/// What keeps the player's touches from the home, or empty when nothing does: a dialog over it, one on its way, a room
/// still loading or moving, a HUD that is hidden or takes no press, or a room that takes no taps.
std::string WhatHoldsTheHome() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return "no home";
    }
    if (const Ref<ViewManager> main = ViewManager::Main()) {
        if (const Ref<Dialog> dialog = main->GetViewComponent<Dialog>()) {
            return Concat("the dialog ", dialog->GetGameObject()->Name());
        }
    }
    if (ViewPresentationManager::Instance().IsPresenting()) {
        return "a view on its way";
    }
    if (home->Loading() || !home->Loaded() || home->GetHomeCameraRig().IsBusy()) {
        return "the room loading or moving";
    }
    const Ref<HUDView> hud = home->HUD();
    if (!hud || !hud->IsShowingHUD()) {
        return "the HUD hidden";
    }
    const Ref<GameObject> play = Driver::Find("PlayLevel");
    if (!play || !Driver::CanBeTapped(*play)) {
        return "the play button taking no press";
    }
    const Ref<Camera> camera = home->GetHomeCamera();
    const Ref<PhysicsRaycaster> taps = camera ? camera->GetComponent<PhysicsRaycaster>() : Ref<PhysicsRaycaster>();
    if (!taps || !taps->IsActiveAndEnabled()) {
        return "the room taking no taps";
    }
    // A room with a piece left to choose shows its icon, where a tap reaches it.
    const std::vector<Ref<CellBehaviour>> cells = home->RoomCells().Cells();
    const auto tappable = [](const Ref<CellBehaviour>& cell) {
        const Rect icon = cell && cell->CTAShowing() ? cell->CTA()->ScreenRect() : Rect{};
        const Ref<GameObject> hit =
            icon.width > 0 ? EventSystem::Current().RaycastFirst(icon.Center()).gameObject : Ref<GameObject>();
        return hit && hit->GetTransform()->IsChildOf(cell->CTA()->GetTransform());
    };
    if (std::ranges::none_of(cells, tappable)) {
        return "no icon of the room's cells taking a tap";
    }
    return {};
}

/// The frames after a step of the search at which its close is pressed: a few across the room switch and the reveal,
/// or every one of them in the kill sweep's full form.
std::vector<int> CloseFrames() {
    return KillFrames({0, 10, 40, 90});
}

/// The day's room entered from its card without a match, on a phone or a tablet, which brings the search up over the
/// home and takes the home into the room a moment later; the search's close, pressed that many frames after a step of
/// the search, hands the home back to the player.
class PVPSearchClosedTest : public PVPMatchmakingTest,
                            public testing::WithParamInterface<std::tuple<DeviceShape, int>> {
protected:
    void SetUp() override {
        LaunchAVeteran(std::get<0>(GetParam()));
        NameThePlayerAndSilenceTheBackend();
        driver.Run("popups");
        driver.WaitUntil([] { return WhatHoldsTheHome().empty(); }, "the home at rest before the room's card");
        driver.Run("match enter");
    }

    /// Presses the close button once the frames have passed, or as soon as after them it can be pressed, and waits for
    /// the home to take the player's touches again.
    void CloseAndExpectTheHomeBack() {
        driver.Step(std::get<1>(GetParam()));
        // A press soon after the last is taken for a bounce; a finger that means it waits that moment.
        (void)driver.TryWaitUntil([] { return DebounceManager::Instance().HasDelayElapsed(); }, 1);
        driver.Tap("PVPRequirementsView/Close");
        std::string held;
        const bool back = driver.TryWaitUntil([&] { return (held = WhatHoldsTheHome()).empty(); }, kHomeBackSeconds);
        EXPECT_TRUE(back) << "the home is held by " << held;
    }

    /// The pairing, pushed by the backend.
    void PairAndPush() {
        Pair();
        PVPManager::Instance().RefreshMatch(false, true, nullptr);
    }

    static constexpr double kHomeBackSeconds = 15;
};

TEST_P(PVPSearchClosedTest, ClosingTheSearchWhileTheHomeGoesIntoTheRoomGivesTheHomeBack) {
    driver.WaitFor("PVPRequirementsView/Close");
    CloseAndExpectTheHomeBack();
}

TEST_P(PVPSearchClosedTest, ClosingTheFoundOpponentAtAnyFrameOfTheRevealGivesTheHomeBack) {
    driver.Advance(3);
    driver.Tap("Start");
    driver.Advance(2);
    PairAndPush();
    CloseAndExpectTheHomeBack();
    EXPECT_TRUE(IsActive(PVPManager::Instance().CurrentMatch()));
}

TEST_P(PVPSearchClosedTest, ClosingAnOpponentFoundBeforeTheHomeWentIntoTheRoomGivesTheHomeBack) {
    PVPManager::Instance().State()->expansionId = PVPManager::Instance().ScheduledExpansion()->id;
    driver.Tap("Start");
    PairAndPush();
    CloseAndExpectTheHomeBack();
}

// From the press of the room's card to after the home has gone into the room, and through the opponent's reveal.
INSTANTIATE_TEST_SUITE_P(EachFrame, PVPSearchClosedTest,
                         testing::Combine(testing::Values(DeviceShape::Phone, DeviceShape::Tablet),
                                          testing::ValuesIn(CloseFrames())),
                         [](const auto& test) {
                             return Concat(EnumName(std::get<0>(test.param)), "_", std::get<1>(test.param));
                         });

/// How a search that the player opened from the tournament's room of the day ends without a match.
enum class SearchEnd { ClosedUnstarted, Cancelled, GivenUp };

std::string_view Name(SearchEnd end) {
    constexpr std::array<std::string_view, 3> kNames{"ClosedUnstarted", "Cancelled", "GivenUp"};
    return kNames[static_cast<size_t>(end)];
}

/// A player in the tournament's room of the day, on the second day of its first round and a match day, on a phone or
/// a tablet, who opens the matches' tab from the bottom menu, presses the day's card's Enter and gets the search.
class PVPSearchFromTheTournamentsRoomTest : public PVPMatchmakingTest,
                                            public testing::WithParamInterface<std::tuple<DeviceShape, SearchEnd>> {
protected:
    void SetUp() override {
        LaunchAVeteran(std::get<0>(GetParam()));
        for (const Tutorials tutorial : {Tutorials::GDTIntro, Tutorials::EventsTab, Tutorials::GDTReqView,
                                         Tutorials::GDTPlayLevel, Tutorials::GDTHUDIcon}) {
            UserTutorials().Complete(tutorial);
        }
        NameThePlayerAndSilenceTheBackend();
        driver.Run("tournament enter");
        driver.Advance(3);
        driver.Run("tournament start");
        driver.WaitUntil(&InTheTournamentsRoom, "the tournament's room");
        driver.Run("popups");
        driver.WaitUntil([] { return WhatHoldsTheHome().empty(); }, "the home at rest in the tournament's room");
        driver.Tap("BottomMenuHUDView/PVP");
        driver.WaitFor("Enter");
        driver.Advance(1);
        driver.Tap("Enter");
        driver.WaitFor("PVPRequirementsView/Close");
        driver.Advance(3);
    }

    static bool InTheTournamentsRoom() {
        const Ref<HomeController> home = HomeController::Instance();
        return GDTManager::Instance().CurrentlyInGDTExpansion() && home && home->Loaded() && !home->Loading() &&
               home->ActiveExpansionID() == GDTManager::Instance().State()->expansionId;
    }
};

// The search's Start hid the HUD in the tournament's room for good: whether the player closes the search unstarted,
// calls it off or the search gives up, the home stands again in the room of the day with its HUD.
TEST_P(PVPSearchFromTheTournamentsRoomTest, ASearchThatFindsNoMatchGivesBackTheTournamentsRoomAndItsHUD) {
    switch (std::get<1>(GetParam())) {
    case SearchEnd::ClosedUnstarted: driver.Tap("PVPRequirementsView/Close"); break;
    case SearchEnd::Cancelled:
        driver.Tap("Start");
        driver.Advance(9);
        driver.Tap("CancelButton");
        break;
    case SearchEnd::GivenUp:
        driver.Tap("Start");
        driver.Advance(70);
        driver.Tap("Positive");
        break;
    }
    std::string held;
    const bool back = driver.TryWaitUntil([&] { return (held = WhatHoldsTheHome()).empty(); }, 15);
    EXPECT_TRUE(back) << "the home is held by " << held;
    EXPECT_TRUE(InTheTournamentsRoom()) << "the home is in room " << HomeController::Instance()->ActiveExpansionID();
    EXPECT_EQ(backend->requests, std::get<1>(GetParam()) == SearchEnd::ClosedUnstarted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachEnd, PVPSearchFromTheTournamentsRoomTest,
    testing::Combine(testing::Values(DeviceShape::Phone, DeviceShape::Tablet),
                     testing::Values(SearchEnd::ClosedUnstarted, SearchEnd::Cancelled, SearchEnd::GivenUp)),
    [](const auto& test) { return Concat(EnumName(std::get<0>(test.param)), "_", Name(std::get<1>(test.param))); });

/// The real game on its fixed clock, months before the content's match seasons.
class PVPOutOfSeasonTest : public GameFixture {};

// The scripted player's search waited half a minute for a room no season gave, and said it waited for the socket too.
TEST_F(PVPOutOfSeasonTest, TheScriptedPlayersSearchOutsideEverySeasonSaysWhenTheNextRunsAndHowToGetThere) {
    SetSavedLevel(60);
    ASSERT_FALSE(PVPManager::Instance().ActiveEvent());
    EXPECT_THAT([this] { driver.Run("match request"); },
                testing::ThrowsMessage<DriverError>(testing::AllOf(testing::HasSubstr("no match season runs on"),
                                                                   testing::HasSubstr("the next runs from"),
                                                                   testing::HasSubstr("--now"))));
}

} // namespace
} // namespace velmora::test
