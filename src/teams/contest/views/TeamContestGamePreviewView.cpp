#include "teams/contest/views/TeamContestGamePreviewView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "profile/Avatar.h"
#include "puzzle/control/LevelRules.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

struct PreviewEvents {
    Signal<Ptr<PuzzleMessage>> refreshed;
    Signal<> hidden;
};

Global<PreviewEvents> events;

void LoadAvatar(const Ref<Image>& image, int playerId) {
    if (!image) {
        return;
    }
    if (const Ptr<Avatar> avatar = TeamContestManager::Instance().GetParticipantAvatar(playerId)) {
        avatar->LoadAvatarIntoImage(image);
    }
}

/// The completed levels that open the level's tier, and those that open the tier before it (1 for the first).
std::pair<int, int> TierOpening(int index) {
    int previous = 1;
    int opening = 1;
    for (const int threshold : TeamContest::LevelTierThresholds) {
        if (index < threshold) {
            break;
        }
        previous = opening;
        opening = threshold;
    }
    return {previous, opening};
}

} // namespace

Signal<Ptr<PuzzleMessage>>& TeamContestGamePreviewView::OnContestPreviewRefresh() {
    return events->refreshed;
}

Signal<>& TeamContestGamePreviewView::OnContestPreviewHide() {
    return events->hidden;
}

void TeamContestGamePreviewView::Present(int index) {
    BasicDialogViewController<TeamContestGamePreviewView>::PresentUnique(
        kTemplatePath,
        [index](Ref<TeamContestGamePreviewView> view) {
            view->Configure(index);
            view->Refresh();
        },
        [](Ref<TeamContestGamePreviewView>) { events->hidden.Invoke(); });
}

void TeamContestGamePreviewView::OnEnable() {
    TeamContestManager::Instance().Updated += Bind(this, &TeamContestGamePreviewView::Refresh);
}

void TeamContestGamePreviewView::OnDisable() {
    TeamContestManager::Instance().Updated -= Bind(this, &TeamContestGamePreviewView::Refresh);
}

void TeamContestGamePreviewView::Refresh() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!contest) {
        return;
    }
    if (contest->State() != TeamContestState::Active) {
        HideDialog();
        return;
    }
    SetTextIfNotNull(_headerText, Localize("TEAM_CONTEST_GAME_PREVIEW:HEADER", _index + 1));
    SetActiveIfNotNull(_prevButtonContainer, _index > 0);
    SetActiveIfNotNull(_nextButtonContainer, _index < TeamContest::LevelCount - 1);
    RefreshLevel(*contest);
    RefreshState(*contest);
}

void TeamContestGamePreviewView::RefreshLevel(const TeamContest& contest) {
    const Ptr<PuzzleMessage> puzzle = contest.GetPuzzle(_index);
    events->refreshed.Invoke(puzzle);
    SetTextIfNotNull(_previewLevelNumberText, Localize("PUZZLE:LEVEL_LOWER", _index + 1));
    const int flags = contest.GetPendingFlagsForLevel(_index);
    SetActiveIfNotNull(_previewFlagContainer, flags > 0);
    SetTextIfNotNull(_previewFlagCountText, Concat("x", flags));
    if (!puzzle) {
        SetActiveIfNotNull(_previewHardOverlayContainer, false);
        return;
    }
    SetActiveIfNotNull(_previewHardOverlayContainer, IsHardLevel(*puzzle));
    SetTextIfNotNull(_previewMoveCountText, Concat(ResourceAmount(*puzzle)));
    Ptr<PuzzleMessage> patched = puzzle;
    PuzzleManager::Patch(patched);
    if (_goalsHolder) {
        ShowLevelGoals(_goalsHolder, *patched);
    }
}

void TeamContestGamePreviewView::ShowState(const Ref<GameObject>& state) {
    for (const Ref<GameObject>& each : {_lockedContainer, _availableContainer, _occupiedContainer, _completedContainer,
                                        _bonusContainer, _maxedContainer}) {
        SetActiveIfNotNull(each, each == state);
    }
}

