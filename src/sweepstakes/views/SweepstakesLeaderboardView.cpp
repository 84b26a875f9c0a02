/*
 * Shows the sweepstakes' leaderboard: a legend of prize tiers, a podium for the first places and a
 * scrolling list for the rest. Configure sets the buttons for one of three modes, fills the legend
 * and asks the manager for entries; when the reply comes, the podium is rebuilt and the list
 * refreshed. The entries stay in SweepstakesManager and are read from there each time, so list
 * rows carry only an index, which is shifted by the podium's places. The small static helpers turn
 * ranks into tiers, boxes and texts for both the legend and the rows.
 */
#include "sweepstakes/views/SweepstakesLeaderboardView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "core/routines/Schedule.h"
#include "engine/canvas/Image.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "profile/Avatar.h"
#include "profile/ProfileAvatarView.h"
#include "rewards/Rewards.h"
#include "services/assets/PrefabLoader.h"
#include "sweepstakes/SweepstakesAPI.h"
#include "sweepstakes/SweepstakesEntries.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesRewardMeterView.h"
#include "ui/collections/StickyLayoutGroup.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Ordered by tier index. BoxImageName takes its upper bound from this array's size, so adding a
// picture here gives the next tier a box.
constexpr const char* kBoxImageNames[] = {"eventArt/sweepstakes/sweepstakes_gift_icon_01",
                                          "eventArt/sweepstakes/sweepstakes_gift_icon_02",
                                          "eventArt/sweepstakes/sweepstakes_gift_icon_03"};
/// A tier's description by its index: the first names its one rank, the others the range of ranks they cover.
const Schedule<int, std::string>& RankLocalizationKeys() {
    static const Schedule<int, std::string> keys{{0, "SWEEPSTAKES_LEADERBOARD_VIEW:PRIZE_TIER_1"},
                                                 {1, "GENERIC:NUMBER_RANGE"}};
    return keys;
}

/// The reward's picture by its item id, stepped by its quantity.
const std::map<int, Schedule<int, std::string>>& RewardImageNameSchedules() {
    // The keys are lower bounds of the quantity: 500 coins show the first coin picture and 5000
    // the second, while gems have one picture for any amount.
    static const std::map<int, Schedule<int, std::string>> schedules{
        {RewardItemMessage::GemItemId, {{0, "iap/icon_store_package_2"}}},
        {RewardItemMessage::CoinItemId,
         {{0, "eventArt/pvp/pvp_reward_coins_1000"}, {1000, "eventArt/pvp/pvp_reward_coins_5000"}}}};
    return schedules;
}

/// The schedule's picture of the reward; an id without a schedule shows its own icon.
std::string RewardImage(const RewardItemMessage& item) {
    const auto found = RewardImageNameSchedules().find(item.id);
    return found != RewardImageNameSchedules().end() ? found->second.GetCurrentValue(item.quantity) : Icon(item);
}

// Reads the manager's current list on each call. An index is therefore only good for the list as
// it is now, and the code that binds rows checks it against the size again.
const std::vector<Ptr<SweepstakesLeaderboardEntryJson>>& Entries() {
    return SweepstakesManager::Instance().LeaderboardEntries();
}

std::string Number(int number) {
    return Locate<LocalizationManager>().GetStringForNumber(number);
}

} // namespace

// Returns an empty name for an index outside the pictures, including the -1 that TierOfRank gives
// for a rank without a prize. Callers take the empty name as the sign to hide the box.
std::string SweepstakesLeaderboardView::BoxImageName(int tierIndex) {
    return tierIndex >= 0 && tierIndex < int(std::size(kBoxImageNames)) ? kBoxImageNames[tierIndex] : "";
}

// A tier's level is the last rank it covers, so the first tier whose level reaches the rank is the
// right one. This needs the tiers in ascending order. With levels 1, 3 and 10, rank 2 gives index
// 1, rank 10 gives index 2 and rank 11 gives -1.
int SweepstakesLeaderboardView::TierOfRank(int displayRank) {
    const auto& tiers = SweepstakesManager::LeaderboardRewards();
    for (int index = 0; index < std::ssize(tiers); ++index) {
        if (tiers[index] && tiers[index]->level >= displayRank) {
            return index;
        }
    }
    return -1;
}

