/*
 * Shows one contest level at a time in a dialog: its puzzle, goals, picture and pending flags, and
 * below them one of six state panels. Present sets the level index and draws it; after that,
 * paging and the manager's Updated signal redraw everything through Refresh, which reads the
 * current contest afresh. RefreshState picks the panel from the contest's answers, and the Show
 * methods fill it, rebuilding the avatar rows from prototypes. Configure has to run before the
 * first Refresh, because it moves those prototypes out of reach of the clearing step. Two signals
 * shared by all instances tell listeners which puzzle is shown and when the dialog goes.
 */
#include "teams/contest/views/TeamContestGamePreviewView.h"

#include "app/backend/BackendAddress.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Application.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Strings.h"
#include "engine/net/Url.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/goals/RecipeItemImages.h"
#include "services/device/DeviceUtils.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestDebugTools.h"
#include "teams/contest/views/TeamContestGamePreviewAvatarHelper.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora {
namespace {

// Kept outside the view so that listeners can subscribe through the static accessors before any
// dialog exists and stay subscribed from one dialog to the next.
struct PreviewEvents {
    Signal<Ptr<PuzzleMessage>> refreshed;
    Signal<> hidden;
};

Global<PreviewEvents> events;

/// A preview picture stays a day before it is fetched again.
constexpr int kPictureCacheDays = 1;
// Starts with a slash because it is joined straight onto an origin.
constexpr char kPreviewFolder[] = "/files/velmora/common/preview/";

/// The completed levels that open the level's tier, and those that open the tier before it (1 for the first).
std::pair<int, int> TierOpening(int index) {
    int previous = 1;
    int opening = 1;
    // The pair comes back as previous, then opening, and the thresholds must rise for the early
    // break to hold. Were they 3 and 6, index 2 would give {1, 1}, index 4 {1, 3} and index 7 {3,
    // 6}.
    for (const int threshold : TeamContest::LevelTierThresholds) {
        if (index < threshold) {
            break;
        }
        previous = opening;
        opening = threshold;
    }
    return {previous, opening};
}

/// Takes away the participants a previous refresh placed.
void ClearAvatars(const Ref<GameObject>& container) {
    if (!container) {
        return;
    }
    // The `true` takes in inactive children too, so entries hidden at the time are not left
    // behind.
    for (const Ref<TeamContestGamePreviewAvatarHelper>& avatar :
         container->GetComponentsInChildren<TeamContestGamePreviewAvatarHelper>(true)) {
        // Destroyed at once and not at the end of the frame, since the callers add the new entries
        // right after this and old and new would otherwise share the row for a moment.
        DestroyImmediate(avatar->GetGameObject());
    }
}

} // namespace

Signal<Ptr<PuzzleMessage>>& TeamContestGamePreviewView::OnContestPreviewRefresh() {
    return events->refreshed;
}

Signal<>& TeamContestGamePreviewView::OnContestPreviewHide() {
    return events->hidden;
}

// Configure comes before Refresh because it sets the index that Refresh draws and puts the
// prototypes aside. The last callback raises the hide signal when the dialog is dismissed, by
// whichever path.
void TeamContestGamePreviewView::Present(int index) {
    BasicDialogViewController<TeamContestGamePreviewView>::PresentUnique(
        kTemplatePath,
        [index](Ref<TeamContestGamePreviewView> view) {
            view->Configure(index);
            view->Refresh();
        },
        [](Ref<TeamContestGamePreviewView>) { events->hidden.Invoke(); });
}

void TeamContestGamePreviewView::DismissAll() {
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views) {
        return;
    }
    for (const Ref<TeamContestGamePreviewView>& view : views->GetViewComponents<TeamContestGamePreviewView>()) {
        view->HideDialog();
    }
}

// A setting can replace the whole path; otherwise it is the content network's origin, without the
// rest of its root path, plus the preview folder.
std::string TeamContestGamePreviewView::ContestPreviewImagePath() {
    return Settings::Text("ContestPreviewImagePath",
                          Url::OriginOf(BackendAddress::ContentNetworkRoot()) + kPreviewFolder);
}

// For a puzzle with id 42 the name is preview42.png in landscape and preview42_portrait.png in
// portrait. The orientation is read at each call, so a later refresh can ask for the other
// picture.
std::string TeamContestGamePreviewView::PictureAddress(const PuzzleMessage& puzzle) {
    return Format("{0}preview{1}{2}.png", ContestPreviewImagePath(), puzzle.id,
                  DeviceUtils::IsGamePortraitOrientation() ? "_portrait" : "");
}

