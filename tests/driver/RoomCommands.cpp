#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerRooms.h"
#include "config/player/PlayerWallet.h"
#include "core/events/Listeners.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeEvents.h"
#include "home/RoomDownloads.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/decurse/DragUIObject.h"
#include "home/decurse/SingleDragActionView.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "messages/base/Json.h"
#include "messages/content/CellMessage.h"
#include "services/input/DebounceManager.h"
#include "tools/uploads/RoomScreenshotsManager.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"

#include <cmath>
#include <ostream>

namespace velmora {

namespace {

/// How far apart a pinch's fingers start, as a share of the screen's width.
constexpr float kPinchSpread = 0.2f;
constexpr int kGestureFrames = 12;
constexpr double kLookAtOptionSeconds = 0.5;
constexpr double kDropSeconds = 0.5;
constexpr double kListSeconds = 3;
/// The most drags that bring an icon into view; each moves the room by at most this share of the screen each way. A
/// zoomed-in room moves its cells' spots by less than the finger's travel, so a cell across the room takes several.
constexpr int kPansToAnIcon = 12;
constexpr float kLongestPan = 0.45f;
/// The share of the screen's width beside each edge where an icon is hard to reach.
constexpr float kIconMargin = 0.12f;
constexpr double kPanSettleSeconds = 0.6;
constexpr double kIconPopSeconds = 1.5;
/// The longest move that the room's camera makes by itself, as after a story or into a new room.
constexpr double kCameraMoveSeconds = 6;
/// How long a finger waits for a view on its way to show, or to go, before it taps an icon.
constexpr double kViewOnItsWaySeconds = 3;
/// The ending of the names of the features' first showings over the home.
constexpr std::string_view kFirstShowingSuffix = "FTUEView";
/// An icon whose width changes by less than this many pixels in a frame, for that many frames, has finished its pop.
constexpr float kIconPopTolerance = 0.5f;
constexpr int kFramesAtItsSize = 4;
/// Long enough for the screenshots tool to picture every room four times.
constexpr double kRoomPicturesSeconds = 600;

Ref<HomeController> LoadedHome(Driver& driver) {
    GoHome(driver);
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        throw DriverError("there is no home");
    }
    driver.WaitUntil([&] { return home->Loaded() && !home->Loading(); }, "the room to be built");
    return home;
}

std::string CellState(const CellBehaviour& cell) {
    const auto shown = [](const std::vector<Ref<GameObject>>& items) {
        return std::ranges::any_of(items, [](const Ref<GameObject>& item) { return item && item->ActiveSelf(); });
    };
    if (cell.ActiveOption() > 0 || (Completed(*cell.Cell()) && shown(cell.NewItems()))) {
        return "option";
    }
    if (shown(cell.OldItems())) {
        return "old";
    }
    return shown(cell.NewItems()) ? "option" : "hidden";
}

Json Rectangle(const Rect& rect) {
    return Json(Json::Array{RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)});
}

Json CameraState(HomeController& home) {
    const Ref<UniversalCameraController> rail = home.GetHomeCameraRig().cameraController;
    const Ref<Camera> camera = home.GetHomeCamera();
    if (!rail || !camera) {
        return nullptr;
    }
    const Vec3 position = camera->GetTransform()->Position();
    return Json::Object({{"target", rail->CurrentCameraTargetName()},
                         {"dragX", rail->DragOffsetX()},
                         {"dragY", rail->DragOffsetY()},
                         {"zoom", rail->ZoomLevel()},
                         {"fov", camera->fieldOfView},
                         {"position", Json::Array{Json(position.x), Json(position.y), Json(position.z)}}});
}

