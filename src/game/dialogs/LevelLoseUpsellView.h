#pragma once

#include "core/interfaces/IConfigurable.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class FontController;
class LevelCompletionViewController;

/// Offers more moves when they have run out, and asks before a level is left early.
// TODO(events): the pages that warn of what a loss forfeits, and the larger offer's highlight.
class LevelLoseUpsellView : public Component,
                            public IConfigurable<Ptr<LevelCompletionViewController>>,
                            public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LevelLoseUpsellView, Component)
public:
    void Configure(Ptr<LevelCompletionViewController> controller) override;
    void BuyButtonPressed();
    void WatchPressed();
    void KeepPlayingPressed();
    void GiveUpButtonPressed();
    void Invoke() override;

    /// The animator calls these two at the end of an exit.
    void AddMoves();
    void LoseLevel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ConfigureGemOffer();
    void RefreshWatchToEarn();
    void OnRewardedVideoAvailable();
    void OnVideoFinished(bool watched);
    std::string Placement() const;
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
    Ref<GameObject> _normalBodyContainer;
    Ref<FontController> _costText;
    Ref<FontController> _bodyMovesText;
    Ref<GameObject> _watchToEarnContainer;
    Ref<FontController> _watchToEarnMovesText;
    Ref<GameObject> _keepPlayingContainer;
    bool _hasChosen = false;
};

} // namespace velmora