void TeamContestGamePreviewView::Configure(int index) {
    // Prototypes that sit inside an avatar row would be destroyed by ClearAvatars on the first
    // refresh, and later copies would have nothing to copy from. Moving them under one hidden
    // container keeps them alive and out of sight.
    for (const Ref<TeamContestGamePreviewAvatarHelper>& prototype :
         {_availableAttemptedAvatarHelper, _bonusFirstCompletedAvatarHelper, _bonusAdditionalCompletedAvatarHelper,
          _bonusActiveAvatarHelper, _maxedFirstCompletedAvatarHelper, _maxedAdditionalCompletedAvatarHelper}) {
        if (prototype && _prototypesContainer) {
            prototype->GetTransform()->SetParent(_prototypesContainer->GetTransform(), false);
        }
    }
    SetActiveIfNotNull(_prototypesContainer, false);
    // Keeps the index valid for every contest query that follows: -1 becomes 0, and LevelCount
    // becomes LevelCount - 1.
    _index = std::clamp(index, 0, TeamContest::LevelCount - 1);
}

void TeamContestGamePreviewView::OnEnable() {
    // Paired with the removal in OnDisable, so the manager calls Refresh only while the view is
    // enabled.
    TeamContestManager::Instance().Updated += Bind(this, &TeamContestGamePreviewView::Refresh);
}

void TeamContestGamePreviewView::OnDisable() {
    TeamContestManager::Instance().Updated -= Bind(this, &TeamContestGamePreviewView::Refresh);
}

// Without a contest the view stays as it was last drawn; with one that is no longer active it
// closes itself, as its levels can't be played any more.
void TeamContestGamePreviewView::Refresh() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!contest) {
        return;
    }
    if (contest->State() != TeamContestState::Active) {
        HideDialog();
        return;
    }
    // Repeated on each refresh so that the debug buttons follow paging. It also puts the team's
    // own numbers back into the bot team fields.
    if (_debugTools) {
        _debugTools->Configure(_index);
    }
    SetTextIfNotNull(_headerText, Localize("TEAM_CONTEST_GAME_PREVIEW:HEADER", _index + 1));
    SetActiveIfNotNull(_prevButtonContainer, _index > 0);
    SetActiveIfNotNull(_nextButtonContainer, _index < TeamContest::LevelCount - 1);
    RefreshLevel(*contest);
    RefreshState(*contest);
}

void TeamContestGamePreviewView::RefreshLevel(const TeamContest& contest) {
    const Ptr<PuzzleMessage> puzzle = contest.GetPuzzle(_index);
    // Sent before the null check below, so listeners also hear of a level without a puzzle and
    // must accept null.
    events->refreshed.Invoke(puzzle);
    const std::string number = Localize("PUZZLE:LEVEL_LOWER", _index + 1);
    const bool hard = puzzle && IsHardLevel(*puzzle);
    // Hard levels have a label of their own, so the number goes to just one of the two. A missing
    // puzzle counts as not hard.
    SetTextIfNotNull(hard ? _previewHardLevelNumberText : _previewLevelNumberText, number);
    SetObjectActiveIfNotNull(_previewLevelNumberText, !hard);
    SetActiveIfNotNull(_previewHardOverlayContainer, hard);
    const int flags = contest.GetPendingFlagsForLevel(_index);
    SetActiveIfNotNull(_previewFlagContainer, flags > 0);
    SetTextIfNotNull(_previewFlagCountText, Concat("x", flags));
    // The number, hard mark and flags above are set even without a puzzle; moves, goals and
    // picture need one and keep what they last showed.
    if (!puzzle) {
        return;
    }
    for (const Ref<FontController>& moves : _previewMoveCountTexts) {
        SetTextIfNotNull(moves, Concat(ResourceAmount(*puzzle)));
    }
    // Patch gets a pointer of its own, so if it swaps in another message, only the goals follow
    // it; the picture is still looked up by the contest's puzzle.
    Ptr<PuzzleMessage> patched = puzzle;
    PuzzleManager::Patch(patched);
    RefreshGoals(*patched);
    RefreshPicture(*puzzle);
}

