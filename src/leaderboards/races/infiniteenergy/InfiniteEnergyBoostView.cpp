/*
 * Fills the race's board and handles its closing. ConfigureView switches between the running and
 * the ended state, then rebuilds one row per entry and hooks up the reward buttons. Closing a
 * running race calls the completion handler directly, while closing an ended one goes through
 * PresentRewards, which passes that handler to the manager along with the board and event. Both
 * ways share _closed, so the dialog is closed once. The open tooltip is tracked together with a
 * global touch listener, which is removed when the tooltip is hidden.
 */
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostView.h"

#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "home/HomeDialogs.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostInfoView.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "leaderboards/views/ScoreLeaderboardEntryRowItemView.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/RewardTooltipView.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

// The race's own content is filled in only when event, board and the record's cached board are all
// there; the base is configured either way.
void InfiniteEnergyBoostView::Configure() {
    const Ptr<UserLeaderboardEventMessage> record = _event ? UserEvent(*_event) : nullptr;
    if (_event && _scoreLeaderboard && record && record->cachedLeaderboard) {
        PlayerOnBoard::Rank(*_scoreLeaderboard, *_event);
        ConfigureView();
    }
    LeaderboardViewV2::Configure();
}

// Goes straight to ConfigureView without ranking or null checks, so _event must be set whenever
// there are entries. It then calls ScoreLeaderboardView's Configure and passes over the one in
// LeaderboardViewV2.
void InfiniteEnergyBoostView::ConfigureCached() {
    ConfigureView();
    ScoreLeaderboardView::Configure();
}

void InfiniteEnergyBoostView::ConfigureView() {
    InfiniteEnergyBoostManager::Instance().InteractWithExperiments();
    ApplyPuzzleEngineTheme(_puzzleModeThemedObject, newPuzzleEngineTheme, oldPuzzleEngineTheme);
    SetActiveIfNotNull(_endStateContainer, _isExpired);
    SetActiveIfNotNull(_inProgressContainer, !_isExpired);
    const std::vector<Ptr<ScoreLeaderboardEntry>> entries = Entries();
    // Leaves before entries.front() and the event's rewards are read. Rows that were already made
    // stay as they are.
    if (entries.empty()) {
        ApplyThemeIfNotNull(_winLoseThemedObject, _loseTheme);
        return;
    }
    // The theme looks at first place alone, while the texts below look at any prize place. With
    // three rewards, a player in second gets _loseTheme together with _wonText.
    ApplyThemeIfNotNull(_winLoseThemedObject, PlayerOnBoard::IsMe(*entries.front()) ? _winTheme : _loseTheme);
    const int places = static_cast<int>(_event->rankRewards.size());
    if (_isExpired) {
        const int index = PlayerOnBoard::IndexOfMe(entries);
        // Rank 0 stands for a player who is not on the board. With three rewards, rank 3 shows the
        // won text and the claim label, while ranks 4 and 0 show the lost text and the OK label.
        const int rank = index >= 0 ? entries[index]->rank : 0;
        if (_playerRankText) {
            _playerRankText->SetText(Locate<LocalizationManager>().GetStringForNumber(rank));
        }
        if (_playerAvatarView) {
            _playerAvatarView->Configure(ProfileFocus::General);
        }
        SetActiveIfNotNull(_wonText, rank >= 1 && rank <= places);
        SetActiveIfNotNull(_lostText, rank < 1 || rank > places);
        if (_endStateButtonText) {
            _endStateButtonText->SetText(Localize(rank >= 1 && rank <= places ? "LEADERBOARD:BUTTON_CLAIM" : "IAP:OK"));
        }
    }
    DestroyAllChildren(_rowItemsContainer);
    // The list refers to the rows just destroyed, so it has to be emptied along with the
    // container.
    _rowItemViews.clear();
    for (int i = 0; i < std::ssize(entries); ++i) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_rowItemsContainer, kRowTemplate);
        const Ref<ScoreLeaderboardEntryRowItemView> row =
            made ? made->GetComponent<ScoreLeaderboardEntryRowItemView>() : nullptr;
        if (!row) {
            continue;
        }
        // The place shown follows the position in the list, so index 0 becomes 1 and no two rows
        // share a place. A row that could not be made is skipped without moving the later ones up.
        entries[i]->rank = i + 1;
        const Ptr<Theme> rankTheme = i < std::ssize(_rewardsTooltipRankWinningThemes)
                                         ? _rewardsTooltipRankWinningThemes[i]
                                         : _rewardsTooltipRankNonWinningTheme;
        // Places past the rewards, and reward slots that are null, get an empty list. With three
        // rewards, index 2 is the last that can have items.
        const RewardList rewards = i < places && _event->rankRewards[i] ? _event->rankRewards[i]->items : RewardList{};
        row->Initialize(entries[i], rankTheme, rewards, LocPrefix);
        if (const Ref<GameObject> button = row->RewardsButton()) {
            if (const Ref<Button> pressable = button->GetComponent<Button>()) {
                // Each rebuild makes new rows, so a button gets this listener once.
                pressable->onClick.AddListener(Bind(this, &InfiniteEnergyBoostView::RewardsTooltipClicked));
            }
        }
        _rowItemViews.push_back(row);
    }
}