/// One line: the room, its camera, and each cell with its state, option, icon, the icon's place on screen (empty
/// while it is hidden or has given way) and the point on screen of the icon's spot in the room.
void RoomCommand(Driver& driver, const Driver::Words&) {
    const Ref<HomeController> home = LoadedHome(driver);
    const Ref<Camera> camera = home->GetHomeCamera();
    Json::Array cells;
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        const Ref<CellCTABehaviour> icon = cell->CTA();
        const Vec3 spot = icon && camera ? camera->WorldToScreenPoint(icon->Anchor()) : Vec3();
        cells.push_back(Json::Object({{"id", cell->Cell()->id},
                                      {"state", CellState(*cell)},
                                      {"option", cell->ActiveOption()},
                                      {"icon", cell->CTAShowing()},
                                      {"rect", Rectangle(icon ? icon->ScreenRect() : Rect{})},
                                      {"spot", Json(Json::Array{RoundToInt(spot.x), RoundToInt(spot.y)})}}));
    }
    const Json room = Json::Object(
        {{"room", home->ActiveExpansionID()}, {"camera", CameraState(*home)}, {"cells", Json(std::move(cells))}});
    driver.Out() << room.ToString() << '\n';
}

Ref<CellBehaviour> RoomCell(HomeController& home, const std::string& word) {
    const int64_t id = Driver::Id(word);
    const Ref<CellBehaviour> cell = home.RoomCells().GetCellForId(id);
    if (!cell) {
        throw DriverError(Concat("room ", home.ActiveExpansionID(), " has no cell ", id));
    }
    return cell;
}

/// What the last tap on an icon reached, to say why a dialog did not open.
std::string lastIconTap;

/// What the game made of the last tap on an icon, step by step, to say which step let it go: whether the icon took it,
/// whether its flight landed, whether its cell presented its dialog, and what the room was then.
struct IconTapTrail {
    Ref<CellBehaviour> cell;
    int64_t cellId = 0;
    int64_t room = 0;
    uint64_t pushesBefore = 0;
    bool taken = false;
    /// The cell whose drag dialog was last presented, by the home's own word.
    int64_t presented = 0;
};

IconTapTrail iconTap;

void DragDialogPresented(const CellOptionsOpened& opened) {
    iconTap.presented = opened.cell.Cell() ? opened.cell.Cell()->id : 0;
}

LISTEN(CellOptionsOpened, 9900, "scripted player", &DragDialogPresented);

/// Which step of the way from the icon to its drag dialog let the last tap go, as far as the game shows it.
std::string IconTapStep(const HomeController& home) {
    if (!iconTap.taken) {
        return "the icon did not take the tap";
    }
    const Ref<CellCTABehaviour> icon = iconTap.cell ? iconTap.cell->CTA() : Ref<CellCTABehaviour>();
    if (!iconTap.cell || home.RoomCells().GetCellForId(iconTap.cellId) != iconTap.cell) {
        return "the room was built anew after the tap";
    }
    if (icon && icon->BeenTapped()) {
        return "the icon took the tap and its flight has not landed";
    }
    const Ptr<CellMessage>& cell = iconTap.cell->Cell();
    if (iconTap.presented == iconTap.cellId) {
        const bool otherRoom = cell->expansionID != home.ActiveExpansionID();
        return Concat("its cell presented the dialog, which was let go",
                      otherRoom ? Concat(", the home being in room ", home.ActiveExpansionID(), " meanwhile")
                      : home.ActiveExpansionID() != iconTap.room ? ", the home having changed room"
                                                                 : "");
    }
    const HUDView* hud = home.HUD().Get();
    const bool bare = (!hud || !hud->IsShowingHUD()) &&
                      std::ranges::none_of(home.RoomCells().Cells(),
                                           [](const Ref<CellBehaviour>& each) { return each->CTAShowing(); });
    const uint64_t pushes = ViewPresentationManager::Instance().Pushes() - iconTap.pushesBefore;
    return Concat(
        "the icon's flight landed and its cell turned the tap down", Completed(*cell) ? ", the cell being bought" : "",
        UserCells().PhaseOf(*cell) < cell->phase
            ? Concat(", the cell's phase ", cell->phase, " being past the player's ", UserCells().PhaseOf(*cell))
            : "",
        !IsParentCompleted(*cell) ? ", a cell before it being open" : "",
        iconTap.cell->OptionListShowing() ? ", the cell counting a list of options as open" : "",
        pushes > 1 ? Concat(", with ", pushes - 1, " other views presented since") : "",
        bare ? ", the HUD and the icons gone" : "");
}

