#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "engine/app/Screen.h"
#include "engine/scene/Transform.h"
#include "home/HomeController.h"
#include "home/rooms/RoomQueries.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RegularEpisodeCellView.h"
#include "hud/menu/HomeTabs.h"
#include "hud/transfer/TransferAccountDialog.h"
#include "messages/base/Json.h"
#include "messages/content/ExpansionMessage.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

#include <map>
#include <ostream>

// The room list and the rooms' progress, for scripts.

namespace velmora {

namespace {

constexpr int kSwipesToARoom = 12;
constexpr float kSwipeShare = 0.08f;
constexpr int kTapsOnARoom = 2;
constexpr double kSwipeSettleSeconds = 1;
constexpr double kListSeconds = 5;

/// Decorates every cell of a room with its first option, as if the player had bought them all, and starts the room
/// that follows it; the home is built again.
void FinishCommand(Driver& driver, const Driver::Words& words) {
    GoHome(driver);
    const int64_t id = Driver::Id(words[0]);
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(id);
    if (!room) {
        throw DriverError(Concat("room ", id, " is not in the content"));
    }
    if (!UserRooms().HasExpansion(id)) {
        UserRooms().Expand(id, false);
    }
    for (const auto& [cellId, cell] : Cells(*room)) {
        UserCells().InternalSetCellOption(cellId, 1, true);
    }
    if (const Ptr<ExpansionMessage> next = UserRooms().NextExpansion(); next && UserRooms().Expand(next->id, false)) {
        UserRooms().SetExpansionID(next->id);
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->SwitchToExpansion(UserRooms().ExpansionID(), false, nullptr, false, {}, true);
        driver.WaitUntil([&] { return home->Loaded() && !home->Loading(); }, "the room to be built");
    }
}

/// The open room list: each cell's room, look and progress, which cell is selected and how far each stands from the
/// middle.
void RoomsCommand(Driver& driver, const Driver::Words&) {
    const Ref<EpisodeView> view = ViewManager::Main()->GetViewComponent<EpisodeView>();
    if (!view) {
        throw DriverError("the room list is not open");
    }
    Json::Array cells;
    for (const Ref<EpisodeCellView>& cell : view->Cells()) {
        const Ref<RegularEpisodeCellView> regular = cell.As<RegularEpisodeCellView>();
        const Ptr<ExpansionMessage> room = cell->Expansion();
        cells.push_back(Json::Object({{"room", room ? room->id : 0},
                                      {"selected", cell == view->SelectedCell()},
                                      {"offset", RoundToInt(view->Offset(*cell))},
                                      {"progress", regular ? regular->Progress() : 0.0f}}));
    }
    driver.Out() << Json(std::move(cells)).ToString() << '\n';
}

/// The open account transfer dialog: its page and the texts that the page shows.
void TransferCommand(Driver& driver, const Driver::Words&) {
    const Ref<TransferAccountDialog> dialog = ViewManager::Main()->GetViewComponent<TransferAccountDialog>();
    if (!dialog) {
        throw DriverError("the account transfer dialog is not open");
    }
    const Ref<Component> page = dialog->ActiveView().As<Component>();
    Json::Array texts;
    if (page) {
        for (const Ref<FontController>& label : page->GetComponentsInChildren<FontController>()) {
            if (!label->GetText().empty()) {
                texts.emplace_back(label->GetText());
            }
        }
    }
    driver.Out() << Json::Object(
                        {{"page", page ? page->GetGameObject()->Name() : ""}, {"texts", Json(std::move(texts))}})
                        .ToString()
                 << '\n';
}

/// Opens the room list from the HUD unless it is open, as a player does: a popup that the home puts up meanwhile is
/// closed first.
void OpenRoomList(Driver& driver) {
    const auto listOpen = [] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); };
    PressAtHome(driver, "EpisodeListButton", listOpen, "the room list", kListSeconds);
}

