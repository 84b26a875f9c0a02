/*
 * Passes events in the home on to the cells of the room: hiding calls to action, refreshing cells,
 * handing a choice made in one cell to the cells it affects, and starting the conversations due
 * before a cell. The loops skip null entries, and those that match by id also skip cells that have
 * no message. Pre-conversations take two steps: QueueCellPreConversation raises a flag and resets
 * the phase mark, and ShowCellPreConversation later compares each cell with that mark, lowers the
 * flag and sets the mark to the player's phase.
 */
#include "home/HomeController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "engine/app/Screen.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDView.h"
#include "lte/LTE.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora {

namespace {

/// The pseudo cell of a room that holds the room's own conversations.
constexpr int64_t kRoomConversationCell = 999;

} // namespace

void HomeController::HideAllCTA() {
    // The list is emptied before the first object is destroyed, so _ctas never holds destroyed
    // objects and a second call finds nothing left to destroy.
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

void HomeController::RefreshCells() {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell) {
            cell->Refresh();
        }
    }
}

void HomeController::UpdateCTAS() {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell) {
            cell->UpdateCTA(Screen::Width(), Screen::Height());
        }
    }
}

// Gives the first match, or null when no cell carries the id, so callers must check the result.
Ref<CellBehaviour> HomeController::GetCellForId(int64_t cellId) const {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell && cell->Cell() && cell->Cell()->id == cellId) {
            return cell;
        }
    }
    return nullptr;
}

void HomeController::RedirectCellTap(int64_t cellId) {
    // Keeps the cell's number within its expansion and moves it to the active one. If an expansion
    // had 1000 ids and 12 were active, 7034 would become 12 * 1000 + 34 = 12034.
    const int64_t id = _activeExpansionID * CellMessage::kIdsPerExpansion + cellId % CellMessage::kIdsPerExpansion;
    for (const Ref<CellBehaviour>& cell : Cells()) {
        if (cell && cell->Cell() && cell->Cell()->id == id) {
            cell->OnTap(nullptr);
        }
    }
}

void HomeController::HideObsoleteCellsForSelection(const Ptr<CellMessage>& cell) {
    for (const int64_t id : cell->obsoleteIds) {
        for (const Ref<CellBehaviour>& other : _cells) {
            if (other && other->Cell() && other->Cell()->id == id) {
                other->HideOptions();
            }
        }
    }
}

void HomeController::UpdateContingentCellsForSelection(const Ptr<CellMessage>& cell, int option) {
    // Options below 1 count as no choice, and the contingent cells stay as they are.
    if (option < 1) {
        return;
    }
    for (const Ref<CellBehaviour>& other : _cells) {
        if (other && other->Cell() && other->Cell()->contingentId == cell->id) {
            other->RefreshForContingentSelection(cell, option);
        }
    }
}

// Unlike the contingent cells, the cells aren't filtered here: each one gets the id and the
// option, whatever its value, and decides for itself.
void HomeController::UpdateDIYOffsetsForSelection(const Ptr<CellMessage>& cell, int option) {
    for (const Ref<CellBehaviour>& other : _cells) {
        if (other) {
            other->RefreshForDIYOffset(cell->id, option);
        }
    }
}

void HomeController::RefreshCellsForCompletionAnimation() {
    for (const Ref<CellBehaviour>& cell : _cells) {
        if (cell) {
            cell->ShowOldStateForRoomCompletion();
        }
    }
}

void HomeController::CellChanged() {
    // TODO(diy): render the furniture event's thumbnail again while such an event runs.
    // TODO(home-hud): update the HUD's room task list button.
}

void HomeController::QueueCellPreConversation(int64_t expansionId) {
    if (ExpansionMessage::IsPVP(expansionId) || ExpansionMessage::IsGDT(expansionId)) {
        return;
    }
    // With the mark at 0, cells of phases already reached count as new again.
    _lastRefreshPhase = 0;
    _queueCellPreConversation = true;
}

void HomeController::ShowCellPreConversation() {
    // Returning here leaves the flag up, so the request survives until there are cells to check.
    if (_cells.empty()) {
        return;
    }
    AppUser& user = App::User();
    const int phase = user.Phase();
    for (const Ref<CellBehaviour>& cell : Cells()) {
        if (!cell || !cell->Cell()) {
            continue;
        }
        cell->Refresh();
        const Ptr<CellMessage> message = App::Context()->GetCell(cell->Cell()->id);
        // With the mark at 2 and the player in phase 4, unfinished cells of phases 3 and 4
        // qualify, while those of phases 2 and 5 don't.
        if (message && message->phase > _lastRefreshPhase && phase >= message->phase && !Completed(*message)) {
            StartCoroutine(ShowPreConversationWhenLoaded(message));
        }
    }
    _queueCellPreConversation = false;
    // Moved only after the loop, so that all cells are measured against the same old mark. A
    // further call in the same phase then starts nothing.
    _lastRefreshPhase = phase;
}

Routine HomeController::ShowPreConversationWhenLoaded(Ptr<CellMessage> cell) {
    while (_loading || !_loaded) {
        co_yield NextFrame();
    }
    // TODO(conversations): ask the conversation controller for the cell's pre-conversation; the HUD returns when it
    // ends. Until there are conversations it ends at once.
    Log::Info("Cell {0} is due its pre-conversation", cell->id);
    GotoQuestNextStep();
    EnableHUD();
}

// TODO(conversations): the conversation controller shows the post-conversations of a cell, the room and a phase.
void HomeController::ShowCellPostConversation(const Ref<CellBehaviour>&) {}

void HomeController::ShowExpansionPostConversation(int64_t) {
    _queueExpansionPostConversation = false;
}

void HomeController::ShowPhasePostConversation(int64_t) {}

bool HomeController::HasPhasePostConvesation(int64_t expansionId) const {
    const int64_t roomCell = expansionId * CellMessage::kIdsPerExpansion + kRoomConversationCell;
    const std::vector<Ptr<ConversationMessage>> conversations = App::Context()->GetCellConversations(roomCell);
    return std::ranges::any_of(conversations, [](const Ptr<ConversationMessage>& conversation) {
        return conversation && conversation->mode == "phase";
    });
}

void HomeController::OnNarrativeShown() {
    HideAllCTA();
    // This also stops a delayed ShowHUD that is waiting for the camera, which would otherwise
    // bring the HUD back over the narrative.
    HideHUD();
    _canShowReplay = false;
}

// TODO(conversations): move the conversation view on screen to its next step.
void HomeController::GotoQuestNextStep() {
    ShowHUD();
}

} // namespace velmora
