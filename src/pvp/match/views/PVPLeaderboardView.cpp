/*
 * Draws the season's boards and their rows. Present leads to Configure, which picks a tab, starts
 * the timer, removes the old rows and asks PVPManager for the board; Loaded then builds the podium
 * and the list from the manager's entries. A tap on a tab stores its type and runs Configure
 * again. The created rows are kept in one list, so that a reload, a change of tab or the dialog's
 * dismissal can destroy them. Each row draws itself from its entry, with the player's own name and
 * avatar taken from the local profile.
 */
#include "pvp/match/views/PVPLeaderboardView.h"
#include "core/collections/ServiceLocator.h"
#include "pvp/match/BoardRanks.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "messages/app/AppStateMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/collections/StickyLayoutGroup.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tooltips/ListTooltipView.h"

namespace velmora {

namespace {

const std::vector<Ptr<PVPLeaderboardEntryJson>>& Entries(PVPLeaderboardType type) {
    return PVPManager::Instance().GetLeaderboardEntries(type);
}

/// The third-highest league's threshold, 0 with fewer than three leagues: a player who has been above it sees
/// everyone's board first, others their league's.
int ThirdHighestLeague() {
    std::vector<int> thresholds;
    for (const auto& [points, league] : PVPLeagueSchedule::LoadSchedule()) {
        if (league) {
            thresholds.push_back(points);
        }
    }
    // The index counts from the end, so the schedule must come in ascending order of points. With
    // thresholds 100, 200, 300, 400 and 500 the size is 5, and entry 5 - 3 = 2 gives 300.
    return thresholds.size() >= 3 ? thresholds[thresholds.size() - 3] : 0;
}

/// Shows each image with the picture of the rank, one a rank from the first; an image without one is hidden.
void ShowByRank(const std::vector<Ref<Image>>& images, const std::vector<std::string>& pictures, int rank) {
    // Ranks start at 1 and pictures at 0: with three pictures, rank 3 takes pictures[2], while
    // ranks 0 and 4 hide the images.
    const bool shown = rank >= 1 && rank <= static_cast<int>(pictures.size());
    for (const Ref<Image>& image : images) {
        if (image) {
            image->GetGameObject()->SetActive(shown);
            if (shown) {
                LoadSprite(image, pictures[static_cast<size_t>(rank - 1)]);
            }
        }
    }
}

/// Whether the row's avatar wears the season pass's border, as the avatar's own view shows it.
bool WearsPassBorder(const PVPLeaderboardEntryJson& entry) {
    // The player's own avatar and season come from the local profile and not from the entry, so
    // the border agrees with the avatar that Refresh configures for the same row.
    const bool me = PVPLeaderboardItemView::IsMe(entry);
    const Ptr<Avatar> avatar = me ? Locate<AvatarManager>().GetAvatar(Locate<ProfileManager>().Profile()->avatar,
                                                                      LocalProfileViewData().LatestPurchasedSeasonId())
                                  : Locate<AvatarManager>().GetAvatar(entry.avatar, entry.latestPurchasedSeasonID);
    return avatar && avatar->ShowSeasonPassBorder();
}

} // namespace

// A player's row.

bool PVPLeaderboardItemView::IsMe(const PVPLeaderboardEntryJson& entry) {
    return entry.userID == App::State()->NumericUserID();
}

void PVPLeaderboardItemView::SetEntry(const Ptr<PVPLeaderboardEntryJson>& entry) {
    _entry = entry;
    Refresh();
}

std::string PVPLeaderboardItemView::Name() const {
    // The player's own row shows the name of the local profile, whatever name the board's entry
    // carries; a row without an entry gets an empty name.
    return _entry && IsMe(*_entry) ? Locate<ProfileManager>().Name() : _entry ? _entry->name : "";
}

void PVPLeaderboardItemView::Refresh() {
    // Loaded passes null entries on as well; such a row keeps its template's look but still takes
    // its place, so the positions of the rows after it stay right.
    if (!_entry) {
        return;
    }
    const LocalizationManager& localization = Locate<LocalizationManager>();
    const int rank = _entry->displayRank;
    SetTextIfNotNull(_rankTexts, localization.GetStringForNumber(rank));
    for (const Ref<ProfileAvatarView>& avatar : _profileAvatarViews) {
        if (!avatar) {
            continue;
        }
        if (IsMe(*_entry)) {
            // Called without entry data, as this row shows the local player; other rows need the
            // avatar, user, season and badges that the board sent.
            avatar->Configure(ProfileFocus::General);
        } else {
            avatar->Configure(_entry->avatar, _entry->userID, _entry->latestPurchasedSeasonID, ProfileFocus::General,
                              _entry->displayedMasteryBadges);
        }
    }
    for (const Ref<FontController>& name : _nameTexts) {
        if (name) {
            name->SetLiteralText(Name());
        }
    }
    SetTextIfNotNull(_pointsText, localization.GetStringForNumber(_entry->points));
    SetActiveIfNotNull(_currentTooltip.button, true);
    // Previous points of 0 or less mean there is nothing to compare with, so the text and its
    // tooltip button both disappear. With 120 the text reads "(120)".
    const bool previous = _entry->previousPoints > 0;
    SetActiveIfNotNull(_previousTooltip.button, previous);
    if (_previousPointsText) {
        _previousPointsText->GetGameObject()->SetActive(previous);
        if (previous) {
            _previousPointsText->SetText(Format("({0})", localization.GetStringForNumber(_entry->previousPoints)));
        }
    }
    for (const Ref<PVPLeagueBadgeView>& badge : _leagueBadges) {
        if (badge) {
            badge->Configure(_entry->points);
        }
    }
    // The three groups exclude one another: rank 1 shows the first, ranks 2 and 3 the second, rank
    // 4 and beyond the third. A rank below 1 shows none of them.
    SetActiveIfNotNull(_firstRankContainers, rank == 1);
    SetActiveIfNotNull(_topRankContainers, rank == 2 || rank == 3);
    SetActiveIfNotNull(_otherRankContainers, rank > 3);
    ShowByRank(_rankImages, _rankImageNames, rank);
    ShowByRank(_borderImages, _borderImageNames, rank);
    // The name sits either in the season pass's containers or in the regular one, so the two are
    // switched as opposites.
    const bool pass = WearsPassBorder(*_entry);
    SetActiveIfNotNull(_seasonPassContainers, pass);
    SetActiveIfNotNull(_regularNameContainer, !pass);
}

void PVPLeaderboardItemView::CurrentPointsTooltipTapped() {
    ListTooltipView::Toggle(_currentTooltip.anchor, _currentPointsTooltipLocalizationKey, _currentTooltip.position,
                            _currentTooltipTemplate);
}

void PVPLeaderboardItemView::PreviousPointsTooltipTapped() {
    // The same condition shows the button in Refresh; checking it again keeps the tooltip shut for
    // a row without an entry or previous points.
    if (_entry && _entry->previousPoints > 0) {
        ListTooltipView::Toggle(_previousTooltip.anchor, _previousPointsTooltipLocalizationKey,
                                _previousTooltip.position, _previousTooltipTemplate);
    }
}

// The boards.

void PVPLeaderboardView::Present(Action<> dismissCallback) {
    BasicDialogViewController<PVPLeaderboardView>::Present(
        kTemplate, [](Ref<PVPLeaderboardView> view) { view->Configure(); },
        [dismissCallback](Ref<PVPLeaderboardView> view) {
            // The view may be null by the time of dismissal, so the rows are cleared only if it is
            // there, while the caller's callback runs in both cases.
            if (view) {
                view->Clear();
            }
            dismissCallback.InvokeIfSet();
        });
}

void PVPLeaderboardView::Show(PVPLeaderboardType type) {
    // Stored before Configure, which would otherwise choose a default tab or reload the former
    // one.
    _leaderboardType = type;
    Configure();
}

void PVPLeaderboardView::Configure() {
    PVPManager& manager = PVPManager::Instance();
    // None means that no tab has been chosen yet. The default is picked once and then kept, so
    // later calls reload the same board.
    if (_leaderboardType == PVPLeaderboardType::None) {
        // The comparison is strict: a best score equal to the threshold still opens the league's
        // board. With fewer than three leagues the threshold is 0, and a best score of 1 is enough
        // for everyone's board.
        _leaderboardType =
            manager.HighestPoints() > ThirdHighestLeague() ? PVPLeaderboardType::Global : PVPLeaderboardType::League;
    }
    // This order must match the order of the objects in _tabOn and _tabOff, which are paired with
    // the tabs by index alone. Shorter lists are tolerated: the tabs beyond their end are skipped.
    const std::array<PVPLeaderboardType, 3> tabs = {PVPLeaderboardType::Global, PVPLeaderboardType::Local,
                                                    PVPLeaderboardType::League};
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (i < _tabOn.size()) {
            SetActiveIfNotNull(_tabOn[i], tabs[i] == _leaderboardType);
        }
        if (i < _tabOff.size()) {
            SetActiveIfNotNull(_tabOff[i], tabs[i] != _leaderboardType);
        }
    }
    for (const Ref<FontController>& text : _tabHeaderLocalText) {
        if (text) {
            text->SetLiteralText(PVPManager::LocalLocation().second);
        }
    }
    SetActiveIfNotNull(_timerContainer, true);
    if (_timerText) {
        const std::string ended = Locate<LocalizationManager>().GetStringForKey("GENERIC_WORD:ENDED");
        const int64_t left = GetTimeRemaining(manager.ActiveEvent());
        if (left <= 0) {
            // Configure may run many times on one view, so a countdown left from an earlier call
            // is stopped before the final text is set; otherwise it could write over it.
            _timerText->StopCountdown();
            _timerText->SetStaticText(ended);
        } else {
            // The end callback replaces the time with the ended text if the season runs out while
            // the board is open. It holds its own copy of the text because it runs after this
            // method has returned.
            _timerText->SetupCountdown(
                left, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }, nullptr,
                Bind(this, [this, ended] { _timerText->SetStaticText(ended); }));
        }
    }
    // The old rows go before the request, so the former tab's players don't stand under the new
    // tab's header while it loads.
    Clear();
    if (_stickyVerticalLayoutGroup) {
        // The sticky indexes are positions in the old list; left in place, they would pin some
        // other player's row on the next board.
        _stickyVerticalLayoutGroup->StickyIndexes().clear();
    }
    // Set before the request, so that Loaded can take the sign down again even if the answer comes
    // at once.
    SetActiveIfNotNull(_loadingContainer, true);
    SetActiveIfNotNull(_emptyContainer, false);
    manager.RefreshLeaderboard(false, false, _leaderboardType, Bind(this, &PVPLeaderboardView::Loaded));
}

