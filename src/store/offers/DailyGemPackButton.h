#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;
class UserDailyGemPackMessage;

/// The daily gem pack's icon on the home's rail: a badge when a day's gems wait, or "!" while a purchase of it waits
/// at the store. Its first press explains the offer; later ones open it.
class DailyGemPackButton : public Component, public IHUDIconView {
    DESCRIBED(DailyGemPackButton, Component)
public:
    static constexpr const char* kTemplatePath = "features/DailyGemPack/DailyGemPackHUDButton";

    /// The icon of the home's heads-up display; null before it is made.
    static Ref<DailyGemPackButton> Current();

    int Priority() const override { return Normal; }
    bool HasSomethingToCollect() const override;
    bool Refresh(bool shouldShow) override;
    void UpdateGemAmount(const Ptr<UserDailyGemPackMessage>& pack);
    void OnButtonPressed();

    Ref<GameObject> ButtonObject() const { return _buttonObject; }
    /// Takes taps while the rest of the HUD waits for the tutorial that points at it.
    void EnableButtons();

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<GameObject> _buttonObject;
    Ref<GameObject> _badge;
    Ref<FontController> _badgeText;
    Ref<GameObject> _tutorialSpotlight;
};

} // namespace velmora