// Maps a podium row to an entry so that the leader stands in the middle: with three or more
// entries, rows 0, 1 and 2 show entries 1, 0 and 2. With one or two entries there is no middle,
// and the list's order is kept.
int SweepstakesLeaderboardView::PodiumEntryIndex(int row, int entries) {
    if (entries <= 2) {
        return row;
    }
    constexpr int kMiddleFirst[] = {1, 0, 2};
    // The clamp keeps an unexpected row inside the array.
    return kMiddleFirst[std::clamp(row, 0, 2)];
}

// Returns the text key and the first and last rank of a tier. With levels 1, 3 and 10, index 1
// gives 2 to 3 and index 2 gives 4 to 10. An index without a tier gives an empty key and zeros.
std::pair<std::string, std::pair<int, int>> SweepstakesLeaderboardView::RankDescription(int index) {
    const auto& tiers = SweepstakesManager::LeaderboardRewards();
    if (index < 0 || index >= std::ssize(tiers) || !tiers[index]) {
        return {};
    }
    const int last = tiers[index]->level;
    // A tier starts one rank after the previous tier ends. The first tier, or one whose
    // predecessor is null, has no such start and is described by its last rank alone.
    const int first = index == 0 || !tiers[index - 1] ? last : tiers[index - 1]->level + 1;
    return {RankLocalizationKeys().GetCurrentValue(index), {first, last}};
}

// The controller is returned so that the opener can dismiss the board itself, as the event-over
// dialog does when its animator leaves the leaderboard step.
Ptr<PresentedViewController> SweepstakesLeaderboardView::Present(Action<> dismissCallback, bool playTutorial,
                                                                 bool hideCloseButtons) {
    return BasicDialogViewController<SweepstakesLeaderboardView>::Present(
        kDialogPath,
        [playTutorial, hideCloseButtons](Ref<SweepstakesLeaderboardView> view) {
            view->Configure(playTutorial, hideCloseButtons);
        },
        BasicDialogViewController<SweepstakesLeaderboardView>::ViewDismissThen(dismissCallback));
}

void SweepstakesLeaderboardView::Configure(bool playTutorial, bool hideCloseButtons) {
    _playTutorial = playTutorial;
    _hideCloseButtons = hideCloseButtons;
    SetActiveIfNotNull(_debugContainer, false);
    // The modes exclude each other: the tutorial shows its own container, hidden close buttons
    // bring the next button, and otherwise the close and reward meter buttons show. If both
    // arguments are true, the tutorial wins.
    const bool buttons = !playTutorial && !hideCloseButtons;
    SetActiveIfNotNull(_closeButton, buttons);
    SetActiveIfNotNull(_rewardMeterButtonContainer, buttons);
    SetActiveIfNotNull(_ftueContainer, playTutorial);
    SetActiveIfNotNull(_nextButton, hideCloseButtons && !playTutorial);
    const int unclaimed = SweepstakesManager::Instance().GetNumberOfUnclaimedRewards(false);
    SetActiveIfNotNull(_unclaimedTicketRewardsContainer, unclaimed > 0);
    SetTextIfNotNull(_unclaimedTicketRewardsAmount, Number(unclaimed));
    // Leaves before the tiers and entries are read. The buttons are already set by then, so the
    // dialog fades out in a consistent state.
    if (!SweepstakesManager::Message()) {
        return Hide();
    }
    FillRewardInfos();
    RefreshEntries(false);
}

// The dialog has a fixed set of slots, while the number of tiers comes from the manager. Slots
// without a tier are switched off, and tiers beyond the last slot are not shown.
void SweepstakesLeaderboardView::FillRewardInfos() {
    const auto& tiers = SweepstakesManager::LeaderboardRewards();
    for (int index = 0; index < std::ssize(_rewardInfos); ++index) {
        const Ref<SweepstakesLeaderboardRewardInfo>& info = _rewardInfos[index];
        if (!info) {
            continue;
        }
        // The order matters: the index is checked before the tier is read, and the tier before its
        // items. A tier without items is hidden because the code below takes the first item.
        const bool shown = index < std::ssize(tiers) && tiers[index] && !tiers[index]->items.empty();
        info->GetGameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        const RewardItemMessage& item = *tiers[index]->items.front();
        // The tiers after the third have no box: the ranks and the reward stand alone.
        const std::string box = BoxImageName(index);
        SetObjectActiveIfNotNull(info->boxImage, !box.empty());
        if (!box.empty()) {
            LoadSprite(info->boxImage, box);
        }
        SetTextIfNotNull(info->rewardQuantity, Number(item.quantity));
        LoadSprite(info->rewardImage, RewardImage(item));
        const auto& [key, ranks] = RankDescription(index);
        // Both ranks are passed for every tier. For the first one they are equal.
        SetTextIfNotNull(info->rankDescription, Localize(key, Concat(ranks.first), Concat(ranks.second)));
    }
}

