/*
 * Plays a banner that walks through a list of quests and fills a bar for each, from its old
 * progress to its new one. A start builds the banner from its prefab and runs ShowSequence on it
 * as a coroutine, which sets animator triggers and then waits for the animation to call back
 * through the handlers registered at the end. Whether a sequence shows, and what to run after it,
 * live in one shared record, so they can be read when no banner exists. That record is settled
 * when the banner is destroyed.
 */
#include "quests/views/QuestToastView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "messages/quests/QuestMessages.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestQueries.h"
#include "quests/QuestWrapper.h"
#include "services/assets/PrefabLoader.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

/// What every toaster shares: whether a sequence shows, and what to run when its banner goes.
struct Toasters {
    bool sequenceActive = false;
    Action<> onSequenceComplete;
    Signal<> sequenceActiveUpdated;
};

Global<Toasters> toasters;

// Listeners are called even when the value stays the same, so they have to read the flag and not
// take a call for a change.
void SetSequenceActive(bool active) {
    toasters->sequenceActive = active;
    toasters->sequenceActiveUpdated.Invoke();
}

std::string ProgressText(int progress, int target) {
    const LocalizationManager& texts = Locate<LocalizationManager>();
    return Localize("QUEST_METER:PROGRESS", texts.GetStringForNumber(progress), texts.GetStringForNumber(target));
}

/// A level quest that has not yet been done shows what this level reached.
bool ShowsLevelProgress(const Quest& quest) {
    // With Progress 0 and SecondaryProgress 7 of SecondaryTarget 20 the banner shows 7 of 20; once
    // Progress is 1 it shows Progress against Target instead.
    return quest.Progress == 0 && quest.SecondaryTarget >= 1 && quest.SecondaryProgress >= 1;
}

} // namespace

bool QuestToastView::ToastSequenceActive() {
    return toasters->sequenceActive;
}

Signal<>& QuestToastView::ToastSequenceActiveUpdated() {
    return toasters->sequenceActiveUpdated;
}

Ref<QuestToastView> QuestToastView::Create(const Ref<GameObject>& container) {
    const Ref<GameObject> made = container ? PrefabLoader::InstantiateOnObject(container, kTemplatePath) : nullptr;
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    return made->GetComponent<QuestToastView>();
}

void QuestToastView::StartToastSequence(const Ref<GameObject>& container, Action<> onComplete) {
    // An omitted callback is stored as one that does nothing, so that a callback left by an
    // earlier sequence does not run again when this banner goes.
    toasters->onSequenceComplete = onComplete ? std::move(onComplete) : Action<>([] {});
    QuestList quests = PlayerQuests::VisibleActiveQuests();
    std::erase_if(quests, [](const Ptr<Quest>& quest) { return !quest->LevelProgressMade(); });
    const Ref<QuestToastView> toaster = quests.empty() ? nullptr : Create(container);
    if (!toaster) {
        // Without a banner there is no OnDestroy to run the completion, so it runs here.
        toasters->onSequenceComplete.InvokeIfSet();
        return;
    }
    toaster->StartCoroutine(toaster->ShowSequence(std::move(quests)));
}

void QuestToastView::ShowAsyncCompleteToast(const Ptr<Quest>& quest) {
    if (!quest || !Visible(*quest)) {
        return;
    }
    const Ref<ViewManager> views = ViewManager::Main();
    const Ref<QuestToastView> toaster = views ? Create(views->GetGameObject()) : nullptr;
    if (!toaster) {
        return;
    }
    // It plays at the pace of real time; a stopped game, whose speed would be endless, plays it on real time.
    if (toaster->_animator && Time::TimeScale() > 0) {
        // At a time scale of 0.5 the animator gets speed 2, and the two cancel out.
        toaster->_animator->SetSpeed(1 / Time::TimeScale());
    } else if (toaster->_animator) {
        toaster->_animator->SetRealTime(true);
    }
    toaster->StartCoroutine(toaster->ShowSequence({quest}));
}

