#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace velmora {

class Node;

/// Where a baking component leaves what it made, in the scene that the content build packs.
class BakeOutput {
public:
    virtual ~BakeOutput() = default;
    /// The component's own element in the scene.
    virtual const Node& Element() const = 0;
    /// Packs an asset beside the scene and answers its path.
    virtual std::string Pack(std::string_view kind, std::string_view name, Bytes bytes) = 0;
    /// Adds an element under the component's object.
    virtual void AddChild(Ptr<Node> element) = 0;
    /// Writes one of the component's fields.
    virtual void SetField(std::string_view field, std::string value) = 0;
    /// Writes a field of another component of the same object, named by its type.
    virtual void SetField(std::string_view type, std::string_view field, std::string value) = 0;
};

/// Whether the content build is packing bundles; the game only reads it.
class BuildStateUtils {
public:
    static bool IsBuildingAssetBundle() { return building; }
    static void SetIsBuildingAssetBundle(bool value) { building = value; }

private:
    static inline bool building = false;
};

/// A component that makes something once, when the content build bakes the scene that holds it (while
/// Application::IsPlaying() is false), so that the game loads what was made instead of making it.
class Bakeable : public Interface {
public:
    virtual void Bake(BakeOutput& output) = 0;
};

} // namespace velmora