/// The view that took the last tap meant for an icon, when the tap reached one of the main canvas's views.
std::string lastIconTapView;

/// The view on the main canvas that holds the object, by name; empty for an object of the room. A feature's first
/// showing lies on the HUD, over the room, and its notes take taps as a dialog's buttons do: it is named instead.
std::string ViewHolding(const Ref<GameObject>& object) {
    const Ref<ViewManager> main = ViewManager::Main();
    if (!object || !main) {
        return {};
    }
    for (const GameObject* above = object.Get(); above; above = above->ParentObject()) {
        if (above->Name().ends_with(kFirstShowingSuffix)) {
            return above->Name();
        }
    }
    for (const Ref<GameObject>& view : main->GetAttachedViews()) {
        if (view && object->GetTransform()->IsChildOf(view->GetTransform())) {
            return ReplaceAll(view->Name(), "(Clone)", "");
        }
    }
    return {};
}

/// What the presentation stack holds, to say which view stands in a tap's way; empty while it holds none.
std::string ViewsOnTheirWay() {
    const ViewPresentationManager& views = ViewPresentationManager::Instance();
    return views.IsPresenting() ? Concat(", a view on its way (", ReplaceAll(views.ToString(), "\n", "; "), ")")
                                : std::string();
}

/// Taps a cell's icon where it shows, as a finger would, and waits for the camera's flight to end.
/// An icon beside the screen is brought into view first, as a player drags the room to it.
void TapIcon(Driver& driver, const Ref<CellBehaviour>& tapped) {
    lastIconTapView.clear();
    const int64_t id = tapped->Cell()->id;
    // The finger's way to the icon takes frames, in which the room may be built anew, as a reward of furniture has it
    // built, with its cells made anew: the cell the finger went for is then gone, and so is its icon.
    const auto cellOf = [&]() -> const CellBehaviour& {
        if (!tapped) {
            throw DriverError(Concat("cell ", id, " went with its room before the tap on its icon"));
        }
        return *tapped;
    };
    const Ref<CellCTABehaviour> icon = cellOf().CTA();
    const auto where = [&] { return icon && cellOf().CTAShowing() ? icon->ScreenRect() : Rect{}; };
    // An icon that has just come back, as after a story, waits a moment at no size and then pops up; a finger waits
    // until it has its size.
    Rect popping{};
    int framesAtItsSize = 0;
    (void)driver.TryWaitUntil(
        [&] {
            const Rect now = where();
            const bool grew = std::abs(std::exchange(popping, now).width - now.width) > kIconPopTolerance;
            framesAtItsSize = now.width > 0 && !grew ? framesAtItsSize + 1 : 0;
            return framesAtItsSize >= kFramesAtItsSize;
        },
        kIconPopSeconds);
    // An icon beside the screen is brought in from the edge. One that gave way at a crowded edge is not drawn at all: a
    // finger drags the room towards its cell, the spot in the room that the icon belongs to, until the icon comes back.
    const Vec2 screen(Screen::Size());
    const Vec2 middle = screen / 2.0f;
    const auto spot = [&]() -> std::optional<Vec2> {
        const Ref<Camera> camera = HomeController::Instance()->GetHomeCamera();
        if (!icon || !cellOf().CTAShowing() || !icon->GivenWay() || !camera) {
            return std::nullopt;
        }
        const Vec3 onScreen = camera->WorldToScreenPoint(icon->Anchor());
        return onScreen.z > 0 ? std::optional(Vec2(onScreen)) : std::nullopt;
    };
    const auto pan = [&]() -> Vec2 {
        if (where().width > 0) {
            const float x = where().Center().x;
            const float beyond = x - std::clamp(x, screen.x * kIconMargin, screen.x * (1 - kIconMargin));
            return {beyond == 0 ? 0 : beyond + std::copysign(screen.x * kIconMargin, beyond), 0};
        }
        return spot() ? *spot() - middle : Vec2(0);
    };
    // A drag that no longer moves the cell's spot has met the end of the room: the camera goes no further that way. The
    // finger still tries again, as the icons about the edge may make room meanwhile.
    bool atTheRoomsEnd = false;
    for (int drags = 0; drags < kPansToAnIcon; ++drags) {
        const Vec2 by = glm::clamp(pan(), -screen * kLongestPan, screen * kLongestPan);
        if (glm::length(by) < 1) {
            break;
        }
        const std::optional<Vec2> before = spot();
        driver.Drag(middle, middle - by, kGestureFrames);
        driver.Advance(kPanSettleSeconds);
        const std::optional<Vec2> after = spot();
        atTheRoomsEnd = before && after && glm::distance(*before, *after) < 1;
    }
    const Rect rect = where();
    if (rect.width <= 0 || !Rect{0, 0, screen.x, screen.y}.Contains(rect.Center())) {
        const auto gaveWay = [&] {
            const std::optional<Vec2> at = spot();
            return Concat("it has given way at a crowded edge",
                          at ? Concat(", its cell's spot at ", RoundToInt(at->x), ",", RoundToInt(at->y))
                             : std::string(),
                          atTheRoomsEnd ? ", the room dragged no further towards it" : "");
        };
        const std::string why =
            rect.width > 0 ? Concat("it stands at ", RoundToInt(rect.Center().x), ",", RoundToInt(rect.Center().y))
            : icon && cellOf().CTAShowing() && icon->GivenWay() ? gaveWay()
            : cellOf().CTAShowing()                             ? std::string("it is drawn at no size")
                                                                : std::string("it is hidden");
        throw DriverError(Concat("the icon of cell ", id, " is not on screen: ", why));
    }
    // A tap soon after the last is taken for a bounce and dropped, so a finger that means it waits a moment; so is one
    // while the room's camera makes a move of its own, which a finger lets end.
    (void)driver.TryWaitUntil([] { return DebounceManager::Instance().HasDelayElapsed(); }, 1);
    const auto cameraMoving = [] {
        const Ref<HomeController> home = HomeController::Instance();
        // The cell refuses a tap while the camera frames something or eases back, not only while it moves.
        return home && home->GetHomeCameraRig().IsBusy();
    };
    (void)driver.TryWaitUntil([&] { return !cameraMoving(); }, kCameraMoveSeconds);
    // An icon drops a tap while a view is on its way, as the placement of another cell or a dialog that is loading: a
    // finger waits until the view shows, which then takes the tap, or until it has gone.
    (void)driver.TryWaitUntil([] { return !ViewPresentationManager::Instance().IsPresenting(); }, kViewOnItsWaySeconds);
    // An icon that has just come back pops up after a short pause; a finger waits until it is there.
    const auto reached = [&] { return EventSystem::Current().RaycastFirst(where().Center()).gameObject; };
    (void)driver.TryWaitUntil(
        [&] {
            const Ref<GameObject> first = reached();
            return first && icon && first->GetTransform()->IsChildOf(icon->GetTransform());
        },
        kIconPopSeconds);
    const Ref<GameObject> hit = reached();
    const Ref<HUDView> hud = HomeController::Instance() ? HomeController::Instance()->HUD() : Ref<HUDView>();
    const Ref<Camera> camera = HomeController::Instance()->GetHomeCamera();
    const Ref<PhysicsRaycaster> taps = camera ? camera->GetComponent<PhysicsRaycaster>() : Ref<PhysicsRaycaster>();
    const GameObject* holder = hit ? hit->ParentObject() : nullptr;
    lastIconTapView = ViewHolding(hit);
    lastIconTap =
        Concat("the tap on its icon at ", RoundToInt(rect.Center().x), ",", RoundToInt(rect.Center().y), " reached ",
               hit ? hit->Name() : std::string("nothing"), holder ? Concat(" in ", holder->Name()) : std::string(),
               taps && taps->IsActiveAndEnabled() ? "" : ", the room taking no taps",
               cameraMoving() ? ", the room's camera moving" : "", ViewsOnTheirWay(),
               icon && icon->BeenTapped() ? ", the icon already tapped" : "",
               hud && hud->Guide().FeatureTutorialActive() && !hud->Guide().TutorialTakesCellTap(id)
                   ? ", a feature's tutorial taking the taps"
                   : "");
    iconTap = {.cell = HomeController::Instance()->RoomCells().GetCellForId(id),
               .cellId = id,
               .room = HomeController::Instance()->ActiveExpansionID(),
               .pushesBefore = ViewPresentationManager::Instance().Pushes()};
    driver.TapAt(where().Center());
    iconTap.taken = (icon && icon->BeenTapped()) || iconTap.presented == iconTap.cellId;
    driver.Advance(HomeCamera::kFocusSeconds + Driver::kFrame * 4);
}

