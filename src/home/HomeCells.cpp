#include "home/HomeCells.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "engine/app/Screen.h"
#include "home/HUDHolds.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeEvents.h"
#include "home/RoomCompletionAnimation.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

void HomeCells::HideAllCTA() {
    // Whatever puts the icons away now wants them away; what brings them back is its own.
    std::exchange(_refreshCellsWhenUncovered, {}).Stop();
    for (const Ref<GameObject>& cta : std::exchange(_ctas, {})) {
        if (cta) {
            Destroy(cta);
        }
    }
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell) {
            cell->HideCTA();
            cell->HideTapArea();
        }
    }
}

void HomeCells::RefreshCells() {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell) {
            cell->Refresh();
        }
    }
}

void HomeCells::RefreshCellsOnceUncovered() {
    if (!Owner().IsActiveAndEnabled()) {
        return;
    }
    _refreshCellsWhenUncovered.Stop();
    _refreshCellsWhenUncovered = Owner().StartCoroutine(RefreshCellsWhenUncovered());
}

// The screen that closed may still be fading, and another may be on its way in its place, as a tab's tap closes one
// screen to open the next: the icons wait for the room to be bare.
Routine HomeCells::RefreshCellsWhenUncovered() {
    while (ViewPresentationManager::Instance().IsPresenting()) {
        co_yield NextFrame();
    }
    _refreshCellsWhenUncovered = {};
    // A room on its way refreshes its own cells once built; a story, the room's completion and the drag dialog keep the
    // icons away.
    const HomeController& home = Owner();
    const bool busy = home.Loading() || home.CompletionAnimation().PlayingCompletionAnimation() ||
                      home.DecurseViews().ActiveDecurseView() || HomeConversations::IsShowingConversation();
    if (busy || !FeatureRooms::HUDMayShow() || HUDHolds::AnyHoldsCallsToAction()) {
        co_return;
    }
    RefreshCells();
}

void HomeCells::UpdateCTAS() {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell) {
            cell->UpdateCTA(Screen::Width(), Screen::Height());
        }
    }
}

Ref<CellBehaviour> HomeCells::GetCellForId(int64_t cellId) const {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell && cell->Cell() && cell->Cell()->id == cellId) {
            return cell;
        }
    }
    return nullptr;
}

void HomeCells::RedirectCellTap(int64_t cellId) {
    const int64_t id =
        Owner().ActiveExpansionID() * CellMessage::kIdsPerExpansion + cellId % CellMessage::kIdsPerExpansion;
    for (const Ref<CellBehaviour>& cell : Cells()) {
        if (cell && cell->Cell() && cell->Cell()->id == id) {
            cell->OnTap(nullptr);
        }
    }
}

void HomeCells::HideObsoleteCellsForSelection(const Ptr<CellMessage>& cell) {
    for (const int64_t id : cell->obsoleteIds) {
        for (const Ref<CellBehaviour>& other : _cells) {
            if (other && other->Cell() && other->Cell()->id == id) {
                other->HideOptions();
            }
        }
    }
}

void HomeCells::UpdateContingentCellsForSelection(const Ptr<CellMessage>& cell, int option) {
    if (option < 1) {
        return;
    }
    for (const Ref<CellBehaviour>& other : _cells) {
        if (other && other->Cell() && other->Cell()->contingentId == cell->id) {
            other->RefreshForContingentSelection(cell, option);
        }
    }
}

void HomeCells::UpdateDIYOffsetsForSelection(const Ptr<CellMessage>& cell, int option) {
    for (const Ref<CellBehaviour>& other : _cells) {
        if (other) {
            other->RefreshForDIYOffset(cell->id, option);
        }
    }
}

void HomeCells::RefreshCellsForCompletionAnimation() {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell) {
            cell->ShowOldStateForRoomCompletion();
        }
    }
}

void HomeCells::CellChanged() {
    Raise(velmora::CellChanged{});
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Rooms().UpdateRoomTaskListButton();
    }
}

} // namespace velmora
