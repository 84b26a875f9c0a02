/*
 * Shows a match's standings as a podium and a pooled, scrolling list of the other players. Present
 * runs Configure, which works out the board from the player's record, sets themes and tabs,
 * empties the old rows and asks GDTManager for the entries. Loaded then builds the podium, pins
 * the player's row and refreshes the list, which gets its count, templates and rows from this
 * view. Entries are not stored here but looked up by MatchKey, so the key's fields must be set
 * before anything reads them. Dismissal drops the rows and trims the pool.
 */
#include "pvp/tournament/views/GDTLeaderboardView.h"
#include "core/collections/ServiceLocator.h"
#include "pvp/match/BoardRanks.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "messages/app/AppStateMessage.h"
#include "messages/pvp/GDTReplies.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "ui/behaviours/TabHeaderView.h"
#include "ui/collections/StickyLayoutGroup.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// A player's row.

bool GDTLeaderboardItemView::IsMe(const GDTLeaderboardEntryJson& entry) {
    return entry.userID == App::State()->NumericUserID();
}

// Picks one of four prefabs by place and owner. A null entry counts as another player's, so an
// index out of range still gets a template.
const char* GDTLeaderboardItemView::TemplateFor(const Ptr<GDTLeaderboardEntryJson>& entry, bool podium) {
    const bool me = entry && IsMe(*entry);
    return podium ? (me ? kMyTop3Template : kTop3Template) : (me ? kMyItemTemplate : kItemTemplate);
}

// Covers each path that TemplateFor can return; a template added there has to be added here too,
// or its rows escape the trim.
void GDTLeaderboardItemView::TrimObjectPool() {
    const Ref<ObjectPool> pool = ObjectPoolFactory::GetObjectPool();
    for (const char* path : {kItemTemplate, kMyItemTemplate, kTop3Template, kMyTop3Template}) {
        pool->Trim(path, 0);
    }
}

void GDTLeaderboardItemView::Refresh() {
    // The list assigns null for an index outside the entries; the row then keeps what it last
    // showed.
    if (!LeaderboardEntry) {
        return;
    }
    const GDTLeaderboardEntryJson& entry = *LeaderboardEntry;
    if (ParentView) {
        ApplyThemeIfNotNull(_roundThemedObject, ParentView->RoundTheme());
        ApplyThemeIfNotNull(_bracketThemedObject, ParentView->BracketTheme());
    }
    const LocalizationManager& localization = Locate<LocalizationManager>();
    const int rank = entry.displayRank;
    SetTextIfNotNull(_rankTexts, localization.GetStringForNumber(rank));
    const bool me = IsMe(entry);
    for (const Ref<ProfileAvatarView>& avatar : _profileAvatarViews) {
        if (!avatar) {
            continue;
        }
        // The player's own avatar is configured without the entry's data, and the name below comes
        // from ProfileManager, so the board's copy of either is not used.
        if (me) {
            avatar->Configure(ProfileFocus::General);
        } else {
            avatar->Configure(entry.avatar, entry.userID, entry.latestPurchasedSeasonID, ProfileFocus::General,
                              entry.displayedMasteryBadges);
        }
    }
    const bool seasonPass = entry.latestPurchasedSeasonID > 0;
    SetActiveIfNotNull(_regularNameContainer, !seasonPass);
    SetActiveIfNotNull(_seasonPassContainers, seasonPass);
    const std::string name = me ? Locate<ProfileManager>().Name() : entry.name;
    for (const Ref<FontController>& text : _nameTexts) {
        if (text) {
            text->SetLiteralText(name);
        }
    }
    SetTextIfNotNull(_pointsText, localization.GetStringForNumber(entry.score));
    // The three groups exclude each other: rank 1, ranks 2 and 3, and anything above 3. A rank of
    // 0 or less turns on none of them.
    SetActiveIfNotNull(_firstRankContainers, rank == 1);
    SetActiveIfNotNull(_topRankContainers, rank == 2 || rank == 3);
    SetActiveIfNotNull(_otherRankContainers, rank > 3);
    // Ranks start at 1 and the names at 0: with three names, rank 3 loads index 2 and rank 4 has
    // no picture.
    const bool pictured = rank >= 1 && rank <= std::ssize(_rankImageNames);
    for (const Ref<Image>& image : _rankImages) {
        if (!image) {
            continue;
        }
        if (pictured) {
            LoadSprite(image, _rankImageNames[static_cast<size_t>(rank - 1)]);
        } else {
            // Rows are reused, so a picture left from an earlier entry has to be cleared.
            image->SetSprite(nullptr);
        }
    }
}

