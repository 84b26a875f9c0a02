#pragma once

#include "game/levels/LevelCoinBonuses.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class BoostsViewController;
class LevelStartBoostTutorialView;
class LevelStartView;
class PuzzleMessage;

/// The dialog between the home and a level, and between a lost level and its retry.
class LevelStartViewController : public PresentedViewController, public IViewHideBeginSubscriber {
public:
    static Signal<Ptr<PuzzleMessage>>& OnLevelStartShow();
    static Signal<>& OnLevelStartHide();

    LevelStartViewController() : PresentedViewController("puzzle_ui/Dialogs/LevelStartDialogLandscape") {}

    void Present(bool allowDuplicate);
    void SetupGoals(const Ref<GameObject>& goalsHolder);
    /// The coin bonus that a first win of the level would earn, or null.
    const LevelCoinBonuses::Entry* CoinBonus() const;
    /// A boost tutorial is spotlighting the boost row.
    bool HasTutorial() const;
    bool CanPlayLevel() const;
    /// The boost picker: the player toggles the boosts to start with.
    void SetupBoosts(const Ref<GameObject>& boostsHolder, const std::vector<int>& itemIds,
                     const Ref<GameObject>& particle);
    /// Stages the chosen boosts, then those of the boost streak and of unlimited boosts, and starts the level.
    /// `extraMovesID` 0 means no boost of extra moves.
    void PlayLevel(int extraMovesID = 0);
    /// At most one explanation of the boost row: the first choice of the initial boost bundle, else one boost tutorial.
    void SetupTutorial();
    void ShowBoostInfo();
    void ShowOutOfEnergyDialog(Action<> handler);
    void HideDialog();
    /// Closes the dialog of a level that its kind no longer lets the player play.
    void OnLevelKindChanged();
    void OnViewHideBegin(Ref<GameObject> view) override;

    Ptr<PuzzleMessage> puzzle;

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }
    void OnDismissed() override;
    void StageBoosts(int extraMovesID);
    void DisposeBoosts();

    /// The dialog stays for a moment after either, and must not answer twice.
    bool _playedOrClosed = false;
    Ptr<BoostsViewController> _boostsViewController;
    std::vector<int> _preGameBoostIds;
    Ref<LevelStartView> _view;
    Ref<LevelStartBoostTutorialView> _boostTutorialView;
};

} // namespace velmora
