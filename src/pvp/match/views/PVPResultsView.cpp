/*
 * Plays the end of a match as a timed sequence over two score cards. Present stores the points
 * offset and calls Configure, which fills the cards, starts drawing the rooms and sets a timer;
 * AdvanceNext and AdvanceScoring then carry the animator to the outcome, and a tap can jump there
 * early. The room pictures come from a coroutine that borrows the home's camera and may outlive
 * the view, so it tests the view before using it. The steps share one pending timer and the
 * dismissed flag.
 */
#include "pvp/match/views/PVPResultsView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerCells.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RawImage.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/camera/HomeCamera.h"
#include "home/rooms/RoomSnapshotter.h"
#include "home/rooms/SceneTransitionFader.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "messages/pvp/PVPMessages.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "rewards/RewardListView.h"
#include "services/screen/RenderTextureManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

#include <cmath>

namespace velmora {

namespace {

constexpr float kPictureShare = 0.25f;
/// Height over width of the frame that shows a room in the results' template (230 x 150), so that a picture taken
/// before the results open already has its shape.
constexpr float kPictureAspect = 150.0f / 230.0f;
// The order is that of the four parts FillScorecard builds, since label and number are paired by
// index alone.
constexpr std::array<const char*, 4> kScoreLabels = {
    "PVP_RESULTS_VIEW:SCORE_REQUIREMENTS_LABEL", "PVP_RESULTS_VIEW:SCORE_EXTRA_CREDIT_LABEL",
    "PVP_RESULTS_VIEW:SCORE_DESIGN_LABEL", "PVP_RESULTS_VIEW:SCORE_STAR_BONUS_LABEL"};

// Gates both the cards and the room pictures: no match, or one in another state, has no results to
// show.
bool Judged(const Ptr<UserPVPMatchMessage>& match) {
    const PVPMatchState state = GetState(match);
    return match && (state == PVPMatchState::Active || state == PVPMatchState::Completed);
}

// Yields null for an empty card, an absent child or a child without the component, so each user
// tests the pointer.
template <class T>
Ref<T> Part(const Ref<GameObject>& card, std::string_view name) {
    const Ref<GameObject> object = card ? FindRecursively(card, name) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

// The child names are the contract with the template: renaming a child there leaves its field null
// and that piece unfilled.
PVPScorecardFields Scorecard(const Ref<GameObject>& card) {
    PVPScorecardFields fields;
    fields.name = PVPPlayerName::Find(card ? FindRecursively(card, "Names") : nullptr);
    fields.seasonPassBorder = card ? FindRecursively(card, "PassFrame") : nullptr;
    fields.roomImage = Part<RawImage>(card, "Room");
    fields.roomStandIn = Part<RoomThumbnailView>(card, "StandIn");
    fields.roomWaiting = card ? FindRecursively(card, "Waiting") : nullptr;
    fields.avatarView = Part<ProfileAvatarView>(card, "Avatar");
    fields.leagueBadgeView = Part<PVPLeagueBadgeView>(card, "Badge");
    // Children are numbered from 1 but stored from 0, so ScoreName1 is scoreNames[0]. An absent
    // one is still pushed as null, which keeps the later entries at their index.
    for (size_t i = 1; i <= kScoreLabels.size(); ++i) {
        fields.scoreNames.push_back(Part<FontController>(card, Format("ScoreName{0}", i)));
        fields.scoreNumbers.push_back(Part<FontController>(card, Format("ScoreNumber{0}", i)));
    }
    fields.totalScore = Part<FontController>(card, "Total");
    fields.victoryScoreBorder = card ? FindRecursively(card, "Victory") : nullptr;
    return fields;
}

// nearbyint follows the current rounding mode, by default to the nearest with halves going to the
// even number: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void PVPResultsView::Present(int pointsOffset, Action<> onViewDismiss) {
    BasicDialogViewController<PVPResultsView>::Present(
        kTemplate,
        [pointsOffset](Ref<PVPResultsView> view) {
            // Must be set before Configure, which reads it through Points and for the texts of
            // points won or lost.
            view->_pointsOffset = pointsOffset;
            view->Configure();
        },
        BasicDialogViewController<PVPResultsView>::ViewDismissThen(onViewDismiss));
}

void PVPResultsView::Awake() {
    _playerScorecardFields = Scorecard(_playerScorecard);
    _opponentScorecardFields = Scorecard(_opponentScorecard);
}

// Worked out at the first call and kept, so the cards and the later outcome use the same score
// even if the manager's current match changes in between.
const PVPScore& PVPResultsView::PlayerScore() {
    if (!_playerScore) {
        _playerScore = GetPlayerScore(PVPManager::Instance().CurrentMatch());
    }
    return *_playerScore;
}

const PVPScore& PVPResultsView::OpponentScore() {
    if (!_opponentScore) {
        _opponentScore = GetOpponentScore(PVPManager::Instance().CurrentMatch());
    }
    return *_opponentScore;
}

// Has to agree with the comparison in Configure, which fills the texts of one outcome while this
// picks the animation for it.
bool PVPResultsView::PlayerWon() {
    return PlayerScore().TotalScore() >= OpponentScore().TotalScore();
}

// Takes the match's movement back out of the current points: 120 now after +30 gives 90, and 110
// after -10 gives 120. The result is never below 0.
int PVPResultsView::Points() const {
    return std::max(0, PVPManager::Instance().Points() - _pointsOffset);
}

void PVPResultsView::Configure() {
    PVPManager& manager = PVPManager::Instance();
    const Ptr<UserPVPMatchMessage> match = manager.CurrentMatch();
    // Without an event or a judged match the cards stay unfilled, but the animation still moves on
    // at once instead of waiting for the first timer.
    if (!manager.UserEvent() || !Judged(match)) {
        AdvanceNext();
        return;
    }
    StartRoomPictures(match->expansionId);
    const int a = PlayerScore().TotalScore();
    const int b = OpponentScore().TotalScore();
    ProfileManager& profile = Locate<ProfileManager>();
    if (_playerScorecardFields.avatarView) {
        _playerScorecardFields.avatarView->Configure(ProfileFocus::General);
    }
    FillScorecard(_playerScorecardFields, PlayerScore(), profile.Name(), PVPPlayerName::PlayerShowsSeasonPass(),
                  Points(), a >= b);
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(match);
    if (opponent) {
        if (_opponentScorecardFields.avatarView) {
            _opponentScorecardFields.avatarView->Configure(*opponent, ProfileFocus::General);
        }
        // A made-up opponent's points move with the player's, so its league before the match is as far back.
        const int points = opponent->userId < 1 ? opponent->points - _pointsOffset : opponent->points;
        // With an offset of 30 and 150 points, a made-up opponent (id below 1) is shown at 120 and
        // a real one at 150.
        FillScorecard(_opponentScorecardFields, OpponentScore(), opponent->name,
                      PVPPlayerName::OpponentShowsSeasonPass(*opponent), points, a < b);
    }
    const LocalizationManager& localization = Locate<LocalizationManager>();
    if (a < b) {
        SetTextIfNotNull(_playerLostDescriptionText,
                         localization.GetStringForKey("PVP_RESULTS_VIEW:BODY_LOSE", opponent ? opponent->name : ""));
        // A loss at no points takes none away: the line shows only what was really taken.
        SetTextIfNotNull(_playerLostPointsText, Format("{0}", _pointsOffset));
        // A negative offset prints its own minus sign, so -12 reads "-12"; a win needs its plus
        // written out, as below.
        if (_playerLostPointsText) {
            _playerLostPointsText->GetGameObject()->SetActive(_pointsOffset < 0);
        }
    } else {
        if (_playerWonAvatarView) {
            _playerWonAvatarView->Configure(ProfileFocus::General);
        }
        if (_playerWonLeagueBadgeView) {
            _playerWonLeagueBadgeView->Configure(Points());
        }
        SetTextIfNotNull(_playerWonPointsText, Format("+{0}", _pointsOffset));
        if (_additionalRewardListView) {
            const auto& extra = PVPManager::AdditionalPVPRewards();
            _additionalRewardListView->GetGameObject()->SetActive(!extra.empty());
            _additionalRewardListView->Config(extra);
        }
    }
    // The callback learns whether the timer was stopped and must not advance then. With the
    // default delays the scoring starts at 2 seconds and the outcome follows 7 seconds later, at
    // 9.
    _pendingStep = CoroutineHelper::DoAfterDelay(_animationNextAutoAdvance, Bind(this, [this](bool stopped) {
                                                     if (!stopped) {
                                                         AdvanceNext();
                                                     }
                                                 }));
}

void PVPResultsView::FillScorecard(PVPScorecardFields& card, const PVPScore& score, const std::string& name,
                                   bool seasonPass, int leaguePoints, bool won) {
    const LocalizationManager& localization = Locate<LocalizationManager>();
    const std::array<int, 4> parts = {score.RequiredScore(), score.OptionalScore(), score.DesignChoicesScore(),
                                      score.CurrencyBonus()};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i < card.scoreNames.size()) {
            SetTextIfNotNull(card.scoreNames[i], localization.GetStringForKey(kScoreLabels[i]));
        }
        if (i < card.scoreNumbers.size()) {
            SetTextIfNotNull(card.scoreNumbers[i], localization.GetStringForNumber(parts[i]));
        }
    }
    SetTextIfNotNull(card.totalScore, localization.GetStringForNumber(score.TotalScore()));
    if (card.leagueBadgeView) {
        card.leagueBadgeView->Configure(leaguePoints);
    }
    SetActiveIfNotNull(card.victoryScoreBorder, won);
    SetActiveIfNotNull(card.seasonPassBorder, seasonPass);
    card.name.Show(name, seasonPass);
}

