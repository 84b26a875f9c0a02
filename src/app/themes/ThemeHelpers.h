#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Theme;
class ThemedObject;

/// Gives a view the look of the platform that the app runs on.
class PlatformThemeHelper : public Component {
    DESCRIBED(PlatformThemeHelper, Component)
private:
    void Awake() override;

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _iosTheme;
    Ptr<Theme> _androidTheme;
};

/// Gives a view the look of the player's puzzle engine and economy.
class PuzzleThemeHelper : public Component {
    DESCRIBED(PuzzleThemeHelper, Component)
private:
    void Awake() override;

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _newPuzzleTheme;
    Ptr<Theme> _oldPuzzleTheme;
};

/// Gives a purchase view one button, or two where the web store offers its own.
class WebstorePurchaseFlowThemeHelper : public Component {
    DESCRIBED(WebstorePurchaseFlowThemeHelper, Component)
public:
    void Configure(bool webProductsAvailable);

private:
    void Awake() override;

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _oneButtonFlowTheme;
    Ptr<Theme> _twoButtonFlowTheme;
    bool _configured = false;
};

/// Gives a themed view the first theme for a player on the new puzzle engine and economy, else the second; nothing
/// without the view.
void ApplyPuzzleEngineTheme(const Ref<ThemedObject>& themedObject, const Ptr<Theme>& newPuzzleTheme,
                            const Ptr<Theme>& oldPuzzleTheme);

/// Does nothing without a helper.
void ConfigureIfNotNull(const Ref<WebstorePurchaseFlowThemeHelper>& helper, bool webProductsAvailable);

} // namespace velmora
