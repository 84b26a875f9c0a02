#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// The features' panels under the HUD's counters, such as the state of a match while the player is in its room. The
/// HUD makes a panel from its template at the first pass at which `shows` answers yes, tells it of every later pass
/// through `IHUDWidgetView`, and destroys it at the first pass at which `shows` answers no. A feature that only sets
/// the buttons' look has no template and no `shows`.
struct HUDWidgets {
    struct Entry {
        const char* templatePath = nullptr;
        bool (*shows)() = nullptr;
        /// A bool of the HUD buttons' animator that the buttons' look follows, on while `flagOn` answers true, as while
        /// the feature's room of the day runs; null for none.
        const char* buttonsFlag = nullptr;
        bool (*flagOn)() = nullptr;
    };
};

/// The component of a widget's template that hears of the HUD's passes while the widget stays.
class IHUDWidgetView : public Interface {
public:
    virtual void RefreshOnUpdate() = 0;
    /// Whether the panel's own tip stands open above it, where the HUD's notes over the play button make way for it.
    virtual bool TipShown() const { return false; }
};

} // namespace velmora
