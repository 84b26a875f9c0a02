#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class Animator;
class FontController;
class StreakChestEventMessage;

/// The streak chest's icon on the home's rail, for a player without the events tab: the streak's progress, or the
/// time left to buy the chest once the streak is over. It opens the chest's dialog, and ends the chest's tutorial
/// over it.
class StreakChestButton : public Component, public IHUDIconView {
    DESCRIBED(StreakChestButton, Component)
public:
    static constexpr const char* kTemplatePath = "events/streakchest/StreakChestHUDButton";

    /// The icon of the home's heads-up display; null before it is made.
    static Ref<StreakChestButton> Current();

    int Priority() const override { return Low; }
    bool HasSomethingToCollect() const override;
    bool Refresh(bool shouldShow) override;
    /// The icon shows: a chest runs and the events tab does not hold it.
    bool CanShow() const;

    void Setup();
    void UpdateWinsAmount();
    void AnimateIfNecessary();
    void StartSaleTimer();
    static void PauseAnimation();
    static void ResumeAnimation();
    void OnButtonPressed();

    Ref<GameObject> FTUESpotlight() const { return _FTUESpotlight; }
    /// Takes taps while the rest of the HUD waits for the tutorial that points at it.
    void EnableButtons();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Routine SaleTimer();
    void ShowProgress(int wins);
    void ShowParticles();

    Ref<GameObject> _buttonObject;
    Ref<GameObject> _particleEffects;
    Ref<Animator> _animator;
    Ref<FontController> _progress;
    Ref<GameObject> _progressContainer;
    Ref<FontController> _saleTimer;
    Ref<GameObject> _saleTimerContainer;
    Ref<GameObject> _FTUESpotlight;
    bool _initialized = false;
    bool _saleTimerRunning = false;
    Ptr<StreakChestEventMessage> _streakChestEvent;
};

} // namespace velmora