void TeamContestGamePreviewView::RefreshState(const TeamContest& contest) {
    TeamContestManager& manager = TeamContestManager::Instance();
    const int remaining = contest.GetMyRemainingAttempts();
    const int initial = contest.GetMyInitialAttempts();
    if (!contest.IsLevelUnlocked(_index)) {
        ShowState(_lockedContainer);
        const auto [previous, opening] = TierOpening(_index);
        SetTextIfNotNull(_lockedBodyText,
                         Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_LOCKED_MESSAGE", previous, opening));
        return;
    }
    const int flags = contest.GetFlagsForLevel(_index);
    const int most = contest.GetMaxFlagsForLevel(_index);
    if (contest.IsLevelComplete(_index)) {
        const auto won = contest.CompletedAttemptsForLevel(_index);
        if (contest.IsBonusMode() && flags < most) {
            ShowState(_bonusContainer);
            const bool playable = contest.CanPlayLevel(_index);
            SetActiveIfNotNull(_bonusPlayButtonContainer, playable);
            SetActiveIfNotNull(_bonusAllAttemptsInProgressContainer, !playable && remaining > 0);
            SetActiveIfNotNull(_bonusNoAttemptsContainer, !playable && remaining <= 0);
            SetTextIfNotNull(_bonusModeFlagProgressText, Format("{0} / {1}", flags, most));
        } else if (contest.IsBonusMode()) {
            ShowState(_maxedContainer);
            SetTextIfNotNull(_maxedFlagProgressText, Concat("x", flags));
        } else {
            ShowState(_completedContainer);
            const int winner = won.empty() ? 0 : won.front()->playerID;
            LoadAvatar(_completedAvatarImage, winner);
            SetTextIfNotNull(_completedBodyText, winner == MyUserId()
                                                     ? Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_COMPLETED_MESSAGE_ME")
                                                     : Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_COMPLETED_MESSAGE",
                                                                manager.GetParticipantName(winner)));
        }
        return;
    }
    const auto playing = contest.ActiveAttemptsForLevel(_index);
    if (!playing.empty()) {
        ShowState(_occupiedContainer);
        LoadAvatar(_occupiedAvatarImage, playing.front()->playerID);
        SetTextIfNotNull(_occupiedBodyText, Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_OCCUPIED_MESSAGE",
                                                     manager.GetParticipantName(playing.front()->playerID)));
        return;
    }
    ShowState(_availableContainer);
    SetActiveIfNotNull(_availablePlayButtonContainer, remaining >= 1);
    SetActiveIfNotNull(_availableNoAttemptsContainer, remaining < 1 && initial != 0);
    SetActiveIfNotNull(_availableOptOutContainer, remaining < 1 && initial == 0);
    const size_t failed = contest.FailedAttemptsForLevel(_index).size();
    SetActiveIfNotNull(_availableFirstAttemptTextContainer, remaining >= 1 && failed == 0);
    SetTextIfNotNull(_availableFailedText,
                     failed == 0 ? std::string() : Localize("TEAM_CONTEST_GAME_PREVIEW:FAILED_ATTEMPTS", failed));
}

void TeamContestGamePreviewView::NextTapped() {
    if (_index < TeamContest::LevelCount - 1) {
        ++_index;
        Refresh();
    }
}

void TeamContestGamePreviewView::PrevTapped() {
    if (_index > 0) {
        --_index;
        Refresh();
    }
}

void TeamContestGamePreviewView::PlayTapped() {
    HideDialog();
    TeamContestManager::Instance().PlayLevel(_index);
}

void TeamContestGamePreviewView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamContestGamePreviewView) {
    FIELD(_headerText);
    FIELD(_prevButtonContainer);
    FIELD(_nextButtonContainer);
    FIELD(_previewLevelNumberText);
    FIELD(_previewHardOverlayContainer);
    FIELD(_goalsHolder);
    FIELD(_previewMoveCountText);
    FIELD(_previewFlagContainer);
    FIELD(_previewFlagCountText);
    FIELD(_lockedContainer);
    FIELD(_lockedBodyText);
    FIELD(_availableContainer);
    FIELD(_availablePlayButtonContainer);
    FIELD(_availableFirstAttemptTextContainer);
    FIELD(_availableNoAttemptsContainer);
    FIELD(_availableOptOutContainer);
    FIELD(_availableFailedText);
    FIELD(_occupiedContainer);
    FIELD(_occupiedAvatarImage);
    FIELD(_occupiedBodyText);
    FIELD(_completedContainer);
    FIELD(_completedAvatarImage);
    FIELD(_completedBodyText);
    FIELD(_bonusContainer);
    FIELD(_bonusPlayButtonContainer);
    FIELD(_bonusAllAttemptsInProgressContainer);
    FIELD(_bonusNoAttemptsContainer);
    FIELD(_bonusModeFlagProgressText);
    FIELD(_maxedContainer);
    FIELD(_maxedFlagProgressText);
    HANDLER(NextTapped);
    HANDLER(PrevTapped);
    HANDLER(PlayTapped);
    HANDLER(HideDialog);
}

} // namespace velmora