// Whichever row's button was pressed, the tooltip opened is that of the first row. A press while
// one is open closes it instead.
void InfiniteEnergyBoostView::RewardsTooltipClicked() {
    if (_activeRewardsTooltip) {
        HideTooltipOnTouch({});
        return;
    }
    const Ref<ScoreLeaderboardEntryRowItemView> first = _rowItemViews.empty() ? nullptr : _rowItemViews.front();
    _activeRewardsTooltip = first ? first->RewardsTooltip() : nullptr;
    if (!_activeRewardsTooltip) {
        return;
    }
    // The leader's prize hangs above the first row, out of the board's scrolled rows that would clip it.
    _activeRewardsTooltip->ShowOver(*GetTransform());
    // Removing the listener before adding it keeps a single subscription.
    TouchInput::TouchBegin() -= Bind(this, &InfiniteEnergyBoostView::HideTooltipOnTouch);
    TouchInput::TouchBegin() += Bind(this, &InfiniteEnergyBoostView::HideTooltipOnTouch);
}

void InfiniteEnergyBoostView::HideTooltipOnTouch(const TouchEventData&) {
    TouchInput::TouchBegin() -= Bind(this, &InfiniteEnergyBoostView::HideTooltipOnTouch);
    // The exchange empties the member before the tooltip is hidden, so a second call finds nothing
    // to do and the next click can open it again.
    if (const Ref<RewardTooltipView> tooltip = std::exchange(_activeRewardsTooltip, nullptr)) {
        tooltip->HideAndLower();
    }
}

void InfiniteEnergyBoostView::HideDialog() {
    if (_isExpired) {
        PresentRewards();
        return;
    }
    // The exchange returns the old value: the first call sees false and goes on, and later calls
    // see true and stop, so the completion handler runs once.
    if (std::exchange(_closed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    if (HomeDialogs* dialogs = HomeDialogs::AtHome(); dialogs && _goToLevelStartOnClose) {
        dialogs->PlayButtonPressed();
    }
    _completionHandler.InvokeIfSet(_scoreLeaderboard);
}

void InfiniteEnergyBoostView::PresentRewards() {
    // The expiry test must stay first. If the exchange ran for a race still in progress, it would
    // set _closed and HideDialog could no longer close the board.
    if (!_isExpired || std::exchange(_closed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    InfiniteEnergyBoostManager::Instance().GrantRewardsIfNeeded(_scoreLeaderboard, _event, _completionHandler);
}

void InfiniteEnergyBoostView::ClaimClicked() {
    PresentRewards();
}

EventRewardBoxType InfiniteEnergyBoostView::GetRewardBoxType(int rankIndex) const {
    const auto& boxes = InfiniteEnergyBoostManager::PlacingRewardBoxTypes;
    // rankIndex counts from zero. A negative index, or one past the table, gives None.
    return rankIndex >= 0 && rankIndex < std::ssize(boxes) ? boxes[rankIndex] : EventRewardBoxType::None;
}

void InfiniteEnergyBoostView::InfoClicked() {
    InfiniteEnergyBoostInfoView::Present();
}

DESCRIBE(InfiniteEnergyBoostView) {
    OPTIONAL_FIELD(_animator);
    FIELD(_rowItemsContainer);
    OPTIONAL_FIELD(_rewardsTooltipRankWinningThemes);
    OPTIONAL_FIELD(_rewardsTooltipRankNonWinningTheme);
    OPTIONAL_FIELD(_inProgressContainer);
    OPTIONAL_FIELD(_endStateContainer);
    OPTIONAL_FIELD(_playerRankText);
    OPTIONAL_FIELD(_playerAvatarView);
    OPTIONAL_FIELD(_endStateButtonText);
    OPTIONAL_FIELD(_wonText);
    OPTIONAL_FIELD(_lostText);
    OPTIONAL_FIELD(_winLoseThemedObject);
    OPTIONAL_FIELD(_winTheme);
    OPTIONAL_FIELD(_loseTheme);
    OPTIONAL_FIELD(_puzzleModeThemedObject);
    OPTIONAL_FIELD(newPuzzleEngineTheme);
    OPTIONAL_FIELD(oldPuzzleEngineTheme);
    HANDLER(InfoClicked);
    HANDLER(RewardsTooltipClicked);
}

} // namespace velmora
