#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class FontController;
class Image;
class RewardListView;
class TeamChestLevelMessage;

/// The chest the team reached, opened for a member who gave keys to it, with what it held.
class TeamChestRewardView : public Component {
    DESCRIBED(TeamChestRewardView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamChestRewardView";

    static void Present(Ptr<TeamChestLevelMessage> chest, int levelCount);

    void Configure(const TeamChestLevelMessage& chest, int levelCount);
    void HideDialog();

private:
    Ref<FontController> _chestLevelText;
    Ref<Image> _chestImage;
    Ref<RewardListView> _rewardListView;
};

/// The member has given the most keys a chest takes from one member.
class TeamChestMaxKeysView : public Component {
    DESCRIBED(TeamChestMaxKeysView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamChestMaxKeysReachedDialog";

    static void Present();
    void HideDialog();
};

} // namespace velmora
