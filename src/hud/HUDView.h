#pragma once

#include "hud/RewardsQueue.h"
#include "ui/flying/FlyingObjectController.h"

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
    using Launcher = FlyingObjectController::Launch (*)(Vec3, Vec3, float, bool, int);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWillEnterGame(Ptr<PuzzleMessage>);
    Routine FlyQueuedRewards();
    /// The counter leaves out what is queued until it has arrived.
    Routine Fly(RewardsQueue::Kind kind, Launcher launch, Ref<Transform> counterIcon);

    Ref<FontController> _coinsText;
    Ref<FontController> _gemsText;
    Ref<FontController> _energyText;
    Ref<FontController> _energyTimerText;
    Ref<FontController> _levelText;
    Ref<Transform> _coinIcon;
    Ref<Transform> _gemIcon;
    Ref<Transform> _playButton;
};

} // namespace velmora
