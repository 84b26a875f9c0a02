/*
 * Plays a film in a dialog and closes it once, whichever way it ends. Present stores the callbacks
 * and calls Configure, which starts two coroutines side by side: Counter brings out the close
 * button, while Film prepares the clip, gives it a texture and plays it. The close button, the
 * back key and the end of the clip lead to Cleanup, which gives back the music volume, the hold on
 * the home's music and the texture before it runs the completion handler.
 */
#include "hud/cinematic/IntroCinematicView.h"

#include "config/player/PlayerSettings.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/video/VideoPlayer.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/TelemetrySpan.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

constexpr char kUICameraTag[] = "UICamera";
constexpr char kPlayEvent[] = "IntroCinematicView.PlayVideo";
constexpr int kFilmTrack = 0;

} // namespace

void IntroCinematicView::Present(Action<> completionHandler, Delegate<bool()> canSkip) {
    BasicDialogViewController<IntroCinematicView>::PresentUnique(
        kPrefabName, [completionHandler, canSkip](Ref<IntroCinematicView> view) {
            // Empty callbacks are replaced before Configure runs, because Counter takes an empty
            // _canSkip as a no and would then never bring out the close button.
            view->_completionHandler = completionHandler ? completionHandler : Action<>([] {});
            view->_canSkip = canSkip ? canSkip : Delegate<bool()>([] { return true; });
            view->Configure();
        });
}

void IntroCinematicView::Configure() {
    AudioController& audio = AudioController::Instance();
    // Read before the volume is lowered, since Cleanup sets the music back to this value; read
    // afterwards, it would be the film's volume.
    _musicVolume = audio.MasterVolumeMusic();
    SetActiveIfNotNull(_closeButton, false);
    audio.SetMasterVolumeMusic(kFilmMusicVolume, true);
    StartCoroutine(Counter());
    StartCoroutine(Film());
}

Routine IntroCinematicView::Counter() {
    co_yield WaitForSeconds(MinWatchTime);
    while (!_canSkip || !_canSkip()) {
        co_yield NextFrame();
    }
    SetActiveIfNotNull(_closeButton, true);
}

Routine IntroCinematicView::Film() {
    const Ref<VideoPlayer> player = _videoPlayer;
    // Without a player the dialog stays up, and Counter still brings out the close button, so it
    // can be left.
    if (!player) {
        co_return;
    }
    const Ref<AudioSource> sound = player->GetGameObject()->GetComponent<AudioSource>();
    player->SetPlayOnAwake(false);
    player->SetTargetCamera(UICamera());
    player->loopPointReached.AddListener(Bind(this, &IntroCinematicView::EndReached));
    RouteSound(*player, sound);
    player->Prepare();
    while (!player->IsPrepared()) {
        co_yield NextFrame();
    }
    // The size of the clip is known once it is prepared, and AllocateTexture gives up on a size of
    // zero, so this has to follow the wait and come before the first picture.
    AllocateTexture(*player);
    // A film made ready while the app is away waits for the player to come back.
    while (Application::IsPaused()) {
        co_yield NextFrame();
    }
    player->Play();
    if (sound && UserSettings().MusicEnabled()) {
        sound->Play();
        // The film's sound is its own music: the home's waits for it.
        AudioController::Instance().HoldMusic(true);
        // Remembered so that Cleanup ends only a hold taken here, even if the player's music
        // setting has changed meanwhile.
        _holdsMusic = true;
    }
    TelemetrySpan::AddSpanEvent(TelemetrySpan::kFTUE, kPlayEvent);
}

void IntroCinematicView::RouteSound(VideoPlayer& player, const Ref<AudioSource>& sound) {
    player.SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
    player.SetControlledAudioTrackCount(1);
    // The player plays the track's source by itself, so the film is silent unless the player has music on.
    player.EnableAudioTrack(kFilmTrack, UserSettings().MusicEnabled());
    player.SetTargetAudioSource(kFilmTrack, sound);
}

