/*
 * Picks which of two themes a view shows. The platform and puzzle helpers choose once, when they
 * awake; the purchase helper starts with one button and chooses anew at each `Configure`, which
 * may come before or after it awakes. The parts are declared optional at the end, so each `Awake`
 * checks them before use.
 */
#include "app/themes/ThemeHelpers.h"

#include "app/backend/WebstoreClient.h"
#include "config/player/PlayerAccount.h"
#include "core/themes/ThemedObject.h"

namespace velmora {

namespace {

/// Warns and answers false when a part is missing.
bool IsHookedUp(const char* warning, const Ref<ThemedObject>& themedObject, const Ptr<Theme>& a, const Ptr<Theme>& b) {
    // Both themes must be there though just one is applied, so a half-filled view warns at once,
    // not only when the missing theme is chosen.
    if (themedObject && a && b) {
        return true;
    }
    Log::Warning(warning);
    return false;
}

} // namespace

void PlatformThemeHelper::Awake() {
    // The desktop build stands in for the Android one.
    if (IsHookedUp("PlatformThemeHelper: Themed Object or one of the themes is not hooked up", _themedObject, _iosTheme,
                   _androidTheme)) {
        _themedObject->ApplyTheme(_androidTheme);
    }
}

void PuzzleThemeHelper::Awake() {
    if (IsHookedUp("PuzzleThemeHelper: Themed Object or one of the themes is not hooked up", _themedObject,
                   _newPuzzleTheme, _oldPuzzleTheme)) {
        ApplyPuzzleEngineTheme(_themedObject, _newPuzzleTheme, _oldPuzzleTheme);
    }
}

void ApplyPuzzleEngineTheme(const Ref<ThemedObject>& themedObject, const Ptr<Theme>& newPuzzleTheme,
                            const Ptr<Theme>& oldPuzzleTheme) {
    // The account is read at the call, so a later change of engine shows only after another call.
    ApplyThemeIfNotNull(themedObject, UserAccount().IsNewPuzzleEngineAndEconomy() ? newPuzzleTheme : oldPuzzleTheme);
}

void WebstorePurchaseFlowThemeHelper::Awake() {
    // `Configure` may come first; without this test the one-button theme would then replace its
    // choice of two buttons.
    if (!_configured &&
        IsHookedUp("WebstorePurchaseFlowThemeHelper: Themed Object or one of the themes is not hooked up",
                   _themedObject, _oneButtonFlowTheme, _twoButtonFlowTheme)) {
        _themedObject->ApplyTheme(_oneButtonFlowTheme);
    }
}

void WebstorePurchaseFlowThemeHelper::Configure(bool webProductsAvailable) {
    // Without web products one button shows, even where the store's flow is `TwoButtons`.
    const bool twoButtons = webProductsAvailable &&
                            WebstoreClient::Instance().PurchaseFlow() == WebstoreClient::StorePurchaseFlow::TwoButtons;
    ApplyThemeIfNotNull(_themedObject, twoButtons ? _twoButtonFlowTheme : _oneButtonFlowTheme);
    _configured = true;
}

void ConfigureIfNotNull(const Ref<WebstorePurchaseFlowThemeHelper>& helper, bool webProductsAvailable) {
    if (helper) {
        helper->Configure(webProductsAvailable);
    }
}

DESCRIBE(PlatformThemeHelper) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_iosTheme);
    OPTIONAL_FIELD(_androidTheme);
}

DESCRIBE(PuzzleThemeHelper) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_newPuzzleTheme);
    OPTIONAL_FIELD(_oldPuzzleTheme);
}

// `_configured` is left out, being run-time state that starts false.
DESCRIBE(WebstorePurchaseFlowThemeHelper) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_oneButtonFlowTheme);
    OPTIONAL_FIELD(_twoButtonFlowTheme);
}

} // namespace velmora
