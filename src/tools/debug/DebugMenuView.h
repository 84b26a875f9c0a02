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

private:
    void Awake() override;
    void Hide();
};

} // namespace velmora
