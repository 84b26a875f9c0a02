/*
 * Builds and fills one row of a legacy leaderboard and opens the bubble with the rewards of its
 * place. Both creators go through Make, which stores the event, entry and rewards before Configure
 * reads them. Configure draws what belongs to the racer and hands the place and score to
 * ShowPlace, which can be called again later with other numbers. The tooltip keeps to the rewards
 * stored at creation, whatever place is being shown.
 */
#include "leaderboards/views/LeaderboardCellView.h"
#include "core/collections/ServiceLocator.h"
#include "leaderboards/views/PlayerOnBoard.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/views/LeagueViews.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/RewardTooltipView.h"
#include "rewards/TooltipManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

// Both arrays are indexed by place less one, so place 1 takes element 0. ShowPlace tests the range
// against rankStars alone, so the two must stay the same length.
constexpr std::array<const char*, 3> rankStars = {"eventArt/leaderboard/ranking_icon_1st",
                                                  "eventArt/leaderboard/ranking_icon_2nd",
                                                  "eventArt/leaderboard/ranking_icon_3rd"};
constexpr std::array<const char*, 3> rankBorders = {"eventArt/leaderboard/laurel_img_1st",
                                                    "eventArt/leaderboard/laurel_img_2nd",
                                                    "eventArt/leaderboard/laurel_img_3rd"};
/// A rainbow prize is drawn larger than the boxes, so it is brought down to their size.
constexpr float kRainbowPrizeScale = 0.75F;

} // namespace

Ref<LeaderboardCellView> LeaderboardCellView::Create(const Ptr<LeaderboardEventMessage>& event,
                                                     const Ptr<ScoreLeaderboardEntry>& entry,
                                                     const Ref<GameObject>& parent) {
    return Make(kTemplate, event, entry, parent, false);
}

Ref<LeaderboardCellView> LeaderboardCellView::CreateHighlightedCell(const Ptr<LeaderboardEventMessage>& event,
                                                                    const Ptr<ScoreLeaderboardEntry>& entry,
                                                                    const Ref<GameObject>& parent) {
    return Make(kHighlightedTemplate, event, entry, parent, true);
}

Ref<LeaderboardCellView> LeaderboardCellView::Make(const std::string& path, const Ptr<LeaderboardEventMessage>& event,
                                                   const Ptr<ScoreLeaderboardEntry>& entry,
                                                   const Ref<GameObject>& parent, bool highlighted) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, path);
    const Ref<LeaderboardCellView> cell = made ? made->GetComponent<LeaderboardCellView>() : nullptr;
    // Covers both a template that could not be made and one without this component on its root.
    if (!cell) {
        return nullptr;
    }
    made->SetActive(true);
    cell->_event = event;
    cell->_entry = entry;
    // Taken from the entry's displayRank once, here; ShowPlace does not renew it. Without an event
    // or an entry the list is empty.
    cell->_cachedRewards = event && entry ? GetUserRankReward(*event, entry->displayRank) : RewardList{};
    cell->_isHighlightedCell = highlighted;
    // Has to come after the fields above, since Configure reads the event, the entry and the
    // highlight flag.
    cell->Configure();
    return cell;
}

void LeaderboardCellView::Configure() {
    // The player's own record of the event supplies the league drawn below. Without it, or without
    // an entry, the row keeps its template's contents, though Make still returns the cell.
    const Ptr<UserLeaderboardEventMessage> record = _event ? UserEvent(*_event) : nullptr;
    if (!_entry || !record) {
        return;
    }
    LoadSprite(_lteImage, CurrencyImagePath(*_event));
    for (const Ref<FontController>& text : _nameTexts) {
        text->SetText(PlayerOnBoard::ShownName(*_entry));
    }
    // Just one of the two name containers is shown. A template without the season pass container
    // falls back to the plain name, even for an entry that would qualify.
    const bool passName = _seasonPassNameContainer && PlayerOnBoard::ShowSeasonPassName(*_entry);
    SetActiveIfNotNull(_seasonPassNameContainer, passName);
    SetActiveIfNotNull(_nameContainer, !passName);
    if (_profileImage) {
        LoadSprite(_profileImage, ProfileAvatarView::PicturePath(_entry->avatar, _entry->NumericUserID()));
        SetActiveIfNotNull(_profileImageSeasonPassBorder, false);
    }
    const bool me = PlayerOnBoard::IsMe(*_entry);
    // The player's own avatar is configured without the entry; other racers' are drawn from
    // theirs.
    if (_avatarView) {
        if (me) {
            _avatarView->Configure(ProfileFocus::Leaderboard);
        } else {
            _avatarView->Configure(*_entry, ProfileFocus::General);
        }
    }
    LoadSprite(_leagueImage, LeagueManager::GetImagePath(record->league));
    // A status of 1 or more shows the promotion mark, a negative one the demotion mark, and 0
    // neither.
    SetActiveIfNotNull(_leaguePromotionImage, _entry->leaguePromotionStatus >= 1);
    SetActiveIfNotNull(_leagueDemotionImage, _entry->leaguePromotionStatus < 0);
    UpdateRank(_entry->displayRank, _entry->score);
    // The player's own row in the list is blanked, as the highlighted copy shows it instead; the
    // other rows stay visible.
    SetActiveIfNotNull(_container, _isHighlightedCell || !me);
    // Colour wins over drop currency: an event with a collectColor of 1 or more takes the colour
    // theme even if it also drops a currency.
    ApplyThemeIfNotNull(_themedObject, _event->collectColor >= 1 ? _colorTheme
                                       : IsDropCurrency(*_event) ? _diyTheme
                                                                 : _currencyTheme);
}

