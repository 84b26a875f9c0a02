#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "pvp/match/PVPScore.h"
#include "pvp/match/views/PVPPlayerName.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <optional>

namespace velmora {

class Animator;
class CoroutineHelper;
class FontController;
class PVPLeagueBadgeView;
class ProfileAvatarView;
class RawImage;
class RenderTexture;
class RoomThumbnailView;
class RewardListView;

/// One side of the results: a picture of that player's room, the four parts of their score and its total, their
/// avatar, name and league.
struct PVPScorecardFields {
    PVPPlayerName name;
    /// The gold frame of the avatar of a player who wears a season pass.
    Ref<GameObject> seasonPassBorder;
    Ref<RawImage> roomImage;
    /// The room's own picture and a spinner, in the frame until the room's picture for the results is drawn.
    Ref<RoomThumbnailView> roomStandIn;
    Ref<GameObject> roomWaiting;
    Ref<ProfileAvatarView> avatarView;
    Ref<PVPLeagueBadgeView> leagueBadgeView;
    std::vector<Ref<FontController>> scoreNames;
    std::vector<Ref<FontController>> scoreNumbers;
    Ref<FontController> totalScore;
    Ref<GameObject> victoryScoreBorder;
};

/// The end of a match: both rooms side by side, each drawn from the room's camera with that player's furniture, their
/// scores part by part, and then the outcome, a win's points and rewards or a loss to the opponent. A tie is a win.
class PVPResultsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PVPResultsView, Component)
public:
    /// Called by its presenter as the view is dismissed.
    void OnViewDismiss();
    static constexpr char kTemplate[] = "events/pvp/PVPResultsView";
    static constexpr char kAnimationTriggerNext[] = "Next";
    static constexpr char kAnimationTriggerWin[] = "Win";
    static constexpr char kAnimationTriggerLose[] = "Lose";
    static constexpr char kRenderTextureKeyPlayer[] = "PVPResultsPlayer";
    static constexpr char kRenderTextureKeyOpponent[] = "PVPResultsOpponent";

    /// `pointsOffset` is what the match moved the season's points by. A missing callback does nothing. The results open
    /// at once, and each room's picture comes into its frame as it is drawn.
    static void Present(int pointsOffset, Action<> onViewDismiss);

    const PVPScore& PlayerScore();
    const PVPScore& OpponentScore();
    bool PlayerWon();
    /// The league points before this match.
    int Points() const;

    void AdvanceAnimationButtonPressed();
    void OkayButtonPressed();
    void Invoke() override { OkayButtonPressed(); }

private:
    void Awake() override;
    void Configure();
    void FillScorecard(PVPScorecardFields& card, const PVPScore& score, const std::string& name, bool seasonPass,
                       int leaguePoints, bool won);
    void AdvanceNext();
    void AdvanceScoring();
    void SetTrigger(const char* trigger);
    void StopPendingStep();
    void OnDestroy() override { OnViewDismiss(); }
    void StartRoomPictures(int64_t expansionId);
    /// Draws both rooms into the textures of their keys and shows them in the view, visiting the match's room under a
    /// cover beneath the view when another is on screen, and brings the home back whatever became of the view.
    static Routine RoomPictures(Ref<PVPResultsView> view);
    /// Puts the pictures drawn into the frames; an absent one leaves its frame's stand-in.
    void ShowRoomPictures(const Ptr<RenderTexture>& player, const Ptr<RenderTexture>& opponent);

    Ref<Animator> _animatorAdapter;
    float _animationNextAutoAdvance = 2;
    float _animationScoringAutoAdvance = 7;
    /// The two sides are alike, each bound to the children of its own object.
    Ref<GameObject> _playerScorecard;
    Ref<GameObject> _opponentScorecard;
    PVPScorecardFields _playerScorecardFields;
    PVPScorecardFields _opponentScorecardFields;
    Ref<ProfileAvatarView> _playerWonAvatarView;
    Ref<FontController> _playerWonPointsText;
    Ref<PVPLeagueBadgeView> _playerWonLeagueBadgeView;
    Ref<RewardListView> _additionalRewardListView;
    Ref<FontController> _playerLostDescriptionText;
    Ref<FontController> _playerLostPointsText;

    Ptr<CoroutineHelper> _pendingStep;
    bool _dismissed = false;
    bool _outcomeShown = false;
    std::optional<PVPScore> _playerScore;
    std::optional<PVPScore> _opponentScore;
    int _pointsOffset = 0;
};

} // namespace velmora
