#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/core/Delegate.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class FontController;
class Image;
class Slider;
class UserQuestProgressMessage;

/// The banner that shows quests moving on: after a level, each quest that the level advanced in turn, its bar gliding
/// from where it stood to where it is; during play, a quest the moment it is done. Its animator brings it in, turns
/// from quest to quest and takes it away, calling back when the banner is ready for each step.
class QuestToastView : public Component {
    DESCRIBED(QuestToastView, Component)
public:
    static constexpr char kTemplatePath[] = "features/Quests/QuestToaster";
    static constexpr float kBarSeconds = 0.2f;
    /// The banner's animator triggers: leave after the last quest, turn to the next, go at the player's tap.
    static constexpr AnimatorId ExitTriggerId{"Exit"};
    static constexpr AnimatorId NextTriggerId{"Next"};
    static constexpr AnimatorId DismissTriggerId{"Dismiss"};

    /// Shows the quests that the last level advanced, under `container`; `onComplete` runs once the banner has gone,
    /// or at once when no quest moved.
    static void StartToastSequence(const Ref<GameObject>& container, Action<> onComplete = {});
    /// Shows one quest at once, at real-time pace, however the game's time runs.
    static void ShowAsyncCompleteToast(const Ptr<UserQuestProgressMessage>& quest);

    static bool ToastSequenceActive();
    static Signal<>& ToastSequenceActiveUpdated();

    void TriggerNextQuest() { _nextQuestTriggered = true; }
    void TriggerProgressAnimation() { _startProgressAnimation = true; }
    void TriggerTextUpdate();
    void DismissTapped();

protected:
    void OnDestroy() override;

private:
    using QuestList = std::vector<Ptr<UserQuestProgressMessage>>;

    static Ref<QuestToastView> Create(const Ref<GameObject>& container);
    Routine ShowSequence(QuestList quests);
    void ConfigureFor(const UserQuestProgressMessage& quest);

    Ref<Image> _iconImage;
    Ref<FontController> _titleText;
    Ref<Slider> _progressSlider;
    Ref<FontController> _progressText;
    Ref<GameObject> _progressCompleteIcon;
    Ref<GameObject> _primaryFillContainer;
    Ref<GameObject> _secondaryFillContainer;
    Ref<Animator> _animator;
    bool _nextQuestTriggered = false;
    bool _startProgressAnimation = false;
    std::string _nextText;
};

} // namespace velmora
