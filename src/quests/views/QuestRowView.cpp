/*
 * Draws one quest into the widgets of its template and handles the claim. The row keeps the
 * quest's Id rather than the quest, and Quest looks it up anew each time, so Refresh and a tap on
 * the claim button work on the present state and do nothing once the quest is gone. Configure
 * draws the whole row and may run any number of times on the same one. A row on a chain's page
 * leaves the turning of pages to its container.
 */
#include "quests/views/QuestRowView.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/Gates.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/scene/GameObject.h"
#include "messages/quests/QuestMessages.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestQueries.h"
#include "quests/QuestRecords.h"
#include "quests/QuestWrapper.h"
#include "quests/views/QuestMultiPartContainerView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/floating/FloatingTextViewControllers.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Number(int value) {
    return Locate<LocalizationManager>().GetStringForNumber(value);
}

/// The layouts from the third on show the reward as "x5", and a done quest's meter no more.
bool LaterLayout() {
    return int(Gates::Mode()) > int(PortraitMode::V1);
}

void ResetSlider(const Ref<Slider>& slider, float maximum, float value) {
    if (slider) {
        // The range is set before the value, so that the value is not held against the range of an
        // earlier quest. Setting it without notifying keeps the slider's listeners from taking it
        // for the player's input.
        slider->SetMinValue(0);
        slider->SetMaxValue(maximum);
        slider->SetValueWithoutNotify(value);
    }
}

} // namespace

Ref<QuestRowView> QuestRowView::CreateInContainer(const char* templatePath, const Ptr<UserQuestProgressMessage>& quest,
                                                  const Ref<GameObject>& container,
                                                  const Ref<QuestMultiPartContainerView>& multiPartParent) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(container, templatePath);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<QuestRowView> row = made->GetComponent<QuestRowView>();
    // The result is null when the template cannot be made or carries no QuestRowView.
    if (row) {
        row->Configure(quest, multiPartParent);
    }
    return row;
}

Ptr<UserQuestProgressMessage> QuestRowView::Quest() const {
    return PlayerQuests::GetQuestById(QuestId, false);
}

void QuestRowView::Configure(const Ptr<UserQuestProgressMessage>& quest,
                             const Ref<QuestMultiPartContainerView>& multiPartParent) {
    // The quest must not be null here. The parent is stored before ShowChain is called below,
    // which reads the number of pages from it.
    QuestId = quest->Id;
    ChainId = quest->ChainId;
    _multiPartParent = multiPartParent;
    const QuestWrapper& wrapper = WrapperOf(*quest);
    LoadSprite(_iconImage, wrapper.IconPath());
    SetTextIfNotNull(_titleText, wrapper.Title());
    SetTextIfNotNull(_descriptionText, wrapper.Description());

    ShowProgress(*quest);
    LoadSprite(_rewardImage, RewardImage(*quest));
    SetTextIfNotNull(_rewardQuantity, Concat(LaterLayout() ? "x" : "", Number(RewardQuantity(*quest))));
    // The list raises ViewCount right after it makes the row, so the tag shows from the first
    // drawing and goes with the next one, for example after a claim.
    SetActiveIfNotNull(_newQuestTag, quest->ViewCount == 0);
    ShowChain(*quest);
    if (_lockContainer) {
        // Locked means that the quest's Id is among the pending ones, as with the steps of a chain
        // that are still to come.
        const bool waiting =
            std::ranges::any_of(PlayerQuests::PendingQuests(),
                                [&](const Ptr<UserQuestProgressMessage>& pending) { return pending->Id == quest->Id; });
        _lockContainer->SetActive(waiting);
    }
    SetActiveIfNotNull(_claimedContainer, quest->Claimed);
}

void QuestRowView::ShowProgress(const UserQuestProgressMessage& quest) {
    // Everything is put back first, because the same row is drawn again as its quest moves on.
    // Each branch below then turns on only what it needs, and nothing of an earlier state stays
    // visible.
    ResetSlider(_progressSlider, 1, 0);
    if (_progressSlider) {
        _progressSlider->GetGameObject()->SetActive(true);
    }
    SetActiveIfNotNull(_primaryFillContainer, false);
    SetActiveIfNotNull(_secondaryFillContainer, false);
    SetActiveIfNotNull(_progressCompleteIcon, false);
    SetActiveIfNotNull(_claimButtonContainer, false);
    if (_progressText) {
        _progressText->GetGameObject()->SetActive(false);
    }
    const auto showText = [&](std::string text) {
        if (_progressText) {
            _progressText->GetGameObject()->SetActive(true);
            _progressText->SetText(text);
        }
    };
    // Tested first, so a finished quest does not fall through to the counting branches. The claim
    // button and the icon go once it is claimed, while the full bar's fill stays on.
    if (quest.Complete()) {
        ResetSlider(_progressSlider, 1, 1);
        if (_progressSlider) {
            _progressSlider->GetGameObject()->SetActive(!LaterLayout());
        }
        SetActiveIfNotNull(_primaryFillContainer, true);
        SetActiveIfNotNull(_progressCompleteIcon, !quest.Claimed);
        SetActiveIfNotNull(_claimButtonContainer, !quest.Claimed);
    } else if (quest.Progress >= 1) {
        SetActiveIfNotNull(_primaryFillContainer, true);
        ResetSlider(_progressSlider, float(quest.Target), float(quest.Progress));
        showText(Localize("QUEST_METER:PROGRESS", Number(quest.Progress), Number(quest.Target)));
    } else if (quest.SecondaryTarget >= 1 && quest.MaxSecondaryProgress >= 1) {
        SetActiveIfNotNull(_secondaryFillContainer, true);
        ResetSlider(_progressSlider, float(quest.SecondaryTarget), float(quest.MaxSecondaryProgress));
        showText(Localize("QUEST_METER:BEST_LEVEL_PROGRESS", Number(quest.MaxSecondaryProgress),
                          Number(quest.SecondaryTarget)));
    } else {
        // Nothing done yet still says how far there is to go.
        ResetSlider(_progressSlider, float(std::max(quest.Target, 1)), 0);
        // The text names the real Target. Only the slider's maximum is raised to 1 for a Target of
        // 0, so that its range is not empty.
        showText(Localize("QUEST_METER:PROGRESS", Number(0), Number(quest.Target)));
    }
}

