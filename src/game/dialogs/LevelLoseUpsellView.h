#pragma once

#include "core/interfaces/IConfigurable.h"
#include "engine/animation/AnimatorId.h"
#include "game/dialogs/LoseDialogLevelKinds.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <optional>

namespace velmora {

class Animator;
class FontController;
class ILevelLoseOffer;
class Image;
class LevelCompletionViewController;
class RewardListView;

/// Offers more moves when they have run out, and asks before a level is left early. A close first walks up to three
/// pages of what a loss would cost; only a close on the last one gives up.
class LevelLoseUpsellView : public Component,
                            public IConfigurable<Ptr<LevelCompletionViewController>>,
                            public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LevelLoseUpsellView, Component)
public:
    static constexpr const char* kRewardedVideoPlacementMore = "Game_Over_More";
    static constexpr const char* kInterstitialPlacement = "Game_Over_Interstitial";
    static constexpr AnimatorId AnimatorTriggerShowAgain{"ViewShouldShowAgain"};
    static constexpr AnimatorId AnimatorTriggerExitToBuy{"ExitToBuy"};
    static constexpr AnimatorId AnimatorTriggerExitToLoseLife{"ExitToLoseLife"};
    static constexpr AnimatorId AnimatorTriggerExitToKeepPlaying{"ExitToKeepPlaying"};
    static constexpr AnimatorId AnimatorTriggerExitToLoseInfiniteLives{"ExitToLoseInfiniteLives"};

    /// Kind, event id and amount of what the level would forfeit, for the record of a purchase; absent for nothing.
    static std::optional<std::vector<std::string>> GetTrackingInfo(const LevelCompletionViewController& controller);

    void Configure(Ptr<LevelCompletionViewController> controller) override;
    void ShowMoreExtraMoves();
    void BuyButtonPressed();
    void WatchPressed();
    void KeepPlayingPressed();
    void GiveUpButtonPressed();
    void Invoke() override;

    /// The animator calls these two at the end of an exit.
    void AddMoves();
    void LoseLevel();

    /// True once the player has made a choice in the dialog.
    bool HasChosen() const { return _hasChosen; }
    /// An offer inside the dialog was bought: the moves are added and the level goes on, unless a choice was made.
    bool KeepPlayingWith(const Action<>& addMoves);

    /// Which page was offered last: 0 none, 1 currencies, 2 features, 3 the super rainbow.
    int WarnStep() const { return _warnStep; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool CanOffer() const;
    void ConfigureGemOffer();
    void ConfigureOffers();
    void RefreshWatchToEarn();
    void OnRewardedVideoAvailable();
    void OnVideoFinished(bool watched);
    std::string Placement() const;
    bool ShowLevelKindPageOne(const LoseDialogLevelKinds::Entry& kind);
    bool ShowLevelKindPageTwo(const LoseDialogLevelKinds::Entry& kind);
    bool ShowCurrencyUpsell();
    bool ShowFeatureUpsell();
    bool ShowLastWarning();
    void GiveUp();
    void AfterInterstitial();
    void ExitToLoseLife();
    /// False while an earlier choice is being carried out.
    bool Choose() { return !std::exchange(_hasChosen, true); }

    Ptr<LevelCompletionViewController> _controller;
    Ref<Animator> _animator;
    Ref<GameObject> _gemBalanceContainer;
    Ref<FontController> _gemBalanceText;
    Ref<FontController> _headerText;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _progressHolder;
    /// Gives way to a warning page.
    Ref<GameObject> _goalsContainer;
    std::vector<Ref<GameObject>> _avatarImages;
    Ref<GameObject> _normalBodyContainer;
    Ref<FontController> _costText;
    /// The boosts that come with the moves on offer, beside their price.
    Ref<GameObject> _boostsContainer;
    Ref<RewardListView> _boostsList;
    Ref<GameObject> _watchToEarnContainer;
    Ref<GameObject> _keepPlayingContainer;
    Ref<FontController> _bodyMovesText;
    Ref<FontController> _watchToEarnMovesText;
    Ref<GameObject> _buyWithGemsButton;
    Ref<Animator> _moreExtraMovesAnimator;
    Ref<Image> _moreExtraMovesImage;
    Ref<GameObject> _pageOneWarningContainer;
    std::vector<Ref<GameObject>> _pageOneWarningItems;
    Ref<GameObject> _pageTwoWarningContainer;
    std::vector<Ref<GameObject>> _pageTwoWarningItems;
    Ref<GameObject> _pageThreeWarningContainer;
    Ref<FontController> _pageThreeText;
    Ref<Image> _lifeIcon;
    std::vector<Ref<GameObject>> _teamContestAvatarImages;
    std::vector<Ref<ILevelLoseOffer>> _offers;
    int _warnStep = 0;
    bool _hasChosen = false;
};

} // namespace velmora