void PVPLeaderboardView::Loaded() {
    SetActiveIfNotNull(_loadingContainer, false);
    // Configure has cleared the rows already, but two requests can be under way after quick taps
    // on the tabs; without this, the second answer would add its rows to the first one's.
    Clear();
    // The board is read for the tab selected now, which may differ from the one selected when the
    // request was made.
    const auto& entries = Entries(_leaderboardType);
    SetActiveIfNotNull(_emptyContainer, entries.empty());
    const auto make = [this](const Ref<GameObject>& parent, const Ptr<PVPLeaderboardEntryJson>& entry, bool podium) {
        const bool me = entry && PVPLeaderboardItemView::IsMe(*entry);
        // Four templates cover the cases: podium or list, and in each the player's own row or
        // another's. A null entry counts as another's.
        const char* path = podium
                               ? (me ? PVPLeaderboardItemView::kMyTop3Template : PVPLeaderboardItemView::kTop3Template)
                               : (me ? PVPLeaderboardItemView::kMyItemTemplate : PVPLeaderboardItemView::kItemTemplate);
        const Ref<GameObject> made = parent ? PrefabLoader::InstantiateOnObject(parent, path) : nullptr;
        if (const Ref<PVPLeaderboardItemView> item = made ? made->GetComponent<PVPLeaderboardItemView>() : nullptr) {
            item->SetEntry(entry);
        }
        // Recorded even when the template has no item component, so that Clear destroys every
        // object created here.
        if (made) {
            _made.push_back(made);
        }
    };
    // The podium's children are created in the order that PodiumOrder gives, which need not be
    // that of the ranks. Its indexes must lie below the count passed in, as the entries are
    // accessed unchecked.
    for (const int index : PodiumOrder(static_cast<int>(entries.size()))) {
        make(_topThreeLayoutContainer, entries[static_cast<size_t>(index)], true);
    }
    // Stays -1 when the player is on the podium or not on the board, and then no row is made
    // sticky.
    int mine = -1;
    for (size_t i = kPodiumPlaces; i < entries.size(); ++i) {
        if (entries[i] && PVPLeaderboardItemView::IsMe(*entries[i])) {
            mine = static_cast<int>(i);
        }
        make(_itemViewLayoutContainer, entries[i], false);
    }
    // The list holds the entries after the podium, so the player's row is three children earlier.
    if (mine > 2 && _stickyVerticalLayoutGroup) {
        // For example, entry 7 is child 7 - 3 = 4 of the list, since entries 0 to 2 went to the
        // podium.
        _stickyVerticalLayoutGroup->StickyIndexes().insert(mine - kPodiumPlaces);
        // The index was put straight into the layout's own set, so the layout has to be told to
        // arrange itself anew.
        _stickyVerticalLayoutGroup->MarkLayoutForRebuild();
    }
}

