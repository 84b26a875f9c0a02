/*
 * Loads a legacy board, ranks it, builds its rows and moves the player's highlighted row from the
 * place last seen to the current one. Configure dresses the dialog and then uses the board at hand
 * or requests one; both ways pass through RankBoard and MarkConfigured, which hands over to the
 * base class. Refresh sets the ranks and row rects that AnimateClimb and FollowMeView depend on.
 * On an ended board the exit leads to PresentRewards, which marks the result as seen, credits a
 * prize if the place has one, saves and then calls the completion handler.
 */
#include "leaderboards/views/LeaderboardView.h"
#include "core/collections/ServiceLocator.h"
#include "leaderboards/views/PlayerOnBoard.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Time.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/LeaderboardCellView.h"
#include "leaderboards/views/LeaderboardInfoView.h"
#include "leaderboards/views/LeagueViews.h"
#include "leaderboards/views/LegacyBoardLook.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

constexpr int kPodiumPlaces = 3;
/// How far the highlighted row keeps off the list's bottom edge, in portrait and in the other layouts.
constexpr float kFollowBottomPortrait = 13;
constexpr float kFollowBottom = 5;
// Rows run downwards from y 0 into negative values, so this is the highest position the
// highlighted row takes while it follows the scroll.
constexpr float kFollowTop = -2;
// Stands in for the visible rows less one when there is no list rect to measure.
constexpr int kFollowRowsWithoutArea = 5;
/// An ended board shows the player's place and prize under its rows, in place of its trophy. Upright there is room
/// for four rows; on its side the dialog keeps to a tablet's screen, its title and close button in view.
constexpr float kEndedBoardHeightPortrait = 400;
constexpr float kEndedBoardHeight = 250;
/// At rest the player's row has up to this many rows above it, and is always wholly in sight.
constexpr int kRowsAboveMe = 2;

// The result can be null, so callers test it before placing anything.
Ref<RectTransform> RectOf(const Ref<Component>& component) {
    return component ? component->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

// Places 1 to 3 have a box each, and every other place shares the fourth.
EventRewardBoxType BoxForPlace(int place) {
    switch (place) {
    case 1: return EventRewardBoxType::LeaderboardRank1;
    case 2: return EventRewardBoxType::LeaderboardRank2;
    case 3: return EventRewardBoxType::LeaderboardRank3;
    default: return EventRewardBoxType::LeaderboardRank4;
    }
}

} // namespace

void LeaderboardView::Configure() {
    const LeaderboardEventMessage& event = *_event;
    const LegacyBoardLook::Kind look = LegacyBoardLook::Of(event);
    ApplyThemeIfNotNull(_themedObject, look == LegacyBoardLook::Kind::Color   ? _colorTheme
                                       : look == LegacyBoardLook::Kind::Drops ? _diyTheme
                                                                              : nullptr);
    _headerText->SetText(LegacyBoardLook::Title(event));
    SetActiveIfNotNull(_colorCharacterContainer, look == LegacyBoardLook::Kind::Color);
    LegacyBoardLook::ShowPiece(_colorCharacterContainer, event);
    SetActiveIfNotNull(_dropCharacterContainer, look == LegacyBoardLook::Kind::Drops);
    SetActiveIfNotNull(_ticketCharacterContainer, look == LegacyBoardLook::Kind::Coupons);
    if (_headerTextShadow) {
        _headerTextShadow->SetText(_headerText->GetText());
    }
    // Caps the last seen score at the current one, so that the climb has no higher score to count
    // down from: 120 seen against 100 now becomes 100.
    if (LastSeenScore(event) > Score(event)) {
        SetLastSeenScore(event, Score(event));
    }
    SetActiveIfNotNull(_coverImage, true);
    SetActiveIfNotNull(_coverImageText, false);
    if (_leagueImage) {
        _leagueImage->GetGameObject()->SetActive(false);
    }
    if (_animator) {
        _animator->SetTrigger("NotFromInfo");
    }
    // A board already at hand is ranked and configured at once, without a request or a loading
    // text.
    if (_scoreLeaderboard) {
        RankBoard();
        MarkConfigured();
        return;
    }
    StartCoroutine(ShowLoadingTextLater());
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    const auto loaded = Bind(this, &LeaderboardView::LoadComplete);
    // A missing record or one below version 2 is loaded by the event's id alone. Later records
    // also name their league and bucket and pass on the score and end time.
    if (!record || record->version < 2) {
        LeaderboardAPI::Instance().LoadV1(event.id, loaded);
    } else {
        LeaderboardAPI::Instance().LoadV2(event.id, record->league, record->bucketID, record->score, EndTime(event),
                                          event.scheduledEventType, loaded);
    }
}