Routine QuestToastView::ShowSequence(QuestList quests) {
    SetSequenceActive(true);
    // Set beforehand, so that the first quest is filled in without a callback; the flag is cleared
    // below, and later quests wait for TriggerNextQuest.
    _nextQuestTriggered = true;
    for (const Ptr<Quest>& quest : quests) {
        if (_animator) {
            _animator->SetTrigger(NextTriggerId);
        }
        co_yield WaitUntil([this] { return _nextQuestTriggered; });
        _nextQuestTriggered = false;
        ConfigureFor(*quest);
        co_yield WaitUntil([this] { return _startProgressAnimation; });
        _startProgressAnimation = false;

        const float speed = _animator && _animator->Speed() > 0 ? _animator->Speed() : 1;
        // Follows the animator's speed: at speed 2 the bar takes 0.1 s of game time, which at a
        // time scale of 0.5 is 0.2 s for the player.
        const float duration = kBarSeconds / speed;
        const bool level = ShowsLevelProgress(*quest);
        const float start = level ? 0 : float(quest->LevelStartProgress);
        const float end = level ? float(quest->SecondaryProgress) : float(quest->Progress);
        const bool realTime = _animator && _animator->RealTime();
        // The clock has to match the animator's mode: in a stopped game DeltaTime stays 0, and the
        // loop would never end on it. From 3 to 7, the bar stands at 5 halfway through.
        for (float elapsed = 0; elapsed < duration;
             elapsed += realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) {
            if (_progressSlider) {
                _progressSlider->SetValueWithoutNotify(start +
                                                       (end - start) * std::clamp(elapsed / duration, 0.f, 1.f));
            }
            co_yield NextFrame();
        }
        if (_progressSlider) {
            // The loop leaves as soon as the time is up, so its last drawn value can fall short of
            // the end.
            _progressSlider->SetValueWithoutNotify(end);
        }
    }
    if (_animator) {
        _animator->SetTrigger(ExitTriggerId);
    }
}

// Puts the banner in the quest's starting state. The bar's move to the end is left to
// ShowSequence, and the final text to TriggerTextUpdate.
void QuestToastView::ConfigureFor(const Quest& quest) {
    const QuestWrapper& wrapper = WrapperOf(quest);
    LoadSprite(_iconImage, wrapper.IconPath());
    SetTextIfNotNull(_titleText, wrapper.Title());
    SetActiveIfNotNull(_progressCompleteIcon, quest.Complete());
    if (_progressSlider) {
        _progressSlider->SetMinValue(0);
        _progressSlider->SetMaxValue(1);
        _progressSlider->SetValueWithoutNotify(0);
    }
    // Both fills go off first, because the previous quest in the sequence may have used the other
    // one.
    SetActiveIfNotNull(_primaryFillContainer, false);
    SetActiveIfNotNull(_secondaryFillContainer, false);
    const bool level = ShowsLevelProgress(quest);
    const int target = level ? quest.SecondaryTarget : quest.Target;
    SetActiveIfNotNull(level ? _secondaryFillContainer : _primaryFillContainer, true);
    if (_progressSlider) {
        _progressSlider->SetMaxValue(float(target));
        _progressSlider->SetValueWithoutNotify(level ? 0 : float(quest.LevelStartProgress));
    }
    if (_progressText) {
        // A main count with a target of 1 shows no text; level progress shows its text whatever
        // the target.
        _progressText->GetGameObject()->SetActive(level || quest.Target > 1);
        _progressText->SetText(ProgressText(level ? 0 : quest.LevelStartProgress, target));
    }
    // Kept back until the animation calls TriggerTextUpdate: a quest going from 3 to 7 of 10 first
    // reads 3 of 10, then 7 of 10.
    _nextText = ProgressText(level ? quest.SecondaryProgress : quest.Progress, target);
}

void QuestToastView::TriggerTextUpdate() {
    SetTextIfNotNull(_progressText, _nextText);
}

void QuestToastView::DismissTapped() {
    if (_animator) {
        _animator->SetTrigger(DismissTriggerId);
        // Drops a turn to the next quest that the animator has not taken yet, so that it does not
        // compete with the dismissal.
        _animator->ResetTrigger(NextTriggerId);
    }
}

// The sequence counts as over here and not at the end of ShowSequence, so a banner that is
// dismissed early settles the shared record too. The flag goes down before the callback runs, so
// the callback already finds no sequence active.
void QuestToastView::OnDestroy() {
    SetSequenceActive(false);
    toasters->onSequenceComplete.InvokeIfSet();
}

DESCRIBE(QuestToastView) {
    FIELD(_iconImage);
    FIELD(_titleText);
    FIELD(_progressSlider);
    FIELD(_progressText);
    FIELD(_progressCompleteIcon);
    FIELD(_primaryFillContainer);
    FIELD(_secondaryFillContainer);
    FIELD(_animator);
    HANDLER(TriggerNextQuest);
    HANDLER(TriggerProgressAnimation);
    HANDLER(TriggerTextUpdate);
    HANDLER(DismissTapped);
}

} // namespace velmora