// Draws the entry's own score, or 0 without an entry, and not the score passed in. ShowPlace is
// the one to call for a different score.
void LeaderboardCellView::UpdateRank(int rank, int /*score*/) {
    ShowPlace(rank, _entry ? _entry->score : 0);
}

void LeaderboardCellView::ShowPlace(int rank, int score) {
    _rankText->SetText(Locate<LocalizationManager>().GetStringForNumber(rank));
    _ticketText->SetText(Locate<LocalizationManager>().GetStringForNumber(score));
    // An empty path means that the place has no prize picture, so the image is hidden rather than
    // loaded.
    const std::string prize = LeaderboardManager::GetRewardImage(rank);
    if (_rewardImage) {
        _rewardImage->GetGameObject()->SetActive(!prize.empty());
        if (!prize.empty()) {
            LoadSprite(_rewardImage, prize);
            // The scale is set on every call, back to 1 for other prizes, because the same image
            // is reused when the place changes: going from a rainbow prize to a box must undo the
            // 0.75.
            const float scale = prize.find("rainbow") != std::string::npos ? kRainbowPrizeScale : 1;
            _rewardImage->GetTransform()->SetLocalScale({scale, scale, 1});
        }
    }
    // Places 1 to 3 get a star and a laurel, loaded from elements 0 to 2. Place 4, and 0 or less,
    // hide both.
    const bool podium = rank >= 1 && rank <= std::ssize(rankStars);
    if (_rankStar) {
        _rankStar->GetGameObject()->SetActive(podium);
    }
    if (_profileBorder) {
        _profileBorder->GetGameObject()->SetActive(podium);
    }
    if (podium) {
        LoadSprite(_rankStar, rankStars[rank - 1]);
        LoadSprite(_profileBorder, rankBorders[rank - 1]);
    }
}

// Opens the rewards bubble in one of two ways: a tooltip that the template supplies is filled and
// shown again, and otherwise a new bubble is made above the row. The limit is tested on the
// entry's displayRank and not on the place being shown, so an entry at place 10 opens it and one
// at 11 does not.
void LeaderboardCellView::ShowTooltip() {
    if (!_entry || _entry->displayRank > kLastPrizePlace || !_tooltipAboveRow) {
        return;
    }
    _tooltipAboveRow->SetActive(true);
    if (!_rewardTooltip) {
        // The new bubble is not kept in _rewardTooltip, so each opening takes this path again and
        // has to clear the one before.
        DestroyAllChildren(_tooltipAboveRow);
        const Ref<GameObject> bubble = PrefabLoader::InstantiateOnObject(_tooltipAboveRow, kTooltipTemplate);
        const Ref<RewardTooltipView> tooltip = bubble ? bubble->GetComponent<RewardTooltipView>() : nullptr;
        if (!tooltip) {
            return;
        }
        tooltip->Configure(_cachedRewards, "", "");
        // The bubble sits above the row, so its pointer belongs on the lower edge.
        tooltip->SetAboveCaratEnabled(false);
        tooltip->SetBelowCaratEnabled(true);
        tooltip->Show();
        TooltipManager::Instance().RegisterTooltip(bubble);
        return;
    }
    _rewardTooltip->Configure(_cachedRewards, "", "");
    _rewardTooltip->Show();
    // Removed before it is added, so that opening the tooltip twice leaves one subscription and
    // not two.
    TouchInput::TouchBegin() -= Bind(this, &LeaderboardCellView::HideActiveTooltipOnTouch);
    TouchInput::TouchBegin() += Bind(this, &LeaderboardCellView::HideActiveTooltipOnTouch);
}

void LeaderboardCellView::HideActiveTooltipOnTouch(const TouchEventData&) {
    // One touch is enough: the handler unsubscribes itself and is added again by the next
    // ShowTooltip.
    TouchInput::TouchBegin() -= Bind(this, &LeaderboardCellView::HideActiveTooltipOnTouch);
    HideActiveRewardsTooltip();
}

// Acts on the template's own tooltip; a bubble made by ShowTooltip is left to TooltipManager.
void LeaderboardCellView::HideActiveRewardsTooltip() {
    if (_rewardTooltip) {
        _rewardTooltip->Hide();
    }
}

DESCRIBE(LeaderboardCellView) {
    FIELD(_nameTexts);
    OPTIONAL_FIELD(_nameContainer);
    OPTIONAL_FIELD(_seasonPassNameContainer);
    // ShowPlace writes to this text and the next without a null test, so they are not optional.
    FIELD(_ticketText);
    FIELD(_rankText);
    OPTIONAL_FIELD(_profileImage);
    OPTIONAL_FIELD(_profileImageSeasonPassBorder);
    OPTIONAL_FIELD(_avatarView);
    OPTIONAL_FIELD(_rewardImage);
    OPTIONAL_FIELD(_lteImage);
    OPTIONAL_FIELD(_leagueImage);
    OPTIONAL_FIELD(_leaguePromotionImage);
    OPTIONAL_FIELD(_leagueDemotionImage);
    OPTIONAL_FIELD(_rankStar);
    OPTIONAL_FIELD(_profileBorder);
    OPTIONAL_FIELD(_tooltipAboveRow);
    OPTIONAL_FIELD(_tooltipBelowRow);
    OPTIONAL_FIELD(_container);
    OPTIONAL_FIELD(_rewardTooltip);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_colorTheme);
    OPTIONAL_FIELD(_diyTheme);
    OPTIONAL_FIELD(_currencyTheme);
    // Registers the method by name, so renaming it also means changing whatever refers to that
    // name.
    HANDLER(ShowTooltip);
}

} // namespace velmora