void PVPLeaderboardView::Clear() {
    for (const Ref<GameObject>& made : _made) {
        Destroy(made);
    }
    // Emptying the list keeps a second call from destroying the same objects again; Configure and
    // Loaded both clear within one load.
    _made.clear();
}

void PVPLeaderboardView::CloseButtonTapped() {
    DialogUtil::FadeOutAndHide(this);
}

void PVPLeaderboardView::InfoButtonTapped() {
    // The info dialog needs no code of its own, so a plain Component stands in as its view type.
    BasicDialogViewController<Component>::Present(kInfoDialogTemplate);
}

DESCRIBE(PVPLeaderboardItemView::TooltipFields) {
    OPTIONAL_FIELD(position);
    FIELD(button);
    FIELD(anchor);
}

DESCRIBE(PVPLeaderboardItemView) {
    FIELD(_rankTexts);
    FIELD(_profileAvatarViews);
    FIELD(_nameTexts);
    OPTIONAL_FIELD(_leagueBadges);
    FIELD(_pointsText);
    OPTIONAL_FIELD(_previousPointsText);
    OPTIONAL_FIELD(_currentTooltip);
    OPTIONAL_FIELD(_previousTooltip);
    // The tooltips' templates and text keys have defaults in the header, which is why they may be
    // left out here.
    OPTIONAL_FIELD(_currentTooltipTemplate);
    OPTIONAL_FIELD(_previousTooltipTemplate);
    OPTIONAL_FIELD(_currentPointsTooltipLocalizationKey);
    OPTIONAL_FIELD(_previousPointsTooltipLocalizationKey);
    OPTIONAL_FIELD(_firstRankContainers);
    OPTIONAL_FIELD(_topRankContainers);
    OPTIONAL_FIELD(_otherRankContainers);
    OPTIONAL_FIELD(_rankImages);
    OPTIONAL_FIELD(_rankImageNames);
    OPTIONAL_FIELD(_borderImages);
    OPTIONAL_FIELD(_borderImageNames);
    OPTIONAL_FIELD(_seasonPassContainers);
    OPTIONAL_FIELD(_regularNameContainer);
    HANDLER(CurrentPointsTooltipTapped);
    HANDLER(PreviousPointsTooltipTapped);
}

DESCRIBE(PVPLeaderboardView) {
    OPTIONAL_FIELD(_tabHeaderGlobal);
    OPTIONAL_FIELD(_tabHeaderLocal);
    OPTIONAL_FIELD(_tabHeaderLocalText);
    OPTIONAL_FIELD(_tabHeaderLeague);
    FIELD(_tabOn);
    FIELD(_tabOff);
    FIELD(_itemViewLayoutContainer);
    FIELD(_topThreeLayoutContainer);
    OPTIONAL_FIELD(_stickyVerticalLayoutGroup);
    FIELD(_timerText);
    OPTIONAL_FIELD(_timerContainer);
    FIELD(_loadingContainer);
    OPTIONAL_FIELD(_emptyContainer);
    // The three tab handlers are defined in the header, each passing its board to Show.
    HANDLER(GlobalButtonTapped);
    HANDLER(LocalButtonTapped);
    HANDLER(LeagueButtonTapped);
    HANDLER(CloseButtonTapped);
    HANDLER(InfoButtonTapped);
}

} // namespace velmora
