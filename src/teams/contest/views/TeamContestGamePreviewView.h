#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class PuzzleMessage;
class TeamContest;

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

    void Configure(int index) { _index = index; }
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
    void ShowState(const Ref<GameObject>& state);

    int _index = 0;
    Ref<FontController> _headerText;
    Ref<GameObject> _prevButtonContainer;
    Ref<GameObject> _nextButtonContainer;
    Ref<FontController> _previewLevelNumberText;
    Ref<GameObject> _previewHardOverlayContainer;
    Ref<GameObject> _goalsHolder;
    Ref<FontController> _previewMoveCountText;
    Ref<GameObject> _previewFlagContainer;
    Ref<FontController> _previewFlagCountText;
    Ref<GameObject> _lockedContainer;
    Ref<FontController> _lockedBodyText;
    Ref<GameObject> _availableContainer;
    Ref<GameObject> _availablePlayButtonContainer;
    Ref<GameObject> _availableFirstAttemptTextContainer;
    Ref<GameObject> _availableNoAttemptsContainer;
    Ref<GameObject> _availableOptOutContainer;
    Ref<FontController> _availableFailedText;
    Ref<GameObject> _occupiedContainer;
    Ref<Image> _occupiedAvatarImage;
    Ref<FontController> _occupiedBodyText;
    Ref<GameObject> _completedContainer;
    Ref<Image> _completedAvatarImage;
    Ref<FontController> _completedBodyText;
    Ref<GameObject> _bonusContainer;
    Ref<GameObject> _bonusPlayButtonContainer;
    Ref<GameObject> _bonusAllAttemptsInProgressContainer;
    Ref<GameObject> _bonusNoAttemptsContainer;
    Ref<FontController> _bonusModeFlagProgressText;
    Ref<GameObject> _maxedContainer;
    Ref<FontController> _maxedFlagProgressText;
};

} // namespace velmora
