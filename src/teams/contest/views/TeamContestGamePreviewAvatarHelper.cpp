/*
 * Fills one participant's entry from an id and a flag count, looking the avatar up in the contest
 * manager and skipping any part the layout lacks.
 */
#include "teams/contest/views/TeamContestGamePreviewAvatarHelper.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "profile/Avatar.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContestManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void TeamContestGamePreviewAvatarHelper::Configure(int id, int flagCount) {
    if (_avatarImage) {
        const Ptr<Avatar> avatar = TeamContestManager::Instance().GetParticipantAvatar(id);
        if (avatar) {
            avatar->LoadAvatarIntoImage(_avatarImage);
        }
        // Without an avatar the frame is switched off, so a reused entry does not keep the
        // previous participant's.
        SetActiveIfNotNull(_avatarSeasonPassBorder, avatar && avatar->ShowSeasonPassBorder());
    }
    SetTextIfNotNull(_flagCountText, Concat(flagCount));
    SetActiveIfNotNull(_meIndicatorObject, id == MyUserId());
    for (size_t i = 0; i < _flagIcons.size(); ++i) {
        // With five icons and a count of 3, icons 0 to 2 show; a count above five shows all five
        // while the text still gives the full number.
        SetActiveIfNotNull(_flagIcons[i], static_cast<int>(i) < flagCount);
    }
}

DESCRIBE(TeamContestGamePreviewAvatarHelper) {
    OPTIONAL_FIELD(_avatarImage);
    OPTIONAL_FIELD(_avatarSeasonPassBorder);
    OPTIONAL_FIELD(_flagCountText);
    OPTIONAL_FIELD(_meIndicatorObject);
    OPTIONAL_FIELD(_flagIcons);
}

} // namespace velmora