// Runs the base class's Configure, which the override here holds back until a board is present and
// ranked.
void LeaderboardView::MarkConfigured() {
    ScoreLeaderboardView::Configure();
}

// The player's current score goes into the ranking only while the board runs; a completed board
// gets -1 in its place.
void LeaderboardView::RankBoard() {
    PlayerOnBoard::Rank(*_scoreLeaderboard, *_event, IsCompleted(*_event) ? -1 : Score(*_event));
}

Routine LeaderboardView::ShowLoadingTextLater() {
    co_yield WaitForSeconds(kLoadingTextDelay);
    // Tested after the wait, because the board may have arrived meanwhile: one configured within
    // the delay shows no loading text.
    if (!_configured) {
        SetActiveIfNotNull(_coverImageText, true);
    }
}

void LeaderboardView::LoadComplete(bool success, Ptr<ScoreLeaderboard> board) {
    if (!success || !board) {
        return;
    }
    if (const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event)) {
        // The answer can bring the record's end forward but not push it back: with 500 stored, an
        // answer of 400 is taken and one of 600 is not.
        if (record->version < 2 && board->endTime < record->endTime) {
            record->endTime = board->endTime;
        }
        // With the bucket stored, the tab entry takes the board as joined, and a version 2 load
        // can name it.
        record->bucketID = board->bucketID;
        record->league = board->league;
    }
    _scoreLeaderboard = board;
    RankBoard();
    MarkConfigured();
}

// Builds the rows in the order of the entries, which is the ranking, so the board must have been
// ranked before this runs. The rects and ranks from an earlier call are dropped first, since their
// rows are destroyed.
void LeaderboardView::Refresh() {
    if (!_scoreLeaderboard || !_leaderboardList) {
        return;
    }
    DestroyAllChildren(_leaderboardList);
    // The highlighted copy is a child of the list's parent, so clearing the list doesn't remove
    // it.
    if (_myRow) {
        Destroy(_myRow->GetGameObject());
    }
    _myRow = nullptr;
    _meCellHighlightedRect = _newCellInListRect = _oldCellInListRect = nullptr;
    // Stays 0 if the player isn't among the entries, and PresentRewards takes 0 as a place without
    // a prize.
    _newRank = 0;
    // This is the place the last seen score has on the current board, not a place remembered from
    // the last visit.
    _oldRank = _scoreLeaderboard->GetRankForScore(LastSeenScore(*_event));
    const Ref<GameObject> listParent = _leaderboardList->GetTransform()->Parent()->GetGameObject();
    const std::vector<Ptr<ScoreLeaderboardEntry>>& entries = _scoreLeaderboard->entries;
    for (int i = 0; i < std::ssize(entries); ++i) {
        const Ptr<ScoreLeaderboardEntry>& entry = entries[i];
        entry->rank = i + 1;
        const Ref<LeaderboardCellView> row = LeaderboardCellView::Create(_event, entry, _leaderboardList);
        const Ref<RectTransform> rect = RectOf(row);
        if (!rect) {
            continue;
        }
        // With the default height of 70 the first row lies at 0 and the third, where i is 2, at
        // -140.
        rect->SetAnchoredPosition({0, -_cellHeight * static_cast<float>(i)});
        // The player gets two rows: the plain one scrolls with the list and marks the true
        // position, while the highlighted copy is moved separately to stay in sight.
        if (PlayerOnBoard::IsMe(*entry)) {
            _myRow = LeaderboardCellView::CreateHighlightedCell(_event, entry, listParent);
            _meCellHighlightedRect = RectOf(_myRow);
            _newCellInListRect = rect;
            _newRank = i + 1;
        }
        // With an unchanged place this is the same rect as the new one, and AnimateClimb then
        // skips the climb.
        if (entry->rank == _oldRank) {
            _oldCellInListRect = rect;
        }
    }
    if (_leaderboardRect) {
        // Twenty entries of height 70 give 20.5 * 70 = 1435. AnimateClimb counts on the same extra
        // half row for its scroll limit.
        _leaderboardRect->SetSizeDelta(
            {_leaderboardRect->SizeDelta().x, _cellHeight * (static_cast<float>(entries.size()) + 0.5F)});
        Layout::MarkForRebuild(*_leaderboardRect);
    }
    SetActiveIfNotNull(_coverImage, true);
    if (_leagueImage) {
        _leagueImage->GetGameObject()->SetActive(true);
        LoadSprite(_leagueImage, LeagueManager::GetImagePath(_scoreLeaderboard->league));
    }
    if (_leagueName) {
        _leagueName->SetText(LeagueManager::GetName(_scoreLeaderboard->league));
    }
    SetActiveIfNotNull(_endStateContainer, _isExpired);
    SetActiveIfNotNull(_headerDecorContainer, !_isExpired);
    SetActiveIfNotNull(_headline, !_isExpired);
    if (_isExpired) {
        ShowEndState();
    }
}

