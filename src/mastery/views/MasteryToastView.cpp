/*
 * Plays a banner over the screen that steps through chains with unseen progress. StartSequence
 * makes the banner from its template and starts DoToastSequence, which picks the levels and waits
 * for DoToast to finish each one. The animator and the coroutines work in turns: a coroutine sets
 * a trigger, then waits for a flag that TriggerNextQuest or TriggerProgressAnimation raises.
 * TriggerTextUpdate swaps in the new progress text on its own.
 */
#include "mastery/views/MasteryToastView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "mastery/MasteryWrapper.h"
#include "mastery/views/MasteryBadge.h"
#include "messages/quests/QuestMessages.h"
#include "quests/QuestsService.h"
#include "services/assets/PrefabLoader.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

const AnimatorId kNextTrigger = Animator::StringToHash("Next");
const AnimatorId kExitTrigger = Animator::StringToHash("Exit");

// Shared by all banners. It is cleared when the banner is destroyed and not when the coroutine
// ends, so the exit animation still counts as part of the sequence.
Global<bool> sequenceActive;

} // namespace

bool MasteryToastView::SequenceActive() {
    return *sequenceActive;
}

void MasteryToastView::StartSequence(std::vector<Ptr<MasteryChain>> chains, const Ref<GameObject>& container) {
    Ref<GameObject> parent = container;
    if (!parent) {
        const Ref<ViewManager> views = ViewManager::Main();
        parent = views ? views->GetGameObject() : nullptr;
    }
    const Ref<GameObject> made = parent ? PrefabLoader::InstantiateOnObject(parent, kTemplatePath) : nullptr;
    const Ref<MasteryToastView> toaster = made ? made->GetComponent<MasteryToastView>() : nullptr;
    // Without a parent, prefab or component no coroutine starts, so sequenceActive is not raised.
    if (!toaster) {
        return;
    }
    made->SetActive(true);
    toaster->StartCoroutine(toaster->DoToastSequence(std::move(chains)));
}

Routine MasteryToastView::DoToastSequence(std::vector<Ptr<MasteryChain>> chains) {
    *sequenceActive = true;
    // The first toast has no earlier one to turn over, so its wait must pass at once. Later toasts
    // wait for TriggerNextQuest.
    _nextMasteryTriggered = true;
    // Holds the banner back until the quest toasts have gone, so that the two do not overlap.
    co_yield WaitUntil([] { return !QuestsService::ToastsShowing(); });
    for (const Ptr<MasteryChain>& chain : chains) {
        const auto [level, number] = chain->GetToastMasteryAndNextLevel();
        if (!level) {
            continue;
        }
        co_yield DoToast(level, number, chain->IsLocked());
        const Ptr<Quest> active = chain->GetActiveMastery();
        // Progress that ran past a completed level gets a second toast for the level now active.
        // DoToast has already set the pendingProgress of the level it showed to 0, so if both are
        // the same record it is not shown twice.
        if (level->Complete() && active && active->pendingProgress > 0) {
            co_yield DoToast(active, chain->GetNextMasteryLevel(), false);
        }
    }
    if (_animator) {
        _animator->SetTrigger(kExitTrigger);
    }
}

Routine MasteryToastView::DoToast(Ptr<Quest> mastery, int nextLevel, bool isLocked) {
    if (_animator) {
        _animator->SetTrigger(kNextTrigger);
    }
    // The badge and texts change only when the animator says that the banner has turned. The flag
    // is then lowered, so that the next toast waits for its own turn.
    co_yield WaitUntil([this] { return _nextMasteryTriggered; });
    _nextMasteryTriggered = false;
    const MasteryWrapper* wrapper = MasteryWrapperOf(*mastery);
    MasteryBadge::Present(_badgeParent, *mastery);
    SetActiveIfNotNull(_lockIcon, isLocked);
    if (wrapper) {
        SetTextIfNotNull(_titleText, wrapper->Title());
        // The banner opens with the text from before the new progress. The current text waits in
        // _nextText until TriggerTextUpdate.
        SetTextIfNotNull(_progressText, wrapper->NonPendingProgressText());
        _nextText = wrapper->ProgressText();
    }
    SetTextIfNotNull(_nextLevelText, std::to_string(nextLevel));
    // Reads and clears the pending amount in one step, so that a later sequence does not show the
    // same progress again.
    const int pending = std::exchange(mastery->pendingProgress, 0);
    const Ptr<MasteryChain> chain = MasteryManager::Instance().GetMasteryChain(mastery->ChainId);
    if (!chain) {
        co_return;
    }
    const int index = mastery->ChainIndex;
    // The bar covers only the stretch from the previous level's target to this one's, and the
    // first level starts from 0. With a previous target of 10, a target of 30, progress of 25 and
    // 5 pending, the span is 20 and the bar glides from 0.5 to 0.75. The span is at least 1, which
    // avoids a division by zero, and progress beyond the target is cut to it, so the bar ends at 1
    // at most.
    const int previous = index >= 1 && index - 1 < std::ssize(chain->Chain) ? chain->Chain[index - 1]->Target : 0;
    const float span = float(std::max(mastery->Target - previous, 1));
    const float start = float(std::min(mastery->Target, mastery->Progress) - (previous + pending)) / span;
    const float end = start + float(pending) / span;
    if (_progressSlider) {
        _progressSlider->SetValueWithoutNotify(start);
    }
    co_yield WaitUntil([this] { return _startProgressAnimation; });
    _startProgressAnimation = false;
    // The glide keeps pace with the animator: at speed 2 it takes 0.1 seconds instead of 0.2. A
    // missing animator or a speed of 0 or less counts as 1, so the division is valid.
    const float speed = _animator && _animator->Speed() > 0 ? _animator->Speed() : 1;
    const float duration = kBarSeconds / speed;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        if (_progressSlider) {
            _progressSlider->SetValueWithoutNotify(start + (end - start) * std::clamp(elapsed / duration, 0.f, 1.f));
        }
        co_yield NextFrame();
    }
    // The loop stops before it draws the full fraction, so the exact end value is set here.
    if (_progressSlider) {
        _progressSlider->SetValueWithoutNotify(end);
    }
    co_yield WaitForSeconds(kHoldSeconds);
}

void MasteryToastView::TriggerTextUpdate() {
    SetTextIfNotNull(_progressText, _nextText);
}

void MasteryToastView::OnDismiss() {
    if (_animator) {
        _animator->SetTrigger(kExitTrigger);
    }
}

void MasteryToastView::OnDestroy() {
    *sequenceActive = false;
}

DESCRIBE(MasteryToastView) {
    FIELD(_animator);
    FIELD(_badgeParent);
    FIELD(_lockIcon);
    FIELD(_progressSlider);
    FIELD(_titleText);
    FIELD(_progressText);
    FIELD(_nextLevelText);
    HANDLER(TriggerNextQuest);
    HANDLER(TriggerProgressAnimation);
    HANDLER(TriggerTextUpdate);
    HANDLER(OnDismiss);
}

} // namespace velmora
