/*
 * Drives the home screen and its rooms through taps, drags, pinches, room switches and broken
 * content, and checks what the player is left with. The tests act through driver commands or on
 * the home controller directly, often after writing the save or the room's content to set the
 * scene. A build takes several frames, so the driver steps the game until loading ends before the
 * new room is read. The icon tests pair each icon on show with whatever a tap at its middle
 * reaches first, and expect that to be the icon itself.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/SaveNow.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/assets/Package.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scene.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/decurse/SingleDragActionView.h"
#include "home/rooms/Room2DAssets.h"
#include "home/rooms/RoomQueries.h"
#include "home/techart/BlueprintMode.h"
#include "hud/HUDLayout.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "support/ContentCopy.h"
#include "support/NewPlayerHome.h"
#include "tools/debug/DebugLevels.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora::test {
namespace {

/// The real game at home, in the tutorial room.
/// Enough of a room's bundle to name it, and too little to open it.
constexpr size_t kDamagedBundleBytes = 5000;

// Adds to the new player's home what several tests share: giving the player the kitchen, breaking
// a room in memory or on disk, and telling how many copies of a scene are open.
class HomeRooms : public NewPlayerHome {
protected:
    /// The HUD's second portrait mode lays the phone on its side.
    void LaunchPhoneOnItsSide() {
        LaunchOptions onItsSide = DefaultOptions();
        onItsSide.settings["DEBUG_PORTRAIT_MODE"] = "2";
        onItsSide.device = DeviceShape::Phone;
        Launch(onItsSide);
    }

    void WaitForBuild() {
        // Ends for a failed build as well as for a good one; Loaded() tells the two apart
        // afterwards.
        driver.WaitUntil([] { return !Home().Loading(); }, "the build to end");
    }

    static void HoldKitchen() {
        // Puts a fresh entry for the kitchen straight into the save, replacing any there, so a
        // test can go to the kitchen without finishing the parlour first.
        const auto held = Saved().expansions[kKitchen] = New<UserExpansionMessage>();
        held->id = kKitchen;
    }

    static void BreakBundle(int64_t room) {
        // Changes the content held in memory, not the files: the next build of the room looks for
        // a bundle name made up to be missing. WithBrokenBundle is the way to break a room before
        // the game starts.
        App::Context()->GetExpansion(room)->SetBundleName63("room" + std::to_string(room) + "_missing");
    }

    enum class Bundle { Damaged, Missing };
    static const char* NameOf(Bundle broken) { return broken == Bundle::Damaged ? "damaged" : "missing"; }

    /// The game's content with the room's bundle cut short, as a damaged file on the device would be, or left out.
    static LaunchOptions WithBrokenBundle(int64_t room, Bundle broken) {
        // The folder's name carries the kind of damage and the room, as in "content-damaged-463",
        // so cases do not share a folder.
        const Files::Path content =
            DefaultOptions().dataFolder.parent_path() / Concat("content-", NameOf(broken), "-", room);
        const Files::Path bundles = std::filesystem::path(Package::kBundleFolder);
        for (const auto& entry : std::filesystem::directory_iterator(ContentWithItsOwnBundles(content))) {
            const Files::Path copy = content / bundles / entry.path().filename();
            // The underscore closes the number: without it, room 46 would also match the bundles
            // of room 462.
            if (!entry.path().filename().string().starts_with(Concat("room", room, "_"))) {
                // Bundles of the other rooms are linked, not copied, so they stay whole and cost
                // no space. A missing bundle matches neither branch and simply gets no entry in
                // the folder.
                std::filesystem::create_symlink(entry.path(), copy);
            } else if (broken == Bundle::Damaged) {
                EXPECT_TRUE(
                    Files::WriteText(copy, Files::ReadText(entry.path()).value_or("").substr(0, kDamagedBundleBytes)));
            }
        }
        // Apart from the content folder these are the default options; a caller with a data folder
        // of its own takes over just that one field.
        LaunchOptions options = DefaultOptions();
        options.contentFolder = content;
        return options;
    }

    static bool TheRoomFailedMessageShows(std::string_view key) {
        // The key is translated first, so the comparison holds in whatever language the game is
        // running.
        return Driver::Texts("MessageDialog").find(Localize(key)) != std::string::npos;
    }

    static int OpenCopies(std::string_view sceneName) {
        return static_cast<int>(
            std::ranges::count_if(Scenes::Open(), [&](const Ref<Scene>& scene) { return scene->Name() == sceneName; }));
    }
};

TEST_F(HomeRooms, ANewPlayerReachesTheParlourWithTheIconOfItsFirstCellOnScreen) {
    OnEachShape([&](DeviceShape) {
        ASSERT_TRUE(Home().Loaded());
        EXPECT_EQ(Home().ActiveExpansionID(), kParlour);
        ASSERT_EQ(Home().RoomCells().Cells().size(), 8u);
        for (const Ref<CellBehaviour>& cell : Home().RoomCells().Cells()) {
            // Checks both ways at once: the first cell must show its icon, and the other seven
            // must not.
            EXPECT_EQ(cell->CTAShowing(), cell->Cell()->id == 462001) << cell->Cell()->id;
        }
        driver.Advance(1);
        const Rect icon = Home().RoomCells().GetCellForId(462001)->CTA()->ScreenRect();
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        EXPECT_TRUE(screen.Contains(icon.Center())) << icon.x << " " << icon.y;
        EXPECT_GE(icon.height, 44) << "the icon is big enough to tap";
    });
}

TEST_F(HomeRooms, ADragStopsAtTheEdgeOfTheTrackAndAPinchAtItsLimits) {
    SkipHomeIntroductions(driver);
    const Ref<UniversalCameraController> rail = Home().GetHomeCameraRig().cameraController;
    ASSERT_TRUE(rail);
    const auto [low, high] = rail->GetDragBoundsX(0);
    ASSERT_LT(low, high) << "the phone sees less than the track";
    // Were the two bounds equal, the camera could not slide at all and the drags below would prove
    // nothing.
    driver.Run("pan -2000 0");
    driver.Step(30);
    EXPECT_FLOAT_EQ(rail->DragOffsetX(), high) << "a drag to the left slides the camera to the right";
    // The camera already stands at its bound, so a second drag the same way must leave the offset
    // exactly there.
    driver.Run("pan -600 0");
    driver.Step(30);
    EXPECT_FLOAT_EQ(rail->DragOffsetX(), high) << "and no further";
    const Vec3 atEdge = Home().GetHomeCamera()->GetTransform()->Position();
    const Vec2 play = Driver::ScreenCentre(*Driver::Find("PlayLevel"));
    // This drag goes to the right, which would take the camera away from its upper bound if it
    // were heeded. The bound alone therefore cannot make the next check pass.
    driver.Drag(play, play + Vec2(400, 0), 12);
    driver.Step(30);
    EXPECT_FLOAT_EQ(rail->DragOffsetX(), high) << "a touch that begins on a button never moves the camera";
    EXPECT_NEAR(glm::length(Home().GetHomeCamera()->GetTransform()->Position() - atEdge), 0, 0.01f);

    driver.Run("zoom 1.6");
    const float zoomed = rail->ZoomLevel();
    EXPECT_GT(zoomed, 0);
    EXPECT_LT(Home().GetHomeCamera()->fieldOfView, rail->PortraitCameraTarget().fov);
    // One pinch need not reach the limit. Four by a factor of 3 overshoot it, so the level has to
    // be held at exactly 1, and the four by 0.2 below hold it at 0 in the same way.
    for (int pinch = 0; pinch < 4; ++pinch) {
        driver.Run("zoom 3");
    }
    EXPECT_EQ(rail->ZoomLevel(), 1);
    for (int pinch = 0; pinch < 4; ++pinch) {
        driver.Run("zoom 0.2");
    }
    EXPECT_EQ(rail->ZoomLevel(), 0);
}

TEST_F(HomeRooms, TappingAnIconFramesItsCellAndATapWhileTheCameraReturnsIsIgnored) {
    UserWallet().SetCoins(0);
    const Ref<UniversalCameraController> rail = Home().GetHomeCameraRig().cameraController;
    driver.Run("cell 462001");
    EXPECT_GT(rail->ZoomLevel(), 0);
    driver.Advance(0.5);
    const Ptr<DecurseViewController> dialog = Home().DecurseViews().ActiveDecurseView();
    ASSERT_TRUE(dialog && dialog->View()) << "the cell's drag dialog opens";
    EXPECT_NEAR(Driver::ScreenCentre(*dialog->View()->DropTarget()->GetGameObject()).x, Screen::Size().x / 2,
                Screen::Size().x * 0.3f)
        << "over the icon, held clear of the screen's edge";

    Home().DecurseViews().DeactivateDecurseView(true);
    driver.Step(3);
    // Guards the premise of the tap below: with the camera at rest it would be an ordinary tap,
    // which is allowed to move it.
    ASSERT_TRUE(Home().GetHomeCameraRig().IsBusy()) << "letting the dialog go sends the camera back";
    const Ref<Renderer> old =
        Home().RoomCells().GetCellForId(462001)->OldItems().front()->GetComponentInChildren<Renderer>();
    // Taps the old furniture of the same cell, which would frame the cell if the camera were free.
    // A zoom of 0 a second later therefore means that the tap was dropped and not kept for later.
    driver.TapAt(Vec2(Home().GetHomeCamera()->WorldToScreenPoint(old->WorldBounds().center)));
    driver.Advance(1);
    EXPECT_FALSE(Home().GetHomeCameraRig().IsBusy()) << "the return went on to its end";
    EXPECT_EQ(rail->ZoomLevel(), 0);
    EXPECT_TRUE(Home().RoomCells().GetCellForId(462001)->CTAShowing()) << "the icon is back once the camera rests";
    driver.Run("cell 462001");
    EXPECT_GT(rail->ZoomLevel(), 0) << "the camera takes the next tap";
}

TEST_F(HomeRooms, NoViewOpensWhileTheCameraFliesToATappedIconNorStaysHeldByAnIconGoneMeanwhile) {
    const Ref<CellBehaviour> cell = Home().RoomCells().GetCellForId(462001);
    ASSERT_TRUE(cell && cell->CTA());
    ViewPresentationManager& views = ViewPresentationManager::Instance();
    ASSERT_FALSE(views.IsPresenting());
    bool ran = false;
    // The action runs only when the flight ends. Until then the presentation manager counts as
    // presenting, and that is what holds other views back.
    cell->CTA()->OnTap([&ran] { ran = true; });
    driver.Step();
    ASSERT_TRUE(Home().GetHomeCameraRig().IsBusy());
    EXPECT_TRUE(views.IsPresenting()) << "the home's own dialogs wait for the flight";
    driver.WaitUntil([&ran] { return ran; }, "the flight to end in the tap's action");
    EXPECT_FALSE(views.IsPresenting());

    // The flight put the icons away.
    Home().Refresh(true, true);
    driver.Advance(1);
    ASSERT_TRUE(cell->CTA());
    cell->CTA()->OnTap([] {});
    driver.Step();
    ASSERT_TRUE(views.IsPresenting());
    // The icon is destroyed one frame into its flight, so the views have to be released by its
    // going, not by the arrival that would have run its action.
    Destroy(cell->CTA()->GetGameObject());
    driver.Step();
    EXPECT_FALSE(views.IsPresenting()) << "an icon that goes with its room holds nothing back";
}

TEST_F(HomeRooms, AnIconHeldAtTheEdgeOfThePhonesScreenFliesTheCameraToItsCell) {
    HoldKitchen();
    // The first seven of the kitchen's eight cells are done, which leaves the plant, the eighth,
    // as the one whose icon shows.
    for (int cell = 1; cell <= 7; ++cell) {
        UserCells().SetCellOption(CellMessage::IdInExpansion(kKitchen, cell), 1, false);
    }
    driver.Run(Concat("visit ", kKitchen));
    const Ref<CellBehaviour> plant = Home().RoomCells().GetCellForId(CellMessage::IdInExpansion(kKitchen, 8));
    ASSERT_TRUE(plant && plant->CTA());
    const Ref<Camera> camera = Home().GetHomeCamera();
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    // A point in the world, taken once. The plant stays put while the camera moves, so projecting
    // the same point before and after the flight shows whether the flight framed it.
    const Vec3 pot = plant->OldItems().front()->GetComponentInChildren<Renderer>()->WorldBounds().center;
    // Without this the last check could pass with no flight at all.
    ASSERT_FALSE(screen.Contains(Vec2(camera->WorldToScreenPoint(pot)))) << "the plant stands off the phone's screen";
    bool flown = false;
    plant->CTA()->OnTap([&flown] { flown = true; });
    driver.WaitUntil([&flown] { return flown; }, "the flight to the plant");
    EXPECT_TRUE(screen.Contains(Vec2(camera->WorldToScreenPoint(pot)))) << "the flight brings the plant into view";
}

// On an upright phone the place where the HUD keeps the room's icons is narrow, and an icon held at its sides stood a
// third of the way in, faded with its arrow, among the icons over their cells. One whose cell lies beyond an edge is
// held beside that edge where nothing of the HUD stands along it, with its arrow pointing at it; back in view, it
// stands whole over its cell with no arrow.
TEST_F(HomeRooms, AnIconWhoseCellLiesBeyondTheUprightPhonesEdgeIsHeldBesideItWithItsArrow) {
    HoldKitchen();
    for (int cell = 1; cell <= 7; ++cell) {
        UserCells().SetCellOption(CellMessage::IdInExpansion(kKitchen, cell), 1, false);
    }
    driver.Run(Concat("visit ", kKitchen));
    driver.Advance(1.5);
    const Ref<CellBehaviour> plant = Home().RoomCells().GetCellForId(CellMessage::IdInExpansion(kKitchen, 8));
    ASSERT_TRUE(plant && plant->CTA() && plant->CTAShowing());
    const Ref<CellCTABehaviour> icon = plant->CTA();
    const Ref<Camera> camera = Home().GetHomeCamera();
    const float width = Screen::Size().x;
    const auto spotX = [&] { return camera->WorldToScreenPoint(icon->Anchor()).x; };
    // Answers where the shown arrow stands across the screen, or nothing when neither is active.
    // An arrow that the icon does not have counts as hidden.
    const auto arrowShown = [&]() -> std::optional<float> {
        for (const char* name : {"LeftArrow", "RightArrow"}) {
            const Ref<Transform> arrow = icon->GetTransform()->Find(name);
            if (arrow && arrow->GetGameObject()->ActiveInHierarchy()) {
                return camera->WorldToScreenPoint(arrow->Position()).x;
            }
        }
        return std::nullopt;
    };
    // The plant lies beyond the right edge, or is dragged there.
    for (int pan = 0; pan < 8 && spotX() <= width; ++pan) {
        // Each pan drags the room 0.3 of the screen to the right, for instance 300 px of 1000. The
        // loop makes none if the plant is already beyond the edge and gives up after eight, and
        // the assertion below then reports it.
        driver.Run(Concat("pan ", 0.3f * width, " 0"));
        driver.Advance(1.5);
    }
    ASSERT_GT(spotX(), width);
    const Rect drawn = icon->ScreenRect();
    ASSERT_GT(drawn.width, 0) << "the icon is held on the screen";
    // Nothing of the HUD stands along the right edge here: the icon and its arrow reach to within a gap of it.
    EXPECT_GT(drawn.XMax(), width - drawn.width) << "beside the edge, not " << width - drawn.XMax() << "px in";
    const std::optional<float> arrow = arrowShown();
    ASSERT_TRUE(arrow) << "an arrow points the way";
    EXPECT_GT(*arrow, drawn.Center().x) << "towards the plant";
    // Back until the plant stands well inside the screen, as far as the room goes.
    const auto inView = [&] { return spotX() > 0.15f * width && spotX() < 0.85f * width; };
    for (int pan = 0; pan < 8 && !inView(); ++pan) {
        // Aims at the middle of the screen, at most 0.3 of the width at a time. With a width of
        // 1000 and the plant at 1200, the wanted -700 becomes -300; if the room follows the finger
        // exactly, a second -300 brings it to 600, inside the band from 150 to 850.
        driver.Run(Concat("pan ", std::clamp(width / 2 - spotX(), -0.3f * width, 0.3f * width), " 0"));
        driver.Advance(1.5);
    }
    ASSERT_TRUE(inView());
    EXPECT_NEAR(icon->ScreenRect().Center().x, spotX(), icon->ScreenRect().width / 4) << "over its cell";
    EXPECT_FALSE(arrowShown()) << "an icon in view shows no arrow";
}

// A finished room visited from the room list takes taps as the room being done does: each of its pieces opens its
// options, the walls too, whose middle stands behind the HUD's icons on a phone.
TEST_F(HomeRooms, EachPieceOfAFinishedRoomVisitedAgainOpensItsOptions) {
    OnEachShape([&](DeviceShape) {
        driver.Run("player 45");
        driver.Run(Concat("finish ", kParlour));
        driver.Run(Concat("finish ", kKitchen));
        driver.Run(Concat("finish ", kBedroom));
        driver.Run("popups");
        // With three rooms finished the player's own room is the bathroom, so the visit that
        // follows goes back to a room already done.
        ASSERT_EQ(UserRooms().ExpansionID(), kBathroom);
        driver.Run(Concat("visit ", kParlour));
        for (const auto& [id, cell] : Cells(*App::Context()->GetExpansion(kParlour))) {
            const Ref<CellBehaviour> shown = Home().RoomCells().GetCellForId(id);
            // Cells that are not shown, cannot be customized or have a single new item offer no
            // choice, so they have no options to open.
            if (!shown || !shown->Customizable() || shown->NewItems().size() < 2) {
                continue;
            }
            SCOPED_TRACE(id);
            // The command is itself the check, as no expectation follows it. Going back and
            // waiting puts the list away and lets the camera settle before the next piece.
            driver.Run(Concat("options ", id));
            driver.Back();
            driver.Advance(1.5);
        }
    });
}

TEST_F(HomeRooms, ATapOnAPieceOfFurnitureReachesItsCell) {
    UserWallet().SetCoins(0);
    const Ref<UniversalCameraController> rail = Home().GetHomeCameraRig().cameraController;
    const Ref<CellBehaviour> boxes = Home().RoomCells().GetCellForId(462001);
    const Ref<Renderer> old = boxes->OldItems().front()->GetComponentInChildren<Renderer>();
    const Vec3 onScreen = Home().GetHomeCamera()->WorldToScreenPoint(old->WorldBounds().center);
    driver.TapAt(Vec2(onScreen));
    driver.Advance(1);
    // Offsets grow as the camera slides to the right, so a negative one means that it turned left.
    EXPECT_LT(rail->DragOffsetX(), -0.1f) << "the camera turned to the boxes on the left";
    EXPECT_GT(rail->ZoomLevel(), 0);
}

/// What a tap at the point reaches first in the room or the HUD, past any dialog on show.
Ref<GameObject> FirstAtHomeAt(Vec2 point) {
    PointerEventData press;
    press.position = point;
    std::vector<RaycastResult> hits;
    EventSystem::Current().RaycastAll(press, hits);
    // Either part may be absent, which is why each is tested before the hit is compared with it.
    const std::array hud{Driver::Find("world_map/WorldMapRootView"), Driver::Find("BottomMenuHUDView")};
    // The first match in the order of the hits is what counts. A hit with a module is taken as the
    // room's, others must lie within one of the two HUD parts, and a dialog's hits are passed
    // over. With no match the answer is an empty reference.
    const auto atHome = std::ranges::find_if(hits, [&](const RaycastResult& hit) {
        return hit.module || std::ranges::any_of(hud, [&](const Ref<GameObject>& part) {
                   return part && hit.gameObject->GetTransform()->IsChildOf(part->GetTransform());
               });
    });
    return atHome == hits.end() ? Ref<GameObject>() : atHome->gameObject;
}

/// The icons on show in the room, each with what a tap at its middle reaches first.
std::vector<std::pair<Ref<CellBehaviour>, Ref<GameObject>>> IconsAndWhatTheirTapsReach() {
    std::vector<std::pair<Ref<CellBehaviour>, Ref<GameObject>>> found;
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        // Cells whose icon is absent or not showing are left out, so an empty answer means that
        // the room shows no icon at present.
        if (const Ref<CellCTABehaviour> icon = cell->CTA(); icon && cell->CTAShowing()) {
            found.emplace_back(cell, FirstAtHomeAt(icon->ScreenRect().Center()));
        }
    }
    return found;
}

/// Visits each room and finishes its cells one at a time, in the order their icons show, running `check` each time
/// icons show; answers whether every cell of every room showed its icon in turn.
template <typename Check>
bool ShowEveryIconInTurn(Driver& driver, Check&& check) {
    bool all = true;
    for (const int64_t room : {462, 463, 464, 465, 466, 467}) {
        SCOPED_TRACE(room);
        driver.Run(Concat("visit ", room));
        driver.Advance(1);
        // The icons are gathered again after each cell, as finishing one may bring out the next.
        // The loop ends when none shows, whether the room is done or an icon failed to come.
        for (auto icons = IconsAndWhatTheirTapsReach(); !icons.empty(); icons = IconsAndWhatTheirTapsReach()) {
            check(icons);
            // Finishing the cell is what moves the loop on. The save changes first, then the
            // room's phase, then the cells on screen, so that the next gathering sees the new
            // state.
            UserCells().SetCellOption(icons.front().first->Cell()->id, 1, false);
            UserCells().RefreshPhase(room);
            HomeController::Instance()->RoomCells().RefreshCells();
            driver.Advance(1);
        }
        // Tells a finished room from one that ran out of icons early. Once false, `all` stays
        // false, yet the remaining rooms are still visited and checked.
        all = all && std::ranges::all_of(HomeController::Instance()->RoomCells().Cells(),
                                         [](const Ref<CellBehaviour>& cell) { return Completed(*cell->Cell()); });
    }
    return all;
}

void ExpectEachIconReached(const std::vector<std::pair<Ref<CellBehaviour>, Ref<GameObject>>>& icons,
                           const std::string& after = "") {
    for (const auto& [cell, hit] : icons) {
        // A tap may land on any part of an icon, so a hit within the icon's own hierarchy is
        // enough. With no hit at all the message says "nothing".
        EXPECT_TRUE(hit && hit->GetTransform()->IsChildOf(cell->CTA()->GetTransform()))
            << "the icon of cell " << cell->Cell()->id << " lies under " << (hit ? hit->Name() : "nothing") << after;
    }
}

TEST_F(HomeRooms, EveryIconOfEveryRoomTakesTheTapBeforeTheHUDAndThePiecesInFrontOfIt) {
    OnEachShape([&](DeviceShape) {
        SkipHomeIntroductions(driver);
        EXPECT_TRUE(ShowEveryIconInTurn(driver, [&](const auto&) {
            // With the room dragged to either end, too, where the icons are held at the sides of the screen. A pan of
            // nothing is a tap, which may open the option list of the piece in the middle; the next pan puts it away,
            // and the icons come back once the camera has turned back from framing that piece.
            for (const float pan : {0.f, 0.4f, -0.8f, 0.4f}) {
                // The pans are relative: they leave the room at 0, 0.4, -0.4 and again 0 of the
                // screen's width, so each cell is checked from the same place, unless an end of
                // the track cuts a pan short.
                driver.Run(Concat("pan ", pan * Screen::Size().x, " 0"));
                driver.Advance(1.5);
                ExpectEachIconReached(IconsAndWhatTheirTapsReach(), Concat(" after a pan by ", pan));
            }
        })) << "every cell showed its icon in turn";
    });
}

TEST_F(HomeRooms, AnIconOverItsCellNeverLiesUnderTheCountersWhenTheScreenIsOnItsSide) {
    // The HUD's second portrait mode lays the phone on its side, where the counters stand over the rooms' walls.
    LaunchPhoneOnItsSide();
    SkipHomeIntroductions(driver);
    // The answer is not used here: the test asks only that the icons which do show take their
    // taps.
    ShowEveryIconInTurn(driver, [](const auto& icons) { ExpectEachIconReached(icons); });
}

TEST_F(HomeRooms, AnIconHeldBesideARailTwoIconsHighTakesTheTapBeforeTheRailWhenTheScreenIsOnItsSide) {
    LaunchPhoneOnItsSide();
    SkipHomeIntroductions(driver);
    // Four boards' and races' icons, tall enough that the right rail holds two to a column, as it does over the
    // blueprint button in the foot row: its inner column reaches over the right edge of where the room's icons are
    // held, and the gap between two of its icons is narrower than a room's icon.
    const Ref<GameObject> rail = Driver::Find(HUDView::kRightRailName);
    const Vec2 board{128, 180};
    for (int icon = 0; icon < 4; ++icon) {
        const Ref<GameObject> added = GameObject::Create<RectTransform>(Concat("Board", icon), rail->GetTransform());
        added->GetComponent<RectTransform>()->SetSize(board);
        // The image gives a tap something to hit, so that the added icon can really compete with
        // the room's.
        added->AddComponent<Image>();
    }
    // Objects added by hand have no place in the rail until it is laid out again.
    Home().HUD()->Layout().LayOutRails();
    driver.Advance(1);
    const auto icons = IconsAndWhatTheirTapsReach();
    // An empty list would pass the next check without testing an icon.
    ASSERT_FALSE(icons.empty());
    ExpectEachIconReached(icons);
}

// On an upright phone the parlour's first cell, the untidy wall, lies under the left rail's icons. Its icon was held
// beside the rail, faded, with an arrow pointing at the rail's icon as if that were where to go. It stands beside the
// rail clear of its icons, whole and with no arrow, and takes the tap.
TEST_F(HomeRooms, AnIconWhoseCellLiesUnderTheLeftRailStandsWholeBesideItWithNoArrowAndTakesTheTap) {
    // Past the home's first steps with the wall still to tidy: another cell is done.
    UserTutorials().Complete(Tutorials::Navigation);
    UserCells().CompleteCell(kWalls, true, 1);
    Home().Refresh(true, true);
    driver.Run("player 30");
    Home().HUD()->Guide().UpdateTutorialFTUE();
    Home().HUD()->ShowHUD();
    driver.Run("popups");
    driver.WaitUntil([] { return Home().HUD()->IsShowingHUD(); }, "the HUD");

    // The rail's icons run down the left side past the wall.
    const Ref<GameObject> rail = FindRecursively(Home().HUD()->GetGameObject(), HUDView::kLeftRailName);
    ASSERT_TRUE(rail);
    for (int icon = 0; icon < 3; ++icon) {
        const Ref<GameObject> added = GameObject::Create<RectTransform>(Concat("Icon", icon), rail->GetTransform());
        added->GetComponent<RectTransform>()->SetSize({128, 140});
        added->AddComponent<Image>();
    }
    Home().HUD()->Layout().LayOutRails();
    driver.Advance(1.5);
    const Ref<CellBehaviour> wall = Cell(kTidyUp);
    ASSERT_TRUE(wall && wall->CTA() && wall->CTAShowing());
    const Ref<CellCTABehaviour> icon = wall->CTA();
    const Vec2 spot(Home().GetHomeCamera()->WorldToScreenPoint(icon->Anchor()));
    std::vector<Rect> railIcons;
    for (const Ptr<GameObject>& child : rail->ChildObjects()) {
        // Hidden children of the rail take no room on the screen and must not count as icons in
        // the way.
        if (child->ActiveInHierarchy()) {
            railIcons.push_back(RectUtility::ScreenBounds(*child->GetComponent<RectTransform>()));
        }
    }
    // The wall's own spot has to lie under one of the rail's icons, otherwise standing beside the
    // rail would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(railIcons, [&](const Rect& under) { return under.Contains(spot); }))
        << "the wall's spot at " << spot.x << "," << spot.y << " lies under the rail";
    const Rect drawn = icon->ScreenRect();
    ASSERT_GT(drawn.width, 0) << "the icon shows";
    float railEdge = 0;
    for (const Rect& under : railIcons) {
        EXPECT_FALSE(drawn.Overlaps(under)) << "the icon lies over one of the rail's";
        railEdge = std::max(railEdge, under.XMax());
    }
    // Half an icon is the widest gap allowed: with the rail ending at 140 and an icon 100 wide,
    // the icon has to begin before 190.
    EXPECT_LT(drawn.x - railEdge, drawn.width / 2) << "beside the rail";
    for (const char* name : {"LeftArrow", "RightArrow"}) {
        const Ref<Transform> arrow = icon->GetTransform()->Find(name);
        EXPECT_FALSE(arrow && arrow->GetGameObject()->ActiveInHierarchy()) << name << " points at the rail";
    }
    const Ref<GameObject> hit = FirstAtHomeAt(drawn.Center());
    EXPECT_TRUE(hit && hit->GetTransform()->IsChildOf(icon->GetTransform()))
        << "a tap on the icon reaches " << (hit ? hit->Name() : std::string("nothing"));
}

TEST_F(HomeRooms, ARoomThatFailsToLoadGivesWayToThePreviousOneAndTwoThatFailEndTheBuild) {
    HoldKitchen();
    BreakBundle(kKitchen);
    // The parlour's own first build has to be over, or the request below would meet a build still
    // under way.
    WaitForBuild();
    Home().BuildExpansion(kKitchen, false, nullptr, {}, true);
    driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the fallback to be built");
    EXPECT_EQ(Home().ActiveExpansionID(), kParlour);
    EXPECT_TRUE(Logged("Failed to load expansion 463, trying 462 instead"));

    // Now both rooms are broken: the kitchen, 463, falls back to the parlour, 462, which fails in
    // its turn and leaves nothing to try.
    BreakBundle(kParlour);
    Home().BuildExpansion(kKitchen, false, nullptr, {}, true);
    WaitForBuild();
    EXPECT_FALSE(Home().Loaded());
    EXPECT_TRUE(Logged("No room could be built after 462")) << "each room is tried once, not in turn for ever";
    bool done = false;
    // The flag is a parameter and not a capture on purpose. A coroutine copies its parameters into
    // its frame, while captures live in the lambda object, a temporary that is gone by the time
    // the coroutine resumes.
    Home().StartCoroutine([](bool* flag) -> Routine {
        co_yield HomeController::Instance()->LoadingCompleted();
        *flag = true;
    }(&done));
    driver.Step(3);
    EXPECT_TRUE(done) << "the home stops waiting, so the screen is not held";
}

TEST_F(HomeRooms, RebuildingTheRoomOnScreenLeavesOneFreshCopyOfItsScene) {
    WaitForBuild();
    // A reference turns false once its object is destroyed, which is how the test sees further
    // down that the old copy is gone.
    const Ref<GameObject> before = Home().RoomRootObject();
    Home().BuildExpansion(kParlour, false, nullptr, {}, true);
    driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the rebuild");
    // A count of 2 would mean that the old scene was left open beside the new one.
    EXPECT_EQ(OpenCopies("SunnyParlour"), 1);
    EXPECT_FALSE(before);
    EXPECT_EQ(Home().RoomCells().Cells().size(), 8u);
}

TEST_F(HomeRooms, ABuildSwitchesOffABlueprintComposerLeftOnUnderTheHome) {
    WaitForBuild();
    const Ref<GameObject> composer = GameObject::Create("BlueprintComposer", Home().GetTransform());
    composer->AddComponent<PostEffect_Blueprint>();
    Home().BuildExpansion(kParlour, false, nullptr, {}, true);
    driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the rebuild");
    // Asks for the object's own switch, not its state in the hierarchy, so a hidden parent cannot
    // make this pass.
    EXPECT_FALSE(composer->ActiveSelf());
}

TEST_F(HomeRooms, ARoomsFirstFramesDrawNoneOfTheStatesThatItsCellsHide) {
    WaitForBuild();
    // An option other than the first, saved without refreshing the room, so the build has to bring
    // it out by itself.
    UserCells().SetCellOption(kFloor, 3, false);
    const Ref<GameObject> oldCopy = Home().RoomRootObject();
    Home().BuildExpansion(kParlour, false, nullptr, {}, true);
    // A renderer awake and enabled at the end of a frame is drawn in its picture, and its pictures loaded.
    std::vector<Ref<Renderer>> drawn;
    // Steps before it asks, so at least one frame is looked at, and the frame in which loading
    // ends is looked at too.
    do {
        driver.Step();
        for (const Ref<Scene>& scene : Scenes::Open()) {
            for (const Ref<GameObject>& root :
                 scene->Name() == "SunnyParlour" ? scene->Roots() : std::vector<Ref<GameObject>>()) {
                for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
                    // While the old copy lives, a renderer found in a scene of this name may
                    // belong to it, so collecting starts once that copy is gone. Each renderer is
                    // kept once, however many frames draw it.
                    if (!oldCopy && renderer->Enabled() && std::ranges::find(drawn, renderer) == drawn.end()) {
                        drawn.push_back(renderer);
                    }
                }
            }
        }
    } while (Home().Loading());
    ASSERT_FALSE(drawn.empty());
    int hidden = 0;
    for (const Ref<CellBehaviour>& cell : Home().RoomCells().Cells()) {
        for (const Ref<Transform>& state : cell->GetTransform()->Children()) {
            // States in view are meant to be drawn; only the hidden ones are compared with what
            // the first frames drew.
            if (state->GetGameObject()->ActiveInHierarchy()) {
                continue;
            }
            for (const Ref<Renderer>& renderer : state->GetGameObject()->GetComponentsInChildren<Renderer>(true)) {
                ++hidden;
                EXPECT_EQ(std::ranges::find(drawn, renderer), drawn.end())
                    << cell->Cell()->id << " drew its hidden " << state->GetGameObject()->Name();
            }
        }
    }
    // Guards against a room in which nothing is hidden, where the loop above would have compared
    // nothing.
    EXPECT_GT(hidden, 20) << "the walls' four options and three of the floor's stay hidden";
    const Ref<Transform> floor = Cell(kFloor)->GetTransform()->Find("3");
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->GetGameObject()->ActiveInHierarchy()) << "the chosen option shows once the cell is made";
}

TEST_F(HomeRooms, TheComingSoonRoomWithNoFinishedRoomBuildsNothing) {
    WaitForBuild();
    bool answered = false;
    // Starts as true, so that only an answer of false can satisfy the check below.
    bool built = true;
    Home().BuildExpansion(ExpansionMessage::kPlaceholderId, false, nullptr,
                          BindOwning(New<Object>(),
                                     [&](bool success) {
                                         answered = true;
                                         built = success;
                                     }),
                          true);
    // No frame is stepped after the request, so the refusal has to come within the call itself.
    EXPECT_TRUE(answered && !built);
    EXPECT_FALSE(Home().Loading());
    EXPECT_TRUE(Home().Loaded()) << "the parlour stays";
}

TEST_F(HomeRooms, TheRoomsThumbnailsAreFoundByPrefixAndThreeDigitsInAnyCase) {
    const Ref<Room2DAssets> assets = Room2DAssets::Current();
    ASSERT_TRUE(assets);
    const Ptr<Sprite> sofa = New<Sprite>(New<Texture>(8, 8));
    sofa->SetName("SOFA_005");
    // The empty entry comes first, so the search has to get past it to find the sofa.
    assets->Thumbnails = {nullptr, sofa};
    // Option 5 is padded to "005" and matches the sprite's name in capitals. A number that already
    // has four digits, like 1234 below, is used as it is.
    EXPECT_EQ(Home().RoomCells().GetCellForId(462005)->GetThumbnailSprite(5), sofa);
    EXPECT_FALSE(Room2DAssets::GetThumbnailSprite("sofa", 1234));
    EXPECT_TRUE(Logged("Unable to find thumbnail sofa_1234"));
}

TEST_F(HomeRooms, SwitchingRoomsShowsTheKitchenAndItsCellsAndLetsGoOfTheParlour) {
    HoldKitchen();
    WaitForBuild();
    // A picture of the parlour's, which is gone once the kitchen is built.
    Ref<Sprite> parlourPicture;
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!parlourPicture && renderer->GetGameObject()->GetScene()->Name() == "SunnyParlour") {
            parlourPicture = renderer->GetSprite();
        }
    }
    ASSERT_TRUE(parlourPicture);
    bool answered = false;
    Home().SwitchToExpansion(kKitchen, false, nullptr, false, BindOwning(New<Object>(), [&](bool) { answered = true; }),
                             true);
    // The answer is expected with the call, before any frame; the build of the kitchen is waited
    // for separately.
    EXPECT_TRUE(answered);
    driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the kitchen");
    EXPECT_EQ(Home().ActiveExpansionID(), kKitchen);
    EXPECT_EQ(Home().RoomCells().Cells().size(), 8u);
    EXPECT_EQ(OpenCopies("SunnyParlour"), 0);
    EXPECT_EQ(Home().GetHomeCamera()->GetGameObject()->Tag(), "MainCamera");
    // The reference empties when the sprite is let go, so this shows that the parlour's pictures
    // went and not merely its objects.
    EXPECT_FALSE(parlourPicture);
}

TEST_F(HomeRooms, ARoomAskedForWhileTheHomeIsHiddenIsBuiltWhenItShows) {
    HoldKitchen();
    WaitForBuild();
    Home().SetActive(false);
    Home().SwitchToExpansion(kKitchen, false, nullptr, false, {}, true);
    EXPECT_FALSE(Home().Loading()) << "nothing loads while the home is hidden";
    // Several frames pass with the home hidden, so the request has to be remembered for as long as
    // that lasts.
    driver.Step(3);
    Home().SetActive(true);
    driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the kitchen");
    EXPECT_EQ(Home().ActiveExpansionID(), kKitchen);
    EXPECT_EQ(Home().RoomCells().Cells().size(), 8u);
    EXPECT_EQ(OpenCopies("SunnyParlour"), 0);
}

TEST_F(HomeRooms, ABuildCutShortByHidingTheHomeGoesOnWhenItShows) {
    HoldKitchen();
    WaitForBuild();
    // Three states are told apart: no answer yet, a failed build and a good one. A plain flag
    // could not tell silence from failure.
    std::optional<bool> answer;
    Home().BuildExpansion(kKitchen, false, nullptr, BindOwning(New<Object>(), [&](bool built) { answer = built; }),
                          true);
    driver.Step(2);
    // Two frames must be enough to start the build and too few to finish it; otherwise hiding the
    // home would interrupt nothing.
    ASSERT_TRUE(Home().Loading() && !Home().Loaded()) << "the kitchen's scenes are still loading";
    Home().SetActive(false);
    driver.Step(3);
    // Being hidden must not be reported to the caller as a failure, as the build is only paused.
    EXPECT_FALSE(answer.has_value());
    Home().SetActive(true);
    driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the kitchen");
    EXPECT_EQ(Home().ActiveExpansionID(), kKitchen);
    EXPECT_EQ(answer, std::optional(true)) << "the build's caller hears how it ended";
}

TEST_F(HomeRooms, ADamagedRoomEnteredFromTheListGivesWayToThePreviousOneWithItsHUDAndSaysSo) {
    Launch(WithBrokenBundle(kKitchen, Bundle::Damaged));
    driver.Run("finish 462");
    driver.Advance(8);
    // New to the player, the kitchen queues its opening story as the list enters it.
    Saved().expansions.erase(kKitchen);
    // The kitchen cannot be entered, so the command throws. The test expects that and goes on with
    // the same running game, which has to recover by itself.
    EXPECT_THROW(driver.Run(Concat("enter ", kKitchen)), DriverError);
    driver.WaitUntil([] { return Home().Loaded() && !Home().Loading(); }, "the fallback to be built");
    EXPECT_EQ(Home().ActiveExpansionID(), kParlour);
    ASSERT_TRUE(driver.WaitFor("MessageDialog"));
    EXPECT_TRUE(TheRoomFailedMessageShows("ROOM_FAILED:FALLBACK"));
    // The message is closed first, because the HUD and its button are judged as the player finds
    // them afterwards.
    driver.Back();
    driver.WaitGone("MessageDialog");
    driver.Advance(2);
    ASSERT_TRUE(Home().HUD());
    EXPECT_TRUE(Home().HUD()->IsShowingHUD());
    const Ref<GameObject> list = driver.WaitFor("EpisodeListButton");
    EXPECT_TRUE(Driver::CanBeTapped(*list)) << "the way back to the room list";
}

TEST_F(HomeRooms, APlayerWhoseRoomCannotBeOpenedAtLaunchGetsPastTheTitleToAHomeThatSaysSoOnce) {
    // A launch with one broken room. `shown` is the room expected on screen in the end, with 0 for
    // none.
    struct Case {
        const char* what;
        int64_t room;
        Bundle broken;
        int64_t shown;
        const char* message;
    };
    const Case cases[] = {
        {"the only room damaged", kParlour, Bundle::Damaged, 0, "ROOM_FAILED:NONE"},
        {"the only room missing", kParlour, Bundle::Missing, 0, "ROOM_FAILED:NONE"},
        {"the kitchen missing", kKitchen, Bundle::Missing, kParlour, "ROOM_FAILED:FALLBACK"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.what);
        LaunchOptions options = DefaultOptions();
        // Each case has a data folder of its own, such as "damaged462" or "missing463", so no save
        // carries over to the next.
        options.dataFolder /= Concat(NameOf(broken.broken), broken.room);
        Launch(options);
        // Finishing the parlour while the content is still whole makes the kitchen the room that
        // the next launch opens.
        if (broken.room == kKitchen) {
            driver.Run("finish 462");
        }
        DebugLevels::SetLevel(5);
        // The game is killed straight afterwards, so the progress is written out now for the
        // second start to find.
        SaveNow();
        Kill();
        // Only the content is swapped; the data folder stays, so the same player comes back to a
        // room that no longer opens.
        options.contentFolder = WithBrokenBundle(broken.room, broken.broken).contentFolder;
        Start(options);
        GoHome(driver);
        ASSERT_TRUE(driver.WaitFor("MessageDialog"));
        EXPECT_TRUE(TheRoomFailedMessageShows(broken.message));
        driver.Back();
        driver.WaitGone("MessageDialog");
        driver.Run("popups");
        driver.Advance(2);
        // ActiveExpansionID is asked for only when a room is loaded; with none the value is 0, as
        // in the first two cases.
        EXPECT_EQ(Home().Loaded() ? Home().ActiveExpansionID() : 0, broken.shown);
        ASSERT_TRUE(Home().HUD());
        EXPECT_TRUE(Home().HUD()->IsShowingHUD()) << "the home's own ways on";
        // By now the popups have been gone through and two seconds have passed, which gives a
        // repeated message time to appear.
        EXPECT_FALSE(Driver::Find("MessageDialog")) << "told once, not at each try";
    }
}

} // namespace
} // namespace velmora::test
