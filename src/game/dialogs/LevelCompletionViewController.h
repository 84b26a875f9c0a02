#pragma once

#include "ui/views/ViewRoles.h"

namespace velmora {

class Goal;
class PuzzleItemMessage;
class PuzzleMessage;
class RewardItemMessage;

/// Decides what follows a level: the win screen, an offer of moves, the question whether to quit, or the loss.
// TODO(season-pass): the pass's offer of moves.
class LevelCompletionViewController : public Object, public IViewDismissSubscriber {
public:
    /// Dropped while another completion is waiting or shown.
    static void Present(const Ptr<LevelCompletionViewController>& controller);

    /// The moves on offer for gems, which cost more with each purchase in a level; absent for no offer.
    Ptr<PuzzleItemMessage> ExtraMovesItem() const;
    static Ptr<PuzzleItemMessage> RewardedVideoExtraMovesItem();
    static int ExtraMovesUsedAlready();
    std::string UpsellHeaderString() const;

    /// `closeAction` runs when the player could not pay, and has been told so.
    void PurchaseMoves(bool warned, Action<> closeAction);
    void AddMovesForRewardedVideo();
    void KeepPlaying();
    void LoseLevel();
    void Exiting() { _exiting = true; }
    bool IsExiting() const { return _exiting; }
    void ExitToMap();
    void SetupProgress(const Ref<GameObject>& progressHolder);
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

private:
    Action<> ShowStep() { return BindOwning(this, &LevelCompletionViewController::ShowView); }
    void ShowView();
    void ShowLoseView();
    template <class View>
    void Show(const std::string& prefabName);
    void HideDialog();
    void SpendGemsOn(const PuzzleItemMessage& offer, bool warned);
    /// Goes through the boost controller as an extra-moves boost, so that the moves are counted as any boost is.
    void AddMoves(const PuzzleItemMessage& item, bool free);
    /// The boosts that come with a paid offer; none without gem drip.
    static std::vector<Ptr<RewardItemMessage>> ExtraMovesBonusBoostItems();
    static void GrantBonusBoosts();

    Ref<ViewRole> _view;
    bool _didUpsell = false;
    bool _exiting = false;
};

} // namespace velmora
