#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class Animator;
class FontController;
class HUDView;

/// The piggy bank on the home's rail: the pig with the gems it holds, "!" once it can be bought or while a purchase of
/// it waits at the store. Its look follows how full the bank is, and the gems that a win dropped in fall into it when
/// the home shows again. A press opens the bank.
class PiggyBankButton : public Component, public IHUDIconView {
    DESCRIBED(PiggyBankButton, Component)
public:
    static constexpr const char* kTemplatePath = "events/piggybank/PiggyBankHUDButton";

    /// The icon of the home's heads-up display; null before it is made.
    static Ref<PiggyBankButton> Current();

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    bool IsSpotlit() const override;
    bool HasSomethingToCollect() const override;
    void OnButtonPressed();
    /// Shows the bank in the look of how full it is, without playing what changed.
    void Setup();
    /// The label takes the bank's gems; the drop's animation calls it as the gem lands.
    void UpdateGemAmount();
    /// Plays what the last win changed once: a gem falling in, the bank reaching what it must hold, or its filling up.
    void AnimateIfNecessary();
    /// While the HUD is away the icon holds its figure and its animation, for the player to see once it is back.
    static void PauseAnimation();
    static void ResumeAnimation();

    Ref<GameObject> ButtonObject() const { return _buttonObject; }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowParticles();

    Ref<GameObject> _buttonObject;
    Ref<FontController> _gemsText;
    Ref<GameObject> _badge;
    Ref<FontController> _badgeText;
    Ref<GameObject> _tutorialSpotlight;
    Ref<Animator> _animator;
    Ref<GameObject> _particleEffects;
    bool _initialized = false;
};

/// The bank's tutorial at home: a note that points at its button in its spotlight, while the rest of the HUD waits,
/// until the button is pressed.
class PiggyBankFTUEView : public Component {
    DESCRIBED(PiggyBankFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "events/piggybank/PiggyBankFTUEView";

    void Config(const Ref<HUDView>& hud);
    void ShowPiggyBankTutorial();
    void FinishPiggyBankTutorial();
    bool IsFTUEActive() const;
    /// A tap on the note opens the bank as its button does.
    void OnTap();

private:
    Ref<GameObject> _piggyBankTutorialContainer;
    Ref<HUDView> _hud;
    bool _inTutorial = false;
};

/// The step of the home's popup chain: true when it started the tutorial, the first time the bank's button shows with
/// a bank that can be bought.
bool ShowPiggyBankTutorialIfNeeded();

} // namespace velmora
