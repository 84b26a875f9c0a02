#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "home/HomeController.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/rooms/RoomQueries.h"
#include "messages/base/Json.h"
#include "messages/content/CellMessage.h"

#include <ostream>

namespace velmora {

namespace {

/// How far apart a pinch's fingers start, as a share of the screen's width.
constexpr float kPinchSpread = 0.2f;
constexpr int kGestureFrames = 12;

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

/// One line: the room, its camera, and each cell with its state, option, icon and the icon's place on screen.
void RoomCommand(Driver& driver, const Driver::Words&) {
    const Ref<HomeController> home = LoadedHome(driver);
    Json::Array cells;
    for (const Ref<CellBehaviour>& cell : home->Cells()) {
        const Ref<CellCTABehaviour> icon = cell->CTA();
        cells.push_back(Json::Object({{"id", cell->Cell()->id},
                                      {"state", CellState(*cell)},
                                      {"option", cell->ActiveOption()},
                                      {"icon", cell->CTAShowing()},
                                      {"rect", Rectangle(icon ? icon->ScreenRect() : Rect{})}}));
    }
    const Json room = Json::Object(
        {{"room", home->ActiveExpansionID()}, {"camera", CameraState(*home)}, {"cells", Json(std::move(cells))}});
    driver.Out() << room.ToString() << '\n';
}

Ref<CellBehaviour> RoomCell(HomeController& home, const std::string& word) {
    const int64_t id = RoundToInt(Driver::Number(word));
    const Ref<CellBehaviour> cell = home.GetCellForId(id);
    if (!cell) {
        throw DriverError(Concat("the room has no cell ", id));
    }
    return cell;
}

/// Taps a cell's icon where it shows, as a finger would, and waits for the camera's flight to end.
void TapIcon(Driver& driver, const CellBehaviour& cell) {
    const Ref<CellCTABehaviour> icon = cell.CTA();
    const Rect rect = icon && cell.CTAShowing() ? icon->ScreenRect() : Rect{};
    if (rect.width <= 0) {
        throw DriverError(Concat("the icon of cell ", cell.Cell()->id, " is not on screen"));
    }
    driver.TapAt(rect.Center());
    driver.Advance(HomeCamera::kFocusSeconds + Driver::kFrame * 4);
}

void CellCommand(Driver& driver, const Driver::Words& words) {
    TapIcon(driver, *RoomCell(*LoadedHome(driver), words[0]));
}

/// Buys a cell by a tap on its icon and places OPTION, one of its numbered options; prints whether it was bought.
void DecorateCommand(Driver& driver, const Driver::Words& words) {
    const Ref<HomeController> home = LoadedHome(driver);
    const Ref<CellBehaviour> cell = RoomCell(*home, words[0]);
    const int option = RoundToInt(Driver::Number(words[1]));
    // Until there is a list of options to choose from, the purchase places the first one.
    const int offered = cell->OptionIdForIndex(0) > 0 ? cell->OptionIdForIndex(0) : 1;
    if (option != offered) {
        throw DriverError(Concat("cell ", cell->Cell()->id, " offers only option ", offered));
    }
    const int coins = App::User().Coins();
    TapIcon(driver, *cell);
    driver.Step(2);
    if (!Completed(*cell->Cell())) {
        driver.Out() << "cell " << cell->Cell()->id << " not bought: " << coins << " coins of " << cell->GetCellCost()
                     << '\n';
        return;
    }
    driver.Out() << "cell " << cell->Cell()->id << " bought for " << coins - App::User().Coins() << " coins, option "
                 << cell->ActiveOption() << " placed\n";
}

/// With a number, gives the player that many coins; without, prints them.
void CoinsCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    if (words.empty()) {
        driver.Out() << App::User().Coins() << '\n';
        return;
    }
    App::User().SetCoins(RoundToInt(Driver::Number(words[0])));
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
    const int64_t id = RoundToInt(Driver::Number(words[0]));
    if (!home->ExpansionAssetsLoaded(id)) {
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
        App::User().SetCellOption(id, option, false);
    }
    home->RefreshCells();
    driver.Step(2);
}

DRIVER_COMMAND("room", RoomCommand);
DRIVER_COMMAND("furnish OPTION", FurnishCommand);
DRIVER_COMMAND("cell ID", CellCommand);
DRIVER_COMMAND("decorate CELL OPTION", DecorateCommand);
DRIVER_COMMAND("coins [N]", CoinsCommand);
DRIVER_COMMAND("pan DX DY", PanCommand);
DRIVER_COMMAND("zoom Z", ZoomCommand);
DRIVER_COMMAND("visit ROOM", VisitCommand);

} // namespace

} // namespace velmora
