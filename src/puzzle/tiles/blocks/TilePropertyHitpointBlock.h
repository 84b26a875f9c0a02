#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// What the super breakable and the deadweight share: hit points that only a hit on their own slot lowers, one
/// material for each, and a look that follows after the hit's delay.
class TilePropertyHitpointBlock : public TilePropertyBase {
public:
    /// Above this a block shows as this many until it is worn down to it.
    static constexpr int kMostHitpointsDrawn = 5;

    virtual int HitpointsLeft() const = 0;

    void DecrementCount(const Ref<Slot>& slot, float delay);
    void UpdateMaterialForHitpoints();
    void TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay);
    Ref<MeshRenderer> Renderer() const { return _renderer; }

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    bool CanBeRemoved() const override { return HitpointsLeft() == 0; }
    int Hitpoints() const override { return HitpointsLeft(); }
    bool CanFall() const override { return false; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool PrioritizedByFirework() const override { return true; }
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;

protected:
    using TilePropertyBase::TilePropertyBase;

    virtual void LowerHitpoints() = 0;
    /// The material pattern, with {0} the folder and {1} the hit points.
    virtual std::string MaterialPath() const = 0;
    virtual std::string DamageParticle() const = 0;
    /// Played when the last hit point goes.
    virtual void PlayBreakSound() const = 0;

    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

private:
    Ref<MeshRenderer> _renderer;
};

/// A block of hit points kept in its settings' `hitpoints`, which every special swap reaches.
template <class Message>
class TilePropertyHitpointBlockWith : public TilePropertyWithMessage<Message, TilePropertyHitpointBlock> {
public:
    int HitpointsLeft() const override { return this->message->hitpoints; }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return true; }

protected:
    using TilePropertyWithMessage<Message, TilePropertyHitpointBlock>::TilePropertyWithMessage;

    void LowerHitpoints() override { --this->message->hitpoints; }
};

} // namespace velmora
