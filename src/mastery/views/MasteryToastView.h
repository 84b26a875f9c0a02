#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class FontController;
class MasteryChain;
class Slider;
class UserQuestProgressMessage;

/// The banner that shows masteries' progress that the player has not yet seen, a chain at a time, each bar gliding
/// from where it was shown last. Its animator brings it in, turns it over for each chain and takes it away.
class MasteryToastView : public Component {
    DESCRIBED(MasteryToastView, Component)
public:
    static constexpr char kTemplatePath[] = "features/mastery/MasteryToaster";
    static constexpr float kBarSeconds = 0.2f;
    static constexpr float kHoldSeconds = 1.5f;

    /// Under `container`, or over the main view when it is null.
    static void StartSequence(std::vector<Ptr<MasteryChain>> chains, const Ref<GameObject>& container);
    /// From the start of a sequence until its banner has gone.
    static bool SequenceActive();

    void TriggerNextQuest() { _nextMasteryTriggered = true; }
    void TriggerProgressAnimation() { _startProgressAnimation = true; }
    void TriggerTextUpdate();
    void OnDismiss();

protected:
    void OnDestroy() override;

private:
    Routine DoToastSequence(std::vector<Ptr<MasteryChain>> chains);
    Routine DoToast(Ptr<UserQuestProgressMessage> mastery, int nextLevel, bool isLocked);

    Ref<Animator> _animator;
    Ref<GameObject> _badgeParent;
    Ref<GameObject> _lockIcon;
    Ref<Slider> _progressSlider;
    Ref<FontController> _titleText;
    Ref<FontController> _progressText;
    Ref<FontController> _nextLevelText;
    bool _startProgressAnimation = false;
    bool _nextMasteryTriggered = false;
    std::string _nextText;
};

} // namespace velmora
