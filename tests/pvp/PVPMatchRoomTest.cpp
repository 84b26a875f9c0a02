#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CellCurrencies.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeDialogs.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/completion/RoomCompleteView.h"
#include "home/decurse/DecurseViewController.h"
#include "home/decurse/SingleDragActionView.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDButtons.h"
#include "hud/HUDLayout.h"
#include "hud/HUDRails.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "mastery/views/ProfileMasteryView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "profile/dialog/ProfileGeneralInfoView.h"
#include "profile/dialog/ProfileView.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/FakePVPOpponent.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPFTUEView.h"
#include "pvp/match/views/PVPHUDView.h"
#include "pvp/match/views/PVPPrompts.h"
#include "pvp/match/views/PVPRequirementsView.h"
#include "support/DrawnOnScreen.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"
#include "support/NewFeatureIcon.h"
#include "teams/views/ProfileTeamView.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"
#include "vip/VIPFTUEView.h"
#include "vip/VIPManager.h"

namespace velmora::test {
namespace {

/// How far the room is dragged each way, in shares of the screen's width.
constexpr int64_t kFirstRoom = 462;
constexpr float kDrags[] = {0, 0.3f, 0.3f, -0.3f, -0.3f, -0.3f, -0.3f};
/// The most icons that one column of a rail holds beside the panel, upright and on a phone on its side.
constexpr size_t kOneColumnUpright = 5;
constexpr size_t kOneColumnOnItsSide = 4;
/// The share of an icon's arrow's picture, each side, that is clear.
constexpr float kArrowRim = 0.1f;

/// The real game at noon of a match day, a level-60 player paired by the local backend and in the day's match room,
/// with currency for every cell.
class PVPMatchRoomTest : public GameFixture {
protected:
    /// Whether nothing of the HUD takes a touch where an icon over that spot of the room would be drawn.
    static bool ClearOfTheHUD(Vec2 spot) {
        const float side = CellCTABehaviour::kScreenShare * static_cast<float>(Screen::Height());
        const std::array hud{Driver::Find("world_map/WorldMapRootView"), Driver::Find("BottomMenuHUDView")};
        for (const float dx : {-0.5f, 0.0f, 0.5f}) {
            for (const float dy : {-0.5f, 0.25f, 1.0f}) {
                const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(spot + side * Vec2(dx, dy)).gameObject;
                if (hit && std::ranges::any_of(hud, [&](const Ref<GameObject>& part) {
                        return part && hit->GetTransform()->IsChildOf(part->GetTransform());
                    })) {
                    return false;
                }
            }
        }
        return true;
    }

    /// Each icon on show, whose middle is on the screen, takes a tap there, and one whose cell lies in the middle of
    /// the screen, clear of the HUD, stands over it; one that gave way is not drawn at all.
    void ExpectEveryIconToTakeItsOwnTap(float drag) {
        const Vec2 screen(Screen::Size());
        const Rect middle{screen.x / 4, screen.y / 4, screen.x / 2, screen.y / 2};
        const Ref<Camera> camera = HomeController::Instance()->GetHomeCamera();
        for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
            if (!cell->CTAShowing()) {
                continue;
            }
            const Rect icon = cell->CTA()->ScreenRect();
            const Vec2 spot(camera->WorldToScreenPoint(cell->CTA()->Anchor()));
            if (middle.Contains(spot) && ClearOfTheHUD(spot)) {
                EXPECT_FALSE(cell->CTA()->GivenWay()) << "cell " << cell->Cell()->id << " after a drag of " << drag;
                EXPECT_NEAR(icon.Center().x, spot.x, icon.width / 4)
                    << "the icon of cell " << cell->Cell()->id << " in the middle, after a drag of " << drag;
            }
            if (cell->CTA()->GivenWay()) {
                EXPECT_EQ(icon.width, 0) << "cell " << cell->Cell()->id << " gave way and is not drawn";
                continue;
            }
            // The arrow beside an icon held away from its spot shows whole, pointing back to it.
            for (const Ref<SpriteRenderer>& image : cell->CTA()->GetComponentsInChildren<SpriteRenderer>()) {
                const std::string& name = image->GetGameObject()->Name();
                if (name != "LeftArrow" && name != "RightArrow") {
                    continue;
                }
                // The picture's bounds take in a transparent rim around the arrow.
                const Rect arrow = camera->ScreenRectOf(image->WorldBounds()).value_or(Rect{});
                const float rim = arrow.width * kArrowRim;
                EXPECT_TRUE(arrow.x >= -rim && arrow.XMax() <= screen.x + rim)
                    << "the arrow of cell " << cell->Cell()->id << " from " << arrow.x << " to " << arrow.XMax()
                    << " is cut at the screen's side after a drag of " << drag;
            }
            if (!Rect{0, 0, screen.x, screen.y}.Contains(icon.Center())) {
                continue;
            }
            const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(icon.Center()).gameObject;
            EXPECT_TRUE(hit && hit->GetTransform()->IsChildOf(cell->CTA()->GetTransform()))
                << "the icon of cell " << cell->Cell()->id << " at " << icon.Center().x << "," << icon.Center().y
                << " after a drag of " << drag << " is covered by " << (hit ? hit->Name() : std::string("nothing"))
                << " in " << (hit && hit->ParentObject() ? hit->ParentObject()->Name() : std::string()) << " of "
                << (hit && hit->ParentObject() && hit->ParentObject()->ParentObject()
                        ? hit->ParentObject()->ParentObject()->Name()
                        : std::string());
        }
    }

