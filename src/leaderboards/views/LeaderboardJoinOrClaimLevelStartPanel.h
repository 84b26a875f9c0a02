#pragma once

#include "game/dialogs/LevelStartPanel.h"

namespace velmora {

class FontController;
class LeaderboardEventMessage;
class ScoreLeaderboard;
class Theme;
class ThemedObject;

/// The level-start dialog's panel of an ended legacy board that has a prize for the player: it names the player's
/// place and leads to the result and its prize. One is shown at a time.
class LeaderboardJoinOrClaimLevelStartPanel : public LevelStartPanel {
    DESCRIBED(LeaderboardJoinOrClaimLevelStartPanel, LevelStartPanel)
public:
    static constexpr const char* kTemplate = "events/leaderboard/LeaderboardPromptView";
    static constexpr std::array<const char*, 5> RankStrings = {
        "GENERIC_MESSAGE:FIRST_PLACE!", "GENERIC_MESSAGE:SECOND_PLACE!", "GENERIC_MESSAGE:THIRD_PLACE!",
        "GENERIC_MESSAGE:FOURTH_PLACE", "GENERIC_MESSAGE:FIFTH_PLACE"};

    static void Display(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event);
    static void LoadComplete(bool success, Ptr<ScoreLeaderboard> board);
    /// The text that names the player's 0-based place on a board.
    static std::string PlaceText(int index);

    void Configure() override;
    void ClaimClicked();
    static void ClaimRewardsAfterLevelSelectHides();

private:
    static inline Ptr<LeaderboardEventMessage> _activeEvent;
    static inline Ref<GameObject> _container;

    Ref<ThemedObject> theme;
    Ptr<Theme> couponEventTheme;
    Ptr<Theme> colorEventTheme;
    Ptr<Theme> diyEventTheme;
    Ref<FontController> bodyText;
};

} // namespace velmora