// Empties the list, shows the loading sign and asks for entries; the force flag goes straight to
// the manager. The rows come back only in the callback, so until then the list stays empty.
void SweepstakesLeaderboardView::RefreshEntries(bool force) {
    // Created on the first call and reused by later ones, provided both containers are present.
    if (!_collection && _itemViewLayoutContainer && _itemViewBoundingContainer) {
        _collection = New<ScrollableViewControllerCollection<RowController>>(
            _itemViewLayoutContainer, _itemViewBoundingContainer, Ref<SweepstakesLeaderboardView>(this));
    }
    // The player's place can change with the new entries, so the old sticky row is forgotten
    // before they arrive.
    if (_stickyVerticalLayoutGroup) {
        _stickyVerticalLayoutGroup->StickyIndexes().clear();
    }
    if (_collection) {
        _collection->Clear();
    }
    SetActiveIfNotNull(_loadingContainer, true);
    // The callback ignores the result it is given. The loading sign goes and the board is drawn
    // from whatever entries the manager holds, after a failed request too.
    SweepstakesManager::Instance().RefreshLeaderboard(
        force, Bind(this, [this](bool) {
            SetActiveIfNotNull(_loadingContainer, false);
            const auto& entries = Entries();
            const auto mine =
                std::ranges::find_if(entries, [](const auto& entry) { return SweepstakesEntries::IsMe(*entry); });
            // When the player is not on the board this equals the list's size, which is why the
            // next condition also tests for the end.
            const int position = int(mine - entries.begin());
            if (mine != entries.end() && position >= kPodiumPlaces && _stickyVerticalLayoutGroup) {
                // Sticky indexes count rows of the scrolling list, which starts after the podium.
                // With three podium places, an entry at position 7 is row 4. A player on the
                // podium needs no sticky row.
                _stickyVerticalLayoutGroup->StickyIndexes().insert(position - kPodiumPlaces);
                _stickyVerticalLayoutGroup->MarkLayoutForRebuild();
            }
            FillPodium();
            if (_collection) {
                _collection->Refresh();
            }
        }));
}

// Rebuilds the podium from scratch. The old rows are taken out of the member before they are
// destroyed, so the list never keeps destroyed rows while new ones are added.
void SweepstakesLeaderboardView::FillPodium() {
    for (const Ref<GameObject>& row : std::exchange(_podiumRows, {})) {
        if (row) {
            DestroyImmediate(row);
        }
    }
    const auto& entries = Entries();
    // A short board gives a short podium, and that also keeps PodiumEntryIndex within the entries.
    const int count = std::min<int>(kPodiumPlaces, int(entries.size()));
    for (int row = 0; row < count; ++row) {
        const Ptr<SweepstakesLeaderboardEntryJson>& entry = entries[PodiumEntryIndex(row, int(entries.size()))];
        // The player's own place uses a different prefab.
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(
            _topThreeLayoutContainer, SweepstakesEntries::IsMe(*entry) ? kMyPodiumRow : kPodiumRow);
        if (const Ref<SweepstakesLeaderboardItemView> view =
                made ? made->GetComponent<SweepstakesLeaderboardItemView>() : nullptr) {
            view->SetEntry(entry);
            view->Refresh();
        }
        // Stored even if the prefab could not be made; the clean-up loop above skips empty
        // references.
        _podiumRows.push_back(made);
    }
}

// The number of scrolling rows. With three podium places, ten entries leave seven rows, and two
// entries would give -1 without the lower bound of zero.
int SweepstakesLeaderboardView::PoolCount() const {
    return std::max(0, int(Entries().size()) - kPodiumPlaces);
}

// The callback looks the entry up when a row is bound, not when the controller is made, so it sees
// the current list.
Ptr<SweepstakesLeaderboardView::RowController> SweepstakesLeaderboardView::MakeViewController(int index) {
    return New<RowController>(GetViewControllerPoolKey(index), kRowPoolLimit,
                              [](Ref<SweepstakesLeaderboardItemView> row, int at) {
                                  if (!row) {
                                      return;
                                  }
                                  const auto& entries = Entries();
                                  const int entry = at + kPodiumPlaces;
                                  // An index past the end sets a null entry, and the row's Refresh
                                  // then returns without reading it.
                                  row->SetEntry(entry < std::ssize(entries) ? entries[entry] : nullptr);
                                  row->Refresh();
                              });
}

