/*
 * Shows what a tournament pays: a list of reward tiers by rank, and the reward that a player
 * collects after the finals. Both draw on the active event's rewards, which are kept by bracket.
 * For the list, the tiers are sorted with the largest rank bound first, and positions in that
 * order are passed between the view, its rows and the rank labels, so the order must stay the same
 * throughout. The finals' view checks that there is something to collect, and otherwise dismisses
 * itself.
 */
#include "pvp/tournament/views/GDTRewardViews.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTFTUEView.h"
#include "pvp/tournament/views/GDTInfoDialog.h"
#include "rewards/RewardListView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kInfoQuantityPrefix[] = "GDT_REWARD_INFO_";
constexpr char kRewardQuantityPrefix[] = "GDT_REWARD_VIEW_";
// The text for a span of ranks, filled with its first and last rank. RankText also compares
// against this key to tell spans from named ranks.
constexpr char kRankOther[] = "GDT_REWARDS_INFO:RANK_OTHER";

/// The reward lists of a bracket by rank bound, the largest bound first.
std::vector<std::pair<int, std::vector<Ptr<RewardItemMessage>>>> Tiers(const Ptr<GDTEventMessage>& event,
                                                                       GDTBracket bracket) {
    // Stays empty without an event or when the bracket has no rewards, so callers can treat both
    // cases as no tiers.
    std::vector<std::pair<int, std::vector<Ptr<RewardItemMessage>>>> tiers;
    const auto ranks = event ? event->rewards.find(bracket) : decltype(event->rewards.end()){};
    // The event is tested first: without one, the iterator above is a mere placeholder and must
    // not be compared.
    if (!event || ranks == event->rewards.end()) {
        return tiers;
    }
    for (const auto& [bound, items] : ranks->second) {
        tiers.emplace_back(bound, items);
    }
    // Bounds of 1, 2, 3 and 10 come out as 10, 3, 2, 1, so position 0 is the lowest tier and the
    // last position the best.
    std::ranges::stable_sort(tiers, std::greater<>(), [](const auto& tier) { return tier.first; });
    return tiers;
}

// A tier may hold several rewards, but a row has room for the first. An empty tier hides the view,
// which also clears what a reused row showed before.
void ShowFirstReward(const Ref<RewardItemView>& view, const std::vector<Ptr<RewardItemMessage>>& items) {
    if (!view) {
        return;
    }
    view->GetGameObject()->SetActive(!items.empty());
    if (!items.empty()) {
        view->Configure(items.front(), {}, true, kInfoQuantityPrefix, false);
    }
}

} // namespace

// A tier.

const std::map<int, std::string> GDTRewardInfoItemView::LocKeysRank = {
    {1, "GDT_REWARDS_INFO:RANK_1"}, {2, "GDT_REWARDS_INFO:RANK_2"}, {3, "GDT_REWARDS_INFO:RANK_3"}};

// The bounds alone, in the order of Tiers, so that an index means the same tier in both.
std::vector<int> GDTRewardInfoItemView::RankBounds(const Ptr<GDTEventMessage>& event, GDTBracket bracket) {
    std::vector<int> bounds;
    for (const auto& [bound, items] : Tiers(event, bracket)) {
        bounds.push_back(bound);
    }
    return bounds;
}

// A tier runs from just past the next smaller bound up to its own. With bounds 10, 3, 2, 1, index
// 0 gives ranks 4 to 10, index 1 the name for rank 3 and index 3 the name for rank 1. An index out
// of range gives an empty label.
GDTRewardInfoItemView::RankLabel GDTRewardInfoItemView::RankLabelAt(const std::vector<int>& bounds, int index) {
    if (index < 0 || index >= std::ssize(bounds)) {
        return {};
    }
    const int bound = bounds[static_cast<size_t>(index)];
    // The last position has no smaller bound after it and takes its own instead; next == bound
    // therefore marks the best tier.
    const int next = index + 1 < std::ssize(bounds) ? bounds[static_cast<size_t>(index + 1)] : bound;
    const auto named = LocKeysRank.find(bound);
    const bool single = next == bound || next + 1 == bound;
    if (single && named != LocKeysRank.end()) {
        return {named->second, bound, bound};
    }
    // Beyond the three named ranks, the best tier reads from rank 1 and a tier of one rank reads as that rank, where a
    // name alone would leave the row blank.
    if (single) {
        // With bounds 6 and 5, index 0 holds one unnamed rank and gives 6 to 6, while index 1 is
        // the best tier and gives 1 to 5.
        return {kRankOther, next == bound ? 1 : bound, bound};
    }
    return {kRankOther, next + 1, bound};
}

