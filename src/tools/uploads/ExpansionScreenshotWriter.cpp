/*
 * Saves pictures of rooms to the device's gallery, three for each room. The routine first lists
 * the player's rooms and, if asked, those of limited-time episodes. It then takes them one at a
 * time: it makes the event where one is needed, downloads the assets, switches to the room, and
 * captures each option. Each stage polls until the one before has taken effect, so the order
 * matters.
 */
#include "tools/uploads/ExpansionScreenshotWriter.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/DebugActions.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "events/EventsService.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/RoomDownloads.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserStateMessage.h"
#include "platform/GallerySaver.h"
#include "tools/debug/DebugExpansionManager.h"
#include "tools/uploads/ExpansionScreenshotUploader.h"

namespace velmora {

namespace {

constexpr int kOptions = 3;
/// The debug actions that make an event for a limited-time room.
constexpr char kEventRooms[] = "LimitedTimeRooms";

} // namespace

std::string ExpansionScreenshotWriter::FileName(int64_t expansionId, int option, const std::string& date) {
    return Format("{0}_{1}_{2}.png", expansionId, option, date);
}

Routine ExpansionScreenshotWriter::DebugTakeScreenshotAndSave(bool includeLTEs) {
    DebugExpansionManager::Instance().DebugSetRoom(-1);
    App::User().User()->level = kLevel;
    // Copied, since the loop over the rooms waits and must not hold an iterator into the player's
    // data.
    std::vector<int64_t> rooms;
    for (const auto& [id, record] : UserRooms().Expansions()) {
        rooms.push_back(id);
    }
    // Keyed by room, so a room that several episodes name is added from here only once; the last
    // episode stays as its value.
    OrderedMap<int64_t, Ptr<LTEMessage>> eventRooms;
    if (includeLTEs) {
        for (const Ptr<LTEMessage>& lte : App::Context()->limitedTimeEpisodes) {
            if (ExpansionMessage::IsDIY(lte->expansionId) || !EventsService::IsVersionSupported(lte->minVersion)) {
                continue;
            }
            for (const int64_t id :
                 {lte->expansionId, lte->part2ExpansionId, lte->optionalPart2ExpansionId, lte->part3ExpansionId}) {
                // Parts without a positive id are skipped: ids 40, 41, 0 and 42 add three rooms.
                if (id > 0) {
                    eventRooms[id] = lte;
                }
            }
        }
        for (const auto& [id, lte] : eventRooms) {
            rooms.push_back(id);
        }
    }
    // The text outside the braces is copied as it stands, so the date begins with "LD:" and has
    // dashes, unlike the one in file names.
    const std::string today = ExpansionScreenshotUploader::LocalDate("LD:{:%Y-%m-%d}");
    const std::string album = Format(kAlbumFormat, kAlbumName);
    for (const int64_t id : rooms) {
        // Other rooms never reach MakeEvent, and when it returns false there is no event to wait
        // for.
        if (eventRooms.contains(id) && DebugActions::MakeEvent(kEventRooms, id, today, kLTEDays)) {
            while (!DebugActions::EventReady(kEventRooms)) {
                co_yield WaitForSeconds(kPoll);
            }
        }
        Ref<HomeController> home = HomeController::Instance();
        // The home is tested again after every wait, and the routine ends if it has gone. The
        // download is asked for on each poll until the assets are there.
        while (home && !home->Downloads().ExpansionAssetsLoaded(id)) {
            home->Downloads().DownloadExpansionAssets(id);
            co_yield WaitForSeconds(kPoll);
        }
        if (!home) {
            co_return;
        }
        home->SwitchToExpansion(id, false, nullptr, false, {}, true);
        // Waits before the first test, and compares the id too, because the previous room could
        // still count as loaded just after the switch.
        do {
            co_yield WaitForSeconds(kPoll);
        } while (!home->Loaded() || home->ActiveExpansionID() != id);
        const Ptr<ExpansionMessage> room = GetValueOrDefault(App::Context()->expansions, id, nullptr);
        for (int option = 1; option <= kOptions; ++option) {
            DebugExpansionManager::Instance().DebugChooseAllOption(room, option);
            home->HUDControl().HideHUD();
            co_yield WaitForSeconds(kSettleSeconds);
            co_yield WaitForEndOfFrame();
            // The day is read for each picture, so names change if the run passes midnight. The
            // permission result is logged and does not stop the run.
            const GalleryPermission result = GallerySaver::SaveImageToGallery(
                Graphics::CaptureScreen().EncodePngRgb(), album,
                FileName(id, option, ExpansionScreenshotUploader::LocalDate(ExpansionScreenshotUploader::kDayFormat)));
            Log::Info("Permission result: {0}", EnumName(result));
        }
    }
}

} // namespace velmora
