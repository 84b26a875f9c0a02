/*
 * Captures the screen as JPEG and puts it into storage over HTTP. UploadCurrentScreenshot sends a
 * single picture and is contributed to RoomPictureUploads, while Run walks through the player's
 * rooms and sends three pictures of each. Both build a name from the day and the device model and
 * hand the bytes to Upload, whose end they await. An empty bucket address switches either of them
 * off before anything is captured.
 */
#include "tools/uploads/ExpansionScreenshotUploader.h"

#include "app/App.h"
#include "app/backend/BackendAddress.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "engine/net/WebRequest.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/RoomPictureUploads.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "services/device/DeviceUtils.h"
#include "tools/debug/DebugExpansionManager.h"

#include <chrono>
#include <fmt/chrono.h>

namespace velmora {

namespace {

constexpr char kClientFilesSetting[] = "clientFilesBucket";
constexpr char kDeviceTestsSetting[] = "deviceTestsBucket";
constexpr float kSettleSeconds = 2;
constexpr int kOptions = 3;

// An empty result means that the bucket is switched off, so callers must test it before they
// append a name. A setting that carries its own scheme keeps it; otherwise https is put in front.
std::string BucketAddress(const char* setting, std::string_view folder) {
    const std::string host = Settings::Text(setting);
    if (host.empty()) {
        return {};
    }
    return Concat(host.find("://") == std::string::npos ? "https://" : "", host, folder);
}

Bytes ScreenAsJpeg() {
    return Graphics::CaptureScreen().EncodeJpeg(ExpansionScreenshotUploader::kJpegQuality);
}

} // namespace

std::string ExpansionScreenshotUploader::LocalDate(std::string_view format) {
    const int64_t now = Clock::UnixSeconds();
    // The zone's offset is added to the UTC seconds and the sum is formatted as if it were UTC. At
    // 23:30 UTC with an offset of 7200 seconds this gives 01:30 of the next day.
    const std::chrono::sys_seconds local{std::chrono::seconds(now + Clock::UtcOffsetSeconds(now))};
    // The format is known only at run time, so a malformed one throws here instead of failing to
    // compile.
    return fmt::format(fmt::runtime(format), local);
}

std::string ExpansionScreenshotUploader::S3ScreenshotPath() {
    return BucketAddress(kClientFilesSetting, "/vl_ss/");
}

std::string ExpansionScreenshotUploader::S3Path() {
    return BucketAddress(kDeviceTestsSetting, "/vl/deviceTests/t1/");
}

std::string ExpansionScreenshotUploader::CanonicalizeFileName(std::string_view name) {
    std::string result(name);
    for (char& c : result) {
        // Works on bytes, so a UTF-8 letter of two bytes becomes two underscores, and the length
        // never changes. "Tab 7+" becomes "Tab_7_".
        const bool kept = c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        c = kept ? c : '_';
    }
    return result;
}

// Takes its arguments by value because the routine outlives the call. Every way out reports to
// `onComplete` once, with an empty text on success; the callback may be unset.
Routine ExpansionScreenshotUploader::Upload(std::string url, Bytes bytes, Completion onComplete) {
    Log::Info("Starting upload {0}", url);
    if (bytes.empty()) {
        Log::Info("Payload Empty");
        onComplete.InvokeIfSet(false, "Payload Empty");
        co_return;
    }
    const auto request = WebRequest::Put(url, std::move(bytes));
    request->SetRequestHeader("x-amz-acl", "public-read");
    request->SetRequestHeader("Content-Type", "image/jpeg");
    // The backend takes a picture only from a player that it signed in, and another store is never shown the session.
    if (BackendAddress::IsBackend(url)) {
        request->SetRequestHeader("Authorization", Tracker::SessionCredential());
    }
    request->SetTimeout(kTimeout);
    request->Send();
    // Polls once a frame, so the application keeps running during the transfer.
    while (!request->IsDone()) {
        co_yield NextFrame();
    }
    // A connection error has no HTTP status to report, so the request's own text is passed on;
    // other failures give the response code.
    if (request->GetResult() == WebRequest::Result::ConnectionError) {
        Log::Info("Upload failed: {0}", request->Error());
        onComplete.InvokeIfSet(false, Concat("Upload failed: ", request->Error()));
    } else if (!request->Succeeded()) {
        Log::Info("Upload failed: HTTP {0}", request->ResponseCode());
        onComplete.InvokeIfSet(false, Concat("Upload failed: ", request->ResponseCode()));
    } else {
        onComplete.InvokeIfSet(true, "");
    }
}

Routine ExpansionScreenshotUploader::UploadCurrentScreenshot(std::string expansionID, std::string cells,
                                                             Completion onComplete) {
    const std::string base = S3ScreenshotPath();
    if (base.empty()) {
        // Not asked of this deployment: nothing is pictured or sent, and the stage stays due.
        onComplete.InvokeIfSet(false, "");
        co_return;
    }
    // The frame must be fully drawn before the screen is read.
    co_yield WaitForEndOfFrame();
    const Bytes jpeg = ScreenAsJpeg();
    const Ptr<AppStateMessage> state = App::State();
    // The name is room/cells_day_model_user.jpg. Without a loaded state the user part is empty and
    // the name ends in an underscore.
    const std::string url =
        Format("{0}{1}/{2}_{3}_{4}_{5}.jpg", base, expansionID, cells, LocalDate(kDayFormat),
               CanonicalizeFileName(DeviceUtils::Instance().Model()), state ? Concat(state->userID) : "");
    co_yield AppController::Instance().StartCoroutine(Upload(url, jpeg, onComplete));
}

Routine ExpansionScreenshotUploader::Run() {
    const std::string base = S3Path();
    if (base.empty()) {
        Log::Info("No device-test bucket is configured; nothing is pictured");
        co_return;
    }
    DebugExpansionManager::Instance().DebugSetRoom(
        static_cast<int>(ExpansionOrderManager::Instance().GetExpansionList(false).size()));
    // The ids are copied first, because the loop below waits many times and the player's rooms
    // could change under a live iterator.
    std::vector<int64_t> rooms;
    for (const auto& [id, record] : UserRooms().Expansions()) {
        rooms.push_back(id);
    }
    for (const int64_t id : rooms) {
        // Fetched anew for each room, as the waits of the previous one may have seen the home
        // replaced.
        const Ref<HomeController> home = HomeController::Instance();
        const Ptr<ExpansionMessage> room = GetValueOrDefault(App::Context()->expansions, id, nullptr);
        if (!home || !room) {
            continue;
        }
        home->SwitchToExpansion(id, false, nullptr, false, {}, true);
        // A fixed wait lets the room appear; the one inside the loop does the same for each
        // option.
        co_yield WaitForSeconds(kSettleSeconds);
        for (int option = 1; option <= kOptions; ++option) {
            DebugExpansionManager::Instance().DebugChooseAllOption(room, option);
            home->HUDControl().HideHUD();
            co_yield WaitForSeconds(kSettleSeconds);
            co_yield WaitForEndOfFrame();
            const std::string url = Format("{0}{1}_{2}_{3}_{4}.jpg", base, LocalDate(kDayFormat),
                                           CanonicalizeFileName(DeviceUtils::Instance().Model()), id, option);
            // Waits for the upload before the next option changes the room. With no callback, a
            // failure is only logged and the run goes on.
            co_yield AppController::Instance().StartCoroutine(Upload(url, ScreenAsJpeg(), {}));
        }
    }
}

namespace {

Routine UploadRoomPicture(std::string room, std::string cellsDone, Action<bool, std::string> done) {
    // The uploader is a temporary that is gone when this returns, while the routine runs on. That
    // works because the routine uses only its parameters and static functions; it must not come to
    // use members.
    return ExpansionScreenshotUploader().UploadCurrentScreenshot(std::move(room), std::move(cellsDone),
                                                                 std::move(done));
}

CONTRIBUTE(RoomPictureUploads, 100, "room pictures", {.upload = &UploadRoomPicture});

} // namespace

} // namespace velmora
