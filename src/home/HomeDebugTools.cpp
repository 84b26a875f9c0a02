/*
 * Developer shortcuts into the home: showing cell icons, opening a chosen cell, entering a room
 * without the usual steps and showing the cells' decurse views in turn. They drive the same home,
 * cell and conversation objects as normal play. The longer ones are coroutines that wait for a
 * load, a download or a timer. The cell to open is passed through the user's debugCellId, which is
 * used up by the first attempt.
 */
#include "home/HomeDebugTools.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRooms.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Format.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/RoomDownloads.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/options/CellOptionListView.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

namespace {

constexpr float kDecurseViewSeconds = 0.5f;

} // namespace

void HomeDebugTools::DebugShowCTAsToggle() {
    DebugShowCTAs = !DebugShowCTAs;
    Owner().RoomCells().RefreshCells();
}

void HomeDebugTools::DebugShowCellMaterialView() {
    AppUser& user = App::User();
    // Ids start at 1, so anything lower means that no cell was asked for.
    if (user.debugCellId < 1) {
        return;
    }
    // The room artist's controls that asked for the rebuild are still presented, under which a tap would be ignored:
    // the cell opens as a tap would open it.
    if (const Ref<CellBehaviour> cell = Owner().RoomCells().GetCellForId(user.debugCellId); cell && cell->Cell()) {
        Owner().RoomCells().HideAllCTA();
        // A finished cell shows its list of options, an unfinished one its decurse view.
        if (Completed(*cell->Cell())) {
            cell->PresentOptionList();
        } else {
            cell->ShowDecurse();
        }
    }
    // Cleared even when the room has no such cell, so that the request doesn't open something in a
    // later room.
    user.debugCellId = 0;
}

Routine HomeDebugTools::DebugShowCellMaterialViewOnceLoaded() {
    // The list of the cell's options in the room that was left goes first, as the room beneath it has gone.
    while (Owner().Loading() || !FindObjectsOfType<CellOptionListView>(true).empty()) {
        co_yield NextFrame();
    }
    DebugShowCellMaterialView();
}

// Buys the room if the player doesn't have it, queues its opening story where one is due, waits
// for its assets and then switches to it. If the purchase is refused, the routine ends and the
// player stays where they are.
Routine HomeDebugTools::DebugEnterExpansion(int64_t expansionId) {
    if (!UserRooms().HasExpansion(expansionId)) {
        if (!UserRooms().Expand(expansionId, true)) {
            co_return;
        }
        Owner().Conversations().QueueCellPreConversation(expansionId);
    } else {
        const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), expansionId, nullptr);
        const bool nothingChosen = !record || record->options.empty();
        // The first call also removes the state that it checks, so it stands before the || and
        // runs each time. Having no options chosen counts only in a rooms build.
        if (EpisodeView::CheckAndRemovePreConversationState(expansionId) ||
            (App::Config().IsRoomsBuild() && nothingChosen)) {
            Owner().Conversations().QueueCellPreConversation(expansionId);
        }
    }
    const RoomDownloads& downloads = Owner().Downloads();
    // The queue is filled before this wait and the switch, so the opening is already pending when
    // the room loads. The toast gives the percentage at the moment the download is asked for and
    // isn't updated; a room missing from the content shows 0.
    if (!downloads.ExpansionAssetsLoaded(expansionId)) {
        downloads.DownloadExpansionAssets(expansionId);
        const Ptr<ExpansionMessage> room = GetValueOrDefault(App::Context()->expansions, expansionId, nullptr);
        ToastManager::PresentWarning(Format("{0} {1}%", Localize("GENERIC_WORD:LOADING_DOTS"),
                                            RoundToInt(room ? downloads.ExpansionDownloadPercent(room) : 0)));
        while (!downloads.ExpansionAssetsLoaded(expansionId)) {
            co_yield NextFrame();
        }
    }
    Owner().SwitchToExpansion(expansionId, true, nullptr, false, {}, true);
}

void HomeDebugTools::DebugShowAllDecurseViews() {
    Owner().StartCoroutine(DebugShowAllDecurseViewsRoutine());
}

// Shows one view at a time, half a second each, and cleans it up before the next cell's turn. A
// cell that gives no view still takes its half second.
Routine HomeDebugTools::DebugShowAllDecurseViewsRoutine() {
    for (const Ref<CellBehaviour>& cell : Owner().RoomCells().Cells()) {
        if (!cell) {
            continue;
        }
        const Ptr<DecurseViewController> view = cell->DebugShowDecurse();
        co_yield WaitForSeconds(kDecurseViewSeconds);
        if (view) {
            view->Cleanup();
        }
    }
}

} // namespace velmora