// Lets go of the entry and the board; a Refresh after this returns at once because the entry is
// null.
void GDTLeaderboardItemView::Dispose() {
    LeaderboardEntry = nullptr;
    ParentView = nullptr;
}

// The board.

Ptr<PresentedViewController> GDTLeaderboardView::Present(bool fromResultsView, Action<> dismissCallback) {
    return BasicDialogViewController<GDTLeaderboardView>::Present(
        kTemplate,
        [fromResultsView](Ref<GDTLeaderboardView> view) {
            // Has to be set before Configure, which chooses the buttons and, in the finals, the
            // board by it.
            view->_fromResultsView = fromResultsView;
            view->Configure();
            if (view->_animator) {
                view->_animator->SetController(fromResultsView ? view->_fromResultsController : view->_otherController);
            }
        },
        BasicDialogViewController<GDTLeaderboardView>::ViewDismissThen(dismissCallback));
}

// Built from the fields at each call, so a change of _leaderboardType at once changes which
// entries every reader here gets.
GDTMatchKey GDTLeaderboardView::MatchKey() const {
    return {_gdtEventId, _roundIndex, _matchIndex, static_cast<int>(_leaderboardType), _matchId};
}

const std::vector<Ptr<GDTLeaderboardEntryJson>>& GDTLeaderboardView::LeaderboardEntries() const {
    return GDTManager::Instance().GetLeaderboardEntries(MatchKey());
}

// The brackets' own themes appear only when both finals are on offer; otherwise even a player in
// the secondary bracket gets the generic one.
const Ptr<Theme>& GDTLeaderboardView::BracketTheme() const {
    if (_showBothFinals && _leaderboardType == GDTBracket::Secondary) {
        return _secondaryBracketTheme;
    }
    if (_showBothFinals && _leaderboardType == GDTBracket::Primary) {
        return _primaryBracketTheme;
    }
    return _genericBracketTheme;
}

// Goes through the whole of Configure again. The bracket is already set by then, so the automatic
// choice there is skipped.
void GDTLeaderboardView::ShowBracket(GDTBracket bracket) {
    _leaderboardType = bracket;
    Configure();
}

