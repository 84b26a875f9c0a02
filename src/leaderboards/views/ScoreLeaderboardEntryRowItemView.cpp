#include "leaderboards/views/ScoreLeaderboardEntryRowItemView.h"

#include "core/themes/ThemedObject.h"
#include "events/rewards/RewardTooltipView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "profile/ProfileAvatarView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// TODO(leaderboards): the row, once the board's rows know the player's own.
void ScoreLeaderboardEntryRowItemView::Initialize(const Ptr<ScoreLeaderboardEntry>&, const Ptr<Theme>&,
                                                  const RewardList&, const std::string&) {}

DESCRIBE(ScoreLeaderboardEntryRowItemView) {
    FIELD(_nameTexts);
    FIELD(_rankTexts);
    FIELD(_scoreTexts);
    OPTIONAL_FIELD(_avatarView);
    OPTIONAL_FIELD(_playerOpponentThemedObject);
    OPTIONAL_FIELD(_playerTheme);
    OPTIONAL_FIELD(_opponentTheme);
    OPTIONAL_FIELD(_rankThemedObject);
    OPTIONAL_FIELD(rewardsTooltipView);
    OPTIONAL_FIELD(rewardsButton);
}

} // namespace velmora
