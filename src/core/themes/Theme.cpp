/*
 * Tells the content loader how to fill themes. Each typed attribute has a setter of its own, made
 * from one template, which stores the value together with its type.
 */
#include "core/themes/Theme.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace velmora {

template <PropertyType ContentType, class T>
void ThemeProperty::SetContent(T content) {
    // The type is written with the value, so that a reader can check it before unpacking; a second
    // typed attribute would replace both.
    Type = ContentType;
    Content = ToValue(content);
}

DESCRIBE(ThemeProperty) {
    FIELD(Name);
    type.AddSetter<Self, &Self::SetContent<PropertyType::Color, Color>>("color");
    type.AddSetter<Self, &Self::SetContent<PropertyType::Float, float>>("float");
    type.AddSetter<Self, &Self::SetContent<PropertyType::Int, int>>("int");
    type.AddSetter<Self, &Self::SetContent<PropertyType::String, std::string>>("string");
    type.AddSetter<Self, &Self::SetContent<PropertyType::Sprite, Ptr<Sprite>>>("sprite");
    type.AddSetter<Self, &Self::SetContent<PropertyType::Material, Ptr<Material>>>("material");
    type.AddSetter<Self, &Self::SetContent<PropertyType::Bool, bool>>("bool");
}

DESCRIBE(Theme) {
    FIELD(Properties);
}

} // namespace velmora