// An empty label becomes empty text and a named rank its own string. A span from 6 to 6 is written
// as the plain number 6, and one from 4 to 10 through the span's text with both numbers.
std::string GDTRewardInfoItemView::RankText(const std::vector<int>& bounds, int index) {
    const RankLabel label = RankLabelAt(bounds, index);
    const LocalizationManager& localization = Locate<LocalizationManager>();
    if (label.key.empty()) {
        return "";
    }
    if (label.key != kRankOther) {
        return localization.GetStringForKey(label.key);
    }
    return label.from == label.to ? localization.GetStringForNumber(label.to)
                                  : localization.GetStringForKey(label.key, label.from, label.to);
}

// The index is a position among the primary bracket's tiers, the lowest tier first. The rank text
// follows that bracket too, so the row's secondary reward is matched by position and not by its
// own bound.
void GDTRewardInfoItemView::Configure(int index) {
    const Ptr<GDTEventMessage> event = GDTManager::Instance().ActiveEvent();
    const auto primary = Tiers(event, GDTBracket::Primary);
    const auto secondary = Tiers(event, GDTBracket::Secondary);
    if (index < 0 || index >= std::ssize(primary)) {
        return;
    }
    ShowFirstReward(_primaryRewardView, primary[static_cast<size_t>(index)].second);
    if (!secondary.empty()) {
        // The secondary bracket may have fewer tiers. With 4 primary and 2 secondary ones, index 3
        // is held to 1, so the remaining rows repeat the last secondary tier instead of reading
        // past the end.
        const size_t at = std::min(static_cast<size_t>(index), secondary.size() - 1);
        ShowFirstReward(_secondaryRewardView, secondary[at].second);
    } else {
        ShowFirstReward(_secondaryRewardView, {});
    }
    SetTextIfNotNull(_rankText, RankText(RankBounds(event, GDTBracket::Primary), index));
}

// The tiers.

void GDTRewardInfoView::Present() {
    BasicDialogViewController<GDTRewardInfoView>::Present(
        kTemplate, [](Ref<GDTRewardInfoView> view) { view->Configure(); },
        BasicDialogViewController<GDTRewardInfoView>::ViewDismissThen());
}

void GDTRewardInfoView::Configure() {
    // Without an active event there are no tiers to list, so the view goes before a collection is
    // made.
    if (!GDTManager::Instance().ActiveEvent()) {
        Dismiss();
        return;
    }
    // Made once and then refreshed, so configuring again keeps the same collection.
    if (!_viewControllerCollection) {
        _viewControllerCollection = New<ViewControllerCollection<RowController>>(Ref<GDTRewardInfoView>(this));
    }
    _viewControllerCollection->Refresh();
    if (GDTFTUEView::IsGDTFTUEActive()) {
        const Ref<GDTFTUEView> tutorial = GDTFTUEView::Get();
        // The tutorial moves on first, and is then handed this view for the step about the
        // rewards.
        tutorial->MoveToNextStep();
        tutorial->RewardsInfoStep(Ref<GDTRewardInfoView>(this));
    }
}

// One row for each tier of the primary bracket, in agreement with the index check in the row's
// Configure.
int GDTRewardInfoView::PoolCount() const {
    return static_cast<int>(
        GDTRewardInfoItemView::RankBounds(GDTManager::Instance().ActiveEvent(), GDTBracket::Primary).size());
}

Ptr<GDTRewardInfoView::RowController> GDTRewardInfoView::MakeViewController(int index) {
    // The first row shows the last position, the best ranks.
    return New<RowController>(GDTRewardInfoItemView::kTemplate, _rewardContainer, PoolCount(), index,
                              Bind(this, [this](Ref<GDTRewardInfoItemView> row, int n) {
                                  if (row) {
                                      // Turns the order round: with 4 tiers, row 0 asks for
                                      // position 3, the best, and row 3 for position 0, the
                                      // lowest.
                                      row->Configure(PoolCount() - 1 - n);
                                  }
                              }));
}

void GDTRewardInfoView::Dismiss() {
    DialogUtil::FadeOutAndHide(this);
}

void GDTRewardInfoView::OnInfoPressed() {
    GDTInfoDialog::Present();
}

void GDTRewardInfoView::Invoke() {
    // While the tutorial runs, back presses its current step's button; a step without one lets the view go.
    const Ref<GDTFTUEView> tutorial = GDTFTUEView::IsGDTFTUEActive() ? GDTFTUEView::Get() : nullptr;
    if (tutorial && tutorial->BackButtonPressed()) {
        return;
    }
    Dismiss();
}

