#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class FontController;
class Image;
class MasteryChain;
class UserQuestProgressMessage;

/// The dialog of a mastery level reached: its badge and reward, paid as it opens, and a button that shares it with the
/// team. Its summing form pays, once, for all the levels that a player had reached before masteries opened.
class MasteryLevelUpView : public Component {
    DESCRIBED(MasteryLevelUpView, Component)
public:
    static constexpr char kTemplatePath[] = "features/mastery/MasteryLevelUpDialog";
    /// The most that the summing form pays, in coins.
    static constexpr int kMaxPayout = 10000;

    static bool CanShow(const Ptr<MasteryChain>& chain);
    static bool CanShow(const std::vector<Ptr<MasteryChain>>& chains);
    /// A level that waits for no celebration is acknowledged at once, and `onComplete` runs at once.
    static void Present(const Ptr<MasteryChain>& chain, Action<> onComplete);
    /// Nothing at all once the summing form has been shown.
    static void Present(const std::vector<Ptr<MasteryChain>>& chains, Action<> onComplete);

    void Configure(const Ptr<MasteryChain>& chain);
    void ConfigureBackfill(const std::vector<Ptr<MasteryChain>>& chains);
    void OnShare();
    void OnDismiss();
    void OnHideComplete();

private:
    void ShowSingle(bool single);
    Ref<GameObject> _rewardContainer;
    Ref<GameObject> _badgeContainer;
    Ref<GameObject> _pastMasteriesContainer;
    Ref<FontController> _pastRewardText;
    Ref<FontController> _titleText;
    Ref<FontController> _levelText;
    Ref<GameObject> _badgeParent;
    Ref<Image> _rewardIcon;
    Ref<FontController> _rewardText;
    Ref<GameObject> _shareButton;
    Ref<GameObject> _sharedContainer;
    Ptr<UserQuestProgressMessage> _mastery;
};

} // namespace velmora