void CellCommand(Driver& driver, const Driver::Words& words) {
    TapIcon(driver, RoomCell(*LoadedHome(driver), words[0]));
}

/// Where the finger should go to pick up, or drop on, a part of the drag dialog; absent while it is not shown.
std::optional<Vec2> DragDialogPoint(const Ref<HomeController>& home, bool target) {
    const Ptr<DecurseViewController> dialog = home->DecurseViews().ActiveDecurseView();
    const Ref<SingleDragActionView> view = dialog ? dialog->View() : Ref<SingleDragActionView>();
    if (!view || !view->GetGameObject()->ActiveInHierarchy() || !view->DragView() || !view->DropTarget()) {
        return std::nullopt;
    }
    const GameObject& part = target ? *view->DropTarget()->GetGameObject() : *view->DragView()->GetGameObject();
    return Driver::CanBeTapped(*view->DragView()->GetGameObject()) ? std::optional(Driver::ScreenCentre(part))
                                                                   : std::nullopt;
}

/// Why the dialog's icon cannot be picked up: what stands in its way.
std::string DragDialogState(const Ref<HomeController>& home) {
    const Ptr<DecurseViewController> dialog = home->DecurseViews().ActiveDecurseView();
    const Ref<SingleDragActionView> view = dialog ? dialog->View() : Ref<SingleDragActionView>();
    if (!dialog) {
        std::vector<std::string> views;
        if (const Ref<ViewManager> main = ViewManager::Main()) {
            for (const Ref<GameObject>& shown : main->GetAttachedViews()) {
                views.push_back(shown->Name());
            }
        }
        const std::string still = ViewsOnTheirWay();
        return Concat("none is open, over the views ", Join(views, ", "), "; ", lastIconTap, "; ", IconTapStep(*home),
                      still.empty() ? std::string() : Concat("; now", still));
    }
    if (!view || !view->GetGameObject()->ActiveInHierarchy() || !view->DragView() || !view->DropTarget()) {
        return "its view is not shown";
    }
    const Vec2 centre = Driver::ScreenCentre(*view->DragView()->GetGameObject());
    const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(centre).gameObject;
    return Concat("its icon at ", RoundToInt(centre.x), ",", RoundToInt(centre.y), " is under ",
                  hit ? hit->Name() : std::string("nothing"));
}