void GDTRewardInfoView::OnViewDismiss() {
    // Taking the pointer out first lets a second call skip the clearing. The collection is cleared
    // before the pool is trimmed to nothing, so that rows it gives back are trimmed as well.
    if (const auto collection = std::exchange(_viewControllerCollection, nullptr)) {
        collection->Clear();
    }
    ObjectPoolFactory::GetObjectPool()->Trim(GDTRewardInfoItemView::kTemplate, 0);
}

// The finals' reward.

void GDTRewardView::Present(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTEventMessage>& userEvent,
                            const Ptr<UserGDTRoundMessage>& userRound, const Ptr<UserGDTMatchMessage>& userMatch,
                            bool isFake, Action<> dismissCallback) {
    // The captured pointers are copies, kept until the view is built, and the fields are filled
    // before Configure reads them.
    BasicDialogViewController<GDTRewardView>::Present(
        kTemplate,
        [=](Ref<GDTRewardView> view) {
            view->_activeEvent = activeEvent;
            view->_userEvent = userEvent;
            view->_userRound = userRound;
            view->_userMatch = userMatch;
            view->_isFake = isFake;
            view->Configure();
        },
        [dismissCallback](Ref<GDTRewardView>) { dismissCallback.InvokeIfSet(); });
}

GDTBracket GDTRewardView::Bracket() const {
    // The finals round's own bracket: once the flags of its results are gone, as after a restart, the player's current
    // bracket counts the finals as a round not gone through.
    return _userRound ? GetBracket(_userRound) : CurrentBracket(_userEvent);
}

// Empty when the event, the player's record or the match is missing, or when the bracket is
// neither primary nor secondary. The rank is passed on unchecked here; Configure tests it.
std::vector<Ptr<RewardItemMessage>> GDTRewardView::Rewards() const {
    if (!_activeEvent || !_userEvent || !_userMatch) {
        return {};
    }
    const GDTBracket bracket = Bracket();
    if (bracket != GDTBracket::Primary && bracket != GDTBracket::Secondary) {
        return {};
    }
    return GDTManager::RewardsForRank(_activeEvent, bracket, _userMatch->rank);
}

void GDTRewardView::Configure() {
    const GDTBracket bracket = Bracket();
    const std::vector<Ptr<RewardItemMessage>> rewards = Rewards();
    // The view stays for a real rank with rewards to give that have not been claimed yet. A fake
    // showing ignores the claimed flag, so it can be repeated. Although a missing player event
    // passes the claimed test, Rewards is empty without one, and the view still goes.
    const bool stays = _userMatch && _userMatch->rank > 0 && (!_userEvent || !_userEvent->rewardsClaimed || _isFake) &&
                       (bracket == GDTBracket::Primary || bracket == GDTBracket::Secondary) && !rewards.empty();
    if (!stays) {
        Dismiss();
        return;
    }
    if (_rewardListView) {
        _rewardListView->Config(rewards, {}, true, kRewardQuantityPrefix, EventRewardBoxType::None, true, "");
    }
    // The match can be read without a check here, since a missing one has already led to the
    // dismissal above.
    SetTextIfNotNull(_rankText, Format("{0}", _userMatch->rank));
    // The bracket is one of these two by now, so one group of containers shows and the other is
    // hidden.
    SetActiveIfNotNull(_primaryBracketContainers, bracket == GDTBracket::Primary);
    SetActiveIfNotNull(_secondaryBracketContainers, bracket == GDTBracket::Secondary);
}

void GDTRewardView::OnCollectButtonPressed() {
    // A fake showing hands out nothing. A real one claims with the same messages the rewards were
    // worked out from, before the view starts to go.
    if (!_isFake) {
        GDTManager::Instance().ClaimRewards(_activeEvent, _userEvent, _userRound, _userMatch);
    }
    Dismiss();
}

void GDTRewardView::Dismiss() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(GDTRewardInfoItemView) {
    FIELD(_rankText);
    FIELD(_primaryRewardView);
    FIELD(_secondaryRewardView);
}

DESCRIBE(GDTRewardInfoView) {
    FIELD(_rewardContainer);
    HANDLER(OnClosePressed);
    HANDLER(OnInfoPressed);
}

DESCRIBE(GDTRewardView) {
    OPTIONAL_FIELD(_primaryBracketContainers);
    OPTIONAL_FIELD(_secondaryBracketContainers);
    FIELD(_rewardListView);
    FIELD(_rankText);
    HANDLER(OnCollectButtonPressed);
}

} // namespace velmora