    void EnterTheMatchRoom() {
        SetSavedLevel(60);
        // A player of that level has decorated at home, which brings the play button to the HUD.
        UserCells().SetCellOption(CellMessage::IdInExpansion(kFirstRoom, 1), 1, false);
        for (const Tutorials tutorial :
             {Tutorials::PVPIntro, Tutorials::PVPEpisodeView, Tutorials::PVPEnterEpisode, Tutorials::PVPReqView,
              Tutorials::PVPHUDView, Tutorials::PVPReward, Tutorials::PVPPlayLevel, Tutorials::GDTIntro,
              Tutorials::GDTReqView, Tutorials::GDTPlayLevel, Tutorials::GDTHUDIcon}) {
            UserTutorials().Complete(tutorial);
        }
        ASSERT_TRUE(PairByTheLocalBackend(driver));
        // The match's card gives the player the day's room before it takes them there.
        const int64_t room = PVPManager::Instance().CurrentMatch()->expansionId;
        ASSERT_TRUE(UserRooms().HasExpansion(room) || UserRooms().Expand(room, false));
        driver.Run(Concat("visit ", room));
        driver.Run("popups");
        driver.Run("match currency 200");
        driver.Advance(2);
        ASSERT_TRUE(PVPHUDView::Current());
    }
};

/// A match room's day and the shape the player holds it in.
struct HeldRoom {
    MatchRoomDay day;
    HeldShape held;
};

void PrintTo(const HeldRoom& room, std::ostream* out) {
    *out << room.day.room << " held as " << EnumName(room.held);
}

class PVPMatchRoomIconsTest : public PVPMatchRoomTest, public testing::WithParamInterface<HeldRoom> {
protected:
    void SetUp() override {}
};

std::vector<HeldRoom> HeldRooms() {
    std::vector<HeldRoom> rooms;
    for (const MatchRoomDay& day : kMatchRoomDays) {
        for (const HeldShape held : kHeldShapes) {
            rooms.push_back({day, held});
        }
    }
    return rooms;
}

/// Wherever a match room is dragged, each of its icons on show takes its own tap. On an upright phone the icons of the
/// guest suite's cells dragged out of sight are more than the edges hold clear of the HUD: those that find no place
/// give way, and come back as the room is dragged back towards their cells.
TEST_P(PVPMatchRoomIconsTest, EveryIconTakesItsOwnTapWhereverTheRoomIsDragged) {
    const auto [day, held] = GetParam();
    LaunchHeld(held, AtNoonOnTheLocalBackend(day));
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ExpansionMessage::GetRepeatedExpansionBaseId(PVPManager::Instance().CurrentMatch()->expansionId),
              day.roomId)
        << "the day's room";
    const Vec2 screen(Screen::Size());
    for (const float drag : kDrags) {
        const Vec2 middle = screen / 2.0f;
        driver.Drag(middle, middle - Vec2(drag * screen.x, 0), 12);
        driver.Advance(1);
        ExpectEveryIconToTakeItsOwnTap(drag);
    }
}

INSTANTIATE_TEST_SUITE_P(EachRoomAndShape, PVPMatchRoomIconsTest, testing::ValuesIn(HeldRooms()), [](const auto& test) {
    return Concat(test.param.day.roomId, "_", EnumName(test.param.held));
});

/// The scripted player's tap on a cell whose icon gave way drags the room towards the cell until the icon comes back,
/// and then taps it, as a player would: it gave up there once, saying only that the icon had given way.
TEST_F(PVPMatchRoomIconsTest, TheScriptedPlayersTapOnAnIconThatGaveWayDragsTheRoomUntilItComesBack) {
    LaunchHeld(HeldShape::Phone, AtNoonOnTheLocalBackend(kGuestSuiteDay));
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const Vec2 screen(Screen::Size());
    const auto gaveWay = [] {
        for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
            if (cell->CTAShowing() && cell->CTA()->GivenWay()) {
                return cell->Cell()->id;
            }
        }
        return int64_t(0);
    };
    for (const float drag : kDrags) {
        if (gaveWay() != 0) {
            break;
        }
        const Vec2 middle = screen / 2.0f;
        driver.Drag(middle, middle - Vec2(drag * screen.x, 0), 12);
        driver.Advance(1);
    }
    const int64_t cell = gaveWay();
    ASSERT_NE(cell, 0) << "no icon gave way as the room was dragged";
    driver.Run(Concat("cell ", cell));
    // A piece not yet placed is dragged into the room from the card that the tap opens.
    EXPECT_TRUE(driver.TryWaitUntil(
        [] { return HomeController::Instance()->DecurseViews().ActiveDecurseView() != nullptr; }, 3))
        << "the tap on the icon of cell " << cell << " opened nothing";
}

