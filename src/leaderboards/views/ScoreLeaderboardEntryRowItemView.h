/*
 * Declares the row component that shows one leaderboard entry. Initialize fills it, and the two
 * accessors hand the prize tooltip and its button to the owner of the board.
 */
#pragma once

#include "engine/scene/Component.h"
#include "rewards/RewardItemView.h"

namespace velmora {

class FontController;
class ProfileAvatarView;
class RewardTooltipView;
class ScoreLeaderboardEntry;
class Theme;
class ThemedObject;

/// One racer's row on a race's board: place, name, score and avatar, with the prize bubble of first place.
class ScoreLeaderboardEntryRowItemView : public Component {
    DESCRIBED(ScoreLeaderboardEntryRowItemView, Component)
public:
    void Initialize(const Ptr<ScoreLeaderboardEntry>& rowEntry, const Ptr<Theme>& rankTheme, const RewardList& rewards,
                    const std::string& quantityLocKeyPrefix);

    // Both references may be null, since the two fields are optional in the description; check
    // them before use.
    const Ref<RewardTooltipView>& RewardsTooltip() const { return rewardsTooltipView; }
    const Ref<GameObject>& RewardsButton() const { return rewardsButton; }

private:
    // Lists, because a layout may repeat a text; Initialize writes the same value to each one.
    std::vector<Ref<FontController>> _nameTexts;
    std::vector<Ref<FontController>> _rankTexts;
    std::vector<Ref<FontController>> _scoreTexts;
    Ref<ProfileAvatarView> _avatarView;
    Ref<ThemedObject> _playerOpponentThemedObject;
    Ptr<Theme> _playerTheme;
    Ptr<Theme> _opponentTheme;
    Ref<ThemedObject> _rankThemedObject;
    Ref<RewardTooltipView> rewardsTooltipView;
    Ref<GameObject> rewardsButton;
};

} // namespace velmora