// Reads _newRank, so it has to come after Refresh has gone through the entries.
void LeaderboardView::ShowEndState() {
    if (_scrollViewRect) {
        _scrollViewRect->SetHeight(DeviceUtils::IsGamePortraitOrientation() ? kEndedBoardHeightPortrait
                                                                            : kEndedBoardHeight);
    }
    if (_endStateRankText) {
        _endStateRankText->SetText(Locate<LocalizationManager>().GetStringForNumber(_newRank));
    }
    // An empty image name means that the place has no prize, and it switches the placeholder, the
    // image and the button's label together.
    const std::string prize = LeaderboardManager::GetRewardImage(_newRank);
    SetActiveIfNotNull(_endStateRewardNone, prize.empty());
    if (_endStateRewardImage) {
        _endStateRewardImage->GetGameObject()->SetActive(!prize.empty());
        LoadSprite(_endStateRewardImage, prize);
    }
    if (_endButtonText) {
        _endButtonText->SetText(Localize(prize.empty() ? "IAP:OK" : "LEADERBOARD:BUTTON_CLAIM"));
    }
    if (_endStateAvatar) {
        _endStateAvatar->Configure(ProfileFocus::Leaderboard);
    }
    if (_endStateAvatarFrame) {
        // The lower bound keeps out 0, the rank of a player who wasn't found.
        const bool podium = _newRank >= 1 && _newRank <= kPodiumPlaces;
        _endStateAvatarFrame->GetGameObject()->SetActive(podium);
        if (podium) {
            LoadSprite(_endStateAvatarFrame, LeaderboardManager::GetRewardFrameImage(_newRank));
        }
    }
}

void LeaderboardView::ConfiguredAndStarted() {
    ScoreLeaderboardView::ConfiguredAndStarted();
    StartCoroutine(AnimateClimb());
}

// The result can be fractional: a viewport 455 high with rows of 70 shows 6.5. Without a viewport
// to measure it is kDefaultVisibleRows.
float LeaderboardView::VisibleRows() const {
    // The rows show through the viewport that masks them, a little inside the board's frame.
    const Ref<Transform> viewport = _leaderboardRect ? _leaderboardRect->Parent() : nullptr;
    const Ref<RectTransform> area = viewport ? viewport->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    return area ? area->GetRect().height / _cellHeight : kDefaultVisibleRows;
}

float LeaderboardView::ListY() const {
    return _leaderboardRect ? _leaderboardRect->Y() : 0;
}

void LeaderboardView::SetListY(float y) {
    _leaderboardRect->SetAnchoredPosition({_leaderboardRect->X(), y});
}

void LeaderboardView::SetMyRowY(float y) {
    _meCellHighlightedRect->SetAnchoredPosition({_meCellHighlightedRect->X(), y});
}

