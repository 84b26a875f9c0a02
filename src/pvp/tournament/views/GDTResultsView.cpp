/*
 * Plays the results of a tournament round as a sequence driven by animator parameters, a "Next"
 * trigger and a delay timer. Configure turns the stored messages into those parameters, fills the
 * scorecard and starts both the timer and the routine that photographs the room. Timer, taps, back
 * key and the closing of the board all move on through AdvanceNext, which first cancels a pending
 * timer. OnViewDismiss ends the sequence and gives back the picture's texture; the dismissed flag
 * it sets keeps late callbacks from acting on the view.
 */
#include "pvp/tournament/views/GDTResultsView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "home/rooms/RoomSnapshotter.h"
#include "home/rooms/SceneTransitionFader.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTLeaderboardView.h"
#include "services/screen/RenderTextureManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

#include <cmath>

namespace velmora {

namespace {

// Width of the room's picture as a share of the screen's shorter side: 1080 pixels give a picture
// 270 wide.
constexpr float kPictureShare = 0.25f;
constexpr char kNext[] = "Next";

// In the default rounding mode ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Decides whether a room gets a picture: RoomPicture leaves at once for a missing room or one in
// another state.
bool Judged(const Ptr<UserGDTExpansionMessage>& room) {
    const GDTExpansionState state = GetState(room);
    return room && (state == GDTExpansionState::Active || state == GDTExpansionState::Completed);
}

} // namespace

void GDTResultsView::Present(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTEventMessage>& userEvent,
                             const Ptr<UserGDTRoundMessage>& userRound, const Ptr<UserGDTMatchMessage>& userMatch,
                             const Ptr<UserGDTExpansionMessage>& userExpansion, Action<> onViewDismiss) {
    // The lambda captures copies of the pointers, so they outlast this call until the view exists.
    // The fields are set before Configure, which reads them.
    BasicDialogViewController<GDTResultsView>::Present(
        kTemplate,
        [=](Ref<GDTResultsView> view) {
            view->_activeEvent = activeEvent;
            view->_userEvent = userEvent;
            view->_userRound = userRound;
            view->_userMatch = userMatch;
            view->_userExpansion = userExpansion;
            view->Configure();
        },
        BasicDialogViewController<GDTResultsView>::ViewDismissThen(onViewDismiss));
}

// Worked out at the first call and then kept, so later changes to the room's message do not alter
// the score shown.
const PVPScore& GDTResultsView::PlayerScore() {
    if (!_playerScore) {
        _playerScore = GetPlayerScore(_userExpansion, GetBracket(_userRound));
    }
    return *_playerScore;
}

// Without a round, its description or at least one round in the player's event, nothing is
// configured and no timer starts.
void GDTResultsView::Configure() {
    const std::vector<Ptr<UserGDTRoundMessage>>& rounds = GetRounds(_userEvent);
    // The last round of the player's event, which may differ from the round shown. It supplies the
    // animator's bracket, while the texts and the theme follow the round shown.
    const Ptr<UserGDTRoundMessage> lastRound = rounds.empty() ? nullptr : rounds.back();
    const GDTRoundInfo* roundInfo = _userRound ? GDTRoundInfos::Round(_userRound->roundIndex) : nullptr;
    if (!_userRound || !roundInfo || !lastRound) {
        return;
    }
    ApplyThemeIfNotNull(_themedObject, roundInfo->theme);
    const LocalizationManager& localization = Locate<LocalizationManager>();
    const int userDay = DayIndex(_userEvent);
    SetTextIfNotNull(_roundDescriptionTexts,
                     localization.GetStringForKey("GENERIC:DAY_OF_DAY", userDay - roundInfo->StartDayIndex + 1,
                                                  roundInfo->TotalDays));
    const bool advanced = _userMatch && _userMatch->advanced;
    const int lastDay = roundInfo->StartDayIndex + roundInfo->TotalDays - 1;
    // Failing to advance counts as demotion only once the round is over. For a round starting at
    // index 3 and lasting 2 days, lastDay is 4: on day 4 the player is not yet demoted, on day 5
    // they are. An expired event settles it on any day.
    const bool demoted = !advanced && (DayIndex(_activeEvent) > lastDay || IsExpired(_activeEvent));
    // Without a match the rank is -1, which hides the rank texts below just as a rank of 0 would.
    const int rank = _userMatch ? _userMatch->rank : -1;
    const bool showScores = _userExpansion != nullptr;
    if (_animatorAdapter) {
        _animatorAdapter->SetBool("IsAdvanced", advanced);
        _animatorAdapter->SetBool("IsDemoted", demoted);
        // Round indexes start at 0, so with 3 rounds the finals are index 2.
        _animatorAdapter->SetBool("IsFinals", _userRound->roundIndex + 1 == GDTRoundInfos::RoundCount());
        _animatorAdapter->SetBool("ShowScore", showScores);
        _animatorAdapter->SetBool("ShowLeaderboard", _userMatch != nullptr);
        _animatorAdapter->SetInteger("Bracket", static_cast<int>(lastRound->bracket));
        // Set last, when the other parameters already hold their values.
        _animatorAdapter->SetBool("Configured", true);
    }
    for (const Ref<FontController>& text : _rankTexts) {
        if (text) {
            text->GetGameObject()->SetActive(rank > 0);
            text->SetText(localization.GetStringForKey("GDT_RESULTS:YOUR_RANK", rank));
        }
    }
    if (showScores) {
        StartCoroutine(RoomPicture());
        ConfigureScorecard(_playerScorecardFields, PlayerScore(), false);
    }
    // With a room to score, the first step starts a second timer. At the default lengths "Next"
    // fires after 2 seconds and again 7 seconds later, and then the view waits for the player.
    // Without a room the automatic steps end after the first.
    StartTimer(_animationNextAutoAdvance, showScores);
}

void GDTResultsView::ConfigureScorecard(ScorecardFields& fields, const PVPScore& score, bool won) {
    const LocalizationManager& localization = Locate<LocalizationManager>();
    // Pairs each line of the card with its label key and its points, so one loop fills them. The
    // total is asked of the score itself rather than added up here.
    const std::array<std::pair<ScoreFields*, std::pair<const char*, int>>, 4> parts = {{
        {&fields.scoreFields1, {"PVP_RESULTS_VIEW:SCORE_REQUIREMENTS_LABEL", score.RequiredScore()}},
        {&fields.scoreFields2, {"PVP_RESULTS_VIEW:SCORE_EXTRA_CREDIT_LABEL", score.OptionalScore()}},
        {&fields.scoreFields3, {"PVP_RESULTS_VIEW:SCORE_DESIGN_LABEL", score.DesignChoicesScore()}},
        {&fields.scoreFields4, {"GDT_RESULTS_VIEW:SCORE_RIBBON_BONUS_LABEL", score.CurrencyBonus()}},
    }};
    for (const auto& [field, part] : parts) {
        SetTextIfNotNull(field->scoreNameText, localization.GetStringForKey(part.first));
        SetTextIfNotNull(field->scoreNumberText, localization.GetStringForNumber(part.second));
    }
    SetTextIfNotNull(fields.totalScore, localization.GetStringForNumber(score.TotalScore()));
    SetActiveIfNotNull(fields.victoryScoreBorder, won);
}

void GDTResultsView::AdvanceNext(bool scoringAutoAdvance) {
    // Cancelled first, so that a tap and a pending timer do not both advance the view. A tap
    // passes false and starts no new timer: tapped after one second, the view moves on and then
    // waits for the next tap.
    StopTimer();
    if (_dismissed) {
        return;
    }
    if (_animatorAdapter) {
        _animatorAdapter->SetTrigger(kNext);
    }
    if (scoringAutoAdvance) {
        StartTimer(_animationScoringAutoAdvance, false);
    }
}

void GDTResultsView::StartTimer(float seconds, bool scoringAutoAdvance) {
    StopTimer();
    _timer = CoroutineHelper::DoAfterDelay(seconds, Bind(this, [this, scoringAutoAdvance](bool stopped) {
                                               // A stopped timer must not advance the view;
                                               // otherwise cancelling one could itself trigger a
                                               // step.
                                               if (!stopped) {
                                                   AdvanceNext(scoringAutoAdvance);
                                               }
                                           }));
}

void GDTResultsView::StopTimer() {
    if (_timer) {
        _timer->Stop();
        _timer = nullptr;
    }
}

void GDTResultsView::OkayButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

void GDTResultsView::Invoke() {
    // In the results state the sequence is at its end and the view closes. In any other state, or
    // without an animator, back counts as a tap.
    if (_animatorAdapter && _animatorAdapter->IsInState(kAnimatorStateResults)) {
        OkayButtonPressed();
        return;
    }
    AdvanceNext(false);
}

void GDTResultsView::ShowLeaderboardView() {
    // One board at a time, and none over results that are already being put away.
    if (_leaderboardViewController || _dismissed) {
        return;
    }
    // The board covers the results; when the player puts it away, the results go on to their end.
    _leaderboardViewController =
        GDTLeaderboardView::Present(true, Bind(this, [this] {
                                        // The pointer tells who closed the board. It is still set
                                        // when the player did, so the results advance once;
                                        // HideLeaderboardView has already cleared it, and then
                                        // nothing advances.
                                        if (std::exchange(_leaderboardViewController, nullptr)) {
                                            AdvanceNext(false);
                                        }
                                    }));
}

void GDTResultsView::HideLeaderboardView() {
    // Cleared before Dismiss, because the board's callback looks at this pointer.
    if (const Ptr<PresentedViewController> shown = std::exchange(_leaderboardViewController, nullptr)) {
        shown->Dismiss();
    }
}

Routine GDTResultsView::RoomPicture() {
    // A local pointer keeps the room's message alive across the waits below.
    const Ptr<UserGDTExpansionMessage> room = _userExpansion;
    if (!Judged(room)) {
        co_return;
    }
    GetTransform()->SetLocalPosition(Vec3(0));
    GetTransform()->SetLocalRotation(Quat(1, 0, 0, 0));
    GetTransform()->SetLocalScale(Vec3(1));
    const Ref<RawImage> image = _playerScorecardFields.roomImage;
    const auto* rect = image ? dynamic_cast<const RectTransform*>(image->GetTransform()) : nullptr;
    const Vec2 frame = rect ? rect->RectSize() : Vec2{4, 3};
    const int width =
        std::max(RoundHalfEven(static_cast<float>(std::min(Screen::Width(), Screen::Height())) * kPictureShare), 1);
    // Height follows the proportions of the image's frame. With the 4 by 3 fallback a width of 270
    // gives 202.5, rounded to 202. A frame without width gives 0, which is raised to 1, so the
    // texture has a valid size.
    const int height = std::max(RoundHalfEven(frame.x > 0 ? frame.y / frame.x * static_cast<float>(width) : 0), 1);
    const RenderTexConfig config(width, height, DepthBufferPrecision::TwentyFour, RenderTextureFormat::ARGB32, 1,
                                 false);
    const Ptr<RenderTexture> texture =
        RenderTextureManager::Instance().GetRenderTexture(kRenderTextureKeyPlayer, config);
    co_yield NextFrame();
    const Ptr<RoomTransitionFader> fader = New<RoomTransitionFader>();
    // The picture is taken through the home camera, so home has to show the judged room first and
    // goes back afterwards.
    co_yield fader->SwitchExpansionIfNecessary(room->expansionId);
    RoomSnapshotter::RenderHomeCameraLandscape(texture);
    // The view may have been dismissed during the waits, and then its image is left alone. The
    // return to the former room stands outside this check, because home has to be restored either
    // way.
    if (!_dismissed && image) {
        image->SetTexture(texture);
    }
    co_yield fader->ReturnToExpansionIfNecessary();
}

void GDTResultsView::OnViewDismiss() {
    // Both the presenter and OnDestroy come here, so a second call must do nothing.
    if (_dismissed) {
        return;
    }
    _dismissed = true;
    StopTimer();
    HideLeaderboardView();
    if (_playerScorecardFields.roomImage) {
        // The image lets go of the texture before the manager releases it, so that it does not go
        // on drawing from a released one.
        _playerScorecardFields.roomImage->SetTexture(nullptr);
    }
    RenderTextureManager::Instance().ReleaseRenderTexture(kRenderTextureKeyPlayer);
}

DESCRIBE(GDTResultsView::ScoreFields) {
    FIELD(scoreNameText);
    FIELD(scoreNumberText);
}

DESCRIBE(GDTResultsView::ScorecardFields) {
    FIELD(roomImage);
    OPTIONAL_FIELD(scoreFields1);
    OPTIONAL_FIELD(scoreFields2);
    OPTIONAL_FIELD(scoreFields3);
    OPTIONAL_FIELD(scoreFields4);
    FIELD(totalScore);
    OPTIONAL_FIELD(victoryScoreBorder);
}

DESCRIBE(GDTResultsView) {
    FIELD(_animatorAdapter);
    FIELD(_themedObject);
    OPTIONAL_FIELD(_roundDescriptionTexts);
    OPTIONAL_FIELD(_rankTexts);
    OPTIONAL_FIELD(_animationNextAutoAdvance);
    OPTIONAL_FIELD(_animationScoringAutoAdvance);
    FIELD(_playerScorecardFields);
    // The class itself never calls ShowLeaderboardView; it is offered here as a handler beside the
    // button methods.
    HANDLER(AdvanceAnimationButtonPressed);
    HANDLER(OkayButtonPressed);
    HANDLER(ShowLeaderboardView);
    HANDLER(HideLeaderboardView);
}

} // namespace velmora
