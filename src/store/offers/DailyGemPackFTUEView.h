#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class HUDView;

/// The daily gem pack's tutorial at home: a note that points at the pack's button in its spotlight, while the rest of
/// the HUD waits, until the button is pressed.
class DailyGemPackFTUEView : public Component {
    DESCRIBED(DailyGemPackFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "features/DailyGemPack/DailyGemPackFTUEView";

    void Config(const Ref<HUDView>& hud);
    void ShowDailyGemPackTutorial();
    void FinishDailyGemPackTutorial();
    bool IsFTUEActive() const;
    /// A tap on the note opens the pack as its button does.
    void OnTap();

private:
    Ref<GameObject> _dailyGemPackTutorialContainer;
    Ref<HUDView> _hud;
    bool _inTutorial = false;
};

/// The tutorial of the home's heads-up display, made at its first use and kept; null without the HUD.
Ref<DailyGemPackFTUEView> GetDailyGemPackFTUE();
bool IsDailyGemPackFTUEActive();
/// The step of the home's popup chain; true when it started the tutorial.
bool ShowDailyGemPackTutorialIfNeeded();
/// Opens the pack as its button does; nothing while the offer is off or the button is missing.
void ShowDailyGemPack();

} // namespace velmora
