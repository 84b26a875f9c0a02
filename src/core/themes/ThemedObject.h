#pragma once

#include "core/themes/Theme.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Says which fields and handlers of a view receive the theme property of one name and type.
struct ThemedObjectMapping {
    DESCRIBED_RECORD(ThemedObjectMapping)

    /// Whether it has a name, a type and somewhere to send the value.
    bool IsValid() const;
    /// Skips a property of another type.
    void ApplyProperty(const ThemeProperty& prop) const;

    std::string Name;

private:
    struct PropertyEvent : BoundListeners {
        using BoundListeners::InvokeListeners;
    };

    PropertyType _type = PropertyType::None;
    PropertyEvent _apply;
};

/// Restyles a view from a theme, when asked. What the theme does not name keeps its look.
///
///     <ThemedObject>
///       <mappings>
///         <Item name="Header" type="color" apply="Banner.color"/>
///       </mappings>
///     </ThemedObject>
class ThemedObject : public Component {
    DESCRIBED(ThemedObject, Component)

public:
    void ApplyTheme(Ptr<Theme> theme);
    /// Applies the last theme again, or the template's.
    void ApplyTheme();

    void CheckContent() override;

private:
    Ptr<Theme> _theme;
    std::vector<ThemedObjectMapping> _mappings;
    BoundEvent<> _beforeApply;
    BoundEvent<> _afterApply;
};

void ApplyThemeIfNotNull(const Ref<ThemedObject>& themedObject, Ptr<Theme> theme);

} // namespace velmora