/// Drags the dialog's icon into its ring, once the dialog has come to rest.
void DragIconOntoTarget(Driver& driver, const Ref<HomeController>& home, int64_t cellId) {
    std::optional<Vec2> from;
    const bool shown = driver.TryWaitUntil(
        [&] {
            const std::optional<Vec2> now = DragDialogPoint(home, false);
            const bool resting = now && from && glm::distance(*now, *from) < 1;
            from = now;
            return resting;
        },
        2);
    if (!shown || !from) {
        throw DriverError(Concat("the drag dialog of cell ", cellId, " did not open: ", DragDialogState(home)));
    }
    const std::optional<Vec2> to = DragDialogPoint(home, true);
    driver.Drag(*from, *to, kGestureFrames);
}

Ref<CellOptionListView> OptionList() {
    const Ref<GameObject> list = Driver::Find("CellOptionListView");
    return list ? list->GetComponent<CellOptionListView>() : Ref<CellOptionListView>();
}

/// Taps the option in the list, then the button that places it.
/// False when the list does not come, as when another view is shown first and the list waits behind it.
bool ChooseAndConfirm(Driver& driver, int64_t cellId, int option) {
    if (!driver.TryWaitUntil([] { return OptionList() && OptionList()->Controller(); }, kListSeconds)) {
        driver.Out() << "the option list of cell " << cellId << " is not on screen\n";
        return false;
    }
    // A list that was on its way for another cell is that cell's; a player would see whose it is.
    const Ref<CellBehaviour> shownFor = OptionList()->Controller()->Cell();
    if (!shownFor || !shownFor->Cell() || shownFor->Cell()->id != cellId) {
        driver.Out() << "the option list on screen is of cell "
                     << (shownFor && shownFor->Cell() ? shownFor->Cell()->id : 0) << ", not " << cellId << '\n';
        return false;
    }
    // The list may build its cards again while it settles, so the card is looked for afresh each time.
    const auto card = [&] {
        const Ref<CellOptionListView> list = OptionList();
        if (!list) {
            return Ref<CellOptionView>();
        }
        for (const Ref<CellOptionView>& view : list->Options()) {
            if (view && view->Id == option) {
                return view;
            }
        }
        return Ref<CellOptionView>();
    };
    if (!card()) {
        throw DriverError(Concat("cell ", cellId, " has no option ", option));
    }
    // A card beyond the list's edge is brought into view, as a player's swipe along the list would bring it.
    if (!Driver::CanBeTapped(*card()->GetGameObject())) {
        OptionList()->ScrollToCell(option, true);
    }
    Vec2 centre(-1);
    (void)driver.TryWaitUntil(
        [&] {
            const Ref<CellOptionView> shown = card();
            return shown &&
                   glm::distance(std::exchange(centre, Driver::ScreenCentre(*shown->GetGameObject())), centre) < 1 &&
                   Driver::CanBeTapped(*shown->GetGameObject());
        },
        2);
    if (!card()) {
        throw DriverError(Concat("the option list of cell ", cellId, " went away"));
    }
    driver.TapAt(Driver::ScreenCentre(*card()->GetGameObject()));
    // The buttons rest for a moment after a press, and the player looks at the option in the room meanwhile.
    driver.Advance(kLookAtOptionSeconds);
    driver.Tap("CellOptionListView/Buy");
    driver.WaitGone("CellOptionListView");
    return true;
}

