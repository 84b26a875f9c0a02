/*
 * Decides when a picture of the active room is due, hands it to the first contributed uploader and
 * remembers on the device which ones went. A request passes the checks, marks a picture as under
 * way and starts the upload as a coroutine of the home; the answer clears that mark and then
 * records the success or reports the error. The record lives in the preferences as one string of
 * room and stage pairs, which the checks search before the next upload.
 */
#include "home/RoomScreenshots.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRooms.h"
#include "core/collections/Contributions.h"
#include "engine/app/Preferences.h"
#include "engine/core/Format.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/RoomPictureUploads.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora {

namespace {

constexpr char kScreenshotCacheKey[] = "vlm_ss_cache";
// The opening colon lets the first pair match like the others. Room 12 at stages 0 and 1 grows the
// string from ":" to ":12-0:" and then ":12-0:12-1:".
constexpr char kEmptyScreenshotCache[] = ":";
constexpr int kMiddleStage = 10;

} // namespace

bool RoomScreenshots::ShouldUploadScreenshot() const {
    const Ptr<AppStateMessage> state = App::State();
    const Ptr<UserConfigMessage> config = state ? state->userConfig : nullptr;
    const HomeController& home = Owner();
    if (!config || !home.Loaded() || !home.ActiveExpansionObject() || home.HUDControl().IsShowingTutorialFTUE() ||
        _isTakingScreenshot) {
        return false;
    }
    const Ptr<ScreenshotMessage> screenshot = config->screenshot;
    if (!screenshot || !screenshot->enabled ||
        std::ranges::find(screenshot->roomsToScreenshot, home.ActiveExpansionID()) ==
            screenshot->roomsToScreenshot.end()) {
        return false;
    }
    const int done = UserRooms().GetExpansionCellCount(home.ActiveExpansionID());
    // The colons on both sides keep pairs apart: a search for ":2-1:" does not hit ":12-1:", nor
    // does ":12-1:" hit ":12-10:".
    if (Preferences::GetString(kScreenshotCacheKey).find(Format(":{0}-{1}:", home.ActiveExpansionID(), done)) !=
        std::string::npos) {
        return false;
    }
    const int total = home.ActiveExpansion() ? static_cast<int>(home.ActiveExpansion()->cells.size()) : 0;
    // In a room of 14 cells this lets through 0, 1, 10, 13 and 14 cells done.
    return done < 2 || done == kMiddleStage || done >= total - 1;
}

void RoomScreenshots::UploadScreenshotIfNeeded() {
    const auto& uploads = Contributions<RoomPictureUploads>::All();
    if (uploads.empty() || !ShouldUploadScreenshot()) {
        return;
    }
    // Set before the coroutine starts, so that further calls are turned away until the answer
    // comes.
    _isTakingScreenshot = true;
    // Room and count are taken now and carried to the answer, since the player may have moved on
    // by then and the record must name what was pictured.
    const int64_t expansionId = Owner().ActiveExpansionID();
    const int done = UserRooms().GetExpansionCellCount(expansionId);
    // The part lives as long as the home that the answer is bound to.
    Owner().StartCoroutine(uploads.front().entry.upload(
        Concat(expansionId), Concat(done), Bind(&Owner(), [this, expansionId, done](bool success, std::string error) {
            ScreenshotUploaded(success, error, expansionId, done);
        })));
}

// A failure leaves no record, so the same stage can be tried again by a later call. One that gives
// no error text is not reported either.
void RoomScreenshots::ScreenshotUploaded(bool success, const std::string& error, int64_t expansionId, int done) {
    _isTakingScreenshot = false;
    if (success) {
        Preferences::SetString(
            kScreenshotCacheKey,
            Concat(Preferences::GetString(kScreenshotCacheKey, kEmptyScreenshotCache), expansionId, "-", done, ":"));
        Preferences::Save();
    } else if (!error.empty()) {
        Tracker::Instance().AddClientEvent("screenshot", false, error, expansionId, done);
    }
}

} // namespace velmora