void TeamContestGamePreviewView::RefreshGoals(const PuzzleMessage& puzzle) {
    const RecipeAmountMap amounts = puzzle.RecipeAmounts();
    const std::vector<Ptr<RecipeItemMessage>> items = puzzle.RecipeItems();
    // Slots drive the loop: with four slots and two goals, slots 0 and 1 are filled and 2 and 3
    // hidden, while goals beyond the last slot are not shown.
    for (size_t slot = 0; slot < _previewRecipeContainers.size(); ++slot) {
        const bool shown = slot < items.size();
        SetActiveIfNotNull(_previewRecipeContainers[slot], shown);
        if (!shown) {
            continue;
        }
        const Ptr<RecipeItemMessage>& item = items[slot];
        const int amount = amounts.contains(item) ? amounts.at(item) : 0;
        // The text and image lists are separate from the containers and may be shorter, hence a
        // bounds check for each.
        if (slot < _previewRecipeCountTexts.size()) {
            SetTextIfNotNull(_previewRecipeCountTexts[slot], Concat("x", amount));
        }
        if (slot < _previewRecipeImages.size()) {
            const std::string image = IngredientImageUI(*item);
            // The interface picture is preferred, with the ingredient's ordinary one as the
            // fallback when it has none.
            LoadSprite(_previewRecipeImages[slot], image.empty() ? IngredientImage(*item) : image);
        }
    }
}

void TeamContestGamePreviewView::RefreshPicture(const PuzzleMessage& puzzle) {
    if (!_previewPuzzleImage) {
        return;
    }
    // Cleared first so that the previous level's picture does not stay up while the new one
    // downloads.
    _previewPuzzleImage->SetSprite(nullptr);
    AsyncDownloadCachedSprite(_previewPuzzleImage, PictureAddress(puzzle), kPictureCacheDays);
}

// Switches on the given panel and switches off the other five in one pass, so two states can't
// show together.
void TeamContestGamePreviewView::ShowState(const Ref<GameObject>& state) {
    for (const Ref<GameObject>& each : {_lockedContainer, _availableContainer, _occupiedContainer, _completedContainer,
                                        _bonusContainer, _maxedContainer}) {
        SetActiveIfNotNull(each, each == state);
    }
}

// The order of the tests matters. Completion is checked before active attempts, so a completed
// level that is being replayed does not show as occupied. In bonus mode the flags decide: 3 of 5
// gives the bonus panel, 5 of 5 the maxed one. An uncompleted level is available only while nobody
// is playing it.
void TeamContestGamePreviewView::RefreshState(const TeamContest& contest) {
    if (!contest.IsLevelUnlocked(_index)) {
        ShowLocked();
    } else if (contest.IsLevelComplete(_index)) {
        if (!contest.IsBonusMode()) {
            ShowCompleted(contest);
        } else if (contest.GetFlagsForLevel(_index) < contest.GetMaxFlagsForLevel(_index)) {
            ShowBonus(contest);
        } else {
            ShowMaxed(contest);
        }
    } else if (contest.ActiveAttemptsForLevel(_index).empty()) {
        ShowAvailable(contest);
    } else {
        ShowOccupied(contest);
    }
}

void TeamContestGamePreviewView::ShowLocked() {
    ShowState(_lockedContainer);
    const auto [previous, opening] = TierOpening(_index);
    SetTextIfNotNull(_lockedBodyText, Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_LOCKED_MESSAGE", previous, opening));
}

void TeamContestGamePreviewView::AddAvatar(const Ref<GameObject>& container,
                                           const Ref<TeamContestGamePreviewAvatarHelper>& prototype, int playerId,
                                           int flags) {
    if (!container || !prototype) {
        return;
    }
    const Ref<GameObject> copy = Instantiate(prototype->GetGameObject(), container->GetTransform());
    // The copy takes over the prototype's own active flag, which may be off.
    copy->SetActive(true);
    copy->GetComponent<TeamContestGamePreviewAvatarHelper>()->Configure(playerId, flags);
}

void TeamContestGamePreviewView::ShowAvailable(const TeamContest& contest) {
    ShowState(_availableContainer);
    const int remaining = contest.GetMyRemainingAttempts();
    const int initial = contest.GetMyInitialAttempts();
    // One of three panels shows: play when an attempt remains, no attempts when all are used (0
    // left of 5), and opt-out when the player had none to begin with (0 of 0).
    const bool playable = remaining >= 1;
    SetActiveIfNotNull(_availablePlayButtonContainer, playable);
    SetActiveIfNotNull(_availableNoAttemptsContainer, !playable && initial != 0);
    SetActiveIfNotNull(_availableOptOutContainer, !playable && initial == 0);
    ClearAvatars(_availableAvatarContainer);
    const auto failed = contest.FailedAttemptsForLevel(_index);
    // The first-attempt text needs both an attempt to spend and a level that nobody has failed;
    // otherwise the row shows those who tried.
    SetActiveIfNotNull(_availableFirstAttemptTextContainer, playable && failed.empty());
    SetActiveIfNotNull(_availableAvatarContainer, !failed.empty());
    for (const Ptr<TeamContestAttemptJson>& attempt : failed) {
        // A failed attempt holds no flags, so 0 is passed and the entry's flag icons stay off.
        AddAvatar(_availableAvatarContainer, _availableAttemptedAvatarHelper, attempt->playerID, 0);
    }
}

void TeamContestGamePreviewView::ShowOccupied(const TeamContest& contest) {
    ShowState(_occupiedContainer);
    // RefreshState comes here only when this list has an entry, which front() relies on. Only the
    // first player is shown.
    const Ptr<TeamContestAttemptJson> attempt = contest.ActiveAttemptsForLevel(_index).front();
    if (_occupiedAvatarHelper) {
        _occupiedAvatarHelper->Configure(attempt->playerID, attempt->score);
    }
    SetTextIfNotNull(_occupiedBodyText, Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_OCCUPIED_MESSAGE",
                                                 TeamContestManager::Instance().GetParticipantName(attempt->playerID)));
}

