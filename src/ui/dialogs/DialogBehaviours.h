#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class Button;
class Dialog;
class TweenController;

/// Makes the button on its object hide the dialog that it is in.
class CloseDialogBehaviour : public Component {
    DESCRIBED(CloseDialogBehaviour, Component)

    void Awake() override;

    Ref<Dialog> _dialog;
    Ref<Button> _button;
};

/// The same for a popup.
class ClosePopupBehaviour : public Component {
    DESCRIBED(ClosePopupBehaviour, Component)

    void Awake() override;
};

/// Makes the button on its object open a dialog, past the presentation stack.
class OpenDialogBehaviour : public Component {
    DESCRIBED(OpenDialogBehaviour, Component)
public:
    std::string dialogName;

private:
    void Awake() override;
    void Open();
};

/// Takes a dialog's animations away, and hides it after a while.
class DialogHideWithoutAnimation : public Component {
    DESCRIBED(DialogHideWithoutAnimation, Component)
public:
    float destructionDelay = 0;

private:
    void Start() override;
};

/// The fade over the whole screen. Each direction answers its seconds, or 0 when nothing fades.
class FullScreenFade : public Component {
    DESCRIBED(FullScreenFade, Component)
public:
    static constexpr const char* RegistryKey = "FullScreenFadeKey";

    static float FadeIn();
    static float FadeOut();

private:
    void Awake() override;

    float _fadeInTime = 0.25f;
    float _fadeOutTime = 1;
    Ref<TweenController> _tweenController;
};

/// The view of a dialog that only shows fixed content.
class BasicInfoView : public Component {
    DESCRIBED(BasicInfoView, Component)
public:
    static void Present(const std::string& prefabName);
    void HideDialog();
};

} // namespace velmora