/// Opens the room list from the HUD unless it is open, picks ROOM's cell and presses its enter button, as a player
/// moves on to a room; waits for the room to be built.
void EnterCommand(Driver& driver, const Driver::Words& words) {
    const int64_t id = Driver::Id(words[0]);
    OpenRoomList(driver);
    const Ref<EpisodeView> view = ViewManager::Main()->GetViewComponent<EpisodeView>();
    const auto cell = std::ranges::find_if(view->Cells(), [&](const Ref<EpisodeCellView>& shown) {
        return shown->Expansion() && shown->Expansion()->id == id;
    });
    if (cell == view->Cells().end() || !(*cell)->EnterButtonTextObject()) {
        throw DriverError(Concat("the room list has no room ", id, " to enter"));
    }
    // The list is swiped a room at a time until it has chosen the room, as a finger would.
    const Vec2 screen(Screen::Size());
    const auto indexOf = [&](const Ref<EpisodeCellView>& shown) {
        return std::ranges::find(view->Cells(), shown) - view->Cells().begin();
    };
    for (int swipe = 0; swipe < kSwipesToARoom && view->SelectedCell() && view->SelectedCell() != *cell; ++swipe) {
        const Vec2 from = Driver::ScreenCentre(*view->SelectedCell()->GetGameObject());
        const Vec2 to = Driver::ScreenCentre(*(*cell)->GetGameObject());
        const bool across = std::abs(to.x - from.x) > std::abs(to.y - from.y);
        const float onwards = indexOf(*cell) > indexOf(view->SelectedCell()) ? 1.0f : -1.0f;
        const Vec2 by = across ? Vec2(-onwards * screen.x * kSwipeShare, 0) : Vec2(0, onwards * screen.y * kSwipeShare);
        const Vec2 middle = screen / 2.0f;
        driver.Drag(middle, middle + by);
        driver.Advance(kSwipeSettleSeconds);
    }
    // The list brings the chosen room to the middle, and its button with it; a tap while it still glides is lost.
    const Ref<GameObject> enter = (*cell)->EnterButtonTextObject()->GetTransform()->Parent()->GetGameObject();
    Vec2 at(-1);
    const auto ready = [&] {
        return enter && glm::distance(std::exchange(at, Driver::ScreenCentre(*enter)), at) < 1 &&
               Driver::CanBeTapped(*enter);
    };
    bool shown = driver.TryWaitUntil(ready, 1);
    for (int tap = 0; tap < kTapsOnARoom && !shown; ++tap) {
        driver.TapAt(Driver::ScreenCentre(*(*cell)->GetGameObject()));
        shown = driver.TryWaitUntil(ready, 3);
    }
    if (!shown) {
        throw DriverError(Concat("room ", id, " cannot be entered"));
    }
    driver.TapAt(at);
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return home && home->ActiveExpansionID() == id && home->Loaded() && !home->Loading(); },
                     "the room to be built");
}

DRIVER_COMMAND("enter ROOM", EnterCommand);
DRIVER_COMMAND("finish ROOM", FinishCommand);
DRIVER_COMMAND("transfer", TransferCommand);
DRIVER_COMMAND("rooms", RoomsCommand);
/// Opens the room list on its rooms' tab, or on the tab named (challenges, diy, pvp, vip), whatever the home shows,
/// and waits for it to settle.
void RoomListCommand(Driver& driver, const Driver::Words& words) {
    GoHome(driver);
    EpisodeViewState tab = EpisodeViewState::Career;
    if (!words.empty()) {
        tab = HomeTabs::Named(words[0]);
        if (tab == EpisodeViewState::Career) {
            throw DriverError(Concat("no tab ", words[0]));
        }
    }
    EpisodeView::Present(0, tab);
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the room list");
    driver.Advance(kSwipeSettleSeconds);
}

DRIVER_COMMAND("roomlist [TAB]", RoomListCommand);

} // namespace

} // namespace velmora