void TeamContestGamePreviewView::ShowCompleted(const TeamContest& contest) {
    ShowState(_completedContainer);
    const auto won = contest.CompletedAttemptsForLevel(_index);
    // The list may be empty although the level counts as complete; then 0 is used for both the id
    // and the flags, and front() is not called.
    const int winner = won.empty() ? 0 : won.front()->playerID;
    if (_completedAvatarHelper) {
        _completedAvatarHelper->Configure(winner, won.empty() ? 0 : won.front()->score);
    }
    SetTextIfNotNull(_completedBodyText, winner == MyUserId()
                                             ? Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_COMPLETED_MESSAGE_ME")
                                             : Localize("TEAM_CONTEST_GAME_PREVIEW:LEVEL_COMPLETED_MESSAGE",
                                                        TeamContestManager::Instance().GetParticipantName(winner)));
}

void TeamContestGamePreviewView::ShowBonus(const TeamContest& contest) {
    ShowState(_bonusContainer);
    const bool playable = contest.CanPlayLevel(_index);
    const bool attemptsLeft = contest.GetMyRemainingAttempts() > 0;
    // Exactly one of the four cases below holds. CanPlayLevel comes first; if it refuses while
    // attempts are left, the level's remaining flags are taken to be in play. Without attempts,
    // the initial count separates a player who used them up from one who had none.
    SetActiveIfNotNull(_bonusPlayButtonContainer, playable);
    SetActiveIfNotNull(_bonusPlayTextContainer, playable);
    SetActiveIfNotNull(_bonusAllAttemptsInProgressContainer, !playable && attemptsLeft);
    SetActiveIfNotNull(_bonusNoAttemptsContainer, !playable && !attemptsLeft && contest.GetMyInitialAttempts() > 0);
    SetActiveIfNotNull(_bonusOptOutContainer, !playable && !attemptsLeft && contest.GetMyInitialAttempts() <= 0);

    const int flags = contest.GetFlagsForLevel(_index);
    const int most = contest.GetMaxFlagsForLevel(_index);
    const auto playing = contest.ActiveAttemptsForLevel(_index);
    const int inProgress = static_cast<int>(playing.size());
    if (_bonusModeFlagSlider) {
        // The share of flags won, so 3 of 4 gives 0.75; the guard avoids a division by zero.
        _bonusModeFlagSlider->SetValue(most > 0 ? static_cast<float>(flags) / static_cast<float>(most) : 0.0f);
    }
    // Each attempt in progress is counted as one flag that may still be won. With 3 flags of 5,
    // one player in progress gives 4 and the normal background, two give 5 and the other one.
    SetActiveIfNotNull(_bonusModeFlagSliderBackground, flags + inProgress < most);
    SetActiveIfNotNull(_bonusModeFlagSliderBackgroundAllAttempts, flags + inProgress >= most);
    SetTextIfNotNull(_bonusModeFlagProgressText, Format("{0} / {1}", flags, most));

    ClearAvatars(_bonusAvatarPlayerContainer);
    // The first completed attempt in the list gets its own prototype and the later ones share
    // another. Players still at it come after them, with 0 flags.
    bool first = true;
    for (const Ptr<TeamContestAttemptJson>& attempt : contest.CompletedAttemptsForLevel(_index)) {
        AddAvatar(_bonusAvatarPlayerContainer,
                  first ? _bonusFirstCompletedAvatarHelper : _bonusAdditionalCompletedAvatarHelper, attempt->playerID,
                  attempt->score);
        first = false;
    }
    for (const Ptr<TeamContestAttemptJson>& attempt : playing) {
        AddAvatar(_bonusAvatarPlayerContainer, _bonusActiveAvatarHelper, attempt->playerID, 0);
    }
}