// Places the list at the old rank, uncovers it, plays the climb if the place has improved, and
// then sets the final position and records it as seen.
Routine LeaderboardView::AnimateClimb() {
    co_yield NextFrame();
    // Both the old and the new row are needed for a climb. If anything is missing, the cover is
    // lifted and the list stays where it is.
    if (!_scoreLeaderboard || _scoreLeaderboard->entries.empty() || !_newCellInListRect || !_oldCellInListRect ||
        !_leaderboardRect || !_meCellHighlightedRect || !_myRow || !_event) {
        SetActiveIfNotNull(_coverImage, false);
        co_return;
    }
    // While this is set, OnScroll leaves the highlighted row alone, so that the scrolling done
    // here doesn't pull it off its path.
    _isAnimating = true;
    const float visible = VisibleRows();
    const float count = static_cast<float>(_scoreLeaderboard->entries.size());
    // The list runs half a row past its last row (see Refresh), as far as it scrolls.
    const float maxScroll = std::max(0.0F, count + 0.5F - visible) * _cellHeight;
    // With 6.5 rows visible this gives 2. With only 2 visible it gives 1, so the player's row
    // still fits below.
    const float rowsAbove = std::clamp(std::floor(visible) - 1, 0.0F, static_cast<float>(kRowsAboveMe));
    // The scroll offset that shows a row with rowsAbove rows over it: the tenth row at -630 with
    // two above gives 630 - 140 = 490. The limits keep the list from scrolling past either end.
    const auto listPosition = [&](const Ref<RectTransform>& row) {
        return std::clamp(-row->Y() - rowsAbove * _cellHeight, 0.0F, maxScroll);
    };
    const float oldList = listPosition(_oldCellInListRect);
    const float newList = listPosition(_newCellInListRect);
    // The copy doesn't scroll with the list, so its y is the row's y plus the list's offset. With
    // 6 rows visible it is held between -350 and 0, where the row shows whole.
    const auto clampCopy = [&](float y) { return std::clamp(y, -(visible - 1) * _cellHeight, 0.0F); };
    SetListY(oldList);
    // The cover goes only once the list stands at the old place, so the jump there isn't seen.
    SetActiveIfNotNull(_coverImage, false);
    const int score = Score(*_event);
    const int lastSeen = LastSeenScore(*_event);
    // A smaller rank is a better place, so only a rise is animated; a fall or an unchanged place
    // goes straight to the final position.
    if (_newRank < _oldRank) {
        const float copyFrom = oldList + _oldCellInListRect->Y();
        _myRow->ShowPlace(_oldRank, lastSeen);
        SetMyRowY(clampCopy(copyFrom));
        co_yield WaitForSeconds(kClimbDelay);
        // A climb over more rows than fit in view gets the longer time: from 15 to 5 with 6
        // visible takes 1 second.
        const float duration = _oldRank - _newRank > visible ? kLongClimbSeconds : kShortClimbSeconds;
        for (float t = 0; t < 1; t += Time::DeltaTime() / duration) {
            // The rows may have been destroyed while the coroutine waited, for instance by another
            // Refresh.
            if (!_myRow || !_newCellInListRect) {
                co_return;
            }
            // Place and score run together: halfway from place 8 to 4 and from score 100 to 150
            // the row shows 6 and 125.
            _myRow->ShowPlace(static_cast<int>(std::floor(_oldRank + (_newRank - _oldRank) * t)),
                              static_cast<int>(std::floor(lastSeen + (score - lastSeen) * t)));
            const float list = oldList + (newList - oldList) * t;
            SetListY(list);
            const float target = _newCellInListRect->Y() + newList;
            // Lifts the row off its straight path by nothing at both ends and by half a row, 35 of
            // 70, in the middle.
            const float bump = _cellHeight * (0.5F - std::abs(t - 0.5F));
            SetMyRowY(clampCopy(copyFrom + (target - copyFrom) * t + bump));
            co_yield NextFrame();
        }
    }
    if (!_myRow || !_newCellInListRect) {
        co_return;
    }
    // The loop ends without drawing t = 1, and is skipped without a rise, so the exact final
    // values are set here.
    _myRow->ShowPlace(_newRank, score);
    SetListY(newList);
    SetMyRowY(clampCopy(_newCellInListRect->Y() + newList));
    // Recorded only after the climb, so one cut short by closing the board leaves the old score as
    // the last seen.
    if (const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event)) {
        record->rank = _newRank;
        record->lastSeenScore = score;
    }
    _isAnimating = false;
    FollowMeView();
}

void LeaderboardView::OnScroll(Vec2 /*position*/) {
    if (_configured && _started && !_isAnimating) {
        FollowMeView();
    }
}

// Lays the highlighted copy over the player's row while that is in view, and holds it at the
// nearer edge once the row scrolls out.
void LeaderboardView::FollowMeView() {
    if (!_meCellHighlightedRect || !_newCellInListRect) {
        return;
    }
    const float y = ListY() + _newCellInListRect->Y();
    const float rows = _leaderboardRect ? VisibleRows() - 1 : kFollowRowsWithoutArea;
    const float bottom = (App::Config().GetPortraitMode() < PortraitMode::V2 ? kFollowBottomPortrait : kFollowBottom) -
                         rows * _cellHeight;
    // With 6 rows of 70 visible and a margin of 5, bottom is 5 - 350 = -345. At list offset 0 the
    // twelfth row lies at -770, so the copy stays at -345.
    SetMyRowY(std::clamp(y, bottom, kFollowTop));
}

