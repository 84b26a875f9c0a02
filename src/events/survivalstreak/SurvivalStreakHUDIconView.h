#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;
class Image;
class SurvivalStreakEventMessage;

/// The survival streak's icon on the home's rail: the streak's time left and a meter of its wins, the cooldown's
/// time, or an invitation to start. The first time, it points itself out with a tutorial.
class SurvivalStreakHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(SurvivalStreakHUDIconView, Component)
public:
    static constexpr const char* kTemplate = "events/survivalstreak/SurvivalStreakHUDIcon";

    /// The icon of the home's HUD, while there is one.
    static Ref<SurvivalStreakHUDIconView> Current();

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void OnTap();
    /// Shows or hides the icon's tutorial.
    void ShowFTUEView(bool show);
    bool FTUEShowing() const;

private:
    void Awake() override;
    void OnEnable() override;
    void ShowTimer();
    Routine Tick();

    Ref<FontController> _timerText;
    Ref<GameObject> _badgeContainer;
    Ref<GameObject> _ftueContainer;
    Ref<Image> _meterFill;
    float _minFillAmount = 0.1f;
    float _maxFillAmount = 0.9f;

    Ptr<SurvivalStreakEventMessage> _event;
};

} // namespace velmora
