/*
 * Fills a mastery tooltip from one of two sources. Configure with a chain leads to RefreshUser,
 * which shows the player's own state, progress and reward. Configure with a single progress record
 * leads to RefreshOther, which shows another player's level and sets fewer parts. Each refresh
 * returns early when its data or wrapper is missing and leaves the remaining labels as they were.
 */
#include "mastery/views/MasteryTooltipView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/scene/GameObject.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryWrapper.h"
#include "messages/quests/QuestMessages.h"
#include "quests/QuestRecords.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Number(int value) {
    return Locate<LocalizationManager>().GetStringForNumber(value);
}

} // namespace

// Writes the same text to every label of a list, since a template may repeat it. Null labels are
// skipped and an empty list does nothing.
void MasteryTooltipView::SetText(const std::vector<Ref<FontController>>& texts, const std::string& content) {
    for (const Ref<FontController>& text : texts) {
        SetTextIfNotNull(text, content);
    }
}

void MasteryTooltipView::Configure(const Ptr<MasteryChain>& masteryChain) {
    _masteryChain = masteryChain;
    RefreshUser();
}

void MasteryTooltipView::Configure(const Ptr<UserQuestProgressMessage>& mastery) {
    _mastery = mastery;
    RefreshOther();
}

void MasteryTooltipView::RefreshUser() {
    if (!_masteryChain) {
        return;
    }
    const bool locked = _masteryChain->IsLocked();
    const bool complete = _masteryChain->IsComplete();
    // The containers are set before the wrapper is looked up, so they are right even for a chain
    // with no active mastery. The progress part shows only when the chain is neither locked nor
    // complete.
    SetActiveIfNotNull(_lockedContainer, locked);
    SetActiveIfNotNull(_completeContainer, complete);
    SetActiveIfNotNull(_progressContainer, !locked && !complete);
    const Ptr<UserQuestProgressMessage> active = _masteryChain->GetActiveMastery();
    const MasteryWrapper* wrapper = active ? MasteryWrapperOf(*active) : nullptr;
    if (!wrapper) {
        return;
    }
    if (_progressSlider) {
        _progressSlider->SetMinValue(0);
        _progressSlider->SetMaxValue(1);
        // The bar is measured from 0 to the target: 5 of 20 gives 0.25. A target of 0 shows a full
        // bar and avoids a division by zero.
        _progressSlider->SetValueWithoutNotify(active->Target > 0 ? float(active->Progress) / float(active->Target)
                                                                  : 1);
    }
    SetText(_titles, wrapper->Title());
    SetText(_descriptions, wrapper->Description());
    // ChainIndex counts from 0 and players see levels from 1, so index 0 reads as level 1.
    SetText(_badgeLevels, std::to_string(active->ChainIndex + 1));
    SetText(_badgeProgresses, Concat(Number(active->Progress), "/", Number(active->Target)));
    SetTextIfNotNull(_rewardAmount, Number(RewardQuantity(*active)));
    LoadSprite(_rewardIcon, RewardImage(*active));
    if (_unlockText) {
        _unlockText->SetText(Localize("MASTERY_BADGE_TOOLTIP:FEATURE_LOCKED", wrapper->MinLevel()));
        // The text is always set but shows only below the required level: with a MinLevel of 10 it
        // shows at level 9 and is hidden at 10.
        _unlockText->GetGameObject()->SetActive(PlayerLevel() < wrapper->MinLevel());
    }
}

void MasteryTooltipView::RefreshOther() {
    const MasteryWrapper* wrapper = _mastery ? MasteryWrapperOf(*_mastery) : nullptr;
    if (!wrapper) {
        return;
    }
    // The last level of a chain shows as complete, and any other as in progress. The locked
    // container is not touched, as this form has no chain to ask.
    SetActiveIfNotNull(_completeContainer, wrapper->IsLastInChain());
    SetActiveIfNotNull(_progressContainer, !wrapper->IsLastInChain());
    SetText(_titles, wrapper->Title());
    SetText(_descriptions, wrapper->OtherPlayerProgressText());
    SetText(_badgeLevels, std::to_string(_mastery->ChainIndex + 1));
}

// The optional fields are the ones that RefreshOther does not use, so a template for another
// player's badge can do without them. A field that RefreshOther starts to use must be present in
// that template or stay guarded against null.
DESCRIBE(MasteryTooltipView) {
    OPTIONAL_FIELD(_lockedContainer);
    FIELD(_completeContainer);
    FIELD(_progressContainer);
    OPTIONAL_FIELD(_progressSlider);
    FIELD(_titles);
    FIELD(_descriptions);
    FIELD(_badgeLevels);
    OPTIONAL_FIELD(_badgeProgresses);
    OPTIONAL_FIELD(_rewardAmount);
    OPTIONAL_FIELD(_rewardIcon);
    OPTIONAL_FIELD(_unlockText);
}

} // namespace velmora
