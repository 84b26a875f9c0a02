#pragma once

#include "puzzle/board/FlyingTileToken.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class WorldText;

/// A watering can that fills with the pieces of its colour. When it has taken its count it sprays its row or column
/// and starts again. It is never hit and never moves.
class TilePropertyChargeableCannon
    : public TilePropertyFixture<TilePropertyWithMessage<TilePropertyChargeableCannonMessage>> {
public:
    /// What the count starts at when the level gives none.
    static constexpr int kDefaultMaxCount = 99;

    TilePropertyChargeableCannon() : TilePropertyFixture(TilePropertyType::ChargeableCannon) {}

    static std::string AssetPaths(std::string_view key);

    int Count() const { return message->count; }
    void SetCount(int count) { message->count = count; }
    int MaxCount() const { return message->maxCount; }
    void SetMaxCount(int count) { message->maxCount = count; }
    int DisplayCount() const { return _displayCount; }
    void SetDisplayCount(int count);
    Ref<Slot> GetSlot() const { return _slot; }
    void SetSlot(const Ref<Slot>& slot) { _slot = slot; }
    Vec3 Position() const;

    bool IsCharged() const { return message->count < 1; }
    /// Not while its cell is trapped.
    bool IsChargeable() const;
    /// Takes pieces that are on their way; the shown count follows as each lands.
    FlyingTileToken DecrementCount(int delta);
    void TileLanded(const FlyingTileToken& token);
    void UpdateDisplayCount();
    void ResetCount();
    void UpdateMaterial();
    /// Sprays its line once the count is used up. True when it fired.
    bool FireIfCharged();

    /// Refuses a cannon that points nowhere.
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    TileColor GetColor() const override { return message->color; }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }
    Ptr<RecipeItemMessage> RecipeItem() override { return nullptr; }
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string TemplatePath() const override;
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    int InFlight() const;

    Ref<Slot> _slot;
    Ref<MeshRenderer> _renderer;
    Ref<WorldText> _countText;
    int _displayCount = 0;
    std::vector<std::pair<FlyingTileToken, int>> _tilesInFlight;
};

} // namespace velmora
