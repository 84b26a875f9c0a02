/*
 * Draws the quests' icon on the HUD: how many quests want attention, whether a reward can be
 * claimed, and the time to the next quest update. `Refresh` decides whether the icon shows, and a
 * full redraw follows then and whenever the quest manager reports a change, while a coroutine
 * renews only the countdown. The icon registers itself on waking so that the introduction can find
 * it. A tap completes the quests' tutorial and opens the list, by way of the information dialog if
 * the introduction was up.
 */
#include "quests/views/QuestHUDIconView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestManager.h"
#include "quests/QuestRecords.h"
#include "quests/views/QuestFTUEView.h"
#include "quests/views/QuestListView.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

struct Shown {
    Ref<QuestHUDIconView> icon;
};

Global<Shown> shown;

constexpr float kTimerSeconds = 1;

} // namespace

// Null until an icon has woken, so callers test it.
Ref<QuestHUDIconView> QuestHUDIconView::Current() {
    return shown->icon;
}

void QuestHUDIconView::Awake() {
    // The icon that woke last is the one that `Current` returns.
    shown->icon = Ref<QuestHUDIconView>(this);
    SetActiveIfNotNull(_tutorialView, false);
    SetActiveIfNotNull(_tutorialArrow, false);
}

void QuestHUDIconView::OnEnable() {
    QuestManager::QuestsUpdated() += Bind(this, &QuestHUDIconView::Redraw);
    StartCoroutine(Tick());
}

void QuestHUDIconView::OnDisable() {
    // Must name the same object and method as in `OnEnable`, so that each enable is matched by one
    // removal and redraws do not pile up.
    QuestManager::QuestsUpdated() -= Bind(this, &QuestHUDIconView::Redraw);
}

bool QuestHUDIconView::Refresh(bool shouldShow) {
    // Being asked to show is not enough: with no visible active quest the icon stays hidden and
    // the result is false, which also stops the introduction from starting.
    _shown = shouldShow && !PlayerQuests::VisibleActiveQuests().empty();
    GetGameObject()->SetActive(_shown);
    if (_shown) {
        Redraw();
    }
    return _shown;
}

bool QuestHUDIconView::IsSpotlit() const {
    // Reads the spotlight's own switch, so it can be true while a parent is hidden.
    return _tutorialView && _tutorialView->ActiveSelf();
}

void QuestHUDIconView::Redraw() {
    const PlayerQuests::QuestList quests = PlayerQuests::VisibleActiveQuests();
    int claimable = 0;
    int count = 0;
    std::string currencyImage;
    for (const Ptr<UserQuestProgressMessage>& quest : quests) {
        const bool waiting = quest->Complete() && !quest->Claimed;
        claimable += waiting ? 1 : 0;
        // A quest counts once even when it is both claimable and unseen. One complete, unclaimed
        // and unseen quest, one unfinished unseen quest and one unfinished quest already viewed
        // give `claimable` 1 and `count` 2.
        count += waiting || quest->ViewCount == 0 ? 1 : 0;
        if (quest->RewardType == RewardItemMessage::TicketItemId) {
            // When several quests pay tickets, the last in the list supplies the picture.
            currencyImage = RewardImage(*quest);
        }
    }
    ShowTimer();
    SetActiveIfNotNull(_notificationBubble, count >= 1);
    SetTextIfNotNull(_notificationText, Locate<LocalizationManager>().GetStringForNumber(count));
    // The bubble follows `count` but the containers follow `claimable`, so a new, unfinished quest
    // raises the bubble while the unchecked container stays. Exactly one container is on.
    SetActiveIfNotNull(_checkedContainer, claimable > 0);
    SetActiveIfNotNull(_uncheckedContainer, claimable == 0);
    SetInteractableIfNotNull(_checkedButton, true);
    SetInteractableIfNotNull(_uncheckedButton, true);
    SetObjectActiveIfNotNull(_diyCurrencyIcon, !currencyImage.empty());
    if (!currencyImage.empty()) {
        LoadSprite(_diyCurrencyIcon, currencyImage);
    }
    // Where no spotlight introduces the quests, an arrow points at them until they are first opened.
    SetActiveIfNotNull(_tutorialArrow, !HasCompletedTutorial(Tutorials::Quests) &&
                                           (!UserAccount().IsNewPuzzleEngineAndEconomy() || !HasTutorialView()));
}

void QuestHUDIconView::ShowTimer() {
    const int64_t remaining = PlayerQuests::NextQuestUpdateTime() - TimeUtils::ServerTimeNow();
    SetActiveIfNotNull(_footer, remaining > 0);
    // Once the update time is reached the footer is hidden and the old text is left alone.
    if (remaining <= 0) {
        return;
    }
    SetTextIfNotNull(_timerText, TimeUtils::FormatTwoDigitDHMSString(remaining));
    SetActiveIfNotNull(_activeTimerBackground, true);
    SetActiveIfNotNull(_disabledTimerBackground, false);
}

/// The countdown runs between the HUD's refreshes.
Routine QuestHUDIconView::Tick() {
    while (true) {
        // Waits before drawing, since `Refresh` has already drawn the timer when the icon appears.
        co_yield WaitForSeconds(kTimerSeconds);
        if (_shown) {
            ShowTimer();
        }
    }
}

// Hiding the arrow does more than switch it off: it records the quests' tutorial as completed,
// which keeps later redraws from showing the arrow and the introduction from starting again.
void QuestHUDIconView::SetShowTutorialArrow(bool show) {
    SetActiveIfNotNull(_tutorialArrow, show);
    if (!show) {
        UserTutorials().Complete(Tutorials::Quests);
    }
}

void QuestHUDIconView::SetShowTutorialView(bool show) {
    SetActiveIfNotNull(_tutorialView, show);
}

void QuestHUDIconView::OnTap() {
    SetShowTutorialView(false);
    SetShowTutorialArrow(false);
    // Asked before the note is taken down below, since afterwards the answer would be false and
    // the information dialog would be skipped.
    if (!QuestFTUEView::IsQuestFTUEActive()) {
        QuestListView::CreateAndShow();
        return;
    }
    // The introduction explains the quests before their list first opens, and gives the rest of the home back.
    QuestFTUEView::ShowQuestFTUE(false);
    // Undoes the `EnableHUDIcon` call with which the introduction held back the rest of the HUD.
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->EnableHUD();
    }
    BasicDialogViewController<Dialog>::Present(QuestListView::kInfoTemplatePath, {},
                                               [](const Ref<Dialog>&) { QuestListView::CreateAndShow(); });
}

DESCRIBE(QuestHUDIconView) {
    OPTIONAL_FIELD(_footer);
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_activeTimerBackground);
    OPTIONAL_FIELD(_disabledTimerBackground);
    FIELD(_notificationBubble);
    FIELD(_notificationText);
    FIELD(_checkedContainer);
    OPTIONAL_FIELD(_checkedButton);
    FIELD(_uncheckedContainer);
    OPTIONAL_FIELD(_uncheckedButton);
    OPTIONAL_FIELD(_diyCurrencyIcon);
    OPTIONAL_FIELD(_tutorialView);
    OPTIONAL_FIELD(_tutorialArrow);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 200, "quests", {.templatePath = QuestHUDIconView::kTemplatePath, .rightRail = false});

} // namespace velmora