// Plays the scoring and leaves the outcome to a timer. Stopping the pending step first keeps a
// single timer alive, so two steps cannot race for the animator.
void PVPResultsView::AdvanceNext() {
    if (_dismissed) {
        return;
    }
    SetTrigger(kAnimationTriggerNext);
    StopPendingStep();
    _pendingStep = CoroutineHelper::DoAfterDelay(_animationScoringAutoAdvance, Bind(this, [this](bool stopped) {
                                                     if (!stopped) {
                                                         AdvanceScoring();
                                                     }
                                                 }));
}

void PVPResultsView::AdvanceScoring() {
    if (_dismissed) {
        return;
    }
    _outcomeShown = true;
    // The branch is chosen before Next moves the animator on, so the choice is already set when
    // the step is taken.
    SetTrigger(PlayerWon() ? kAnimationTriggerWin : kAnimationTriggerLose);
    SetTrigger(kAnimationTriggerNext);
}

// Stops the timer before jumping ahead; left running, it would later advance the view a second
// time.
void PVPResultsView::AdvanceAnimationButtonPressed() {
    StopPendingStep();
    AdvanceScoring();
}

// The Android back button arrives here too, through Invoke: one press shows the outcome and the
// next closes the view.
void PVPResultsView::OkayButtonPressed() {
    // The button stands from the start: before the outcome it goes straight to it, as a tap on the rooms does, so
    // that no one waits through the scoring without a way on.
    if (!_outcomeShown) {
        return AdvanceAnimationButtonPressed();
    }
    DialogUtil::FadeOutAndHide(this);
}