void IntroCinematicView::AllocateTexture(VideoPlayer& player) {
    // A player that already has a target keeps it; _allocatedTexture then stays null, and
    // ReleaseTexture leaves that target alone. Refusing a size of zero also keeps the division
    // below from a zero height.
    if (player.TargetTexture() || player.Width() <= 0 || player.Height() <= 0) {
        return;
    }
    _allocatedTexture = New<RenderTexture>(player.Width(), player.Height(), 0);
    _allocatedTexture->SetName(kTextureName);
    player.SetTargetTexture(_allocatedTexture);
    if (_rawImageHolder) {
        _rawImageHolder->SetTexture(_allocatedTexture);
        _rawImageHolder->SetEnabled(true);
        // The picture covers the screen at the clip's own shape, cropped rather than stretched.
        if (const Ref<AspectRatioFitter> fitter = _rawImageHolder->GetComponent<AspectRatioFitter>()) {
            // The casts come before the division to keep the fraction: a clip of 1920 by 1080
            // gives about 1.78.
            fitter->SetAspectRatio(static_cast<float>(player.Width()) / static_cast<float>(player.Height()));
        }
    }
}

void IntroCinematicView::ReleaseTexture() {
    // Emptying the member first makes a second call do nothing. The player and the picture are
    // cleared only while they still hold this very texture, and its memory goes last, once neither
    // of them uses it.
    const Ptr<RenderTexture> texture = std::exchange(_allocatedTexture, nullptr);
    if (!texture) {
        return;
    }
    if (_videoPlayer && _videoPlayer->TargetTexture() == texture) {
        _videoPlayer->SetTargetTexture(nullptr);
    }
    if (_rawImageHolder && _rawImageHolder->GetTexture() == texture) {
        // The dialog's backdrop shows through while it fades, rather than an empty texture.
        _rawImageHolder->SetEnabled(false);
        _rawImageHolder->SetTexture(nullptr);
    }
    texture->ReleaseGpuMemory();
}

void IntroCinematicView::EndReached() {
    SetActiveIfNotNull(_closeButton, true);
    Cleanup();
}

Ref<Camera> IntroCinematicView::UICamera() {
    if (_UICamera) {
        return _UICamera;
    }
    // The search does not stop at a match, so the last camera with the tag is kept. While none is
    // found nothing is cached, and the next call looks again.
    for (const Ref<Camera>& camera : Camera::AllCameras()) {
        if (camera && camera->GetGameObject()->Tag() == kUICameraTag) {
            _UICamera = camera;
        }
    }
    return _UICamera;
}

void IntroCinematicView::OnApplicationPause(bool paused) {
    if (!_videoPlayer || _cleaned) {
        return;
    }
    if (paused) {
        // Only a film that was playing is marked. One still being prepared is not started by the
        // return to the app; Film waits out the pause for it.
        _pausedByApp = _videoPlayer->IsPlaying();
        _videoPlayer->Pause();
        return;
    }
    if (std::exchange(_pausedByApp, false)) {
        _videoPlayer->Play();
    }
}

void IntroCinematicView::Invoke() {
    if (_closeButton && _closeButton->ActiveSelf()) {
        HideDialog(false);
    }
}

void IntroCinematicView::HideDialog(bool noCallback) {
    if (noCallback) {
        _completionHandler = [] {};
    }
    Cleanup();
}

void IntroCinematicView::Cleanup() {
    // The end of the clip and a press on the close button can both arrive here. The flag lets only
    // the first through, so the volume is restored and the handler run once.
    if (std::exchange(_cleaned, true)) {
        return;
    }
    AudioController& audio = AudioController::Instance();
    audio.SetMasterVolumeMusic(_musicVolume, true);
    // A film closed early falls silent with its dialog.
    if (_videoPlayer) {
        _videoPlayer->Pause();
    }
    if (std::exchange(_holdsMusic, false)) {
        audio.HoldMusic(false);
    }
    DialogUtil::FadeOutAndHide(this);
    ReleaseTexture();
    // Runs last, so that the caller finds the music and the texture already given back. Taking the
    // handler out of the member first also lets go of what it captured once the call is over.
    std::exchange(_completionHandler, {}).InvokeIfSet();
}

DESCRIBE(IntroCinematicView) {
    FIELD(_videoPlayer);
    FIELD(_rawImageHolder);
    FIELD(_closeButton);
    HANDLER(CloseButtonPressed);
}

} // namespace velmora