/// A cell at the far end of a room zoomed in a little, whose icon gave way at the crowded edge, is a long way off: the
/// scripted player's tap drags the room across to it, each drag moving the cell's spot by less than the finger.
TEST_F(PVPMatchRoomIconsTest, TheScriptedPlayersTapReachesAnIconThatGaveWayAcrossAZoomedInRoom) {
    LaunchHeld(HeldShape::Phone, AtNoonOnTheLocalBackend(kGuestSuiteDay));
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    driver.Run("zoom 1.5");
    const Vec2 screen(Screen::Size());
    const Vec2 middle = screen / 2.0f;
    for (int drags = 0; drags < 6; ++drags) {
        driver.Drag(middle, middle - Vec2(0.3f * screen.x, 0), 12);
        driver.Advance(0.6);
    }
    const Ref<CellBehaviour> far = HomeController::Instance()->RoomCells().GetCellForId(
        CellMessage::IdInExpansion(PVPManager::Instance().CurrentMatch()->expansionId, 10));
    ASSERT_TRUE(far && far->CTAShowing() && far->CTA()->GivenWay()) << "the far cell's icon did not give way";
    driver.Run(Concat("cell ", far->Cell()->id));
    EXPECT_TRUE(driver.TryWaitUntil(
        [] { return HomeController::Instance()->DecurseViews().ActiveDecurseView() != nullptr; }, 3))
        << "the tap on the icon of cell " << far->Cell()->id << " opened nothing";
}

/// The opponent's avatar on the match's panel opens their profile in its limited form, the general tab alone: the
/// backend's bot as the backend knows it, and one that the device made up, after its moment of loading.
TEST_F(PVPMatchRoomTest, TheOpponentsAvatarShowsTheirProfileWithItsGeneralTabAlone) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    const std::string botName = match->opponent->name;
    const auto opened = [&](const std::string& name) {
        driver.Run("tap Opponent/Press");
        const Ref<GameObject> dialog = driver.WaitFor("ProfileView");
        driver.WaitUntil([&] { return !dialog->GetComponentsInChildren<ProfileGeneralInfoView>().empty(); },
                         "the general tab");
        EXPECT_THAT(Driver::Texts("ProfileView"), testing::HasSubstr(name));
        EXPECT_TRUE(dialog->GetComponentsInChildren<ProfileMasteryView>().empty());
        EXPECT_TRUE(dialog->GetComponentsInChildren<ProfileTeamView>().empty());
        dialog->GetComponent<ProfileView>()->OnClosePressed();
        driver.WaitGone("ProfileView");
    };
    opened(botName);

    match->opponent = nullptr;
    opened(FakePVPOpponent(*match).Name());
}

TEST_F(PVPMatchRoomTest, AMatchCellIsPaidInTheMatchsCurrencyAndCostsNoCoins) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(PVPManager::Instance().CurrentMatch()->expansionId);
    const Ptr<CellMessage> first = Cells(*room).begin()->second;
    const int coins = UserWallet().Coins();
    const int currency = PVPManager::Instance().Currency();
    driver.Run(Concat("decorate ", first->id, " 1"));
    ASSERT_TRUE(Completed(*first));
    EXPECT_EQ(PVPManager::Instance().Currency(), currency - first->cost);
    EXPECT_EQ(UserWallet().Coins(), coins);
    const CellCurrencies::Entry* paidIn = CellCurrencies::Of(*first);
    ASSERT_TRUE(paidIn && paidIn->held);
    EXPECT_EQ(paidIn->held(*first), PVPManager::Instance().Currency()) << "what the soak reads of it";
}

/// In a returning copy of a match room, the one the player decorated on an earlier day, each cell whose icon shows
/// opens its drag dialog at a tap on the icon, and is bought through it, whatever the earlier copy holds; so after a
/// kill midway.
TEST_F(PVPMatchRoomTest, EachIconOfAReturningCopyOpensItsCell) {
    constexpr MatchRoomDay kGuestSuiteInACopyingSeason{"the guest suite", 5001, 1'799'064'000};
    Launch(AtNoonOnTheLocalBackend(kGuestSuiteInACopyingSeason));
    // The guest suite as an earlier day's match left it: half decorated.
    ASSERT_TRUE(UserRooms().Expand(kGuestSuiteDay.roomId, false));
    for (int index = 1; index <= 6; ++index) {
        UserCells().SetCellOption(CellMessage::IdInExpansion(kGuestSuiteDay.roomId, index), 1, false);
    }
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t roomId = PVPManager::Instance().CurrentMatch()->expansionId;
    ASSERT_TRUE(ExpansionMessage::IsRepeatedExpansion(roomId)) << roomId;
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(roomId);
    for (int bought = 0; bought < std::ssize(Cells(*room)); ++bought) {
        if (bought == 3) {
            Kill();
            Launch(AtNoonOnTheLocalBackend(kGuestSuiteInACopyingSeason));
            driver.Run("popups");
            if (HomeController::Instance()->ActiveExpansionID() != roomId) {
                driver.Run(Concat("visit ", roomId));
                driver.Run("popups");
            }
        }
        driver.Run("match currency 200");
        driver.Run("popups");
        driver.Advance(3);
        Ref<CellBehaviour> shown;
        for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
            if (!shown && cell->CTAShowing()) {
                shown = cell;
            }
        }
        if (!shown) {
            break;
        }
        const int64_t id = shown->Cell()->id;
        driver.Run(Concat("decorate ", id, " 1"));
        ASSERT_TRUE(Completed(*shown->Cell())) << "cell " << id;
    }
    EXPECT_TRUE(UserRooms().IsExpansionDone(roomId));
}

