#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class FontController;
class Image;
class QuestMultiPartContainerView;
class Slider;
class UserQuestProgressMessage;

/// One quest in the quest list: its picture, texts, progress and reward, and the button that claims it. A step of a
/// quest chain shows on a page of its chain's container, with the chain's page buttons and its lock.
class QuestRowView : public Component {
    DESCRIBED(QuestRowView, Component)
public:
    static constexpr char kTemplatePath[] = "features/Quests/QuestRowView";
    /// The tall form, for a description that breaks its line.
    static constexpr char kTallTemplatePath[] = "features/Quests/QuestRowView_Tall";
    static constexpr char kMultiPartTemplatePath[] = "features/Quests/QuestRowMultiPartView";
    static constexpr char kRewardToastPath[] = "features/Quests/FloatingTextIcon_QuestReward";

    static Ref<QuestRowView> CreateInContainer(const char* templatePath, const Ptr<UserQuestProgressMessage>& quest,
                                               const Ref<GameObject>& container,
                                               const Ref<QuestMultiPartContainerView>& multiPartParent);

    void Configure(const Ptr<UserQuestProgressMessage>& quest, const Ref<QuestMultiPartContainerView>& multiPartParent);
    void Refresh();
    void UpdateTimer(bool shown);
    void ClaimButtonTapped();
    /// A developer's shortcut: a quarter of the way on, or done.
    void DebugCompleteProgress();
    void ScrollToIndex(int index);

    /// Looked up wherever it is now: active, waiting or ended.
    Ptr<UserQuestProgressMessage> Quest() const;

    std::string QuestId;
    int ChainId = 0;

private:
    void ShowProgress(const UserQuestProgressMessage& quest);
    void ShowChain(const UserQuestProgressMessage& quest);

    Ref<QuestMultiPartContainerView> _multiPartParent;
    Ref<Image> _iconImage;
    Ref<FontController> _titleText;
    Ref<FontController> _descriptionText;
    Ref<Slider> _progressSlider;
    Ref<FontController> _progressText;
    Ref<GameObject> _progressCompleteIcon;
    Ref<GameObject> _primaryFillContainer;
    Ref<GameObject> _secondaryFillContainer;
    Ref<Image> _rewardImage;
    Ref<FontController> _rewardQuantity;
    Ref<GameObject> _claimButtonContainer;
    Ref<GameObject> _claimedContainer;
    Ref<GameObject> _newQuestTag;
    Ref<GameObject> _chainContainer;
    std::vector<Ref<Button>> _chainPageButtons;
    Ref<GameObject> _lockContainer;
    Ref<FontController> _timerText;
};

} // namespace velmora
