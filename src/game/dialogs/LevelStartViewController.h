#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class PuzzleMessage;

/// The dialog between the home and a level, and between a lost level and its retry.
// TODO(boosts): the boost picker, its tutorials, and staging the chosen, streak and infinite boosts.
class LevelStartViewController : public PresentedViewController, public IViewHideBeginSubscriber {
public:
    static Signal<Ptr<PuzzleMessage>>& OnLevelStartShow();
    static Signal<>& OnLevelStartHide();

    LevelStartViewController() : PresentedViewController("puzzle_ui/Dialogs/LevelStartDialogLandscape") {}

    void Present(bool allowDuplicate);
    void SetupGoals(const Ref<GameObject>& goalsHolder);
    bool FirstWinCoinBonusLevel() const;
    /// A boost tutorial is spotlighting the boost row.
    bool HasTutorial() const;
    bool CanPlayLevel() const;
    /// `extraMovesID` names an extra-moves item to start with, such as that of a rewarded video; 0 for none.
    void PlayLevel(int extraMovesID);
    /// Whether `PlayLevel` can start the level with an extra-moves boost.
    bool CanStageExtraMoves() const;
    void ShowBoostInfo();
    void ShowOutOfEnergyDialog(Action<> handler);
    void HideDialog();
    /// Closes the dialog of a contest level that the contest no longer allows.
    void OnTeamContestUpdated();
    void OnViewHideBegin(Ref<GameObject> view) override;

    Ptr<PuzzleMessage> puzzle;

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }

    /// The dialog stays for a moment after either, and must not answer twice.
    bool _playedOrClosed = false;
};

} // namespace velmora