/// The guest suite comes back two days later, and the match's card loads it under the search, as the player left it
/// bought out: once the next match is paired, the room on screen stands undecorated, every cell to buy again.
TEST_F(PVPMatchRoomTest, TheNextMatchInARoomThatComesBackShowsItUndecoratedOnceItIsPaired) {
    constexpr int64_t kTwoDays = 2 * 86'400;
    Launch(AtNoonOnTheLocalBackend(kGuestSuiteDay));
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t roomId = PVPManager::Instance().CurrentMatch()->expansionId;
    for (int bought = 0; bought < 20; ++bought) {
        driver.Run("popups");
        driver.Advance(2);
        const std::vector<Ref<CellBehaviour>> cells = HomeController::Instance()->RoomCells().Cells();
        const auto shown =
            std::ranges::find_if(cells, [](const Ref<CellBehaviour>& cell) { return cell->CTAShowing(); });
        if (shown == cells.end()) {
            break;
        }
        driver.Run(Concat("decorate ", (*shown)->Cell()->id, " 1"));
    }
    ASSERT_TRUE(UserRooms().IsExpansionDone(roomId));
    const int firstMatch = PVPManager::Instance().CurrentMatch()->matchId;

    Kill();
    LaunchOptions later = AtNoonOnTheLocalBackend(kGuestSuiteDay);
    later.now = kGuestSuiteDay.noon + kTwoDays;
    Launch(later);
    driver.Run("popups");
    driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
    ASSERT_EQ(ExpansionMessage::GetRepeatedExpansionBaseId(PVPManager::Instance().ScheduledExpansion()->id),
              kGuestSuiteDay.roomId);
    driver.Run("match enter");
    driver.WaitUntil([roomId] { return HomeController::Instance()->ActiveExpansionID() == roomId; },
                     "the room under the search");
    driver.Run("match request");
    driver.Run("match wait");
    ASSERT_NE(PVPManager::Instance().CurrentMatch()->matchId, firstMatch);
    driver.Run("popups");
    driver.Advance(3);
    EXPECT_EQ(HomeController::Instance()->ActiveExpansionID(), roomId);
    EXPECT_EQ(UserRooms().GetExpansionCellCount(roomId), 0);
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        EXPECT_EQ(cell->ActiveOption(), 0) << "cell " << cell->Cell()->id << " still shows its option";
        EXPECT_FALSE(Completed(*cell->Cell())) << cell->Cell()->id;
    }
}

/// A view that comes and goes while the camera flies to a tapped icon, as a notice of the match does, leaves the tap
/// standing: the cell's drag dialog opens once the camera is there, over or after the view, and the tap is not dropped.
TEST_F(PVPMatchRoomTest, AViewThatComesDuringTheFlightToATappedIconLeavesItsCellToOpen) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    driver.Advance(3);
    Ref<CellBehaviour> shown;
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        const Rect rect = cell->CTAShowing() ? cell->CTA()->ScreenRect() : Rect{};
        if (!shown && rect.width > 0 &&
            Rect{0, 0, Vec2(Screen::Size()).x, Vec2(Screen::Size()).y}.Contains(rect.Center())) {
            shown = cell;
        }
    }
    ASSERT_TRUE(shown);
    driver.TapAt(shown->CTA()->ScreenRect().Center());
    ASSERT_TRUE(shown->CTA()->BeenTapped()) << "the icon takes the tap";
    ViewPresentationManager& views = ViewPresentationManager::Instance();
    const Action<> notice = [] {};
    views.Push(notice);
    driver.Advance(HomeCamera::kFocusSeconds + 0.5f);
    views.Remove(notice);
    ASSERT_TRUE(driver.TryWaitUntil(
        [&] { return HomeController::Instance()->DecurseViews().ActiveDecurseView() != nullptr; }, 2))
        << "the drag dialog of cell " << shown->Cell()->id;
    const Ptr<DecurseViewController> dialog = HomeController::Instance()->DecurseViews().ActiveDecurseView();
    EXPECT_EQ(dialog->Cell(), shown);
    EXPECT_TRUE(
        driver.TryWaitUntil([&] { return dialog->View() && dialog->View()->GetGameObject()->ActiveInHierarchy(); }, 2))
        << "the dialog shows";
}

