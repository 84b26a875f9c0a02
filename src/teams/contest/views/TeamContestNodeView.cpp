/*
 * Fills one level's node on the contest tab from the running contest. Create instantiates the
 * prefab and stores the level's zero-based index; nothing is drawn until Refresh is called.
 * Refresh reads the contest anew from TeamContestManager on each call, turns on one of five mode
 * containers, and puts the marks of who plays or won the level on top. A tap opens the level's
 * preview by the same index.
 */
#include "teams/contest/views/TeamContestNodeView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "profile/Avatar.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestViews.h"
#include "teams/ftue/TeamFtueManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

/// The member's picture in the mark, which shows, in the gold frame of a season pass where the avatar wears one.
void ShowPlayer(const Ref<GameObject>& mark, const Ref<Image>& image, const Ref<GameObject>& seasonPassBorder,
                int playerId) {
    // The mark goes on before the avatar is looked up, so a participant without one still gets the
    // mark, with the image left as it was and the season pass border off.
    SetActiveIfNotNull(mark, true);
    const Ptr<Avatar> avatar = TeamContestManager::Instance().GetParticipantAvatar(playerId);
    if (image && avatar) {
        avatar->LoadAvatarIntoImage(image);
    }
    SetActiveIfNotNull(seasonPassBorder, avatar && avatar->ShowSeasonPassBorder());
}

std::string Times(int count) {
    return Concat("x", count);
}

} // namespace

Ref<TeamContestNodeView> TeamContestNodeView::Create(const Ref<GameObject>& parent, int index) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<TeamContestNodeView> node = made->GetComponent<TeamContestNodeView>();
    if (node) {
        // Only the index is stored here; the caller has to refresh the node before it shows the
        // level.
        node->Configure(index);
    }
    return node;
}

void TeamContestNodeView::ShowMode(const Ref<GameObject>& mode) {
    // The container handed in is matched by identity, so one call both shows the new mode and
    // clears the one an earlier refresh left on.
    for (const Ref<GameObject>& each : {_lockedModeContainer, _unlockedModeContainer, _completedModeContainer,
                                        _bonusModeContainer, _maxModeContainer}) {
        SetActiveIfNotNull(each, each == mode);
    }
}

void TeamContestNodeView::Refresh() {
    // Both marks are cleared before the early returns below, so a locked level never keeps a mark
    // from an earlier refresh. Without a contest the mode itself stays as it was.
    SetActiveIfNotNull(_occupiedByContainer, false);
    SetActiveIfNotNull(_completedByContainer, false);
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!contest) {
        return;
    }
    if (!contest->IsLevelUnlocked(_index)) {
        ShowMode(_lockedModeContainer);
        return;
    }
    // This comes before the check for completion because a level already won can be played again,
    // and then shows both marks. Of several active attempts only the first is pictured.
    const auto playing = contest->ActiveAttemptsForLevel(_index);
    if (!playing.empty()) {
        ShowPlayer(_occupiedByContainer, _occupiedByImage, _occupiedByImageSeasonPassBorder, playing.front()->playerID);
    }
    // The index counts from 0 and the label from 1, so index 0 reads "1".
    const std::string number = Concat(_index + 1);
    if (!contest->IsLevelComplete(_index)) {
        ShowMode(_unlockedModeContainer);
        SetTextIfNotNull(_unlockedLevelNumberText, number);
        SetTextIfNotNull(_unlockedFlagNumberText, Times(contest->GetPendingFlagsForLevel(_index)));
        return;
    }
    const auto won = contest->CompletedAttemptsForLevel(_index);
    if (!won.empty()) {
        ShowPlayer(_completedByContainer, _completedByImage, _completedByImageSeasonPassBorder, won.front()->playerID);
        // The first completed attempt alone decides this: a later win of the player on the same
        // level does not light the border.
        SetActiveIfNotNull(_completedByMeBorder, won.front()->playerID == MyUserId());
    }
    const int flags = contest->GetFlagsForLevel(_index);
    // A won level looks completed until bonus mode starts, and from then on its flags choose the
    // mode. With a most of 5, 3 flags show the bonus mode with "x3", and 5 show the max mode with
    // "x5".
    if (!contest->IsBonusMode()) {
        ShowMode(_completedModeContainer);
        SetTextIfNotNull(_completedFlagNumberText, Times(flags));
    } else if (flags < contest->GetMaxFlagsForLevel(_index)) {
        ShowMode(_bonusModeContainer);
        SetTextIfNotNull(_bonusLevelNumberText, number);
        SetTextIfNotNull(_bonusFlagNumberText, Times(flags));
    } else {
        ShowMode(_maxModeContainer);
        SetTextIfNotNull(_maxFlagNumberText, Times(flags));
    }
}

void TeamContestNodeView::NodeTapped() {
    if (!TeamFtueManager::Instance().IsActive()) {
        TeamContestViews::PresentGamePreview(_index);
    }
}

DESCRIBE(TeamContestNodeView) {
    FIELD(_lockedModeContainer);
    FIELD(_unlockedModeContainer);
    FIELD(_unlockedLevelNumberText);
    FIELD(_unlockedFlagNumberText);
    FIELD(_completedModeContainer);
    FIELD(_completedFlagNumberText);
    FIELD(_bonusModeContainer);
    FIELD(_bonusLevelNumberText);
    FIELD(_bonusFlagNumberText);
    FIELD(_maxModeContainer);
    FIELD(_maxFlagNumberText);
    FIELD(_occupiedByContainer);
    FIELD(_occupiedByImage);
    OPTIONAL_FIELD(_occupiedByImageSeasonPassBorder);
    FIELD(_completedByContainer);
    FIELD(_completedByImage);
    OPTIONAL_FIELD(_completedByImageSeasonPassBorder);
    FIELD(_completedByMeBorder);
    HANDLER(NodeTapped);
}

} // namespace velmora
