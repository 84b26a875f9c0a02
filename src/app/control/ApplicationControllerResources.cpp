#include "app/control/ApplicationController.h"

#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DeferredUnload.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

/// The seconds between two reactions to a memory warning.
constexpr float UnloadInterval = 5;
/// A screen's first frames after the loading screen has gone, which draw what it shows at rest; at least one of them a
/// picture.
constexpr int kFramesBeforeRelease = 2;

void TrackMemoryWarning() {
    constexpr int kFirstSceneSlot = 8;
    constexpr size_t kScenesNamed = 4;
    const int used = DeviceUtils::Instance().TotalUsedMemory();
    const int system = DeviceUtils::Instance().TotalSystemMemory();
    const std::vector<Ref<Scene>> scenes = Scenes::Open();
    ClientEventData data(AppConfig::VERSION(), UserRooms().ExpansionID(), PlayerLevel(), used, system, 0,
                         scenes.size());
    for (size_t i = 0; i < std::min(scenes.size(), kScenesNamed); ++i) {
        data.Set(kFirstSceneSlot + static_cast<int>(i), scenes[i]->Name());
    }
    Tracker::Instance().AddClientEvent("memoryWarning", data);
    Breadcrumbs::LogDetail(
        "MemoryWarning",
        {{"TotalUsedMemory", Concat(used)}, {"TotalSystemMemory", Concat(system)}, {"GCTotalMemory", "0"}}, true);
}

} // namespace

int ApplicationController::PuzzleFrameRate() const {
    return std::min(kPuzzleFrameRate, AppConfig::DEBUG_OVERRIDE_MAX_FPS());
}

int ApplicationController::HomeFrameRate() const {
    return std::min(_homeFrameRate, AppConfig::DEBUG_OVERRIDE_MAX_FPS());
}

void ApplicationController::SetHomeFrameRate(int framesPerSecond) {
    if (std::exchange(_homeFrameRate, framesPerSecond) != framesPerSecond) {
        UpdateTargetFrameRate();
    }
}

void ApplicationController::UpdateTargetFrameRate() {
    Application::SetTargetFrameRate(state == ApplicationControllerState::Game ? PuzzleFrameRate() : HomeFrameRate());
}

void ApplicationController::UnloadUnusedAssets() {
    Log::Info("ApplicationController.UnloadUnusedAssets");
    Assets::UnloadUnused();
    // What the objects destroyed this frame still hold goes once they are freed.
    Assets::UnloadUnusedAtEndOfFrame();
}

void ApplicationController::OnReceiveMemoryWarning() {
    Log::Warning("ApplicationController.OnReceiveMemoryWarning");
    if (_memoryWarningRoutine.IsDone() && _lastUnloadTime + UnloadInterval < Time::PreciseRealTime()) {
        _lastUnloadTime = Time::PreciseRealTime();
        _memoryWarningRoutine = StartCoroutine(HandleMemoryWarning());
    }
}

// Counted by pictures, not frames: frames that draw nothing, as a window holding its frames has and as steps that do
// not draw have, would let go of every picture that the screen arrived at shows, to be made again as it is drawn.
Routine ApplicationController::ReleasePicturesNotDrawnOnArrival(ApplicationControllerState arrived) {
    const int shown = Graphics::PicturesDrawn();
    for (int frame = 0; frame < kFramesBeforeRelease || Graphics::PicturesDrawn() == shown; ++frame) {
        co_yield NextFrame();
        if (state != arrived) {
            co_return;
        }
    }
    Texture::ReleaseGpuCopiesUndrawnSincePicture(shown);
}

void ApplicationController::ReleasePicturesNotDrawnOnceArrived(ApplicationControllerState arrived) {
    _releaseOnArrival.Stop();
    _releaseOnArrival = StartCoroutine(ReleasePicturesNotDrawnOnArrival(arrived));
}

Routine ApplicationController::HandleMemoryWarning() {
    if (GameState::IsInitialized()) {
        TrackMemoryWarning();
        UnloadUnusedAssets();
        co_yield WaitForSeconds(UnloadInterval);
    }
}

} // namespace velmora