void PVPResultsView::SetTrigger(const char* trigger) {
    if (_animatorAdapter) {
        _animatorAdapter->SetTrigger(trigger);
    }
}

void PVPResultsView::StopPendingStep() {
    if (_pendingStep) {
        _pendingStep->Stop();
        _pendingStep = nullptr;
    }
}

void PVPResultsView::StartRoomPictures(int64_t expansionId) {
    for (PVPScorecardFields* card : {&_playerScorecardFields, &_opponentScorecardFields}) {
        if (card->roomStandIn) {
            card->roomStandIn->SetExpansionId(expansionId);
        }
    }
    // The routine is not the view's own: dismissed while the home looks into the match's room, the home must still
    // come back.
    CoroutineHelper::StartCoroutine(RoomPictures(Ref<PVPResultsView>(this)));
}

void PVPResultsView::ShowRoomPictures(const Ptr<RenderTexture>& player, const Ptr<RenderTexture>& opponent) {
    for (auto [card, texture] :
         {std::pair{&_playerScorecardFields, player}, std::pair{&_opponentScorecardFields, opponent}}) {
        if (card->roomImage && texture) {
            card->roomImage->SetTexture(texture);
            card->roomImage->GetGameObject()->SetActive(true);
        }
        // Without a picture the room's stand-in stays, but no longer says that one is coming.
        SetActiveIfNotNull(card->roomWaiting, false);
    }
}