/// A match room's cells cost the match's currency: its count of cells to buy reads it, and a cell that it does not buy
/// is one that a tap says it needs; the copies of other days count nothing.
TEST_F(PVPMatchRoomTest, AMatchRoomCountsAndAsksForTheMatchsCurrency) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    PVPManager& manager = PVPManager::Instance();
    const int64_t roomId = manager.CurrentMatch()->expansionId;
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(roomId);
    const Ptr<CellMessage> first = Cells(*room).begin()->second;
    EXPECT_GT(FeatureRooms::CellsCanBeCompleted(roomId).value_or(0), 0);
    EXPECT_EQ(FeatureRooms::CellsCanBeCompleted(roomId), manager.NumCellsCanBeCompleted());
    EXPECT_EQ(FeatureRooms::CellsCanBeCompleted(roomId + 100000).value_or(0), 0) << "another day's copy";
    EXPECT_EQ(FeatureRooms::CurrencyBalance(roomId), manager.Currency());
    EXPECT_FALSE(FeatureRooms::LacksCurrency(*first, roomId));

    driver.Run("match currency 0");
    EXPECT_EQ(FeatureRooms::CellsCanBeCompleted(roomId), 0);
    EXPECT_TRUE(FeatureRooms::LacksCurrency(*first, roomId));
}

/// A finished required cell fills its bar on the match's panel, from where it stood, as the panel's animation plays it;
/// the gauge stands at the turn of its reading.
TEST_F(PVPMatchRoomTest, AFinishedCellFillsItsBarFromWhereItStood) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const Ref<PVPHUDView> panel = PVPHUDView::Current();
    const Ref<Slider> bar = FindRecursively(panel->GetGameObject(), "Required")->GetComponentInChildren<Slider>();
    ASSERT_TRUE(bar);
    const float before = bar->GetValue();
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(PVPManager::Instance().CurrentMatch()->expansionId);
    Ptr<CellMessage> required;
    for (const auto& [id, cell] : Cells(*room)) {
        required = !required && MatchCells::IsRequired(*cell) ? cell : required;
    }
    ASSERT_TRUE(required);
    driver.Run(Concat("decorate ", required->id, " 1"));
    ASSERT_TRUE(Completed(*required));
    ASSERT_TRUE(panel && bar) << "the panel stays with its room";
    EXPECT_FLOAT_EQ(bar->GetValue(), before) << "the bar waits for the panel's animation";
    driver.Run("popups");
    driver.WaitUntil([&] { return panel->GetGameObject()->ActiveInHierarchy(); }, "the panel back on the HUD");
    panel->PlayProgressBarAnimation();
    driver.Advance(1);
    EXPECT_GT(bar->GetValue(), before) << "the bar filled to the cell";
    EXPECT_FLOAT_EQ(panel->PointerRotation(), PVPHUDView::PointerAngle(panel->ShownPotential()));
}

// The match's panel stays within reach over its dialogs: its info button does not open the reminder a second time.
TEST_F(PVPMatchRoomTest, TheInfoButtonOpensTheRoomsWishesOnceWhileTheyAreUp) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    for (int press = 0; press < 3; ++press) {
        PVPHUDView::Current()->InfoButtonPressed();
        driver.Advance(1);
    }
    EXPECT_EQ(FindObjectsOfType<PVPRequirementsView>().size(), 1u);
}

/// A match whose time is up keeps the player out of its room until it is scored: the wishes come up once, however long
/// the player stays on them, and the room is not tried again behind them.
TEST_F(PVPMatchRoomTest, AnExpiredMatchsRoomShowsItsWishesOnceAndKeepsThePlayerOut) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    const int64_t room = match->expansionId;
    driver.Run(Concat("visit ", UserRooms().LatestExpansionID()));
    ASSERT_NE(HomeController::Instance()->ActiveExpansion()->id, room);
    match->startTime -= match->length;
    ASSERT_TRUE(IsActive(match) && TimeRemaining(match) == 0);
    HomeController::Instance()->SwitchToExpansion(room, true, nullptr, false, nullptr, false);
    driver.Advance(12);
    EXPECT_EQ(FindObjectsOfType<PVPRequirementsView>().size(), 1u);
    EXPECT_NE(HomeController::Instance()->ActiveExpansion()->id, room);
}

/// The reward meter's tutorial holds the home until its button is pressed, and the room's icons take no tap meanwhile:
/// they stay away however the home refreshes, as when a dialog over the match room closes, and come back after it.
TEST_F(PVPMatchRoomTest, TheRoomsIconsStayAwayWhileTheMetersTutorialHoldsTheHome) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    const Ref<HomeController> home = HomeController::Instance();
    const auto iconsShown = [&home] {
        const std::vector<Ref<CellBehaviour>> cells = home->RoomCells().Cells();
        return std::ranges::count_if(cells, [](const Ref<CellBehaviour>& cell) { return cell && cell->CTAShowing(); });
    };
    ASSERT_GT(iconsShown(), 0);
    SetSavedTutorial(Tutorials::PVPHUDView, false);
    const Ref<PVPFTUEView> tutorial = PVPFTUEView::Get();
    ASSERT_TRUE(tutorial);
    tutorial->ShowRewardMeterHUDTutorial();
    driver.Advance(1);
    ASSERT_EQ(iconsShown(), 0);
    home->Refresh(true, true);
    driver.Advance(1);
    EXPECT_EQ(iconsShown(), 0);

    PVPHUDView::Current()->RewardMeterButtonPressed();
    driver.WaitFor("PVPRewardMeterView");
    home->Refresh(true, true);
    driver.Advance(1);
    EXPECT_GT(iconsShown(), 0);
}

