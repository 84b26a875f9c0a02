#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;
class HUDView;

/// The piggy bank on the home's rail: the pig with the gems it holds, "!" once it can be bought or while a purchase of
/// it waits at the store. A press opens the bank.
class PiggyBankButton : public Component, public IHUDIconView {
    DESCRIBED(PiggyBankButton, Component)
public:
    static constexpr const char* kTemplatePath = "events/piggybank/PiggyBankHUDButton";

    /// The icon of the home's heads-up display; null before it is made.
    static Ref<PiggyBankButton> Current();

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    bool IsSpotlit() const override;
    void OnButtonPressed();

    Ref<GameObject> ButtonObject() const { return _buttonObject; }

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<GameObject> _buttonObject;
    Ref<FontController> _gemsText;
    Ref<GameObject> _badge;
    Ref<FontController> _badgeText;
    Ref<GameObject> _tutorialSpotlight;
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
