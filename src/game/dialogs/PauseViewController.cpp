#include "game/dialogs/PauseViewController.h"

#include "game/dialogs/PauseDialogShown.h"

#include "app/dialogs/SettingsViewController.h"
#include "app/localization/LocalizationManager.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleGame.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

void PauseViewController::Present(const Ptr<PauseViewController>& controller) {
    Log::Info("PauseViewController.Present()");
    ViewManagerExtensions::Create<Dialog>(ViewManager::Main(), "puzzle_ui/Dialogs/LevelPauseDialog",
                                          [controller](Ref<Dialog> dialog) { controller->OnCreated(dialog); });
}

void PauseViewController::OnCreated(Ref<Dialog> dialog) {
    // The dialog comes a few frames after the press, and the move under way may have decided the level meanwhile: a
    // level that is won or out of moves is not paused, and cannot be left from here.
    GameController& game = GameController::Instance();
    if (!game.Flow().IsPlaying() || !game.Game().PauseButtonEnabled()) {
        Log::Info("PauseViewController: the level is no longer running");
        Destroy(dialog->GetGameObject());
        return;
    }
    _dialog = dialog;
    game.Flow().SetPaused(true);
    dialog->GetComponent<PauseView>()->Configure(this);
    dialog->SubscribeToViewEvents(this);
    dialog->GetGameObject()->AddComponent<AndroidBackDefaultHideBehavior>();
    dialog->Show();
    for (const auto& feature : Contributions<PauseDialogShown>::All()) {
        if (feature.entry.shown) {
            feature.entry.shown(dialog->GetGameObject());
        }
    }
}

void PauseViewController::AttemptToExit() {
    GameController::Instance().Flow().ShowEarlyExit(RequireConfirmation);
    _dialog->Hide();
    DialogUnderlay::HideImmediately();
}

void PauseViewController::OnViewDismiss(Ref<GameObject>) {
    if (GameController::IsInstantiated()) {
        GameController::Instance().Flow().SetPaused(false);
    }
}

void PauseView::Configure(Ptr<PauseViewController> controller) {
    _controller = controller;
    _levelLabel->SetText(Localize("PUZZLE:LEVEL_LOWER", DisplayLevel(*controller->Puzzle)));
}

void PauseView::ShowSettings() {
    // Settings is a smaller panel: the pause dialog's would show round its edges, so it steps aside until settings
    // closes.
    const Ref<Transform> panel = GetTransform()->Find("Panel");
    if (panel) {
        panel->GetGameObject()->SetActive(false);
    }
    const Ptr<SettingsViewController> settings = New<SettingsViewController>();
    settings->SetOnClosed(Bind(this, [this] {
        if (const Ref<Transform> hidden = GetTransform()->Find("Panel")) {
            hidden->GetGameObject()->SetActive(true);
        }
    }));
    settings->Present();
}

DESCRIBE(PauseView) {
    FIELD(_levelLabel);
    HANDLER(ExitLevelAction);
    HANDLER(ShowSettings);
}

} // namespace velmora
