#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class HUDView;
class StreakChestEventMessage;

/// The streak chest's tutorial at home for a player without the events tab: the chest's rules first, then a note
/// that points at its button in the spotlight until the chest is opened from it.
class StreakChestFTUEView : public Component {
    DESCRIBED(StreakChestFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "events/streakchest/StreakChestFTUEView";

    void Config(const Ref<HUDView>& hud, const Ptr<StreakChestEventMessage>& streakChestEvent);
    void ShowStreakChestTutorial();
    /// The rules were read.
    void FinishStreakChestInfoTutorial();
    /// The chest was opened from its button.
    void FinishStreakChestTutorial();
    bool IsFTUEActive() const;
    void OnTap();

private:
    Ref<GameObject> _streakChestTutorialContainer;
    Ref<HUDView> _hud;
    Ptr<StreakChestEventMessage> _streakChestEvent;
    bool _inTutorial = false;
};

/// The tutorial of the home's heads-up display, made at its first use and kept; null without the HUD.
Ref<StreakChestFTUEView> GetStreakChestFTUE(const Ptr<StreakChestEventMessage>& streakChestEvent);
bool IsStreakChestFTUEActive();
/// The step of the home's popup chain: the tutorial over the chest's button, or the bottom menu's that points at the
/// events tab where the chest lives; true when it showed one.
bool ShowStreakChestTutorialIfNeeded();
/// Opens the chest as its button does; nothing while the chest is off or the button is missing.
void ShowStreakChest();
/// The spotlight of the chest's button; null without the button.
Ref<GameObject> StreakChestFTUESpotlight();

} // namespace velmora
