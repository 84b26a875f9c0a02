/*
 * Fills one row of a small leaderboard from an entry, asking PlayerOnBoard whether the row is the
 * player's own and which name to show. That answer picks the avatar's source and the row's theme,
 * while the rank picks the container, the rank theme and the number. An absent optional widget is
 * passed over; scoreTexts is bound here but not written.
 */
#include "leaderboards/views/SmallLeaderboardItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "profile/ProfileAvatarView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr int kFirstUnmarkedPlace = 3;

} // namespace

void SmallLeaderboardItemView::Configure(const Ptr<ScoreLeaderboardEntry>& entry,
                                         const Ptr<LeaderboardEventMessage>& /*event*/) {
    if (!entry) {
        return;
    }
    const bool me = PlayerOnBoard::IsMe(*entry);
    const std::string name = PlayerOnBoard::ShownName(*entry);
    for (const Ref<FontController>& text : nameTexts) {
        text->SetText(name);
    }
    if (avatarView) {
        if (me) {
            avatarView->Configure(ProfileFocus::Leaderboard);
        } else {
            avatarView->Configure(*entry, ProfileFocus::General);
        }
    }
    const int rank = entry->rank;
    for (int i = 0; i < std::ssize(rankContainers); ++i) {
        // Ranks count from 1 and the list from 0, so rank 2 shows container 1 and hides the
        // others; a rank beyond the list hides them all.
        SetActiveIfNotNull(rankContainers[i], i == rank - 1);
    }
    if (themes.size() >= 2) {
        ApplyThemeIfNotNull(themeObj, themes[me ? 0 : 1]);
    }
    if (!rankThemes.empty()) {
        // Ranks past the list share its last theme: with 4 themes, rank 7 gives index 6, which is
        // held to 3.
        ApplyThemeIfNotNull(rankThemeObj, rankThemes[std::clamp<int>(rank - 1, 0, std::ssize(rankThemes) - 1)]);
    }
    if (notTopThreeRankText && rank >= kFirstUnmarkedPlace) {
        notTopThreeRankText->SetText(Locate<LocalizationManager>().GetStringForNumber(rank));
    }
}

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
