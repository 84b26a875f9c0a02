#pragma once

#include "engine/assets/DataAsset.h"

namespace velmora {

NAMED_ENUM(PropertyType, None, Color, Float, Int, String, Sprite, Material, Bool);

/// A named value of a theme. In content, the attribute that gives the value also gives its type.
struct ThemeProperty {
    DESCRIBED_RECORD(ThemeProperty)

    std::string Name;
    PropertyType Type = PropertyType::None;
    /// Read it with `FromValue<Color>` and the like.
    Value Content;

private:
    template <PropertyType ContentType, class T>
    void SetContent(T content);
};

/// One look of a view, which a `ThemedObject` applies.
///
///     <Data type="Theme">
///       <properties>
///         <Item name="Header" color="#0F6E78"/>
///         <Item name="Badge" sprite="icons/gem"/>
///       </properties>
///     </Data>
class Theme : public DataAsset {
    DESCRIBED(Theme, DataAsset)

public:
    std::vector<ThemeProperty> Properties;
};

} // namespace velmora