void TeamContestGamePreviewView::ShowMaxed(const TeamContest& contest) {
    ShowState(_maxedContainer);
    const int remaining = contest.GetMyRemainingAttempts();
    const int initial = contest.GetMyInitialAttempts();
    // The same three-way choice as in ShowAvailable, but the level can gain no more flags, so only
    // the player's attempts decide whether play is offered.
    SetActiveIfNotNull(_maxedPlayContainer, remaining > 0);
    SetActiveIfNotNull(_maxedNoAttemptsContainer, remaining < 1 && initial != 0);
    SetActiveIfNotNull(_maxedOptOutContainer, remaining < 1 && initial == 0);
    SetTextIfNotNull(_maxedFlagProgressText, Format("x{0}", contest.GetFlagsForLevel(_index)));
    ClearAvatars(_maxedAvatarContainer);
    bool first = true;
    for (const Ptr<TeamContestAttemptJson>& attempt : contest.CompletedAttemptsForLevel(_index)) {
        AddAvatar(_maxedAvatarContainer,
                  first ? _maxedFirstCompletedAvatarHelper : _maxedAdditionalCompletedAvatarHelper, attempt->playerID,
                  attempt->score);
        first = false;
    }
}

// Stops at the last level without wrapping round, which keeps the range that Configure set up.
// PrevTapped does the same at the first level.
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
    // Only the index is handed over and the dialog is not closed here; DismissAll lets other code
    // close it.
    TeamContestManager::Instance().PlayLevel(_index);
}

void TeamContestGamePreviewView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamContestGamePreviewView) {
    FIELD(_headerText);
    FIELD(_prevButtonContainer);
    FIELD(_nextButtonContainer);
    FIELD(_previewPuzzleImage);
    FIELD(_previewLevelNumberText);
    FIELD(_previewHardOverlayContainer);
    FIELD(_previewHardLevelNumberText);
    FIELD(_previewRecipeContainers);
    FIELD(_previewRecipeImages);
    FIELD(_previewRecipeCountTexts);
    FIELD(_previewMoveCountTexts);
    FIELD(_previewFlagContainer);
    FIELD(_previewFlagCountText);
    FIELD(_lockedContainer);
    FIELD(_lockedBodyText);
    FIELD(_availableContainer);
    FIELD(_availableAvatarContainer);
    FIELD(_availablePlayButtonContainer);
    OPTIONAL_FIELD(_availableFirstAttemptTextContainer);
    FIELD(_availableNoAttemptsContainer);
    FIELD(_availableOptOutContainer);
    FIELD(_occupiedContainer);
    FIELD(_occupiedAvatarHelper);
    FIELD(_occupiedBodyText);
    FIELD(_completedContainer);
    FIELD(_completedAvatarHelper);
    FIELD(_completedBodyText);
    FIELD(_bonusContainer);
    FIELD(_bonusAvatarPlayerContainer);
    FIELD(_bonusPlayButtonContainer);
    FIELD(_bonusPlayTextContainer);
    FIELD(_bonusNoAttemptsContainer);
    FIELD(_bonusAllAttemptsInProgressContainer);
    FIELD(_bonusOptOutContainer);
    FIELD(_bonusModeFlagSlider);
    FIELD(_bonusModeFlagSliderBackground);
    FIELD(_bonusModeFlagSliderBackgroundAllAttempts);
    FIELD(_bonusModeFlagProgressText);
    FIELD(_maxedContainer);
    FIELD(_maxedAvatarContainer);
    FIELD(_maxedPlayContainer);
    FIELD(_maxedNoAttemptsContainer);
    FIELD(_maxedOptOutContainer);
    FIELD(_maxedFlagProgressText);
    FIELD(_availableAttemptedAvatarHelper);
    FIELD(_bonusFirstCompletedAvatarHelper);
    FIELD(_bonusAdditionalCompletedAvatarHelper);
    FIELD(_bonusActiveAvatarHelper);
    FIELD(_maxedFirstCompletedAvatarHelper);
    FIELD(_maxedAdditionalCompletedAvatarHelper);
    FIELD(_prototypesContainer);
    // Optional because the tools' object destroys itself on waking, so the view has to work
    // without it.
    OPTIONAL_FIELD(_debugTools);
    HANDLER(NextTapped);
    HANDLER(PrevTapped);
    HANDLER(PlayTapped);
    HANDLER(HideDialog);
}

} // namespace velmora