// The player's row has its own prefab and so its own pool, which keeps the two kinds of row from
// being swapped on reuse. The offset has to match the one in MakeViewController, or the highlight
// would land on another player.
std::string SweepstakesLeaderboardView::GetViewControllerPoolKey(int index) const {
    const auto& entries = Entries();
    const int entry = index + kPodiumPlaces;
    return entry < std::ssize(entries) && SweepstakesEntries::IsMe(*entries[entry]) ? kMyRow : kRow;
}

// Every row gets the prefab's height, whatever its index, and stretches to the full width.
LayoutElementConfig SweepstakesLeaderboardView::GetViewLayoutConfig(int) const {
    return {.preferredHeight = _itemViewPrefabRect ? _itemViewPrefabRect->Height() : 0, .flexibleWidth = 1};
}

void SweepstakesLeaderboardView::Hide() {
    // Several buttons and Configure lead here; only the first call starts the fade.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void SweepstakesLeaderboardView::CloseButtonTapped() {
    Hide();
}

void SweepstakesLeaderboardView::InfoButtonTapped() {
    BasicDialogViewController<Component>::Present(kRulesDialogPath);
}

// Opens the reward meter and then closes the board, so the player moves from one to the other.
void SweepstakesLeaderboardView::RewardMeterTapped() {
    SweepstakesRewardMeterView::Present(0, {}, false, false);
    Hide();
}

// The way out of the tutorial, in which the close and next buttons are hidden and the back button
// does nothing. The tutorial is marked complete before the board closes.
void SweepstakesLeaderboardView::AdvanceStep4EFTUE() {
    UserTutorials().Complete(Tutorials::SweepstakesV2Leaderboard);
    SetActiveIfNotNull(_ftueContainer, false);
    Hide();
}

void SweepstakesLeaderboardView::DebugRefresh() {
    RefreshEntries(true);
}

void SweepstakesLeaderboardView::DebugChangeTickets() {
    const Ptr<UserSweepstakesMessage> record = SweepstakesManager::Record();
    if (!record) {
        // Without a record there is no id to send.
        return;
    }
    // The forced refresh waits for the call's callback, so the board is not fetched again before
    // the change has been handled.
    SweepstakesAPI::Instance().DebugChangeLeaderboardTickets(record->id, SweepstakesManager::Instance().TicketCount(),
                                                             Bind(this, [this] { RefreshEntries(true); }));
}

// The back button works under the same condition as the close button, so it cannot skip the
// tutorial or the step that ends with the next button.
void SweepstakesLeaderboardView::Invoke() {
    if (!_playTutorial && !_hideCloseButtons) {
        Hide();
    }
}

void SweepstakesLeaderboardView::OnViewDismiss() {
    // The exchange lets a second call pass without disposing the collection twice. The collection
    // goes before the pools are trimmed, because its rows use two of the pool keys below.
    if (const auto collection = std::exchange(_collection, nullptr)) {
        collection->Dispose();
    }
    const Ref<ObjectPool> pool = ObjectPoolFactory::GetObjectPool();
    // Trims the pools of the four row prefabs to zero, so the closed board keeps no spare rows.
    for (const char* path : {kPodiumRow, kMyPodiumRow, kRow, kMyRow}) {
        pool->Trim(path, 0);
    }
}

