#include "hud/cinematic/IntroCinematicView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Camera.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/TelemetrySpan.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

constexpr char kUICameraTag[] = "UICamera";

} // namespace

void IntroCinematicView::Present(Action<> completionHandler, Delegate<bool()> canSkip) {
    BasicDialogViewController<IntroCinematicView>::PresentUnique(
        kPrefabName, [completionHandler, canSkip](Ref<IntroCinematicView> view) {
            view->_completionHandler = completionHandler ? completionHandler : Action<>([] {});
            view->_canSkip = canSkip ? canSkip : Delegate<bool()>([] { return true; });
            view->Configure();
        });
}

void IntroCinematicView::Configure() {
    AudioController& audio = AudioController::Instance();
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

// TODO(video): the clip, prepared and played into the picture for the interface's camera, with its sound while the
// player has music on; this platform has no video player, so the still picture stands until the player closes it.
Routine IntroCinematicView::Film() {
    UICamera();
    TelemetrySpan::AddSpanEvent("FTUE", "IntroCinematicView.PlayVideo");
    co_return;
}

Ref<Camera> IntroCinematicView::UICamera() {
    if (!_UICamera) {
        if (const Ref<GameObject> tagged = GameObject::FindWithTag(kUICameraTag)) {
            _UICamera = tagged->GetComponent<Camera>();
        }
    }
    return _UICamera;
}

void IntroCinematicView::HideDialog(bool noCallback) {
    if (noCallback) {
        _completionHandler = [] {};
    }
    Cleanup();
}

void IntroCinematicView::Cleanup() {
    if (std::exchange(_cleaned, true)) {
        return;
    }
    AudioController::Instance().SetMasterVolumeMusic(_musicVolume, true);
    DialogUtil::FadeOutAndHide(this);
    std::exchange(_completionHandler, {}).InvokeIfSet();
}

DESCRIBE(IntroCinematicView) {
    OPTIONAL_FIELD(_rawImageHolder);
    FIELD(_closeButton);
    HANDLER(CloseButtonPressed);
}

} // namespace velmora
