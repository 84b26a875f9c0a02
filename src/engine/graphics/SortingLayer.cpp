/*
 * Finds a layer by name, dropping spaces before the enum is parsed; a failed parse is logged with
 * the name as given.
 */
#include "engine/graphics/SortingLayer.h"

#include "engine/core/Strings.h"

namespace velmora {

SortingLayer SortingLayerNamed(std::string_view name) {
    const std::optional<SortingLayer> layer = ParseEnum<SortingLayer>(ReplaceAll(name, " ", ""));
    if (!layer) {
        Log::Error("There is no sorting layer \"{0}\"", name);
    }
    return layer.value_or(SortingLayer::Default);
}

} // namespace velmora
