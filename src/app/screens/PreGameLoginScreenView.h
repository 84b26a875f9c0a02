#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CoroutineHelper;

class Animator;
class Slider;

/// The title screen, which covers the home while its room is built: a loading bar, then a play button that leads home
/// or, for a new player, to the introduction. Its parent holds both it and that introduction.
class PreGameLoginScreenView : public Component {
    DESCRIBED(PreGameLoginScreenView, Component)

public:
    /// Absent once the screen has gone.
    static Ref<PreGameLoginScreenView> Instance();
    static void SetParentActive(bool active);
    static void DestroyParent();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Ref<GameObject> Parent() const;
    Routine ShowPlayButtonWhenLoaded();
    Routine WaitForHome();
    void OnGoToGamePressed();
    void OnGoToGamePressedDirectly();
    void PlayExitAnimationThenExit();
    void GoToGameNow();
    void PlaySplashSound();
    static Routine DelayedQuit();

    Ref<Animator> _animator;
    Ref<GameObject> _login;
    Ref<GameObject> _buttonContainer;
    Ref<Animator> _buttonAnimator;
    Ref<GameObject> _loadingContainer;
    Ref<Slider> _loadingSlider;
    /// Runs on the app's own runner: once the rendering is shut down, the quit must follow even if the screen goes.
    Ptr<CoroutineHelper> _quitRoutine;
    bool _enteringGame = false;
};

} // namespace velmora
