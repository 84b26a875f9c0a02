/*
 * Hands the values of a theme to the parts of a view. Applying walks the theme's properties, finds
 * the mapping of the same name and passes the value to its listeners if the types agree, between
 * one event before and one after.
 */
#include "core/themes/ThemedObject.h"

#include "engine/text/Unicode.h"

namespace velmora {

bool ThemedObjectMapping::IsValid() const {
    return !Unicode::IsBlank(Name) && _type != PropertyType::None && !_apply.TemplateListeners().empty();
}

void ThemedObjectMapping::ApplyProperty(const ThemeProperty& prop) const {
    if (prop.Type == _type && _type != PropertyType::None) {
        _apply.InvokeListeners(prop.Content);
    }
}

// The theme is remembered for later calls. An absent one replaces the last theme too, but changes
// nothing in the view.
void ThemedObject::ApplyTheme(Ptr<Theme> theme) {
    _theme = std::move(theme);
    ApplyTheme();
}

void ThemedObject::ApplyTheme() {
    // A handle of its own keeps the walk on one theme, even if a listener applies another
    // meanwhile.
    const Ptr<Theme> theme = _theme;
    if (!theme) {
        return;
    }
    _beforeApply.Invoke();
    for (const ThemeProperty& property : theme->Properties) {
        // Takes the first mapping with exactly this name.
        const auto mapping = std::ranges::find(_mappings, property.Name, &ThemedObjectMapping::Name);
        if (mapping != _mappings.end()) {
            mapping->ApplyProperty(property);
        }
    }
    _afterApply.Invoke();
}

void ThemedObject::CheckContent() {
    for (const ThemedObjectMapping& mapping : _mappings) {
        if (!mapping.IsValid()) {
            throw std::invalid_argument(
                Concat("the mapping \"", mapping.Name, "\" needs a name, a type and a listener"));
        }
    }
}

void ApplyThemeIfNotNull(const Ref<ThemedObject>& themedObject, Ptr<Theme> theme) {
    if (themedObject) {
        themedObject->ApplyTheme(std::move(theme));
    }
}

DESCRIBE(ThemedObjectMapping) {
    FIELD(Name);
    FIELD(_type);
    FIELD(_apply);
}

DESCRIBE(ThemedObject) {
    FIELD(_theme);
    FIELD(_mappings);
    FIELD(_beforeApply);
    FIELD(_afterApply);
}

} // namespace velmora
