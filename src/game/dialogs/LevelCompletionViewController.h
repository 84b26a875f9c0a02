#pragma once

#include "engine/scene/Routine.h"
#include "ui/views/ViewRoles.h"

#include <optional>

namespace velmora {

class FontController;
class Goal;
class PuzzleItemMessage;
class PuzzleMessage;
class RewardItemMessage;

/// Decides what follows a level: the win screen, an offer of moves, the question whether to quit, or the loss.
class LevelCompletionViewController : public Object, public IViewShowEndSubscriber, public IViewDismissSubscriber {
public:
    /// Dropped while another completion is waiting or shown.
    static void Present(const Ptr<LevelCompletionViewController>& controller);

    /// The moves on offer for gems, which cost more with each purchase in a level; absent for no offer.
    Ptr<PuzzleItemMessage> ExtraMovesItem() const;
    int AttemptNumber() const;
    static Ptr<PuzzleItemMessage> RewardedVideoExtraMovesItem();
    /// From the sixth attempt on, under the larger offer, the dialog opens in its larger form.
    bool ShowMoreExtraMoves() const;
    static int ExtraMovesUsedAlready();
    /// The boosts that come with the moves on offer for gems; none without gem drip.
    static std::vector<Ptr<RewardItemMessage>> ExtraMovesBonusBoostItems();
    std::string UpsellHeaderString() const;

    /// `closeAction` runs when the player could not pay, and has been told so.
    void PurchaseMoves(bool warned, Action<> closeAction);
    void AddMovesForRewardedVideo();
    /// Moves that a feature's offer gives for free; none loses the level.
    void AddFreeMoves(const Ptr<PuzzleItemMessage>& item);
    void KeepPlaying();
    void LoseLevel();
    void Exiting() { _exiting = true; }
    bool IsExiting() const { return _exiting; }
    void ExitToMap();
    void SetupProgress(const Ref<GameObject>& progressHolder);
    void FadePuzzleBoard();
    /// Counts the win view's coins up from `startingReward` to `endingReward` in half a second, one step an interval.
    Routine UpdateCoins(Ref<FontController> text, int startingReward, int endingReward);
    void UpdateHardLevelCoins(const Ref<FontController>& text, int finalReward);
    void ScoreInterval(float seconds) { _scoreInterval = seconds; }
    void OnViewShowEnd(Ref<GameObject> view) override;
    void OnViewDismiss(Ref<GameObject> view) override;

    Ptr<PuzzleMessage> puzzle;
    Ptr<Goal> goal;
    bool levelWon = false;
    int basicReward = 0;
    int moveBonus = 0;
    int gemReward = 0;
    bool impossibleGame = false;
    bool earlyExit = false;
    bool skipUpsell = false;
    /// The player tapped to skip the win view's counting.
    bool SkipTapped = false;

private:
    Action<> ShowStep() { return BindOwning(this, &LevelCompletionViewController::ShowView); }
    void ShowView();
    void ShowLoseView();
    template <class View>
    void Show(const std::string& prefabName);
    void HideDialog();
    void ReturnToPlay();
    void BuyMoves(const Ptr<PuzzleItemMessage>& offer, bool warned, bool purchaseNeeded, const Action<>& closeAction);
    void SpendGemsOn(const PuzzleItemMessage& offer, bool warned, bool purchaseNeeded);
    /// Goes through the boost controller as an extra-moves boost, so that the moves are counted as any boost is.
    void AddMoves(const PuzzleItemMessage& item, bool free);
    static void GrantBonusBoosts();

    Ref<ViewRole> _view;
    int _displayedCoins = 0;
    float _totalTime = 0;
    float _scoreInterval = 0.05f;
    bool _didUpsell = false;
    bool _exiting = false;
};

} // namespace velmora
