#pragma once

#include "core/interfaces/IConfigurable.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

class FontController;
class PuzzleMessage;

/// Keeps the game paused for as long as its dialog is up. It does not wait in the presentation stack.
class PauseViewController : public Object, public IViewDismissSubscriber {
public:
    static void Present(const Ptr<PauseViewController>& controller);

    void AttemptToExit();
    void OnViewDismiss(Ref<GameObject> view) override;

    bool RequireConfirmation = false;
    Ptr<PuzzleMessage> Puzzle;

private:
    void OnCreated(Ref<Dialog> dialog);

    Ref<Dialog> _dialog;
};

class PauseView : public Component, public IConfigurable<Ptr<PauseViewController>> {
    DESCRIBED(PauseView, Component)
public:
    void Configure(Ptr<PauseViewController> controller) override;
    void ExitLevelAction() { _controller->AttemptToExit(); }
    void ShowSettings();

private:
    Ptr<PauseViewController> _controller;
    Ref<FontController> _levelLabel;
};

} // namespace velmora
