/*
 * Holds the debug actions of the home, which open a chosen cell, enter a room directly and step
 * through the decurse views, and the upload of room screenshots. DebugEnterExpansion is a
 * coroutine that unlocks the room if need be, waits for its assets and only then switches. For
 * screenshots, ShouldUploadScreenshot decides, UploadScreenshotIfNeeded raises _isTakingScreenshot
 * and starts the upload, and ScreenshotUploaded lowers it again. A successful upload is recorded
 * in the preferences, so the same room isn't sent twice at the same cell count.
 */
#include "home/HomeController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRooms.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/app/Preferences.h"
#include "engine/core/Format.h"
#include "home/RoomPictureUploads.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/options/CellOptionListView.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

namespace {

constexpr char kScreenshotCacheKey[] = "vlm_ss_cache";
// The cache starts with a colon so that its first entry, like the later ones, has one on both
// sides.
constexpr char kEmptyScreenshotCache[] = ":";
constexpr int kMiddleStage = 10;
constexpr float kDecurseViewSeconds = 0.5f;

} // namespace

void HomeController::DebugShowCTAsToggle() {
    DebugShowCTAs = !DebugShowCTAs;
    RefreshCells();
}

void HomeController::DebugShowCellMaterialView() {
    AppUser& user = App::User();
    if (user.debugCellId < 1) {
        return;
    }
    // The room artist's controls that asked for the rebuild are still presented, under which a tap would be ignored:
    // the cell opens as a tap would open it.
    if (const Ref<CellBehaviour> cell = GetCellForId(user.debugCellId); cell && cell->Cell()) {
        HideAllCTA();
        if (Completed(*cell->Cell())) {
            cell->PresentOptionList();
        } else {
            cell->ShowDecurse();
        }
    }
    // Cleared even when the cell wasn't found, so a request is tried only once.
    user.debugCellId = 0;
}

Routine HomeController::DebugShowCellMaterialViewOnceLoaded() {
    // The list of the cell's options in the room that was left goes first, as the room beneath it has gone.
    while (_loading || !FindObjectsOfType<CellOptionListView>(true).empty()) {
        co_yield NextFrame();
    }
    DebugShowCellMaterialView();
}

Routine HomeController::DebugEnterExpansion(int64_t expansionId) {
    AppUser& user = App::User();
    if (!user.Rooms().HasExpansion(expansionId)) {
        // If the room can't be unlocked, the routine ends and the player stays in the current
        // room.
        if (!user.Rooms().Expand(expansionId, true)) {
            co_return;
        }
        QueueCellPreConversation(expansionId);
    } else {
        const Ptr<UserExpansionMessage> record = GetValueOrDefault(user.Rooms().Expansions(), expansionId, nullptr);
        // A missing record counts the same as one without options.
        const bool nothingChosen = !record || record->options.empty();
        // The state check stands first, so it runs for each entry into a room already unlocked,
        // whatever the build.
        if (EpisodeView::CheckAndRemovePreConversationState(expansionId) ||
            (App::Config().IsRoomsBuild() && nothingChosen)) {
            QueueCellPreConversation(expansionId);
        }
    }
    if (!ExpansionAssetsLoaded(expansionId)) {
        DownloadExpansionAssets(expansionId);
        const Ptr<ExpansionMessage> room = GetValueOrDefault(App::Context()->expansions, expansionId, nullptr);
        // The toast shows the progress at this moment and isn't updated while the routine waits; a
        // room missing from the content shows 0%.
        ToastManager::PresentWarning(Format("{0} {1}%", Localize("GENERIC_WORD:LOADING_DOTS"),
                                            RoundToInt(room ? ExpansionDownloadPercent(room) : 0)));
        while (!ExpansionAssetsLoaded(expansionId)) {
            co_yield NextFrame();
        }
    }
    SwitchToExpansion(expansionId, true, nullptr, false, {}, true);
}

void HomeController::DebugShowAllDecurseViews() {
    StartCoroutine(DebugShowAllDecurseViewsRoutine());
}

Routine HomeController::DebugShowAllDecurseViewsRoutine() {
    for (const Ref<CellBehaviour>& cell : Cells()) {
        if (!cell) {
            continue;
        }
        const Ptr<DecurseViewController> view = cell->DebugShowDecurse();
        // Each view stands for half a second before the next cell's turn, so 20 cells take about
        // ten seconds. A cell that gives no view still takes its half second.
        co_yield WaitForSeconds(kDecurseViewSeconds);
        if (view) {
            view->Cleanup();
        }
    }
}

bool HomeController::ShouldUploadScreenshot() const {
    const Ptr<AppStateMessage> state = App::State();
    const Ptr<UserConfigMessage> config = state ? state->userConfig : nullptr;
    if (!config || !_loaded || !_activeExpansionObject || IsShowingTutorialFTUE() || _isTakingScreenshot) {
        return false;
    }
    const Ptr<ScreenshotMessage> screenshot = config->screenshot;
    if (!screenshot || !screenshot->enabled ||
        std::ranges::find(screenshot->roomsToScreenshot, _activeExpansionID) == screenshot->roomsToScreenshot.end()) {
        return false;
    }
    const int done = App::User().Rooms().GetExpansionCellCount(_activeExpansionID);
    // The colons on both sides keep counts apart: a search for ":12-1:" doesn't match the entry
    // ":12-10:".
    if (Preferences::GetString(kScreenshotCacheKey).find(Format(":{0}-{1}:", _activeExpansionID, done)) !=
        std::string::npos) {
        return false;
    }
    const int total = _activeExpansion ? static_cast<int>(_activeExpansion->cells.size()) : 0;
    // Pictures are wanted at the start, the middle stage and the end. A room of 20 cells qualifies
    // at 0, 1, 10, 19 and 20 finished cells, and a room of 3 at any count.
    return done < 2 || done == kMiddleStage || done >= total - 1;
}

void HomeController::UploadScreenshotIfNeeded() {
    const auto& uploads = Contributions<RoomPictureUploads>::All();
    if (uploads.empty() || !ShouldUploadScreenshot()) {
        return;
    }
    // Raised before the upload starts, as ShouldUploadScreenshot refuses while it is set; this
    // keeps uploads from overlapping.
    _isTakingScreenshot = true;
    // Room and count are taken now and travel with the callback, because the player may have moved
    // on or finished another cell by the time it runs.
    const int64_t expansionId = _activeExpansionID;
    const int done = App::User().Rooms().GetExpansionCellCount(expansionId);
    StartCoroutine(uploads.front().entry.upload(Concat(expansionId), Concat(done),
                                                Bind(this, [this, expansionId, done](bool success, std::string error) {
                                                    ScreenshotUploaded(success, error, expansionId, done);
                                                })));
}

void HomeController::ScreenshotUploaded(bool success, const std::string& error, int64_t expansionId, int done) {
    // Lowered on failure too. As a failed upload isn't recorded in the cache, the same stage can
    // be tried again.
    _isTakingScreenshot = false;
    if (success) {
        // Neighbouring entries share a colon: ":" becomes ":12-3:" and then ":12-3:12-10:", in
        // which both can still be found.
        Preferences::SetString(
            kScreenshotCacheKey,
            Concat(Preferences::GetString(kScreenshotCacheKey, kEmptyScreenshotCache), expansionId, "-", done, ":"));
        Preferences::Save();
    } else if (!error.empty()) {
        Tracker::Instance().AddClientEvent("screenshot", false, error, expansionId, done);
    }
}

} // namespace velmora