void QuestRowView::ShowChain(const UserQuestProgressMessage& quest) {
    if (!_chainContainer) {
        return;
    }
    _chainContainer->SetActive(quest.ChainId > 0);
    // Without a container there are no pages, and all the page buttons are hidden.
    const int pages = _multiPartParent ? _multiPartParent->ChainCount : 0;
    for (int i = 0; i < std::ssize(_chainPageButtons); ++i) {
        if (const Ref<Button>& button = _chainPageButtons[i]) {
            // With three pages and five buttons, the first three show. The button of the row's own
            // step is shown but cannot be tapped, since its page is the one in view.
            button->GetGameObject()->SetActive(i < pages);
            button->SetInteractable(i != quest.ChainIndex);
        }
    }
}

void QuestRowView::Refresh() {
    // Keeps the present drawing when the quest is no longer found.
    if (const Ptr<UserQuestProgressMessage> quest = Quest()) {
        Configure(quest, _multiPartParent);
    }
}

void QuestRowView::UpdateTimer(bool shown) {
    if (!_timerText) {
        return;
    }
    _timerText->GetGameObject()->SetActive(shown);
    const Ptr<UserQuestProgressMessage> quest = Quest();
    // When the quest is gone, the timer keeps its last text.
    if (shown && quest) {
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(ExpirationTime(*quest) - TimeUtils::ServerTimeNow()));
    }
}

void QuestRowView::ClaimButtonTapped() {
    const Ptr<UserQuestProgressMessage> quest = Quest();
    if (!quest) {
        return;
    }
    // The pointer is held across the claim, so the toast and the redrawing below need not look the
    // quest up again.
    Claim(quest);
    New<UISpaceFloatingTextViewController>(kRewardToastPath, Vec3(0, 0, 0), Concat("+", Number(RewardQuantity(*quest))),
                                           RewardImage(*quest))
        ->Present();
    if (_multiPartParent) {
        // Glides on to the next step. On the last one the container clamps the index and stays:
        // after step 2 of three pages, 3 becomes 2.
        _multiPartParent->ScrollToIndex(quest->ChainIndex + 1, false);
        // All pages are drawn again, not just this one, since another step's lock or progress may
        // have changed with the claim.
        _multiPartParent->Refresh();
    } else {
        Configure(quest, nullptr);
    }
}

void QuestRowView::DebugCompleteProgress() {
    const Ptr<UserQuestProgressMessage> quest = PlayerQuests::GetQuestById(QuestId, true);
    if (!quest) {
        return;
    }
    // A quarter of a Target below 4 would be 0 in whole numbers and never get on, so such quests
    // finish at once. With a Target of 20, Progress goes from 7 to 12; with a Target of 3 it goes
    // straight to 3.
    quest->Progress = quest->Target > 3 ? quest->Progress + quest->Target / 4 : quest->Target;
    Configure(quest, _multiPartParent);
}

void QuestRowView::ScrollToIndex(int index) {
    // A row outside a chain has no container, and the call does nothing.
    if (_multiPartParent) {
        _multiPartParent->ScrollToIndex(index, false);
    }
}

DESCRIBE(QuestRowView) {
    FIELD(_iconImage);
    FIELD(_titleText);
    FIELD(_descriptionText);
    FIELD(_progressSlider);
    FIELD(_progressText);
    FIELD(_progressCompleteIcon);
    FIELD(_primaryFillContainer);
    FIELD(_secondaryFillContainer);
    FIELD(_rewardImage);
    FIELD(_rewardQuantity);
    FIELD(_claimButtonContainer);
    FIELD(_newQuestTag);
    // The methods above test these fields for null before they use them, and new uses have to do
    // the same: a plain row can do without the parts for chains.
    OPTIONAL_FIELD(_claimedContainer);
    OPTIONAL_FIELD(_chainContainer);
    OPTIONAL_FIELD(_chainPageButtons);
    OPTIONAL_FIELD(_lockContainer);
    OPTIONAL_FIELD(_timerText);
    HANDLER(ClaimButtonTapped);
    HANDLER(DebugCompleteProgress);
    HANDLER(ScrollToIndex);
}

} // namespace velmora