// Fills a row from its entry. Rows are reused for other players, so containers are switched both
// on and off here instead of relying on the prefab's state. Without an entry the row stays as it
// was.
void SweepstakesLeaderboardItemView::Refresh() {
    if (!_entry) {
        return;
    }
    const SweepstakesLeaderboardEntryJson& entry = *_entry;
    const int tier = SweepstakesLeaderboardView::TierOfRank(entry.displayRank);
    const std::string box = SweepstakesLeaderboardView::BoxImageName(tier);
    // Hidden for ranks without a prize and for tiers beyond the box pictures, since both give an
    // empty name.
    SetActiveIfNotNull(_giftContainer, !box.empty());
    if (!box.empty()) {
        LoadSprite(_giftIcon, box);
    }
    for (const Ref<FontController>& rank : _rankTexts) {
        SetTextIfNotNull(rank, Locate<LocalizationManager>().GetStringForNumber(entry.displayRank));
    }
    const Ptr<Avatar> avatar = SweepstakesEntries::GetAvatar(entry);
    // Avatar views take precedence. The plain images are used only when the prefab lists no views,
    // and then only if the entry has an avatar.
    if (!_avatarViews.empty()) {
        for (const Ref<ProfileAvatarView>& view : _avatarViews) {
            if (view) {
                view->Configure(entry, ProfileFocus::General);
            }
        }
    } else if (avatar) {
        for (const Ref<Image>& image : _profileImages) {
            if (image) {
                avatar->LoadAvatarIntoImage(image);
            }
        }
    }
    // An entry without an avatar counts as having no season pass and shows the regular name
    // container.
    const bool seasonPass = avatar && avatar->ShowSeasonPassBorder();
    SetActiveIfNotNull(_regularNameContainer, !seasonPass);
    SetActiveIfNotNull(_seasonPassContainers, seasonPass);
    // Other players' names show as they typed them.
    for (const Ref<FontController>& name : _nameTexts) {
        if (name) {
            name->SetLiteralText(SweepstakesEntries::Name(entry));
        }
    }
    SetTextIfNotNull(_pointsText, Locate<LocalizationManager>().GetStringForNumber(entry.points));
    // At most one of the three groups shows: rank 1, ranks 2 and 3, or everything after. A rank of
    // zero or less shows none.
    SetActiveIfNotNull(_firstRankContainers, entry.displayRank == 1);
    SetActiveIfNotNull(_topRankContainers, entry.displayRank == 2 || entry.displayRank == 3);
    SetActiveIfNotNull(_otherRankContainers, entry.displayRank > 3);
    // Ranks start at 1 and the image names at 0, so rank 1 loads the first name. The bounds check
    // keeps ranks past the last name from reading outside the list.
    const int rankImage = entry.displayRank - 1;
    for (const Ref<Image>& image : _rankImages) {
        if (rankImage >= 0 && rankImage < std::ssize(_rankImageNames)) {
            LoadSprite(image, _rankImageNames[rankImage]);
        }
    }
}

DESCRIBE(SweepstakesLeaderboardRewardInfo) {
    OPTIONAL_FIELD(rankDescription);
    OPTIONAL_FIELD(rewardQuantity);
    OPTIONAL_FIELD(rewardImage);
    OPTIONAL_FIELD(boxImage);
}

// The four fields that hold and measure the rows are declared as required and the rest as
// optional. The handlers are registered by method name, so renaming a method here also affects
// whatever refers to it by that name.
DESCRIBE(SweepstakesLeaderboardView) {
    FIELD(_itemViewBoundingContainer);
    FIELD(_itemViewLayoutContainer);
    FIELD(_itemViewPrefabRect);
    FIELD(_topThreeLayoutContainer);
    OPTIONAL_FIELD(_stickyVerticalLayoutGroup);
    OPTIONAL_FIELD(_rewardInfos);
    OPTIONAL_FIELD(_unclaimedTicketRewardsContainer);
    OPTIONAL_FIELD(_unclaimedTicketRewardsAmount);
    OPTIONAL_FIELD(_rewardMeterButtonContainer);
    OPTIONAL_FIELD(_loadingContainer);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_nextButton);
    OPTIONAL_FIELD(_ftueContainer);
    OPTIONAL_FIELD(_debugContainer);
    HANDLER(CloseButtonTapped);
    HANDLER(InfoButtonTapped);
    HANDLER(RewardMeterTapped);
    HANDLER(AdvanceStep4EFTUE);
    HANDLER(DebugRefresh);
    HANDLER(DebugChangeTickets);
}

// Everything is optional and many fields are lists, so one class can serve the podium and list
// prefabs, whose parts may differ.
DESCRIBE(SweepstakesLeaderboardItemView) {
    OPTIONAL_FIELD(_rankTexts);
    OPTIONAL_FIELD(_nameTexts);
    OPTIONAL_FIELD(_pointsText);
    OPTIONAL_FIELD(_profileImages);
    OPTIONAL_FIELD(_avatarViews);
    OPTIONAL_FIELD(_seasonPassContainers);
    OPTIONAL_FIELD(_firstRankContainers);
    OPTIONAL_FIELD(_topRankContainers);
    OPTIONAL_FIELD(_otherRankContainers);
    OPTIONAL_FIELD(_regularNameContainer);
    OPTIONAL_FIELD(_rankImages);
    OPTIONAL_FIELD(_rankImageNames);
    OPTIONAL_FIELD(_giftContainer);
    OPTIONAL_FIELD(_giftIcon);
}

} // namespace velmora