/// The match's panel names the opponent, stands whole above the play button and its glow, covers no icon of either
/// rail, and lets each rail run down beside it in one column wherever one column holds the rail's icons, on every
/// shape.
TEST_F(PVPMatchRoomTest, ThePanelNamesTheOpponentAndLeavesThePlayButtonAndTheRailsClearOnEveryShape) {
    OnEveryShape(
        [&](DeviceShape, bool onItsSide) {
            EnterTheMatchRoom();
            ASSERT_FALSE(HasFatalFailure());
            driver.Advance(2);
            EXPECT_EQ(Driver::Texts("PVPHUDView/Opponent/Name"),
                      GetOpponent(PVPManager::Instance().CurrentMatch())->name);
            const auto bounds = [](const GameObject& object) {
                return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
            };
            const Ref<GameObject> play = Driver::Find("PlayHolder");
            ASSERT_TRUE(play && play->ActiveInHierarchy());
            std::vector<Rect> underneath{bounds(*Driver::Find("PlayHolder/PlayLevel")),
                                         bounds(*Driver::Find("EventGlow"))};
            const Ref<HUDView> hud = HUDView::AtHome();
            ASSERT_TRUE(hud);
            std::vector<Rect> icons;
            for (const bool right : {false, true}) {
                for (const RectTransform* icon : hud->Rails().ShownIconRects(right)) {
                    icons.push_back(RectUtility::ScreenBounds(*icon));
                }
            }
            ASSERT_FALSE(icons.empty());
            for (const Ref<Graphic>& graphic : Driver::Find("PVPHUDView")->GetComponentsInChildren<Graphic>()) {
                const Rect drawn = bounds(*graphic->GetGameObject());
                if (!graphic->GetGameObject()->ActiveInHierarchy() || drawn.width <= 0) {
                    continue;
                }
                for (const Rect& under : underneath) {
                    EXPECT_FALSE(drawn.Overlaps(under))
                        << graphic->GetGameObject()->Name() << " reaches over the play button";
                }
                for (const Rect& icon : icons) {
                    EXPECT_FALSE(drawn.Overlaps(icon)) << graphic->GetGameObject()->Name() << " covers a rail's icon";
                }
            }
            for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
                std::vector<float> middles;
                for (const Ref<Transform>& icon : Driver::Find(name)->GetTransform()->Children()) {
                    if (icon->GetGameObject()->ActiveSelf()) {
                        middles.push_back(bounds(*icon->GetGameObject()).Center().x);
                    }
                }
                // Past what one column holds, whichever feature's icon takes it there, a rail stands in two.
                if (middles.size() > (onItsSide ? kOneColumnOnItsSide : kOneColumnUpright)) {
                    continue;
                }
                for (const float middle : middles) {
                    EXPECT_NEAR(middle, middles.front(), 1) << name << " stands in a second column";
                }
            }
        },
        AtNoonOnTheLocalBackend());
}

/// The reward meter's arrow stood above its button, over the player's avatar and the "You" beneath it. It points at the
/// button and covers none of the panel's words or faces, on every shape.
TEST_F(PVPMatchRoomTest, TheMetersArrowPointsAtItsButtonAndCoversNoneOfThePanel) {
    OnEveryShape(
        [&](DeviceShape, bool) {
            EnterTheMatchRoom();
            ASSERT_FALSE(HasFatalFailure());
            SetSavedTutorial(Tutorials::PVPHUDView, false);
            const Ref<PVPFTUEView> tutorial = PVPFTUEView::Get();
            ASSERT_TRUE(tutorial);
            tutorial->ShowRewardMeterHUDTutorial();
            driver.Advance(1);
            const auto bounds = [](const GameObject& object) {
                return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
            };
            const Ref<GameObject> arrow = FindRecursively(Driver::Find("PVPFTUEView/MeterTutorial/Arrow"), "Icon");
            ASSERT_TRUE(arrow && arrow->ActiveInHierarchy());
            const Rect drawn = bounds(*arrow);
            const Rect button = bounds(*PVPHUDView::Current()->RewardMeterButton()->GetGameObject());
            EXPECT_LT(glm::length(drawn.Center() - button.Center()), drawn.width + button.width)
                << "it points at the button";
            for (const char* part : {"Player", "Opponent"}) {
                const Ref<GameObject> side = FindRecursively(Driver::Find("PVPHUDView"), part);
                ASSERT_TRUE(side);
                for (const Ref<Graphic>& graphic : side->GetComponentsInChildren<Graphic>()) {
                    if (graphic->GetGameObject()->ActiveInHierarchy()) {
                        EXPECT_FALSE(drawn.Overlaps(bounds(*graphic->GetGameObject())))
                            << "the arrow covers " << graphic->GetGameObject()->Name() << " of " << part;
                    }
                }
            }
        },
        AtNoonOnTheLocalBackend());
}

