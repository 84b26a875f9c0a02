#include "ui/splash/SplashScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "services/Hooks.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"
#include "ui/orientation/DeviceOrientationUtils.h"

namespace velmora {

namespace {

constexpr float kPatience = 5;
constexpr std::string_view kTextureName = "SplashScreenTexture";

Global<bool> splashComplete;
Global<bool> filmStarted;
Global<Ref<SplashScreen>> instance;

/// What the player's layout needs the screen to turn to, if anything.
std::optional<ScreenOrientation> WantedOrientation() {
    const std::optional<bool> wantsPortrait = Hooks().wantsPortraitScreen();
    if (!wantsPortrait || *wantsPortrait == DeviceUtils::IsGamePortraitOrientation()) {
        return std::nullopt;
    }
    return *wantsPortrait ? ScreenOrientation::Portrait : ScreenOrientation::AutoRotation;
}

} // namespace

bool SplashScreen::SplashComplete() {
    return *splashComplete;
}

void SplashScreen::SetSplashComplete(bool complete) {
    *splashComplete = complete;
}

bool SplashScreen::FilmStarted() {
    return *filmStarted || SplashComplete();
}

void SplashScreen::KeepOverTheGame() {
    const Ref<SplashScreen> splash = *instance;
    if (!splash || SplashComplete()) {
        return;
    }
    splash->_overTheGame = true;
    KeepAcrossScenes(splash->GetGameObject());
}

void SplashScreen::Awake() {
    *instance = this;
}

Routine SplashScreen::Run() {
    SetSplashComplete(false);
    *filmStarted = false;
    float deadline = Time::RealTime() + kPatience;
    // Asked at the frame's end, once the player's load has had its turn, so that the film starts in the frame that
    // loads the player rather than a frame later.
    while (!Hooks().gameStateLoaded() && Time::RealTime() < deadline) {
        co_yield WaitForEndOfFrame();
    }
    co_yield TurnScreen();
    _spinner->SetObjectActive(false);
    StartCoroutine(PlayVideo());
    StartCoroutine(FailSafe());
}

Routine SplashScreen::TurnScreen() {
    _waitingForRotation = false;
    const float deadline = Time::RealTime() + kPatience;
    const std::optional<ScreenOrientation> wanted = WantedOrientation();
    if (!wanted) {
        co_return;
    }
    const ScreenOrientation target = DeviceOrientationUtils::SanitizeAutoRotateOrientation(*wanted);
    DeviceOrientationUtils::RotateDevice(target);
    _waitingForRotation = true;
    const Routine rotation =
        StartCoroutine(DeviceOrientationUtils::WaitForRotationChange(*wanted, [this] { _waitingForRotation = false; }));
    if (target == ScreenOrientation::AutoRotation) {
        // Asked for directly, it takes hold only once the screen shows an orientation that it allows.
        while (!DeviceOrientationUtils::HasRotatedTo(ScreenOrientation::AutoRotation)) {
            co_yield NextFrame();
        }
        DeviceOrientationUtils::RotateDevice(ScreenOrientation::AutoRotation);
    }
    while (_waitingForRotation && Time::RealTime() < deadline) {
        co_yield NextFrame();
    }
    if (_waitingForRotation) {
        StopCoroutine(rotation);
    }
}

Routine SplashScreen::PlayVideo() {
    _videoPlayer->GetGameObject()->SetActive(true);
    const Ref<AudioSource> audio = _videoPlayer->GetComponent<AudioSource>();
    _videoPlayer->SetPlayOnAwake(false);
    _videoPlayer->SetTargetCamera(Camera::Main());
    _videoPlayer->loopPointReached.AddListener(Bind(this, &SplashScreen::EndReached));

    _videoPlayer->SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
    _videoPlayer->SetControlledAudioTrackCount(1);
    _videoPlayer->EnableAudioTrack(0, true);
    _videoPlayer->SetTargetAudioSource(0, audio);
    _videoPlayer->SetDirectAudioVolume(0, AudioController::SavedMasterVolumeSFX());

    if (!_videoPlayer->TargetTexture()) {
        // A clip that the content lacks has no size; preparing it then fails, and the fail-safe ends the splash.
        if (const glm::ivec2 size = _videoPlayer->ClipSize(); size.x > 0 && size.y > 0) {
            Ptr<RenderTexture> texture = New<RenderTexture>(size.x, size.y, 0);
            texture->SetName(std::string(kTextureName));
            _videoPlayer->SetTargetTexture(texture);
            _rawImage->SetTexture(texture);
            // The film may be drawn wide for a wide screen.
            if (const Ref<AspectRatioFitter> fitter = _rawImage->GetComponent<AspectRatioFitter>()) {
                fitter->SetAspectRatio(static_cast<float>(size.x) / static_cast<float>(size.y));
            }
        }
    }
    _rawImage->SetEnabled(true);
    _videoPlayer->Prepare();
    while (!_videoPlayer->IsPrepared()) {
        co_yield NextFrame();
    }
    Log::Info("Starting splash video");
    _videoPlayer->Play();
    if (audio) {
        audio->Play();
    }
    *filmStarted = true;
    // Once the film is under way, so that its own preparation does not wait for them.
    UnpackPicturesAhead();
}

// The film may play on after this has ended the splash, but not over the game, whose title waits for the end.
Routine SplashScreen::FailSafe() {
    co_yield WaitForSeconds(kSplashDuration);
    Complete("Failsafe: Splash video auto-completed after timeout");
}

void SplashScreen::EndReached() {
    SetSplashComplete(true);
    _videoPlayer->Stop();
    FreeTexture();
    _rawImage->SetEnabled(false);
    Log::Info("Splash video complete");
    Complete();
}

void SplashScreen::Complete(std::string_view failSafeLog) {
    if (!std::exchange(*splashComplete, true) && !failSafeLog.empty()) {
        Log::Info("{0}", failSafeLog);
    }
    // Gone before this frame is drawn, so that the title under it shows at once.
    if (std::exchange(_overTheGame, false)) {
        Destroy(GetGameObject()->GetTransform()->Root()->GetGameObject());
    }
}

void SplashScreen::UnpackPicturesAhead() {
    std::vector<Ptr<Texture>> textures;
    for (const Ptr<Sprite>& picture : _picturesAhead) {
        if (picture) {
            textures.push_back(picture->GetTexture());
        }
    }
    Texture::UnpackAhead(textures);
}

void SplashScreen::FreeTexture() {
    const Ptr<RenderTexture> texture = _videoPlayer ? _videoPlayer->TargetTexture() : nullptr;
    if (!texture) {
        return;
    }
    texture->ReleaseGpuMemory();
    _videoPlayer->SetTargetTexture(nullptr);
    if (_rawImage && _rawImage->GetTexture() == texture) {
        _rawImage->SetTexture(nullptr);
    }
}

void SplashScreen::Update() {
    if (_waitingForRotation && _spinner) {
        _spinner->SetAngle(std::fmod(_spinner->Angle() + _spinSpeed * Time::DeltaTime(), 360.f));
    }
}

void SplashScreen::OnDisable() {
    Complete("Failsafe: Splash video auto-completed on disable");
}

void SplashScreen::OnDestroy() {
    FreeTexture();
    SetSplashComplete(true);
    if (instance->Get() == this) {
        *instance = nullptr;
    }
}

DESCRIBE(SplashScreen) {
    FIELD(_videoPlayer);
    FIELD(_rawImage);
    FIELD(_spinner);
    FIELD(_spinSpeed);
    OPTIONAL_FIELD(_picturesAhead);
    OPTIONAL_FIELD(_waitingForRotation);
}

} // namespace velmora