/// The middle of what the cell shows now, on the screen.
/// A point of the cell's shown furniture that a finger reaches: the middle of its piece when nothing covers it, else
/// the first point of a grid over the piece that reaches the cell rather than the HUD in front of it or another piece,
/// as a player taps a large wall where it shows.
Vec2 FurnitureOnScreen(HomeController& home, const CellBehaviour& cell) {
    const Ref<GameObject> shown = cell.GetActiveObject();
    const Ref<MeshRenderer> renderer = shown ? shown->GetComponentInChildren<MeshRenderer>(false) : nullptr;
    if (!renderer) {
        throw DriverError(Concat("cell ", cell.Cell()->id, " shows nothing to tap"));
    }
    const Camera& camera = *home.GetHomeCamera();
    const Bounds bounds = renderer->WorldBounds();
    const Vec2 middle(camera.WorldToScreenPoint(bounds.center));
    const auto reachesCell = [&](Vec2 point) {
        const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(point).gameObject;
        return hit && hit->GetTransform()->IsChildOf(cell.GetTransform());
    };
    if (reachesCell(middle)) {
        return middle;
    }
    constexpr int kSteps = 6;
    for (int i = 1; i < kSteps; ++i) {
        for (int j = 1; j < kSteps; ++j) {
            for (int k = 1; k < kSteps; k += 2) {
                const Vec3 fraction(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k));
                const Vec3 world = bounds.Min() + bounds.Size() * fraction / static_cast<float>(kSteps);
                const Vec2 point(camera.WorldToScreenPoint(world));
                if (point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
                    point.y < static_cast<float>(Screen::Height()) && reachesCell(point)) {
                    return point;
                }
            }
        }
    }
    return middle;
}

