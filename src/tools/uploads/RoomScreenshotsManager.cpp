/*
 * Takes a set of four pictures of each chosen room and stores those sets that are not yet
 * complete. The file name carries a hash of the room's asset bundle, so a changed bundle leads to
 * new names and new pictures. Run drives the work as one routine: GetHash, then FileAlreadyExists,
 * then building the room, capturing it and SaveFile. The public methods start, pause, resume and
 * stop that routine through `_runner`, and the contributions at the end let other systems see its
 * state.
 */
#include "tools/uploads/RoomScreenshotsManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/game/ConfigGateSlots.h"
#include "core/collections/Contributions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/crypto/Digest.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentSearch.h"
#include "home/HUDHolds.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/RoomDownloads.h"
#include "messages/content/ExpansionMessage.h"
#include "services/device/DeviceUtils.h"
#include "tools/debug/DebugExpansionManager.h"
#include "tools/debug/FPSCounter.h"
#include "tools/uploads/ExpansionScreenshotUploader.h"
#include "tools/uploads/S3Utils.h"

namespace velmora {

namespace {

/// The application's index, as in the paths of its backend.
constexpr char kAppIndex[] = "3001";
// Picture 0 shows the room after a reset, and pictures 1 to 3 show all cells on that option.
constexpr int kPictures = 4;
constexpr int64_t kComingSoonRoom = 99;
constexpr char kBundleRoot[] = "/dovocontent/files/velmora/";
constexpr char kTestBundleRoot[] = "/dovocontent/files/zozovezurud/";
constexpr float kRoomGap = 0.5f;

Global<RoomScreenshotsManager> instance;

/// The room's category, as the filters know them; None for a room of no category.
FilterMode CategoryOf(int64_t id) {
    // The first test that matches decides, so an id that met two of them would get the earlier
    // category.
    if (ExpansionMessage::IsNormalExpansion(id)) {
        return FilterMode::Career;
    }
    if (ExpansionMessage::IsLTE(id)) {
        return FilterMode::LTE;
    }
    if (ExpansionMessage::IsDIY(id)) {
        return FilterMode::DIY;
    }
    if (ExpansionMessage::IsPVP(id)) {
        return FilterMode::PVP;
    }
    return ExpansionMessage::IsVIP(id) ? FilterMode::VIP : FilterMode::None;
}

/// Without a storage endpoint the packed bundle stands in: its digest, as the store's tag of the same file would be.
std::string PackedBundleHash(const ExpansionMessage& expansion) {
    const std::optional<Bytes> bundle = Files::Read(Application::ContentPath() / "AssetBundles" /
                                                    RoomScreenshotsManager::Platform / expansion.BundleName());
    // A missing file gives an empty hash, for which Run skips the room. The MD5 in hex is the form
    // that S3 uses as the tag of a simple upload.
    return bundle ? Digest::ToHex(Digest::Md5(*bundle)) : std::string();
}

void SettleParticles() {
    for (const Ref<ParticleSystem>& particles : FindObjectsOfType<ParticleSystem>()) {
        // Moves all particle systems on by the same fixed time at once, instead of waiting for it
        // in real time.
        particles->Simulate(RoomScreenshotsManager::kParticleSettleSeconds, true);
    }
}

} // namespace

RoomScreenshotsManager& RoomScreenshotsManager::Instance() {
    return *instance;
}

std::vector<Ptr<ExpansionMessage>> RoomScreenshotsManager::Config::Expansions() const {
    std::vector<Ptr<ExpansionMessage>> rooms;
    for (const auto& [id, expansion] : App::Context()->expansions) {
        if (id == kComingSoonRoom || !ExpansionMessage::IsValidExpansion(id) ||
            ExpansionMessage::IsRewardedFurniture(id)) {
            continue;
        }
        const FilterMode category = CategoryOf(id);
        // A room without a category passes every filter. With the filter on LTE, the list holds
        // the LTE rooms and the uncategorised ones, but no Career room.
        if (filterMode == FilterMode::All || category == FilterMode::None || category == filterMode) {
            // Keeps a message that is stored under two ids from being pictured twice.
            if (std::ranges::find(rooms, expansion) == rooms.end()) {
                rooms.push_back(expansion);
            }
        }
    }
    return rooms;
}

std::string RoomScreenshotsManager::EditorFolder() {
    // Normalising folds any ".." in the joined path.
    return (Application::DataPath() / kEditorScreenshotsDirectory).lexically_normal().string();
}

// Joins everything that tells one picture from another, so a new bundle, game version, platform or
// device model gives a name that is not found in the store. FileAlreadyExists and SaveFile depend
// on the same name, so both must get it from here.
std::string RoomScreenshotsManager::GetFileName(const Config& config, const ExpansionMessage& expansion, int cellIndex,
                                                const std::string& hash) {
    const std::string name =
        Format("{0}_{1}_{2}_{3}_{4}_{5}_{6}_{7}_{8}_{9}", kAppIndex, expansion.id, cellIndex, Config::PictureType,
               kVersion, config.SourceString(), hash, GameState::Version(), Platform, DeviceUtils::Instance().Model());
    // The extension is added after the clean-up, which would turn its dot into an underscore, as
    // it does with the dots of a version: 3.1 becomes 3_1.
    return Concat(ExpansionScreenshotUploader::CanonicalizeFileName(name), ".png");
}

bool RoomScreenshotsManager::IsRunning() const {
    // The runner is null before the first run and after Stop.
    return _runner && _runner->IsRunning();
}

bool RoomScreenshotsManager::IsPaused() const {
    // A paused run still counts as running, so TakeScreenshots refuses to start another beside it.
    return IsRunning() && _runner->IsPaused();
}

void RoomScreenshotsManager::TakeScreenshots(Config config, Action<> willTakeScreenshot, Action<> didTakeScreenshot,
                                             Progress progressCallback) {
    // A call during a run is ignored, and none of its callbacks will be invoked.
    if (IsRunning()) {
        return;
    }
    _runner = CoroutineHelper::StartCoroutine(
        Run(config, std::move(willTakeScreenshot), std::move(didTakeScreenshot), std::move(progressCallback)));
}

void RoomScreenshotsManager::Pause() {
    if (IsRunning()) {
        _runner->Pause();
    }
}

void RoomScreenshotsManager::Resume() {
    if (IsPaused()) {
        _runner->Resume();
    }
}

void RoomScreenshotsManager::Stop() {
    if (IsRunning()) {
        _runner->Stop();
        // Dropping the runner makes IsRunning false at once, so a new run can start.
        _runner = nullptr;
    }
}

// Finds the text that stands for the bundle's present content. The callback is invoked in every
// case, with an empty string when the mode is unsupported or no hash could be had, so the caller
// needs only one test.
Routine RoomScreenshotsManager::GetHash(Config config, Ptr<ExpansionMessage> expansion,
                                        Action<std::string> hashCallback) {
    std::string hash;
    if (config.sourceMode != SourceMode::AssetBundle) {
        Log::Error("Screenshot (Error): Source mode not supported {0}", EnumName(config.sourceMode));
    } else if (!S3Utils::IsConfigured()) {
        hash = PackedBundleHash(*expansion);
    } else {
        const std::string path = Concat(App::Config().UseTestAssetBundles() ? kTestBundleRoot : kBundleRoot, Platform,
                                        "/rooms/", expansion->BundleName());
        // The callbacks write to a shared string, not to a local by reference, so the string lives
        // as long as the callback that holds it.
        const auto tag = New<std::string>();
        co_yield S3Utils::GetEntityTag(
            path, [tag](std::string value) { *tag = value; },
            [](std::string error) { Log::Error("Screenshot (Error): {0}", error); });
        hash = *tag;
        // Entity tags arrive in double quotes. Without them the value has the same form as the
        // digest of a packed bundle, and the file name gets no extra underscores.
        std::erase(hash, '"');
    }
    // An unsupported source mode has already logged its own error above.
    if (config.sourceMode == SourceMode::AssetBundle && hash.empty()) {
        Log::Error("Screenshot (Error): Unable to retrieve hash from AWS for {0}", expansion->id);
    }
    hashCallback.InvokeIfSet(hash);
}

Routine RoomScreenshotsManager::FileAlreadyExists(Config config, Ptr<ExpansionMessage> expansion, int cellIndex,
                                                  std::string hash, Action<bool> callback) {
    bool found = false;
    const std::string name = GetFileName(config, *expansion, cellIndex, hash);
    switch (config.saveMode) {
    case SaveMode::S3: {
        const auto tag = New<std::string>();
        // A tag means that the object exists. No error callback is passed, because a missing
        // picture is an ordinary answer here; a failed request also reads as missing, and the
        // picture is taken again.
        co_yield S3Utils::GetEntityTag(Concat(kS3ScreenshotsDirectory, name),
                                       [tag](std::string value) { *tag = value; });
        found = !tag->empty();
        break;
    }
    case SaveMode::Editor: found = Files::Exists(Files::Path(EditorFolder()) / name); break;
    // Debug mode stores nothing, so no picture is ever found and each run takes them all.
    case SaveMode::Debug: break;
    default:
        Log::Error("Screenshot (Error): Cannot check file exists for unknown save mode: {0}",
                   EnumName(config.saveMode));
    }
    callback.InvokeIfSet(found);
}

// Stores one picture where the save mode says. Failures are logged and not returned, so the run
// goes on to the next picture; one that was not stored will not be found by the next run, which
// then repeats the room.
Routine RoomScreenshotsManager::SaveFile(Config config, std::string filename, Bytes bytes) {
    switch (config.saveMode) {
    case SaveMode::S3:
        co_yield S3Utils::Upload(
            Concat(kS3ScreenshotsDirectory, filename), std::move(bytes), S3Utils::kContentTypePng,
            [filename](std::string) { Log::Error("Screenshot (Error): Failed to upload screenshot {0}", filename); });
        break;
    case SaveMode::Editor:
        // The branch is entered only for a code other than zero, which means that the write
        // failed.
        if (const std::error_code error = Files::TryWrite(Files::Path(EditorFolder()) / filename, bytes)) {
            Log::Error("Screenshot (Error): {0} could not be written: {1}", filename, error.message());
        }
        break;
    case SaveMode::Debug: Log::Info("Screenshot: Debug save file: {0}", filename); break;
    default: Log::Error("Screenshot (Error): Unable to save, unknown mode.");
    }
}

Routine RoomScreenshotsManager::Run(Config config, Action<> willTakeScreenshot, Action<> didTakeScreenshot,
                                    Progress progressCallback) {
    // The platform is part of the bundle's path and of every file name, so the run ends before it
    // changes anything on the screen.
    if (std::string_view(Platform).empty()) {
        Log::Error("Screenshot (Error): Unknown Platform");
        co_return;
    }
    const std::vector<Ptr<ExpansionMessage>> rooms = config.Expansions();
    // Progress counts pictures, not rooms: 10 rooms make 40.
    const int total = kPictures * static_cast<int>(rooms.size());
    const Ref<FPSCounter> counter = FPSCounter::Instance();
    // Remembers whether this run hid the counter, so that one that was already off is not switched
    // on at the end.
    const bool hidCounter = counter && counter->GetGameObject()->ActiveInHierarchy() && counter->Enabled();
    if (hidCounter) {
        counter->GetTransform()->Root()->GetGameObject()->SetActive(false);
    }
    // Set before the first hiding, for the HUDHolds contribution below to report for as long as
    // the run lasts.
    _canShowHUD = config.showHUD;
    _canShowCTA = config.showCTA;
    Ref<HomeController> home = HomeController::Instance();
    if (home && !_canShowHUD) {
        home->HUDControl().HideHUD();
    }
    if (home && !_canShowCTA) {
        home->RoomCells().HideAllCTA();
    }
    co_yield WaitForSeconds(LargeWait);
    for (int i = 0; i < std::ssize(rooms); ++i) {
        const Ptr<ExpansionMessage> room = rooms[i];
        Log::Info("Screenshot: Checking ExpansionID: {0}", room->id);
        const auto hash = New<std::string>();
        co_yield GetHash(config, room, [hash](std::string value) { *hash = value; });
        // Without a hash there is no name to look for or to save under. The room is passed over
        // with no progress report, and the next report jumps ahead because it is worked out from
        // the room's index.
        if (hash->empty()) {
            continue;
        }
        // Counts the pictures present from the first one up and stops at the first gap. If 0 and 1
        // exist and 2 does not, the count is 2 and the whole set is taken again; only a full set
        // of four skips the room.
        int existing = 0;
        while (existing < kPictures) {
            const auto found = New<bool>(false);
            co_yield FileAlreadyExists(config, room, existing, *hash, [found](bool value) { *found = value; });
            if (!*found) {
                break;
            }
            ++existing;
        }
        if (existing == kPictures) {
            Log::Info("Screenshot: Expansion up-to-date: {0}", room->id);
            progressCallback.InvokeIfSet(kPictures * i + kPictures, total,
                                         Format("Exp: {0} - Already Done!", room->id));
            continue;
        }
        Log::Info("Screenshot: Loading ExpansionID: {0}", room->id);
        // Fetched again for each room, since the home may have been replaced during the waits. If
        // there is none, the run ends here without the final report.
        home = HomeController::Instance();
        while (home && !home->Downloads().ExpansionAssetsLoaded(room->id)) {
            // Asked for again on each poll until the assets are loaded.
            home->Downloads().DownloadExpansionAssets(room->id);
            co_yield WaitForSeconds(SmallWait);
        }
        if (!home) {
            co_return;
        }
        home->BuildExpansion(room->id, false, nullptr, {}, true);
        // Waits once before testing and checks the id as well, so the room shown before cannot be
        // taken for the new one.
        do {
            co_yield WaitForSeconds(LargeWait);
        } while (!home->Loaded() || home->ActiveExpansionID() != room->id);
        for (int picture = 0; picture < kPictures; ++picture) {
            Log::Info("Screenshot: Taking Screenshot of {0} all options for {1}", room->id, picture);
            if (picture == 0) {
                DebugExpansionManager::Instance().DebugResetRoom(room);
            } else {
                // The picture's number is also the option's number, from 1 to 3.
                DebugExpansionManager::Instance().DebugChooseAllOption(room, picture);
            }
            // The refresh comes before the hiding, so that whatever it brings back is hidden too.
            home->RoomCells().RefreshCells();
            if (!config.showCTA) {
                home->RoomCells().HideAllCTA();
            }
            if (!config.showHUD) {
                home->HUDControl().HideHUD();
            }
            SettleParticles();
            // These waits let the changed cells and the moved particles reach the screen before
            // the capture.
            co_yield NextFrame();
            co_yield WaitForSeconds(SmallWait);
            co_yield WaitForSeconds(SmallWait);
            co_yield NextFrame();
            // Called before the end of the frame, so what the caller hides here is already gone
            // from the captured picture.
            willTakeScreenshot.InvokeIfSet();
            co_yield WaitForEndOfFrame();
            const Bytes png = Graphics::CaptureScreen().EncodePngRgb();
            // Called straight after the capture and before the save, so the caller can show its
            // controls again without waiting for an upload.
            didTakeScreenshot.InvokeIfSet();
            co_yield SaveFile(config, GetFileName(config, *room, picture, *hash), png);
            // For the third room (i = 2) and picture 1 this reports 4 * 2 + 1 + 1 = 10.
            progressCallback.InvokeIfSet(kPictures * i + picture + 1, total,
                                         Format("Exp: {0} - Cells: {1}", room->id, picture));
        }
        co_yield WaitForSeconds(kRoomGap);
    }
    // The counter is tested again because it may have been destroyed during the run.
    if (hidCounter && counter) {
        counter->GetTransform()->Root()->GetGameObject()->SetActive(true);
    }
    // Reports the full total even when rooms were passed over, so a progress bar ends full.
    progressCallback.InvokeIfSet(total, total, "Done!");
}

// Reports a need for bundle management for as long as a run exists, paused or not.
CONTRIBUTE(BundleManagementNeeds, 100, "room screenshots",
           {.needs = [] { return RoomScreenshotsManager::Instance().IsRunning(); }});
// Both answers are worked out each time they are asked for, so they follow the flags that Run sets
// from its config.
CONTRIBUTE(HUDHolds, 100, "room screenshots",
           {.holdsHUD = [] { return !RoomScreenshotsManager::Instance().CanShowHUD(); },
            .holdsCallsToAction = [] { return !RoomScreenshotsManager::Instance().CanShowCTA(); }});

} // namespace velmora
