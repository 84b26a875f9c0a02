#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class FontController;

class RawImage;

/// Shows the room's blueprint, a drawing of the finished room on a sheet that rolls out, and runs its caller's action
/// when the player puts it away.
class BluePrintDialogViewController : public PresentedViewController {
public:
    static constexpr std::string_view kPrefabName = "app/Dialogs/BluePrintDialog";

    /// An empty callback is taken as one that does nothing.
    explicit BluePrintDialogViewController(Action<> callback);

    /// Queued once: a second blueprint waits for nothing while one is waiting or shown.
    static void Present(const Ptr<BluePrintDialogViewController>& controller);
    /// Only in art-testing builds, in the rooms kept for testing the blueprint look.
    static bool IsBlueprintTestDIY();

    /// The close button and the back key: the sheet rolls away and the callback runs.
    void Hide();
    void ShowQFT();
    void DoShowQFT();
    void HideQFT();
    void DoHideQFT();

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnFailed() override;
    Routine DoHideQFTNextFrame();
    static Routine WaitASecond();

    std::string _dialogPrefabName;
    Ref<class BluePrintDialogView> _infoView;
    Action<> _callback;
};

/// The dialog's sheet: the room's blueprint drawn on it, a little larger on very wide screens.
class BluePrintDialogView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(BluePrintDialogView, Component)

public:
    static constexpr float kReallyWideScale = 1.22f;
    static constexpr std::string_view kDefaultTransition = "black";

    void Configure(const Ptr<BluePrintDialogViewController>& controller) { _controller = controller; }
    void Exit();
    void Invoke() override { Exit(); }
    void PlayRollOutSound();
    void PlayRollBackSound();
    std::string LoadingTransitionIn() const;
    std::string LoadingTransitionOut() const;
    void ResetCamera() {}

private:
    void Start() override;

    Ref<RawImage> _renderer;
    Ref<FontController> _roomName;
    std::string _loadingTransitionIn;
    std::string _loadingTransitionOut;
    Ptr<BluePrintDialogViewController> _controller;
};

} // namespace velmora