/// Buys a cell as a player would: a tap on its icon, the icon dragged into the dialog's ring, OPTION tapped in the
/// list and placed. On a finished cell, a tap on its furniture opens the list and the option is swapped for free.
/// Prints what came of it.
void DecorateCommand(Driver& driver, const Driver::Words& words) {
    lastIconTapView.clear();
    const Ref<HomeController> home = LoadedHome(driver);
    // A story on screen covers the room; a player who wants to decorate skips it.
    SkipStoryIfShowing(driver);
    PassHomePopups(driver);
    TakeFirstBoostGift(driver);
    // A popup on the way may have the room built again, as a reward of furniture does, with its cells made anew.
    driver.WaitUntil([&] { return home->Loaded() && !home->Loading(); }, "the room to be built");
    const Ref<CellBehaviour> cell = RoomCell(*home, words[0]);
    const int64_t id = cell->Cell()->id;
    const int option = RoundToInt(Driver::Number(words[1]));
    const int coins = UserWallet().Coins();
    if (Completed(*cell->Cell())) {
        driver.TapAt(FurnitureOnScreen(*home, *cell));
        driver.Step(2);
        if (!ChooseAndConfirm(driver, id, option)) {
            return;
        }
        driver.Out() << "cell " << id << " changed to option " << cell->ActiveOption() << " for "
                     << coins - UserWallet().Coins() << " coins\n";
        return;
    }
    const Ptr<DecurseViewController> open = home->DecurseViews().ActiveDecurseView();
    if (!open || open->Cell() != cell) {
        TapIcon(driver, cell);
    }
    DragIconOntoTarget(driver, home, id);
    // A purchase lets the dialog go at once; one that the player cannot pay leaves it open.
    (void)driver.TryWaitUntil([&] { return Completed(*cell->Cell()) || !home->DecurseViews().ActiveDecurseView(); },
                              kDropSeconds);
    if (!Completed(*cell->Cell()) && !home->DecurseViews().ActiveDecurseView() &&
        !ChooseAndConfirm(driver, id, option)) {
        return;
    }
    if (!Completed(*cell->Cell())) {
        driver.Out() << "cell " << id << " not bought: " << coins << " coins of " << cell->GetCellCost() << '\n';
        return;
    }
    driver.Out() << "cell " << id << " bought for " << coins - UserWallet().Coins() << " coins, option "
                 << cell->ActiveOption() << " placed\n";
}

/// Opens a cell's option list as a player would, and leaves it on screen once the camera has framed the cell for it:
/// an open cell is bought by dragging its icon into the ring, a finished one is tapped on its furniture.
void OptionsCommand(Driver& driver, const Driver::Words& words) {
    const Ref<HomeController> home = LoadedHome(driver);
    SkipStoryIfShowing(driver);
    const Ref<CellBehaviour> cell = RoomCell(*home, words[0]);
    if (Completed(*cell->Cell())) {
        driver.TapAt(FurnitureOnScreen(*home, *cell));
    } else {
        const Ptr<DecurseViewController> open = home->DecurseViews().ActiveDecurseView();
        if (!open || open->Cell() != cell) {
            TapIcon(driver, cell);
        }
        DragIconOntoTarget(driver, home, cell->Cell()->id);
    }
    if (!driver.TryWaitUntil([] { return OptionList() && OptionList()->Controller(); }, kListSeconds)) {
        throw DriverError(Concat("the option list of cell ", cell->Cell()->id, " is not on screen"));
    }
    driver.Advance(HomeCamera::kFocusSeconds * 2 + kLookAtOptionSeconds);
}

/// With a number, gives the player that many coins; without, prints them.
void CoinsCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    if (words.empty()) {
        driver.Out() << UserWallet().Coins() << '\n';
        return;
    }
    UserWallet().SetCoins(RoundToInt(Driver::Number(words[0])));
}

/// With a number, gives the player that many gems; without, prints them.
void GemsCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    if (words.empty()) {
        driver.Out() << UserWallet().Gems() << '\n';
        return;
    }
    UserWallet().DebugSetGems(RoundToInt(Driver::Number(words[0])));
}

Vec2 ScreenMiddle() {
    return Vec2(Screen::Size()) / 2.0f;
}