/// The note at the play button makes way for the panel's tip, goes with the HUD behind a dialog and comes back with
/// it, and goes with the match room, still to come on the next visit.
TEST_F(PVPMatchRoomTest, ThePlayButtonsNoteMakesWayForThePanelsTipAndGoesWithTheHUDAndTheMatchRoom) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    SetSavedTutorial(Tutorials::PVPPlayLevel, false);
    const Ref<PVPFTUEView> tutorial = PVPFTUEView::Get();
    ASSERT_TRUE(tutorial);
    tutorial->ShowPuzzleTutorial();
    driver.Advance(1);
    const auto noteShown = [] {
        const Ref<GameObject> note = Driver::Find("MatchPlayTutorial/Note");
        return note && note->ActiveInHierarchy();
    };
    ASSERT_TRUE(noteShown());

    PVPHUDView::Current()->ShowTooltip();
    driver.Advance(1);
    EXPECT_FALSE(noteShown()) << "the panel's tip opens where the note stands";
    driver.Advance(5);
    EXPECT_TRUE(noteShown()) << "back once the tip has gone";

    PVPHUDView::Current()->InfoButtonPressed();
    driver.WaitFor("PVPRequirementsView");
    driver.Advance(1);
    EXPECT_FALSE(noteShown()) << "behind the wishes";
    driver.Tap("PVPRequirementsView/Close");
    driver.WaitGone("PVPRequirementsView");
    driver.WaitUntil(noteShown, "the note back with the HUD");

    driver.Run(Concat("visit ", kFirstRoom));
    driver.Advance(2);
    EXPECT_FALSE(noteShown());
    EXPECT_FALSE(tutorial->IsPuzzleTutorialActive());
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::PVPPlayLevel));
}

/// The icons that a rail lays out.
std::vector<Ref<GameObject>> RailIcons(const char* rail) {
    std::vector<Ref<GameObject>> icons;
    for (const Ref<Transform>& icon : Driver::Find(rail)->GetTransform()->Children()) {
        const auto* rect = dynamic_cast<const RectTransform*>(icon.Get());
        if (icon->GetGameObject()->ActiveInHierarchy() && rect && !rect->IgnoresLayout()) {
            icons.emplace_back(icon->GetGameObject());
        }
    }
    return icons;
}

/// The VIP introduction's note at the play button stood over the match's gauge and bars. In a match room it stands
/// above the panel, and in the match room and a story room alike clear of every icon of rails filled past what they
/// hold and of the HUD's buttons, at both shapes; it makes way for the panel's own tip, which opens where it stands,
/// and comes back once the tip has gone.
TEST_F(PVPMatchRoomTest, TheVIPNoteAtPlayStandsClearOfThePanelTheRailsAndTheButtonsAtBothShapes) {
    constexpr int kFullRail = 7;
    for (const HeldShape held : {HeldShape::Phone, HeldShape::Tablet}) {
        SCOPED_TRACE(EnumName(held));
        LaunchHeld(held, AtNoonOnTheLocalBackend());
        EnterTheMatchRoom();
        ASSERT_FALSE(HasFatalFailure());
        SetSavedLevel(VIPManager::kMinLevel);
        const Ref<HUDView> hud = HUDView::AtHome();
        const Ref<VIPFTUEView> vip = GetVIPFTUE();
        ASSERT_TRUE(hud && vip);
        vip->ShowPlayLevelTutorial();
        hud->Rails().UpdateEventHUD();
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            for (auto icon = RailIcons(name).size(); icon < kFullRail; ++icon) {
                AddNewFeatureIcon(Driver::Find(name), Concat("NewFeatureIcon", icon));
            }
        }
        hud->Layout().LayOutRails();
        const Ref<GameObject> note = Driver::Find("VIPFTUEView/PlayLevelNote/Pointer/Note");
        const auto expectClear = [&](const char* room) {
            SCOPED_TRACE(room);
            driver.Advance(1);
            ASSERT_TRUE(note && note->ActiveInHierarchy());
            const Rect bubble = DrawnOnScreen(*note);
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            EXPECT_EQ(bubble.Intersection(screen), bubble) << "the note leaves the screen";
            std::vector<std::pair<std::string, Rect>> around;
            for (const char* name : {"PVPHUDView", "Counters", "Settings", "Rooms", "RoomButton", "BluePrint",
                                     "PlayLevel", "BottomMenuHUDView/Bar/Tabs"}) {
                if (const Ref<GameObject> object = Driver::Find(name); object && object->ActiveInHierarchy()) {
                    around.emplace_back(name, DrawnOnScreen(*object));
                }
            }
            for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
                for (const Ref<GameObject>& icon : RailIcons(name)) {
                    around.emplace_back(Concat(name, "/", icon->Name()), DrawnOnScreen(*icon));
                }
            }
            for (const auto& [name, bounds] : around) {
                EXPECT_FALSE(bubble.Overlaps(bounds)) << "the note covers " << name;
            }
        };
        expectClear("the match room");
        ASSERT_FALSE(HasFatalFailure());

        PVPHUDView::Current()->ShowTooltip();
        driver.Advance(1);
        EXPECT_FALSE(note->ActiveInHierarchy()) << "the panel's tip opens where the note stands";
        driver.Advance(5);
        EXPECT_TRUE(note->ActiveInHierarchy()) << "back once the tip has gone";

        driver.Run(Concat("visit ", kFirstRoom));
        hud->Layout().LayOutRails();
        expectClear("a story room");
    }
}

