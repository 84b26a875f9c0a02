#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A garden sprinkler that, after each move of the Candy family, adds one to every counted piece along its line.
/// It is never hit and never moves.
class TilePropertyCannon : public TilePropertyFixture<TilePropertyWithMessage<TilePropertyCannonMessage>> {
public:
    static constexpr const char* kPrefab = "puzzle/tiles/cannon/cannon";
    /// The name that the shot looks for under the cannon's slot.
    static constexpr const char* kLoadedName = "cannon(Clone)";

    TilePropertyCannon() : TilePropertyFixture(TilePropertyType::Cannon) {}

    CannonDirection Direction() const { return message->direction; }
    /// Turns the picture towards the direction. Throws std::out_of_range without one.
    void UpdateMaterial();

    /// Refuses a cannon that points nowhere.
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    bool AffectUnderlyingSlotOnMatch() const override { return false; }

private:
    std::string TemplatePath() const override { return kPrefab; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<MeshRenderer> _renderer;
};

} // namespace velmora
