#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class DrawList;
class Material;

/// The base of every component that draws. While active and enabled it is drawn by each camera that sees it, ordered
/// by sorting layer, sorting order, render queue, distance (far first) and age.
class Renderer : public Component {
    DESCRIBED(Renderer, Component)

public:
    Renderer();

    /// Every renderer that is active and enabled, the oldest first.
    static std::vector<Renderer*> AllEnabled();

    /// Appends the geometry. Called only when a picture is wanted, so no rule of the game may depend on it.
    virtual void Draw(DrawList& list) = 0;
    /// By default, whether the camera's culling mask has the object's layer.
    virtual bool IsVisibleTo(const Camera& camera) const;
    /// An overlay is drawn by no camera but after them all, its world being the screen in pixels.
    virtual bool IsOverlay() const { return false; }

    virtual Bounds LocalBounds() const { return {}; }
    /// Whether everything it draws lies within its bounds, so that a camera that does not see them can leave it out.
    virtual bool DrawsWithinBounds() const { return false; }
    /// Holds for inactive objects too.
    Bounds WorldBounds() const;

    virtual SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    void SetSortingLayerName(std::string_view name) { _sortingLayer = SortingLayerNamed(name); }
    virtual int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// May be absent.
    const Ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(Ptr<Material> material);
    /// This renderer's own copy of its material, made on first use.
    const Ptr<Material>& GetMaterial();

    /// Overrides the material's properties for this renderer alone, and keeps it in its batch.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

private:
    void MergeProperties(const PropertyBlock& properties) { _properties.Merge(properties); }

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    Ptr<Material> _material;
    bool _ownsMaterial = false;
    PropertyBlock _properties;
};

} // namespace velmora
