#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class StreakChestEventMessage;

/// The lose dialog's warning of the streak chest: the losses counted, the last one flashing, and the reward that the
/// next win would add.
class StreakChestUpsellView : public Component {
    DESCRIBED(StreakChestUpsellView, Component)
public:
    void Config(const Ptr<StreakChestEventMessage>& streakChestEvent);

    float fadeRate = 0.5f;

private:
    void OnEnable() override;
    void Flash();
    Routine Flashing(Ref<Image> image);

    Ref<GameObject> _lossWarningText;
    Ref<GameObject> _finalWarningText;
    Ref<Image> _rewardIcon;
    Ref<FontController> _rewardText;
    Ref<FontController> _numberOfLossesResultText;
    std::vector<Ref<GameObject>> _lossesV3;
    std::vector<Ref<Image>> _lossIconsV3;

    Ref<Image> _flashing;
    Routine _flashRoutine;
};

} // namespace velmora