Routine PVPResultsView::RoomPictures(Ref<PVPResultsView> view) {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    const Ref<HomeController> home = HomeController::Instance();
    if (!Judged(match) || !home) {
        if (view) {
            view->ShowRoomPictures(nullptr, nullptr);
        }
        co_return;
    }
    const int64_t remembered = home->ActiveExpansionID();
    const int64_t room = match->expansionId;
    const float side = static_cast<float>(std::min(Screen::Width(), Screen::Height())) * kPictureShare;
    // On a 1080 by 1920 screen the side is 270, so the width is 270 and the height 270 * 150 / 230
    // = 176.09, rounded to 176. The floor of 1 keeps the texture from having no size.
    const int w = std::max(RoundHalfEven(side), 1);
    const int h = std::max(RoundHalfEven(kPictureAspect * static_cast<float>(w)), 1);
    const RenderTexConfig config(w, h, DepthBufferPrecision::TwentyFour, RenderTextureFormat::ARGB32, 1, false);
    RenderTextureManager& textures = RenderTextureManager::Instance();
    // The manager hands textures out by key, and OnViewDismiss gives them back by the same two
    // keys.
    const Ptr<RenderTexture> player = textures.GetRenderTexture(kRenderTextureKeyPlayer, config);
    const Ptr<RenderTexture> opponent = textures.GetRenderTexture(kRenderTextureKeyOpponent, config);
    co_yield NextFrame();
    // The results stay in reach over the room change, whose cover stands beneath them rather than over them: their
    // frames show the room's own picture until both pictures are drawn.
    const Ptr<RoomTransitionFader> fader = New<RoomTransitionFader>();
    co_yield fader->SwitchExpansionIfNecessary(room, view ? view->GetGameObject() : nullptr);
    // A dismissed view has already released the textures, so nothing may be drawn into them; the
    // way home below still runs.
    if (view && !view->_dismissed) {
        RoomSnapshotter::RenderHomeCameraLandscape(player);
        const Ptr<PVPOpponentMessage> rival = GetOpponent(match);
        // The player's picture is taken by now, so the opponent's choices can be laid over the
        // room. The cells must be refreshed before the camera draws, or the picture would repeat
        // the player's room. No wait may come between setting and clearing the override, or a
        // frame could show it to the player.
        UserCells().SetCellOptionsOverrideForExpansion(room, rival ? rival->cellOptions : std::vector<int>{});
        if (const Ref<HomeController> now = HomeController::Instance()) {
            now->RoomCells().RefreshCells();
        }
        RoomSnapshotter::RenderHomeCameraLandscape(opponent);
        UserCells().ClearCellOptionsOverrideForExpansion(room);
        view->ShowRoomPictures(player, opponent);
    }
    // Fetched again because the controller found at the start may be gone after the room change.
    const Ref<HomeController> after = HomeController::Instance();
    // The player was in this room already, so there is no return trip: the cells are refreshed
    // here to drop the opponent's choices, whose override is cleared but which are still on
    // display.
    if (remembered == room) {
        if (after) {
            after->RoomCells().RefreshCells();
            after->Refresh(true, true);
        }
        co_return;
    }
    co_yield fader->ReturnToExpansionIfNecessary();
}

// Reached from the presenter and again from OnDestroy; the flag lets only the first call through,
// so the textures are released once. The images let go of them before the manager takes them back.
void PVPResultsView::OnViewDismiss() {
    if (_dismissed) {
        return;
    }
    _dismissed = true;
    StopPendingStep();
    for (const Ref<RawImage>& image : {_playerScorecardFields.roomImage, _opponentScorecardFields.roomImage}) {
        if (image) {
            image->SetTexture(nullptr);
        }
    }
    RenderTextureManager& textures = RenderTextureManager::Instance();
    textures.ReleaseRenderTexture(kRenderTextureKeyPlayer);
    textures.ReleaseRenderTexture(kRenderTextureKeyOpponent);
}

// The pieces of the scorecards are not listed: Awake finds them by name under the two card objects
// given here.
DESCRIBE(PVPResultsView) {
    FIELD(_animatorAdapter);
    OPTIONAL_FIELD(_animationNextAutoAdvance);
    OPTIONAL_FIELD(_animationScoringAutoAdvance);
    FIELD(_playerScorecard);
    FIELD(_opponentScorecard);
    OPTIONAL_FIELD(_playerWonAvatarView);
    FIELD(_playerWonPointsText);
    OPTIONAL_FIELD(_playerWonLeagueBadgeView);
    OPTIONAL_FIELD(_additionalRewardListView);
    FIELD(_playerLostDescriptionText);
    FIELD(_playerLostPointsText);
    HANDLER(AdvanceAnimationButtonPressed);
    HANDLER(OkayButtonPressed);
}

} // namespace velmora
