#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class MasteryChain;
class Slider;
class UserQuestProgressMessage;

/// The tooltip of a mastery row: for the player's own chain its level, progress, next reward and when its feature
/// opens; for another player's badge the level reached and what it took.
class MasteryTooltipView : public Component {
    DESCRIBED(MasteryTooltipView, Component)
public:
    static constexpr char kTemplatePath[] = "features/mastery/mastery_nestedPrefabs/MasteryTooltipView";
    static constexpr char kOtherPlayerTemplatePath[] =
        "features/mastery/mastery_nestedPrefabs/MasteryTooltipOtherPlayerView";

    void Configure(const Ptr<MasteryChain>& masteryChain);
    void Configure(const Ptr<UserQuestProgressMessage>& mastery);

    static void SetText(const std::vector<Ref<FontController>>& texts, const std::string& content);

private:
    void RefreshUser();
    void RefreshOther();

    Ref<GameObject> _lockedContainer;
    Ref<GameObject> _completeContainer;
    Ref<GameObject> _progressContainer;
    Ref<Slider> _progressSlider;
    std::vector<Ref<FontController>> _titles;
    std::vector<Ref<FontController>> _descriptions;
    std::vector<Ref<FontController>> _badgeLevels;
    std::vector<Ref<FontController>> _badgeProgresses;
    Ref<FontController> _rewardAmount;
    Ref<Image> _rewardIcon;
    Ref<FontController> _unlockText;
    Ptr<MasteryChain> _masteryChain;
    Ptr<UserQuestProgressMessage> _mastery;
};

} // namespace velmora