void LeaderboardView::ScrollToMeImmediately() {
    if (_newCellInListRect && _leaderboardRect) {
        // Brings the player's row two and a half rows below the top: for a row at -630 the offset
        // is -175 + 630 = 455.
        SetListY(-2.5F * _cellHeight - _newCellInListRect->Y());
    }
}

void LeaderboardView::TimerTick(int secondsLeft) {
    SetActiveIfNotNull(_resultsContainer, false);
    ScoreLeaderboardView::TimerTick(secondsLeft);
}

void LeaderboardView::TimerExpired() {
    SetActiveIfNotNull(_resultsContainer, true);
    ScoreLeaderboardView::TimerExpired();
}

// A running board just closes and reports to the completion handler; an ended one has to settle
// its prize first.
void LeaderboardView::TappedExit() {
    if (_isExpired) {
        PresentRewards();
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    _completionHandler.InvokeIfSet(_scoreLeaderboard);
}

void LeaderboardView::PresentRewards() {
    DialogUtil::FadeOutAndHide(this);
    const int place = _newRank;
    if (place < 1 || place > kLastPrizePlace) {
        FinishResult();
        return;
    }
    const auto items = New<RewardList>(GetUserRankReward(*_event, place));
    // The callback holds copies and not the view, which is already fading out when the gift dialog
    // opens.
    const Ptr<LeaderboardEventMessage> event = _event;
    const Ptr<ScoreLeaderboard> board = _scoreLeaderboard;
    const Action<Ptr<ScoreLeaderboard>> completion = _completionHandler;
    EventRewardView::PresentGiftDialog(BoxForPlace(place), items, [event, board, completion, items, place] {
        // Seen before the items are credited, so that no save holds the prize without the board's end.
        LeaderboardManager::Instance().MarkSeenCompleteFlow(event);
        AwardUser(*items, Concat("LeaderboardRank", place), true);
        Locate<AppController>().SaveNow();
        completion.InvokeIfSet(board);
    });
}

// The ending for a place without a prize: the seen mark comes before the save so that the save
// includes it.
void LeaderboardView::FinishResult() {
    LeaderboardManager::Instance().MarkSeenCompleteFlow(_event);
    Locate<AppController>().SaveNow();
    _completionHandler.InvokeIfSet(_scoreLeaderboard);
}

void LeaderboardView::ShowLeagueInfo() {
    LeagueInfoView::Present(_scoreLeaderboard);
}

void LeaderboardView::ShowInfo() {
    LeaderboardInfoView::Present(_event, _scoreLeaderboard);
}

// Optional fields may be left null and need a test before use; _headerText is a plain FIELD, and
// Configure uses it untested.
DESCRIBE(LeaderboardView) {
    OPTIONAL_FIELD(_ticketCharacterContainer);
    OPTIONAL_FIELD(_dropCharacterContainer);
    OPTIONAL_FIELD(_colorCharacterContainer);
    FIELD(_headerText);
    OPTIONAL_FIELD(_headerTextShadow);
    OPTIONAL_FIELD(_headerDecorContainer);
    OPTIONAL_FIELD(_headline);
    OPTIONAL_FIELD(_resultsContainer);
    FIELD(_leaderboardList);
    OPTIONAL_FIELD(_coverImage);
    OPTIONAL_FIELD(_coverImageText);
    OPTIONAL_FIELD(_leagueImage);
    OPTIONAL_FIELD(_leagueName);
    OPTIONAL_FIELD(_endStateContainer);
    OPTIONAL_FIELD(_endRankContainer);
    OPTIONAL_FIELD(_endRewardContainer);
    OPTIONAL_FIELD(_endStateRewardImage);
    OPTIONAL_FIELD(_endStateRewardNone);
    OPTIONAL_FIELD(_endStateRankText);
    OPTIONAL_FIELD(_endStateAvatar);
    OPTIONAL_FIELD(_endStateAvatarFrame);
    OPTIONAL_FIELD(_endButtonText);
    OPTIONAL_FIELD(_cellHeight);
    OPTIONAL_FIELD(_scrollViewRect);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_colorTheme);
    OPTIONAL_FIELD(_diyTheme);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_leaderboardRect);
    HANDLER(TappedExit);
    HANDLER(OnScroll);
    HANDLER(ShowLeagueInfo);
    HANDLER(ShowInfo);
}

} // namespace velmora
