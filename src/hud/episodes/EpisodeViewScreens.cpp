/*
 * Registers the room list with the bottom menu as a set of plain functions: whether it is open,
 * which tabs it can show, opening it, selecting a tab and closing it. Those that need the open
 * view look it up at the moment of the call, so no reference is kept, and selecting or closing
 * does nothing while the list isn't open. Career, Challenges and DIY have their own branches;
 * other tabs go through HomeTabs or SelectTab.
 */
#include "core/collections/Contributions.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuScreens.h"
#include "hud/menu/HomeTabs.h"
#include "ui/views/ViewManager.h"

// The room list as the bottom menu's screen of rooms.

namespace velmora {

namespace {

Ref<EpisodeView> OpenView() {
    const Ref<ViewManager> views = ViewManager::Main();
    // Having no main view manager counts as the list being closed.
    return views ? views->GetViewComponent<EpisodeView>() : nullptr;
}

bool IsOpen() {
    return static_cast<bool>(OpenView());
}

bool CanShow(EpisodeViewState state) {
    if (state == EpisodeViewState::Career) {
        return true;
    }
    if (state == EpisodeViewState::Challenges) {
        return EpisodeView::CanShowChallenges();
    }
    if (state == EpisodeViewState::DIY) {
        return EpisodeView::CanShowDIY();
    }
    return HomeTabs::ListShows(state);
}

/// Asked to, the list opens on the piece of furniture that the player is placing, and on the room it went to.
void Open(int64_t episodeId, EpisodeViewState state, bool showQueuedDIYItem) {
    const Ref<HomeController> home = HomeController::Instance();
    if (home) {
        home->RoomCells().HideAllCTA();
    }
    // Without a home, or when not asked to, both ids go out as 0, even if a piece is queued.
    const bool queued = showQueuedDIYItem && home;
    EpisodeView::Present(episodeId, state, queued ? home->QueuedDIYExpansionId() : 0,
                         queued ? home->PreviousDIYPlacementExpansionId() : 0);
}

void Select(EpisodeViewState state) {
    const Ref<EpisodeView> view = OpenView();
    if (!view) {
        return;
    }
    if (state == EpisodeViewState::Career) {
        return view->SelectCareer();
    }
    if (state == EpisodeViewState::Challenges) {
        return view->SelectChallenges();
    }
    if (state == EpisodeViewState::DIY) {
        return view->SelectDIY();
    }
    view->SelectTab(state);
}

void Close(bool showHUD) {
    if (const Ref<EpisodeView> view = OpenView()) {
        view->TappedExit(showHUD);
    }
}

CONTRIBUTE(BottomMenuScreens, 100, BottomMenuScreens::kEpisodes,
           {.isOpen = &IsOpen, .canShow = &CanShow, .open = &Open, .select = &Select, .close = &Close});

} // namespace

} // namespace velmora
