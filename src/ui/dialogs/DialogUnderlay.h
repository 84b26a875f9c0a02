#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class Dialog;
class Image;
class ViewManager;

/// The dimming that lies directly under a manager's top dialog, and takes the taps beside it.
class DialogUnderlay : public Component {
    DESCRIBED(DialogUnderlay, Component)
public:
    /// Makes the manager's underlay if need be, and puts it where it belongs.
    static void UpdateUnderlay(const Ref<ViewManager>& viewManager);
    /// Does so for the main manager in half a second, so that dimming can never be left behind.
    static void RecheckLater();
    static void HideImmediately();

    void OnTap();

private:
    void Awake() override;
    void Place(ViewManager& viewManager);
    void MoveUnder(ViewManager& viewManager, const Dialog& dialog);

    Ref<Image> _grayImage;
    /// Otherwise only a second dialog brings the dimming.
    bool _shouldUnderlayBottomDialog = true;
    float _defaultGrayImageAlpha = 0;
};

/// Gives a dialog a dimming of its own strength.
class DialogUnderlayHelper : public Component {
    DESCRIBED(DialogUnderlayHelper, Component)
public:
    float DialogUnderlayAlpha = 0;
};

} // namespace velmora
