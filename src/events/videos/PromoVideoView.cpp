#include "events/videos/PromoVideoView.h"

#include "app/state/GameState.h"
#include "core/collections/ServiceLocator.h"
#include "engine/app/Application.h"
#include "engine/video/VideoPlayer.h"
#include "services/audio/AudioController.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

namespace {

constexpr float kEndDelaySeconds = 1;

} // namespace

void PromoVideoView::Present(const std::string& videoPath, const Action<bool>& completionHandler) {
    BasicDialogViewController<PromoVideoView>::Present(
        kTemplate,
        [videoPath, completionHandler](Ref<PromoVideoView> view) { view->Play(videoPath, completionHandler); });
}

std::string PromoVideoView::SourceOf(const std::string& videoPath) {
    if (videoPath.starts_with("http")) {
        return GameState::GetCachedPath(videoPath);
    }
    return (Application::ContentPath() / "videos" / videoPath).string();
}

void PromoVideoView::Play(std::string videoPath, Action<bool> completionHandler) {
    _videoPath = std::move(videoPath);
    _completionHandler = std::move(completionHandler);
    AudioController& audio = Locate<AudioController>();
    _savedMusicVolume = audio.MasterVolumeMusic();
    _closeButton->SetActive(true);
    audio.SetMasterVolumeMusic(0, false);
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(PlayOn(_videoPlayer, _videoPath, Bind(this, &PromoVideoView::OnVideoEnded)));
    }
}

Routine PromoVideoView::PlayOn(Ref<VideoPlayer> player, std::string videoPath, Action<> ended) {
    player->SetPlayOnAwake(false);
    player->SetUrl(SourceOf(videoPath));
    player->loopPointReached.AddListener(ended);
    // The player outlives this routine, so what its error sets is shared.
    const auto failed = std::make_shared<bool>(false);
    player->errorReceived.AddListener([failed](const std::string&) { *failed = true; });
    player->Prepare();
    while (!player->IsPrepared() && !*failed) {
        co_yield NextFrame();
    }
    if (*failed) {
        // A file that cannot be played is over before it starts: the dialog goes on as at the end of a film.
        ended.InvokeIfSet();
        co_return;
    }
    // The clip's sound follows the player's music setting; without a decoder there is none to route.
    player->Play();
}

void PromoVideoView::OnVideoEnded() {
    StartCoroutine(EnterAfterDelay());
}

Routine PromoVideoView::EnterAfterDelay() {
    co_yield WaitForSeconds(kEndDelaySeconds);
    EnterPressed();
}

void PromoVideoView::Cleanup(bool success) {
    if (std::exchange(_cleaned, true)) {
        return;
    }
    Locate<AudioController>().SetMasterVolumeMusic(_savedMusicVolume, false);
    DialogUtil::FadeOutAndHide(this);
    _completionHandler.InvokeIfSet(success);
}

DESCRIBE(PromoVideoView) {
    FIELD(_videoPlayer);
    FIELD(_closeButton);
    HANDLER(EnterPressed);
    HANDLER(HideDialog);
}

} // namespace velmora