TEST_F(PVPMatchRoomTest, TheRoomButtonInAMatchRoomOpensTheMatchesTab) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    HomeController::Instance()->HUD()->Buttons().OnRoomButtonPressed();
    const Ref<GameObject> list = driver.WaitFor("EpisodeView");
    EXPECT_EQ(list->GetComponent<EpisodeView>()->State(), kPVPTab);
}

/// The match room's own completion dialog says how long the match still runs, in place of the story's, and a finished
/// match room leads to the matches rather than to the career's rooms.
TEST_F(PVPMatchRoomTest, AFinishedMatchRoomShowsHowLongTheMatchStillRunsThenLeadsToTheMatches) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    driver.Run("match currency 1000");
    const int64_t roomId = PVPManager::Instance().CurrentMatch()->expansionId;
    for (const auto& [id, cell] : Cells(*App::Context()->GetExpansion(roomId))) {
        driver.Run(Concat("decorate ", id, " 1"));
    }
    ASSERT_TRUE(UserRooms().IsExpansionDone(roomId));
    // As the room's closing line ends.
    HomeController::Instance()->Dialogs().ShowRoomCompleteDialog();
    const auto dialog = [] { return FindObjectsOfType<PVPRoomCompleteView>(); };
    driver.WaitUntil([&] { return !dialog().empty(); }, "the match room's dialog");
    EXPECT_THAT(Driver::Texts(*dialog().front()->GetGameObject()), testing::HasSubstr("h"));
    EXPECT_TRUE(FindObjectsOfType<RoomCompleteView>().empty()) << "not the story's";
    dialog().front()->OnOKButtonPressed();
    driver.WaitUntil([&] { return dialog().empty(); }, "the dialog to close");

    HomeController::Instance()->HUD()->Rooms().ShowRoomSelection();
    const Ref<GameObject> list = driver.WaitFor("EpisodeView");
    EXPECT_EQ(list->GetComponent<EpisodeView>()->State(), kPVPTab);
}

/// A match whose day runs out while the device has no connection is not ended, and loses nothing: in its room the
/// player is told that the match needs a connection and is sent home; once the connection is back the match ends, once,
/// with the room as the player left it.
TEST_F(PVPMatchRoomTest, AMatchWhoseDayRunsOutOfflineSaysWhyInItsRoomAndEndsOnceTheConnectionIsBack) {
    Launch(AtNoonOnTheLocalBackend());
    EnterTheMatchRoom();
    ASSERT_FALSE(HasFatalFailure());
    PVPManager& manager = PVPManager::Instance();
    const Ptr<UserPVPMatchMessage> match = manager.CurrentMatch();
    const int64_t roomId = match->expansionId;
    const Ptr<CellMessage> first = Cells(*App::Context()->GetExpansion(roomId)).begin()->second;
    driver.Run(Concat("decorate ", first->id, " 2"));
    constexpr int kPointsBefore = 10;
    manager.UserEvent()->points = kPointsBefore;

    driver.Run("network off");
    Clock::Simulate(Clock::UnixSeconds() + TimeRemaining(match) - PVPManager::kExpiredAndReadyToEndOffset + 1);
    driver.Step();
    ASSERT_TRUE(manager.ShowDialogIfNeeded(true)) << "the home's popups stop at the match";
    driver.WaitUntil([] { return !FindObjectsOfType<MessageView>().empty(); }, "the message");
    EXPECT_THAT(Driver::Texts(*FindObjectsOfType<MessageView>().front()->GetGameObject()),
                testing::HasSubstr(Localize("PVP_MESSAGE_FLOATY_TEXT:CONNECTION_ERROR")));
    EXPECT_TRUE(IsActive(manager.CurrentMatch())) << "not ended without the connection";
    driver.Back();
    driver.WaitUntil([&] { return HomeController::Instance()->ActiveExpansionID() != roomId; }, "the way home");
    EXPECT_EQ(manager.Points(), kPointsBefore);

    driver.Run("network on");
    driver.WaitUntil([] { return IPVPAPI::Instance().IsEnabled(); }, "the socket back", 120);
    driver.Run("popups");
    const Ptr<UserPVPMatchMessage> ended = manager.CurrentMatch();
    ASSERT_TRUE(ended && ended->matchId == match->matchId);
    EXPECT_EQ(ended->state, PVPMatchState::Completed);
    EXPECT_EQ(MatchCells::OptionAt(GetCellOptions(ended), first->id), 2) << "the room as the player left it";
    EXPECT_TRUE(manager.Points() == kPointsBefore + 3 || manager.Points() == kPointsBefore - 1) << "scored once";
}

} // namespace
} // namespace velmora::test
