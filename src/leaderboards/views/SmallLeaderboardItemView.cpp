#include "leaderboards/views/SmallLeaderboardItemView.h"

#include "core/themes/ThemedObject.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "profile/ProfileAvatarView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// TODO(leaderboards): the row, once the board's rows know the player's own.
void SmallLeaderboardItemView::Configure(const Ptr<ScoreLeaderboardEntry>&, const Ptr<LeaderboardEventMessage>&) {}

DESCRIBE(SmallLeaderboardItemView) {
    OPTIONAL_FIELD(themeObj);
    OPTIONAL_FIELD(themes);
    OPTIONAL_FIELD(rankThemeObj);
    OPTIONAL_FIELD(rankThemes);
    OPTIONAL_FIELD(avatarView);
    FIELD(nameTexts);
    OPTIONAL_FIELD(scoreTexts);
    OPTIONAL_FIELD(rankContainers);
    OPTIONAL_FIELD(notTopThreeRankText);
}

} // namespace velmora
