#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/match/PVPScore.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <optional>

namespace velmora {

class Animator;
class CoroutineHelper;
class FontController;
class PresentedViewController;
class RawImage;
class ThemedObject;

/// How a tournament day, match or round ended: the round and the day with whether the player went through, was moved
/// down or reached the finals; then the player's room and the four parts of its score; then the player's place and the
/// match's board. It advances by itself twice, and afterwards on each tap.
class GDTResultsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTResultsView, Component)
public:
    /// Called by its presenter as the view is dismissed.
    void OnViewDismiss();
    static constexpr char kTemplate[] = "events/gdt/GDTResultsView";
    static constexpr char kRenderTextureKeyPlayer[] = "GDTResultsPlayer";
    static constexpr char kAnimatorStateResults[] = "RESULTS";

    /// A label and its number on the scorecard.
    struct ScoreFields {
        DESCRIBED_RECORD(ScoreFields)
        Ref<FontController> scoreNameText;
        Ref<FontController> scoreNumberText;
    };

    /// The room's picture, the four parts of its score and the total, and the frame of a winning card.
    struct ScorecardFields {
        DESCRIBED_RECORD(ScorecardFields)
        Ref<RawImage> roomImage;
        ScoreFields scoreFields1;
        ScoreFields scoreFields2;
        ScoreFields scoreFields3;
        ScoreFields scoreFields4;
        Ref<FontController> totalScore;
        Ref<GameObject> victoryScoreBorder;
    };

    /// The match and the room may be absent. A missing callback does nothing.
    static void Present(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTEventMessage>& userEvent,
                        const Ptr<UserGDTRoundMessage>& userRound, const Ptr<UserGDTMatchMessage>& userMatch,
                        const Ptr<UserGDTExpansionMessage>& userExpansion, Action<> onViewDismiss);
    static void ConfigureScorecard(ScorecardFields& fields, const PVPScore& score, bool won);

    const PVPScore& PlayerScore();
    void AdvanceNext(bool scoringAutoAdvance);
    void AdvanceAnimationButtonPressed() { AdvanceNext(false); }
    void OkayButtonPressed();
    void ShowLeaderboardView();
    void HideLeaderboardView();
    /// The back key closes the results once they stand whole, and before that takes them one step on.
    void Invoke() override;
    bool IsDismissed() const { return _dismissed; }

private:
    void Configure();
    void StartTimer(float seconds, bool scoringAutoAdvance);
    void StopTimer();
    void OnDestroy() override { OnViewDismiss(); }
    Routine RoomPicture();

    Ref<Animator> _animatorAdapter;
    Ref<ThemedObject> _themedObject;
    std::vector<Ref<FontController>> _roundDescriptionTexts;
    std::vector<Ref<FontController>> _rankTexts;
    float _animationNextAutoAdvance = 2;
    float _animationScoringAutoAdvance = 7;
    ScorecardFields _playerScorecardFields;

    Ptr<GDTEventMessage> _activeEvent;
    Ptr<UserGDTEventMessage> _userEvent;
    Ptr<UserGDTRoundMessage> _userRound;
    Ptr<UserGDTMatchMessage> _userMatch;
    Ptr<UserGDTExpansionMessage> _userExpansion;
    std::optional<PVPScore> _playerScore;
    Ptr<PresentedViewController> _leaderboardViewController;
    Ptr<CoroutineHelper> _timer;
    bool _dismissed = false;
};

} // namespace velmora
