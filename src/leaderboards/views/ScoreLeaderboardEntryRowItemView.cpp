/*
 * Fills one row of a race's board from an entry, and can be called again to show another entry in
 * the same row. Whether the row is the local player's decides its theme, its name and where its
 * avatar comes from. The prize button depends on the entry's rank and on there being rewards.
 */
#include "leaderboards/views/ScoreLeaderboardEntryRowItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/RewardTooltipView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void ScoreLeaderboardEntryRowItemView::Initialize(const Ptr<ScoreLeaderboardEntry>& rowEntry,
                                                  const Ptr<Theme>& rankTheme, const RewardList& rewards,
                                                  const std::string& quantityLocKeyPrefix) {
    // A null entry leaves the row showing whatever it had before.
    if (!rowEntry) {
        return;
    }
    const bool me = PlayerOnBoard::IsMe(*rowEntry);
    ApplyThemeIfNotNull(_playerOpponentThemedObject, me ? _playerTheme : _opponentTheme);
    ApplyThemeIfNotNull(_rankThemedObject, rankTheme);
    const std::string name = PlayerOnBoard::ShownName(*rowEntry);
    // Each text in the list gets the same name, so a layout may hold several copies of it; ranks
    // and scores work alike.
    for (const Ref<FontController>& text : _nameTexts) {
        text->SetText(name);
    }
    LocalizationManager& localization = Locate<LocalizationManager>();
    for (const Ref<FontController>& text : _rankTexts) {
        text->SetText(localization.GetStringForNumber(rowEntry->rank));
    }
    for (const Ref<FontController>& text : _scoreTexts) {
        text->SetText(localization.GetStringForNumber(rowEntry->score));
    }
    if (_avatarView) {
        // The player's own avatar is configured without the entry, the others from the entry's
        // data.
        if (me) {
            _avatarView->Configure(ProfileFocus::General);
        } else {
            _avatarView->Configure(*rowEntry, ProfileFocus::General);
        }
    }
    // The rank is tested, not the row's position, so two entries tied at rank 1 would both get the
    // button.
    const bool first = rowEntry->rank == 1;
    // Set to false as well as true, so a reused row loses the button when its new entry is not
    // first.
    SetActiveIfNotNull(rewardsButton, first && !rewards.empty());
    if (rewardsTooltipView && first && !rewards.empty()) {
        rewardsTooltipView->Configure(rewards, "", quantityLocKeyPrefix);
    }
}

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
