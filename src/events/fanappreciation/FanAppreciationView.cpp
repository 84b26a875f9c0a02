/*
 * Plays a downloaded milestone video in a dialog with the game's music silenced. Present fills in
 * the view's fields and calls Configure, which starts the watch timer and the video side by side.
 * Whichever finishes first unlocks the close button, and both a tap and the video's end lead to
 * Cleanup. Cleanup restores the music, hides the dialog and runs the completion.
 */
#include "events/fanappreciation/FanAppreciationView.h"

#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/video/VideoPlayer.h"
#include "events/fanappreciation/FanAppreciationMessage.h"
#include "events/videos/PromoVideoView.h"
#include "services/audio/AudioController.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

namespace {

constexpr float kCloseDelaySeconds = 1;

} // namespace

void FanAppreciationView::Present(const FanAppreciationMessage& promotion, int minWatchTime,
                                  const Action<bool>& completion) {
    // Without a video no dialog opens, but the completion still runs, with false.
    if (!promotion.IsReady()) {
        completion.InvokeIfSet(false);
        return;
    }
    const std::string videoPath = promotion.videoPath;
    BasicDialogViewController<FanAppreciationView>::Present(
        kTemplate, [videoPath, minWatchTime, completion](Ref<FanAppreciationView> view) {
            // The fields must be set before Configure, which starts the coroutines that read them.
            view->_completionHandler = completion;
            view->_videoPath = videoPath;
            view->_minWatchTime = minWatchTime;
            view->Configure();
        });
}

void FanAppreciationView::Configure() {
    AudioController& audio = Locate<AudioController>();
    // Must be read before the music is muted below, since Cleanup restores this value.
    _musicVolume = audio.MasterVolumeMusic();
    SetActiveIfNotNull(_closeButton, false);
    audio.SetMasterVolumeMusic(0, true);
    _waitCompleted = false;
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(CountWatchTime());
        StartCoroutine(
            PromoVideoView::PlayOn(_videoPlayer, _videoPath, Bind(this, &FanAppreciationView::OnVideoEnded)));
    }
}

Routine FanAppreciationView::CountWatchTime() {
    // With a minimum of 0 the loop never waits and the button appears at once.
    for (int watched = 0; watched < _minWatchTime; ++watched) {
        co_yield WaitForSeconds(1);
    }
    CompleteWait();
}

void FanAppreciationView::OnVideoEnded() {
    // A video shorter than the minimum watch time unlocks the button as well.
    CompleteWait();
    StartCoroutine(CloseAfterEnd());
}

Routine FanAppreciationView::CloseAfterEnd() {
    co_yield WaitForSeconds(kCloseDelaySeconds);
    Cleanup();
}

void FanAppreciationView::CompleteWait() {
    _waitCompleted = true;
    SetActiveIfNotNull(_closeButton, true);
}

// Taps are ignored until the wait is complete.
void FanAppreciationView::Invoke() {
    if (_waitCompleted) {
        Cleanup();
    }
}

void FanAppreciationView::Cleanup() {
    // A tap during the delay after the video's end would otherwise clean up twice and run the
    // completion twice.
    if (std::exchange(_cleaned, true)) {
        return;
    }
    Locate<AudioController>().SetMasterVolumeMusic(_musicVolume, true);
    DialogUtil::FadeOutAndHide(this);
    _completionHandler.InvokeIfSet(true);
}

DESCRIBE(FanAppreciationView) {
    FIELD(_videoPlayer);
    FIELD(_closeButton);
    HANDLER(HideDialog);
    HANDLER(EnterPressed);
}

} // namespace velmora
