#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class PuzzleMessage;
class Slider;
class TeamContest;
class TeamContestAttemptJson;
class TeamContestDebugTools;
class TeamContestGamePreviewAvatarHelper;

/// The dialog that previews one contest level: its number, goals, moves and the flags a win adds, who plays it or
/// won it, and the play button while the player may take it.
class TeamContestGamePreviewView : public Component {
    DESCRIBED(TeamContestGamePreviewView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestGamePreviewDialog";

    /// Raised with the previewed level's puzzle on each refresh, and when the preview has gone.
    static Signal<Ptr<PuzzleMessage>>& OnContestPreviewRefresh();
    static Signal<>& OnContestPreviewHide();

    static void Present(int index);
    /// The folder of the levels' preview pictures on the content network.
    static std::string ContestPreviewImagePath();
    static std::string PictureAddress(const PuzzleMessage& puzzle);

    /// Closes every open preview, as a contest level starts.
    static void DismissAll();

    /// Moves the participants' prototypes out of sight and keeps the level's index.
    void Configure(int index);
    void Refresh();
    void NextTapped();
    void PrevTapped();
    void PlayTapped();
    void HideDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshLevel(const TeamContest& contest);
    void RefreshState(const TeamContest& contest);
    void RefreshGoals(const PuzzleMessage& puzzle);
    void RefreshPicture(const PuzzleMessage& puzzle);
    void ShowState(const Ref<GameObject>& state);
    void ShowLocked();
    void ShowAvailable(const TeamContest& contest);
    void ShowOccupied(const TeamContest& contest);
    void ShowCompleted(const TeamContest& contest);
    void ShowBonus(const TeamContest& contest);
    void ShowMaxed(const TeamContest& contest);
    /// Puts a copy of the prototype, configured for the participant, in the container.
    void AddAvatar(const Ref<GameObject>& container, const Ref<TeamContestGamePreviewAvatarHelper>& prototype,
                   int playerId, int flags);

    int _index = 0;
    Ref<FontController> _headerText;
    Ref<GameObject> _prevButtonContainer;
    Ref<GameObject> _nextButtonContainer;

    Ref<Image> _previewPuzzleImage;
    Ref<FontController> _previewLevelNumberText;
    Ref<GameObject> _previewHardOverlayContainer;
    Ref<FontController> _previewHardLevelNumberText;
    std::vector<Ref<GameObject>> _previewRecipeContainers;
    std::vector<Ref<Image>> _previewRecipeImages;
    std::vector<Ref<FontController>> _previewRecipeCountTexts;
    std::vector<Ref<FontController>> _previewMoveCountTexts;
    Ref<GameObject> _previewFlagContainer;
    Ref<FontController> _previewFlagCountText;

    Ref<GameObject> _lockedContainer;
    Ref<FontController> _lockedBodyText;

    Ref<GameObject> _availableContainer;
    Ref<GameObject> _availableAvatarContainer;
    Ref<GameObject> _availablePlayButtonContainer;
    Ref<GameObject> _availableFirstAttemptTextContainer;
    Ref<GameObject> _availableNoAttemptsContainer;
    Ref<GameObject> _availableOptOutContainer;

    Ref<GameObject> _occupiedContainer;
    Ref<TeamContestGamePreviewAvatarHelper> _occupiedAvatarHelper;
    Ref<FontController> _occupiedBodyText;

    Ref<GameObject> _completedContainer;
    Ref<TeamContestGamePreviewAvatarHelper> _completedAvatarHelper;
    Ref<FontController> _completedBodyText;

    Ref<GameObject> _bonusContainer;
    Ref<GameObject> _bonusAvatarPlayerContainer;
    Ref<GameObject> _bonusPlayButtonContainer;
    Ref<GameObject> _bonusPlayTextContainer;
    Ref<GameObject> _bonusNoAttemptsContainer;
    Ref<GameObject> _bonusAllAttemptsInProgressContainer;
    Ref<GameObject> _bonusOptOutContainer;
    Ref<Slider> _bonusModeFlagSlider;
    Ref<GameObject> _bonusModeFlagSliderBackground;
    Ref<GameObject> _bonusModeFlagSliderBackgroundAllAttempts;
    Ref<FontController> _bonusModeFlagProgressText;

    Ref<GameObject> _maxedContainer;
    Ref<GameObject> _maxedAvatarContainer;
    Ref<GameObject> _maxedPlayContainer;
    Ref<GameObject> _maxedNoAttemptsContainer;
    Ref<GameObject> _maxedOptOutContainer;
    Ref<FontController> _maxedFlagProgressText;

    Ref<TeamContestGamePreviewAvatarHelper> _availableAttemptedAvatarHelper;
    Ref<TeamContestGamePreviewAvatarHelper> _bonusFirstCompletedAvatarHelper;
    Ref<TeamContestGamePreviewAvatarHelper> _bonusAdditionalCompletedAvatarHelper;
    Ref<TeamContestGamePreviewAvatarHelper> _bonusActiveAvatarHelper;
    Ref<TeamContestGamePreviewAvatarHelper> _maxedFirstCompletedAvatarHelper;
    Ref<TeamContestGamePreviewAvatarHelper> _maxedAdditionalCompletedAvatarHelper;
    Ref<GameObject> _prototypesContainer;

    Ref<TeamContestDebugTools> _debugTools;
};

} // namespace velmora
