#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class MeshRenderer;
class SlotPropertyWall;

/// Both are absent where there is no wall.
struct NeighborWall {
    Ref<Slot> slot;
    Ref<SlotPropertyWall> wall;
};

/// A garden fence on the right or top edge of its cell. It takes hits from matches beyond it, or is of stone and never
/// breaks.
class SlotPropertyWall : public SlotPropertyWithMessage<SlotPropertyWallMessage> {
    DESCRIBED(SlotPropertyWall, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return message->type; }
    Ptr<RecipeItemMessage> RecipeItem() override;
    void OnViewPlaced() override;
    void PlayRemovalParticles(const Ref<GameObject>& parent) override;
    bool UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) override;
    bool ShouldBeRemoved() const override { return !message->permanent && message->count == 0; }
    int Hitpoints() const override { return message->permanent ? 0 : message->count; }
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) const override;
    bool PrioritizedForFirework() const override;

    bool IsWallTop() const { return message->type == SlotPropertyType::WallTop; }
    bool IsWallRight() const { return message->type == SlotPropertyType::WallRight; }
    /// The first mesh renderer under the wall, found on first use.
    Ref<MeshRenderer> Renderer();
    void UpdateMaterialForCount();
    void DecrementCount(float delay);
    /// A breakable wall cycles between one and two hits.
    void IncrementCount();

    /// The walls on the slot's left and bottom edges, which belong to its neighbours.
    static NeighborWall LeftNeighborWithWall(const Ref<Slot>& slot);
    static NeighborWall BelowNeighborWithWall(const Ref<Slot>& slot);

private:
    /// Whether a cell of the match lies beyond the wall's line.
    bool ReachesAcross(const Ref<Slot>& slot, const Match& match) const;
    void TriggerUpdate();

    Ref<MeshRenderer> _renderer;
    Ptr<RecipeItemMessage> _recipeItem;
};

} // namespace velmora
