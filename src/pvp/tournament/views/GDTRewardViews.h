#pragma once

#include "engine/scene/Component.h"
#include "messages/pvp/GDTMessages.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ViewControllerCollection.h"

#include <map>

namespace velmora {

class FontController;
class RewardItemView;
class RewardListView;

/// One tier of the tournament's rewards: its ranks, and the first reward of each bracket.
class GDTRewardInfoItemView : public Component {
    DESCRIBED(GDTRewardInfoItemView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTRewardInfoItemView";
    static const std::map<int, std::string> LocKeysRank;

    /// The rank bounds of a bracket's rewards, best tier last, as the tiers are kept.
    static std::vector<int> RankBounds(const Ptr<GDTEventMessage>& event, GDTBracket bracket);
    /// How a tier's ranks read: the key of a named rank, else its ranks from and to (the same for a single one).
    struct RankLabel {
        std::string key;
        int from = 0;
        int to = 0;
        bool operator==(const RankLabel&) const = default;
    };
    static RankLabel RankLabelAt(const std::vector<int>& bounds, int index);
    /// The text of the tier at the position: a single rank's name, or "from - to".
    static std::string RankText(const std::vector<int>& bounds, int index);
    /// Fills the row for the position of the tiers.
    void Configure(int index);

private:
    Ref<FontController> _rankText;
    Ref<RewardItemView> _primaryRewardView;
    Ref<RewardItemView> _secondaryRewardView;
};

/// The running tournament's reward tiers, the best first, for both brackets.
class GDTRewardInfoView : public Component,
                          public IAndroidBackButtonCallbackHandler,
                          public IViewControllerCollectionDelegate<BasicItemViewController<GDTRewardInfoItemView>> {
    DESCRIBED(GDTRewardInfoView, Component)
public:
    /// Called by its presenter as the view is dismissed.
    void OnViewDismiss();
    using RowController = BasicItemViewController<GDTRewardInfoItemView>;
    static constexpr char kTemplate[] = "events/gdt/GDTRewardInfoView";

    static void Present();

    void Dismiss();
    void OnClosePressed() { Dismiss(); }
    void OnInfoPressed();
    void Invoke() override;

    int PoolCount() const override;
    Ptr<RowController> MakeViewController(int index) override;

private:
    void Configure();

    Ref<GameObject> _rewardContainer;
    Ptr<ViewControllerCollection<RowController>> _viewControllerCollection;
};

/// The finals' reward of the player's bracket and rank, paid once by its collect button; the back key does nothing.
class GDTRewardView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTRewardView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTRewardView";

    /// With `isFake` it shows after the rewards were taken too, and collecting pays nothing. A missing callback does
    /// nothing.
    static void Present(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTEventMessage>& userEvent,
                        const Ptr<UserGDTRoundMessage>& userRound, const Ptr<UserGDTMatchMessage>& userMatch,
                        bool isFake, Action<> dismissCallback);

    /// The rewards of the finals round's bracket at the match's rank.
    std::vector<Ptr<RewardItemMessage>> Rewards() const;
    void OnCollectButtonPressed();
    void Dismiss();
    void Invoke() override {}

private:
    GDTBracket Bracket() const;
    void Configure();

    std::vector<Ref<GameObject>> _primaryBracketContainers;
    std::vector<Ref<GameObject>> _secondaryBracketContainers;
    Ref<RewardListView> _rewardListView;
    Ref<FontController> _rankText;

    Ptr<GDTEventMessage> _activeEvent;
    Ptr<UserGDTEventMessage> _userEvent;
    Ptr<UserGDTRoundMessage> _userRound;
    Ptr<UserGDTMatchMessage> _userMatch;
    bool _isFake = false;
};

} // namespace velmora
