#include "game/dialogs/LevelLoseUpsellView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "engine/animation/Animator.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/audio/AudioController.h"
#include "ui/text/FontController.h"

namespace velmora {

namespace {

constexpr const char* kRewardedVideoPlacementMore = "Game_Over_More";
constexpr const char* kRewardedVideoPlacementTeamContest = "Team_Contest_Extra_Moves_More";
constexpr const char* kInterstitialPlacement = "Game_Over_Interstitial";
constexpr int kMaxVideosPerTeamContestAttempt = 2;

} // namespace

void LevelLoseUpsellView::OnEnable() {
    RewardedVideoManager::Instance().OnVideoAvailable += Bind(this, &LevelLoseUpsellView::OnRewardedVideoAvailable);
}

void LevelLoseUpsellView::OnDisable() {
    RewardedVideoManager::Instance().OnVideoAvailable -= Bind(this, &LevelLoseUpsellView::OnRewardedVideoAvailable);
}

void LevelLoseUpsellView::Configure(Ptr<LevelCompletionViewController> controller) {
    _controller = controller;
    const bool early = controller->earlyExit;
    _headerText->SetText(controller->UpsellHeaderString());
    _closeButton->SetActive(!early);
    _keepPlayingContainer->SetActive(early);
    ConfigureGemOffer();
    RefreshWatchToEarn();
    controller->SetupProgress(_progressHolder);
    if (!early) {
        AudioController::Instance().SetMasterVolumeMusic(0);
        AudioController::Instance().PlaySFX("sound/bg_music/bg_level_lose/bg_level_lose.wav");
    }
}

void LevelLoseUpsellView::ConfigureGemOffer() {
    const Ptr<PuzzleItemMessage> offer = _controller->ExtraMovesItem();
    const int gems = App::User().Gems();
    const bool offered = !_controller->earlyExit && (gems >= FavorCost(*offer) || App::Config().IsIAPEnabled());
    _gemBalanceContainer->SetActive(offered);
    _normalBodyContainer->SetActive(offered);
    _gemBalanceText->SetText(LocalizationManager::Instance().GetStringForNumber(gems));
    _costText->SetText(LocalizationManager::Instance().GetStringForNumber(FavorCost(*offer)));
    _bodyMovesText->SetText(Localize("LEVEL_LOSE:OFFER_MOVES", offer->bonusAmount));
}

std::string LevelLoseUpsellView::Placement() const {
    return _controller->puzzle->IsTeamContestLevel() ? kRewardedVideoPlacementTeamContest : kRewardedVideoPlacementMore;
}

void LevelLoseUpsellView::RefreshWatchToEarn() {
    _watchToEarnContainer->SetActive(false);
    const Ptr<PuzzleItemMessage> reward = _controller->RewardedVideoExtraMovesItem();
    if (_controller->earlyExit || !reward) {
        return;
    }
    RewardedVideoTrackingMessage& tracking = _controller->puzzle->UpsellVideoTracking();
    const RewardedVideoManager& videos = RewardedVideoManager::Instance();
    if (Experiment792_ArcticGemDrip::Enabled() && _controller->ExtraMovesUsedAlready() > 0) {
        tracking.AddUnavailableReason("ExtraMovesAlreadyPurchased");
    } else if (_controller->puzzle->IsTeamContestLevel() && tracking.WatchCount >= kMaxVideosPerTeamContestAttempt) {
        tracking.AddUnavailableReason("TCMaxVideos");
    } else if (!videos.IsReadyForPlacement(Placement())) {
        tracking.AddUnavailableReason(videos.GetVideoUnavailbleReason(Placement()));
    } else {
        tracking.Available = true;
        _watchToEarnContainer->SetActive(true);
        _watchToEarnMovesText->SetText(Localize("LEVEL_LOSE:OFFER_MOVES", reward->bonusAmount));
    }
}

void LevelLoseUpsellView::OnRewardedVideoAvailable() {
    if (_controller) {
        ++_controller->puzzle->UpsellVideoTracking().LateRefreshCount;
        RefreshWatchToEarn();
    }
}

void LevelLoseUpsellView::BuyButtonPressed() {
    if (Choose()) {
        _animator->SetTrigger("ExitToBuy");
    }
}

void LevelLoseUpsellView::AddMoves() {
    _controller->PurchaseMoves(false, Bind(this, [this] {
                                   _hasChosen = false;
                                   _animator->SetTrigger("ViewShouldShowAgain");
                               }));
}

void LevelLoseUpsellView::WatchPressed() {
    if (!Choose()) {
        return;
    }
    PuzzleManager::Instance().SavePuzzleToCache();
    const int level = App::User().Level();
    RewardedVideoManager::Instance().Show(Placement(), level, PuzzleManager::Instance().GetAttempts(level) + 1,
                                          _controller->puzzle->IsTeamContestLevel() ? "endGameTeamContest"
                                                                                    : "endGameMore",
                                          Bind(this, &LevelLoseUpsellView::OnVideoFinished));
}

void LevelLoseUpsellView::OnVideoFinished(bool watched) {
    RewardedVideoTrackingMessage& tracking = _controller->puzzle->UpsellVideoTracking();
    if (watched) {
        ++tracking.WatchCount;
        _controller->AddMovesForRewardedVideo();
    } else {
        _hasChosen = false;
        tracking.AddFailureReason(RewardedVideoManager::Instance().GetVideoUnavailbleReason(Placement()));
        RefreshWatchToEarn();
    }
}

void LevelLoseUpsellView::KeepPlayingPressed() {
    if (Choose()) {
        _controller->KeepPlaying();
    }
}

void LevelLoseUpsellView::GiveUpButtonPressed() {
    if (!Choose()) {
        return;
    }
    PuzzleManager::Instance().DeleteSavedPuzzleFromCache();
    if (!InterstitialManager::Instance().Show(kInterstitialPlacement,
                                              Bind(this, &LevelLoseUpsellView::ExitToLoseLife))) {
        ExitToLoseLife();
    }
}

void LevelLoseUpsellView::ExitToLoseLife() {
    GameController::Instance().State().earlyExit = _controller->earlyExit;
    _controller->Exiting();
    _animator->SetTrigger(App::User().IsInfiniteEnergy() ? "ExitToLoseInfiniteLives" : "ExitToLoseLife");
}

void LevelLoseUpsellView::LoseLevel() {
    _controller->LoseLevel();
}

void LevelLoseUpsellView::Invoke() {
    _controller->earlyExit && !_controller->IsExiting() ? KeepPlayingPressed() : GiveUpButtonPressed();
}

DESCRIBE(LevelLoseUpsellView) {
    FIELD(_animator);
    FIELD(_gemBalanceContainer);
    FIELD(_gemBalanceText);
    FIELD(_headerText);
    FIELD(_closeButton);
    FIELD(_progressHolder);
    FIELD(_normalBodyContainer);
    FIELD(_costText);
    FIELD(_bodyMovesText);
    FIELD(_watchToEarnContainer);
    FIELD(_watchToEarnMovesText);
    FIELD(_keepPlayingContainer);
    HANDLER(BuyButtonPressed);
    HANDLER(WatchPressed);
    HANDLER(KeepPlayingPressed);
    HANDLER(GiveUpButtonPressed);
    HANDLER(AddMoves);
    HANDLER(LoseLevel);
}

} // namespace velmora
