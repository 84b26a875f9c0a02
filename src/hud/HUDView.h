#pragma once

#include "hud/RewardsQueue.h"

namespace velmora {

class FontController;
class PuzzleMessage;

// TODO(home): the room's tasks, the events, the shop and the rest; so far only what leads into a level.
class HUDView : public Component {
    DESCRIBED(HUDView, Component)
public:
    void PlayPressed();
    void EnergyPressed();
    void SettingsPressed();

private:

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWillEnterGame(Ptr<PuzzleMessage>);
    /// The counters leave out what is queued until it has arrived.
    Routine FlyQueuedRewards();

    Ref<FontController> _coinsText;
    Ref<FontController> _gemsText;
    Ref<FontController> _energyText;
    Ref<FontController> _energyTimerText;
    Ref<FontController> _levelText;
};

} // namespace velmora
