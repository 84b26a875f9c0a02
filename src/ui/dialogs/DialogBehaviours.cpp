/*
 * Small components that let a template open, close and fade views, the buttons among them being
 * wired in Awake. FullScreenFade works through a registry: its instance registers itself on
 * waking, and the static calls look it up there, so they do nothing before that. BasicInfoView is
 * presented through the stack, whereas OpenDialogBehaviour creates its dialog directly.
 */
#include "ui/dialogs/DialogBehaviours.h"

#include "core/collections/Registry.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/widgets/Button.h"
#include "ui/animation/AnimatorShowHideDelegate.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/tweens/TweenController.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

void CloseDialogBehaviour::Awake() {
    // A dialog or button assigned in the template wins, and the search is only for an empty field.
    // Without a dialog the button gets no listener.
    _dialog = _dialog ? _dialog : GetComponentInParent<Dialog>();
    _button = _button ? _button : GetRequiredComponent<Button>(GetGameObject());
    if (_dialog) {
        _button->onClick.AddListener(Bind(_dialog, &Dialog::Hide));
    }
}

void ClosePopupBehaviour::Awake() {
    if (const Ref<Popup> popup = GetComponentInParent<Popup>()) {
        GetRequiredComponent<Button>(GetGameObject())->onClick.AddListener(Bind(popup, &Popup::Hide));
    }
}

void OpenDialogBehaviour::Awake() {
    GetRequiredComponent<Button>(GetGameObject())->onClick.AddListener(Bind(this, &OpenDialogBehaviour::Open));
}

void OpenDialogBehaviour::Open() {
    if (dialogName.empty()) {
        return;
    }
    ViewManagerExtensions::Create<Dialog>(ViewManager::Main(), dialogName, [](Ref<Dialog> dialog) {
        // No controller configures this view, so the back key has to be wired here.
        dialog->GetGameObject()->AddComponent<AndroidBackDefaultHideBehavior>();
        dialog->Show();
    });
}

void DialogHideWithoutAnimation::Start() {
    // The delegate goes at once, while the hide waits for destructionDelay, so the dialog has no
    // animation left by then.
    Destroy(GetComponent<AnimatorShowHideDelegate>());
    if (const Ref<Dialog> dialog = GetComponent<Dialog>()) {
        StartCoroutine(CoroutineHelper::DoAfterDelayCoroutine(destructionDelay, Bind(dialog, &Dialog::Hide)));
    }
}

void FullScreenFade::Awake() {
    // Registered before it is switched off, so the static calls can find it while it is inactive.
    Registry<FullScreenFade>::Instance().Register(RegistryKey, this);
    SetObjectActive(false);
}

float FullScreenFade::FadeIn() {
    const Ref<FullScreenFade> fade = Registry<FullScreenFade>::Instance().NamedObject(RegistryKey);
    if (!fade || !fade->_tweenController) {
        return 0;
    }
    // Both directions share one tween, so each sets its own duration before playing.
    fade->_tweenController->SetDurationInSeconds(fade->_fadeInTime);
    // Awake or an earlier FadeOut has switched the object off, so it is woken before the tween
    // plays.
    fade->SetObjectActive(true);
    fade->_tweenController->PlayOneShot();
    return fade->_fadeInTime;
}

float FullScreenFade::FadeOut() {
    const Ref<FullScreenFade> fade = Registry<FullScreenFade>::Instance().NamedObject(RegistryKey);
    // An inactive object means that nothing has faded in, and the 0 spares the caller a wait.
    if (!fade || !fade->_tweenController || !fade->GetGameObject()->ActiveSelf()) {
        return 0;
    }
    fade->_tweenController->SetDurationInSeconds(fade->_fadeOutTime);
    // The object stays active until the reverse play ends, so a second FadeOut in the meantime
    // starts it again and answers the full time.
    fade->_tweenController->PlayOneShotReverse([fade] { fade->SetObjectActive(false); });
    return fade->_fadeOutTime;
}

void BasicInfoView::Present(const std::string& prefabName) {
    // No handlers are passed: the view needs no data, and closes through HideDialog or the back
    // key.
    BasicDialogViewController<BasicInfoView>::Present(prefabName);
}

void BasicInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(CloseDialogBehaviour) {
    OPTIONAL_FIELD(_dialog);
    OPTIONAL_FIELD(_button);
}

DESCRIBE(ClosePopupBehaviour) {}

DESCRIBE(OpenDialogBehaviour) {
    FIELD(dialogName);
}

DESCRIBE(DialogHideWithoutAnimation) {
    FIELD(destructionDelay);
}

DESCRIBE(FullScreenFade) {
    FIELD(_fadeInTime);
    FIELD(_fadeOutTime);
    FIELD(_tweenController);
}

DESCRIBE(BasicInfoView) {
    HANDLER(HideDialog);
}

} // namespace velmora
