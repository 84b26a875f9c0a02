#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class MeshRenderer;

/// A serving tray in one colour. It takes a tile of that colour from the cell above, and only a special breaks it.
class SlotPropertyTray : public SlotPropertyCover<SlotPropertyTrayMessage> {
    DESCRIBED(SlotPropertyTray, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Tray; }
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    void OnViewPlaced() override { UpdateMaterial(); }
    void PlayRemovalParticles(const Ref<GameObject>& parent) override;
    bool UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) override;
    bool ShouldBeRemoved() const override { return _destroyed; }
    int Hitpoints() const override { return 1; }
    bool TileAffectsAdjacentMatch(const Ref<Slot>&) const override { return true; }

    TileColor GetColor() const { return message->color; }
    void SetColor(TileColor color);
    void UpdateMaterial();
    bool CanContainTile(const Ptr<Tile>& tile) const;

private:
    bool _destroyed = false;
    Ref<MeshRenderer> _renderer;
};

} // namespace velmora