/// Drags one finger across the room from the middle of the screen.
void PanCommand(Driver& driver, const Driver::Words& words) {
    LoadedHome(driver);
    const Vec2 from = ScreenMiddle();
    driver.Drag(from, from + Vec2(Driver::Number(words[0]), Driver::Number(words[1])), kGestureFrames);
}

/// Pinches with two fingers about the middle of the screen: apart by Z times their first distance.
void ZoomCommand(Driver& driver, const Driver::Words& words) {
    LoadedHome(driver);
    const float factor = Driver::Number(words[0]);
    if (factor <= 0) {
        throw DriverError("a zoom is a positive factor");
    }
    const Vec2 middle = ScreenMiddle();
    const Vec2 start(static_cast<float>(Screen::Width()) * kPinchSpread / 2, 0);
    Input::InjectPointerDown(middle - start, 0);
    Input::InjectPointerDown(middle + start, 1);
    driver.Step();
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        const Vec2 offset = start * (1 + (factor - 1) * static_cast<float>(frame) / kGestureFrames);
        Input::InjectPointerMove(middle - offset, 0);
        Input::InjectPointerMove(middle + offset, 1);
        driver.Step();
    }
    const Vec2 end = start * factor;
    Input::InjectPointerUp(middle + end, 1);
    Input::InjectPointerUp(middle - end, 0);
    driver.Step(2);
}

/// Shows another room, as the episode list would.
void VisitCommand(Driver& driver, const Driver::Words& words) {
    const Ref<HomeController> home = LoadedHome(driver);
    const int64_t id = Driver::Id(words[0]);
    if (!home->Downloads().ExpansionAssetsLoaded(id)) {
        throw DriverError(Concat("room ", id, " has no content"));
    }
    home->SwitchToExpansion(id, false, nullptr, false, {}, true);
    driver.WaitUntil([&] { return home->Loaded() && !home->Loading() && home->ActiveExpansionID() == id; },
                     "the room to be built");
}

/// Gives every cell of the shown room that option, as if each had been bought with it, to look at the options' art.
void FurnishCommand(Driver& driver, const Driver::Words& words) {
    const Ref<HomeController> home = LoadedHome(driver);
    const int option = RoundToInt(Driver::Number(words[0]));
    if (option < 1 || option > 3) {
        throw DriverError("an option is 1, 2 or 3");
    }
    for (const auto& [id, cell] : App::Context()->GetExpansion(home->ActiveExpansionID())->cells) {
        UserCells().SetCellOption(id, option, false);
    }
    home->RoomCells().RefreshCells();
    driver.Step(2);
}

/// Runs the room screenshots tool over the story's rooms, without the HUD or the icons, as its Editor mode saves them:
/// into "Room Screenshots" beside the data folder.
void RoomPicturesCommand(Driver& driver, const Driver::Words&) {
    LoadedHome(driver);
    SkipStoryIfShowing(driver);
    RoomScreenshotsManager& tool = RoomScreenshotsManager::Instance();
    tool.TakeScreenshots(
        {.filterMode = FilterMode::Career, .sourceMode = SourceMode::AssetBundle, .saveMode = SaveMode::Editor}, {}, {},
        {});
    driver.WaitUntil([&] { return !tool.IsRunning(); }, "the room pictures", kRoomPicturesSeconds);
    driver.Out() << RoomScreenshotsManager::EditorFolder() << '\n';
}

DRIVER_COMMAND("room", RoomCommand);
DRIVER_COMMAND("roompictures", RoomPicturesCommand);
DRIVER_COMMAND("furnish OPTION", FurnishCommand);
DRIVER_COMMAND("cell ID", CellCommand);
DRIVER_COMMAND("decorate CELL OPTION", DecorateCommand);
DRIVER_COMMAND("options CELL", OptionsCommand);
DRIVER_COMMAND("coins [N]", CoinsCommand);
DRIVER_COMMAND("gems [N]", GemsCommand);
DRIVER_COMMAND("pan DX DY", PanCommand);
DRIVER_COMMAND("zoom Z", ZoomCommand);
DRIVER_COMMAND("visit ROOM", VisitCommand);

} // namespace

std::string ViewThatTookTheIconTap() {
    return lastIconTapView;
}

} // namespace velmora
