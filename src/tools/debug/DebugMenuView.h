#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

/// The debug tools' one entry at home: a button at the top of the left rail that opens the list of debug panels.
class DebugMenuHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(DebugMenuHUDIconView, Component)
public:
    static constexpr char kTemplatePath[] = "tools/DebugHUDIcon";

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

private:
    void Awake() override;
};

/// The list of debug panels, each opened from its button.
class DebugMenuView : public Component {
    DESCRIBED(DebugMenuView, Component)
public:
    static constexpr char kTemplatePath[] = "tools/DebugMenuDialog";

    static void Present();

    void ShowDebugActions();
    void ShowLevelRunner();
    void ShowRoomScreenshots();
    void ShowShadowControls();
    void ShowSeasonPass();
    void ShowEmojiTest();
    void ToggleFrameRate();
    /// Makes an event on this device for every limited-time room, from today.
    void MakeEventRooms();
    /// Completes the rooms of the furniture events that have started.
    void CompleteFurnitureRooms();
    /// Photographs every room of the player's and every limited-time room on its three options into the gallery.
    void TakeRoomPictures();

private:
    void Awake() override;
    void Hide();
};

} // namespace velmora