void GDTLeaderboardView::Configure() {
    GDTManager& manager = GDTManager::Instance();
    SetActiveIfNotNull(_closeButtonContainer, !_fromResultsView);
    SetActiveIfNotNull(_continueButtonContainer, _fromResultsView);
    const Ptr<UserGDTEventMessage> userEvent = manager.UserEvent();
    const int userDay = DayIndex(userEvent);
    const GDTMatchInfo* matchInfo = GDTRoundInfos::GetMatchInfoForDayIndex(userDay);
    const GDTRoundInfo* roundInfo = matchInfo ? GDTRoundInfos::Round(matchInfo->RoundIndex) : nullptr;
    const Ptr<UserGDTMatchMessage> match = CurrentMatch(userEvent);
    // Round indexes start at 0: with four rounds, the finals are index 3, as 3 + 1 equals the
    // count.
    const bool finals = roundInfo && roundInfo->RoundIndex + 1 == GDTRoundInfos::RoundCount();
    // Opened from the results, the two finals boards wait until the final round has expired;
    // opened otherwise, they are there throughout the finals.
    _showBothFinals = finals && (!_fromResultsView || IsExpired(roundInfo));
    _gdtEventId = userEvent ? userEvent->gdtEventId : -1;
    // The player's own match fills the key. Without one, the day's round and match stand in and
    // the match id stays -1, which only the finals can replace below.
    if (match) {
        _roundIndex = match->roundIndex;
        _matchIndex = match->matchIndex;
        _matchId = _showBothFinals ? -1 : match->matchId;
    } else {
        _roundIndex = roundInfo ? roundInfo->RoundIndex : -1;
        _matchIndex = matchInfo ? matchInfo->MatchIndex : -1;
        _matchId = -1;
    }
    // Chosen only while no bracket is set, so a tab the player tapped is kept. Someone eliminated
    // or in no bracket starts on the primary one.
    if (_leaderboardType == GDTBracket::None) {
        const GDTBracket bracket = CurrentBracket(userEvent);
        _leaderboardType =
            bracket == GDTBracket::Eliminated || bracket == GDTBracket::None ? GDTBracket::Primary : bracket;
    }
    // Both finals boards are read under match id 1, whatever match the player is in. Outside the
    // finals a negative id remains and fails the next check.
    if (_matchId < 0 && _showBothFinals) {
        _matchId = 1;
    }
    // Every part of the key must be known before loading. This also guards roundInfo, which is
    // dereferenced from here on.
    if (!roundInfo || !userEvent || _gdtEventId < 0 || _roundIndex < 0 || _matchIndex < 0 || _matchId < 0) {
        Log::Warning("GDTLeaderboardView.Configure: Unable to configure view.");
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    _roundTheme = roundInfo->theme;
    ApplyThemeIfNotNull(_roundThemedObject, _roundTheme);
    const bool primary = _leaderboardType == GDTBracket::Primary;
    SetActiveIfNotNull(_genericContainers, !_showBothFinals);
    SetActiveIfNotNull(_primaryBracketFinalsContainers, _showBothFinals && primary);
    SetActiveIfNotNull(_secondaryBracketFinalsContainers, _showBothFinals && !primary);
    SetActiveIfNotNull(_tabHeadersContainer, _showBothFinals);
    const LocalizationManager& localization = Locate<LocalizationManager>();
    if (_showBothFinals) {
        SetTextIfNotNull(_bracketFinalsHeaderText,
                         localization.GetStringForKey("GDT_LEADERBOARD:TOP_HEADER", GDTManager::kFinalsWinnersCount));
        if (_tabHeaderBracketPrimary) {
            _tabHeaderBracketPrimary->SetCurrent(primary);
        }
        if (_tabHeaderBracketSecondary) {
            _tabHeaderBracketSecondary->SetCurrent(!primary);
        }
    } else {
        SetTextIfNotNull(_dayText,
                         localization.GetStringForKey("GENERIC:DAY_OF_DAY", userDay - roundInfo->StartDayIndex + 1,
                                                      roundInfo->TotalDays));
    }
    // Made once and kept while the dialog is open; a switch of bracket only clears and refills it.
    if (!_scrollableItemViewControllerCollection) {
        _scrollableItemViewControllerCollection = New<ScrollableViewControllerCollection<RowController>>(
            _itemViewLayoutContainer, _itemViewBoundingContainer, Ref<GDTLeaderboardView>(this));
    }
    if (_stickyVerticalLayoutGroup) {
        _stickyVerticalLayoutGroup->StickyIndexes().clear();
    }
    // The old rows and podium belong to the board shown before, so they go now rather than stand
    // under the new headers while the entries load.
    _scrollableItemViewControllerCollection->Clear();
    ClearPodium();
    RefreshLeaderboard();
}

void GDTLeaderboardView::RefreshLeaderboard() {
    SetActiveIfNotNull(_loadingContainer, true);
    GDTManager::Instance().RefreshLeaderboard(false, false, MatchKey(), Bind(this, &GDTLeaderboardView::Loaded));
}

void GDTLeaderboardView::Loaded() {
    // The answer can come after dismissal, when the cleanup has already run; a podium built then
    // would have nothing left to clear it.
    if (_dismissed) {
        return;
    }
    SetActiveIfNotNull(_loadingContainer, false);
    const std::vector<Ptr<GDTLeaderboardEntryJson>>& entries = LeaderboardEntries();
    const auto mine = std::ranges::find_if(entries, [](const Ptr<GDTLeaderboardEntryJson>& entry) {
        return entry && GDTLeaderboardItemView::IsMe(*entry);
    });
    // Equals the number of entries when the player is not among them, hence the test against end
    // before it is used.
    const auto position = static_cast<int>(mine - entries.begin());
    if (_stickyVerticalLayoutGroup) {
        _stickyVerticalLayoutGroup->StickyIndexes().clear();
        // The list's rows follow the podium and its divider in the scrolled column, so the player's row is child
        // mine - 3 + 2 of it.
        if (mine != entries.end() && position >= kPodiumPlaces) {
            // At position 5 the list row is 5 - 3 = 2, and the two children ahead of it make 4,
            // which is position - 1. This holds only for three podium places. A player on the
            // podium is not pinned.
            _stickyVerticalLayoutGroup->StickyIndexes().insert(position - 1);
        }
        // Asked for even when nothing is pinned, so that a pin from the previous load goes away.
        _stickyVerticalLayoutGroup->MarkLayoutForRebuild();
    }
    // Needed although Configure cleared it too: a tab tapped before the first answer leads to two
    // loads, and the second would add its podium to the first.
    ClearPodium();
    // The values are used directly as indexes into the entries, so each must lie below the count
    // passed in.
    for (const int index : PodiumOrder(static_cast<int>(entries.size()))) {
        const Ptr<GDTLeaderboardEntryJson>& entry = entries[static_cast<size_t>(index)];
        const Ref<GameObject> made =
            _topThreeLayoutContainer ? PrefabLoader::InstantiateOnObject(
                                           _topThreeLayoutContainer, GDTLeaderboardItemView::TemplateFor(entry, true))
                                     : nullptr;
        if (const Ref<GDTLeaderboardItemView> item = made ? made->GetComponent<GDTLeaderboardItemView>() : nullptr) {
            item->ParentView = Ref<GDTLeaderboardView>(this);
            item->LeaderboardEntry = entry;
            item->Refresh();
        }
        // Kept even when the prefab has no item component, so that ClearPodium destroys it as
        // well.
        if (made) {
            _podium.push_back(made);
        }
    }
    if (_scrollableItemViewControllerCollection) {
        _scrollableItemViewControllerCollection->Refresh();
    }
}

int GDTLeaderboardView::PoolCount() const {
    // Ten entries leave 7 for the list; two would give -1 and are raised to 0. The size becomes an
    // int before the subtraction, as an unsigned one would wrap round.
    return std::max(static_cast<int>(LeaderboardEntries().size()) - kPodiumPlaces, 0);
}

Ptr<GDTLeaderboardView::RowController> GDTLeaderboardView::MakeViewController(int index) {
    return New<RowController>(GetViewControllerPoolKey(index), kRowPoolLimit,
                              Bind(this, [this](Ref<GDTLeaderboardItemView> row, int item) {
                                  if (!row) {
                                      return;
                                  }
                                  // Looked up when the row is filled rather than captured, so a
                                  // reload or a change of bracket shows in rows bound later.
                                  const auto& entries = LeaderboardEntries();
                                  // The list's row 0 is entry 3, the first after the podium. A
                                  // negative item would wrap here, so the sign is tested before
                                  // the index is used.
                                  const size_t at = static_cast<size_t>(item + kPodiumPlaces);
                                  row->ParentView = Ref<GDTLeaderboardView>(this);
                                  row->LeaderboardEntry = item >= 0 && at < entries.size() ? entries[at] : nullptr;
                                  row->Refresh();
                              }));
}

// The template's path serves as the pool's key, which keeps the player's own row apart from the
// others. The offset must match the one in MakeViewController, or a row gets the wrong prefab for
// its entry.
std::string GDTLeaderboardView::GetViewControllerPoolKey(int index) const {
    const auto& entries = LeaderboardEntries();
    const size_t at = static_cast<size_t>(index + kPodiumPlaces);
    return GDTLeaderboardItemView::TemplateFor(index >= 0 && at < entries.size() ? entries[at] : nullptr, false);
}

// All rows take their height from the prefab's rectangle, whatever the index; without it the
// height is 0.
LayoutElementConfig GDTLeaderboardView::GetViewLayoutConfig(int) const {
    return {.preferredHeight = _itemViewPrefabRect ? _itemViewPrefabRect->GetRect().height : 0, .flexibleWidth = 1};
}

void GDTLeaderboardView::ClearPodium() {
    // The member is emptied before the loop starts, so a repeated call finds nothing to destroy
    // twice.
    for (const Ref<GameObject>& made : std::exchange(_podium, {})) {
        if (const Ref<GDTLeaderboardItemView> item = made ? made->GetComponent<GDTLeaderboardItemView>() : nullptr) {
            item->Dispose();
        }
        Destroy(made);
    }
}

void GDTLeaderboardView::CloseButtonTapped() {
    DialogUtil::FadeOutAndHide(this);
}

void GDTLeaderboardView::OnViewDismiss() {
    if (_dismissed) {
        return;
    }
    // Set before the cleanup, so that a second dismissal and a late Loaded both return at once.
    _dismissed = true;
    _roundTheme = nullptr;
    ClearPodium();
    if (const auto collection = std::exchange(_scrollableItemViewControllerCollection, nullptr)) {
        collection->Dispose();
    }
    // Comes last, so that rows given back to the pool by the steps above are trimmed too.
    GDTLeaderboardItemView::TrimObjectPool();
}

DESCRIBE(GDTLeaderboardItemView) {
    FIELD(_rankTexts);
    FIELD(_nameTexts);
    FIELD(_pointsText);
    OPTIONAL_FIELD(_profileAvatarViews);
    OPTIONAL_FIELD(_seasonPassContainers);
    OPTIONAL_FIELD(_regularNameContainer);
    OPTIONAL_FIELD(_firstRankContainers);
    OPTIONAL_FIELD(_topRankContainers);
    OPTIONAL_FIELD(_otherRankContainers);
    OPTIONAL_FIELD(_rankImages);
    OPTIONAL_FIELD(_rankImageNames);
    OPTIONAL_FIELD(_roundThemedObject);
    OPTIONAL_FIELD(_bracketThemedObject);
}

DESCRIBE(GDTLeaderboardView) {
    FIELD(_dayText);
    OPTIONAL_FIELD(_bracketFinalsHeaderText);
    OPTIONAL_FIELD(_genericContainers);
    OPTIONAL_FIELD(_primaryBracketFinalsContainers);
    OPTIONAL_FIELD(_secondaryBracketFinalsContainers);
    OPTIONAL_FIELD(_tabHeadersContainer);
    OPTIONAL_FIELD(_tabHeaderBracketPrimary);
    OPTIONAL_FIELD(_tabHeaderBracketSecondary);
    OPTIONAL_FIELD(_closeButtonContainer);
    OPTIONAL_FIELD(_continueButtonContainer);
    FIELD(_itemViewBoundingContainer);
    FIELD(_itemViewLayoutContainer);
    FIELD(_itemViewPrefabRect);
    FIELD(_topThreeLayoutContainer);
    OPTIONAL_FIELD(_stickyVerticalLayoutGroup);
    FIELD(_loadingContainer);
    FIELD(_primaryBracketTheme);
    FIELD(_secondaryBracketTheme);
    FIELD(_genericBracketTheme);
    FIELD(_roundThemedObject);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_fromResultsController);
    OPTIONAL_FIELD(_otherController);
    HANDLER(CloseButtonTapped);
    HANDLER(PrimaryBracketTapped);
    HANDLER(SecondaryBracketTapped);
}

} // namespace velmora
