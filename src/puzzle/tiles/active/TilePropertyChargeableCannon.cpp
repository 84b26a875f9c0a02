/*
 * Counts a cannon down to zero and then fires it along its direction. DecrementCount lowers the
 * real count at once and hands out a token; TileLanded takes the token back and lowers the
 * displayed number when the tile arrives. FireIfCharged builds a match over the cannon's line,
 * passes it to a blocking animation and refills the count for the next round.
 */
#include "puzzle/tiles/active/TilePropertyChargeableCannon.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/WorldText.h"
#include "puzzle/animations/obstacles/BoardAnimationChargeableCannon.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TileKinds.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

const AssetTable kDefaultAssetPaths = {
    {"Prefab", "puzzle/tiles/cannon_chargeable/cannon_chargeable_"},
    {"Material", "puzzle/tiles/cannon_chargeable/cannon_chargeable_{0}_{1}_material"},
    {"TriggerPrefab", ""},
};

const AssetTable kCollapseAssetPaths = {
    {"Prefab", "puzzle/blocks/cannon_chargeable/cannon_chargeable_"},
    {"Material", "puzzle/blocks/cannon_chargeable/cannon_chargeable_{0}_{1}_material"},
    {"TriggerPrefab", "puzzle/particles_new/pfx_prefabs/ChargeableCannonTrigger{0}_{1}"},
};

constexpr const char* kLoadedName = "cannon_chargeable(Clone)";
constexpr const char* kExplosionChild = "CannonExplode";

} // namespace

std::string TilePropertyChargeableCannon::AssetPaths(std::string_view key) {
    return AssetPath(PuzzleConfig::IsCollapse() ? kCollapseAssetPaths : kDefaultAssetPaths, key);
}

void TilePropertyChargeableCannon::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    TilePropertyWithMessage::SetupWithMessage(msg);
    // The direction's number becomes part of the asset paths, so a cannon without one is refused
    // at setup.
    if (message->direction == CannonDirection::None) {
        throw std::out_of_range("A chargeable cannon needs a direction: Up, Down, Left or Right");
    }
}

std::string TilePropertyChargeableCannon::TemplatePath() const {
    // The direction is appended to the prefab path: number 1 gives a name ending in
    // "cannon_chargeable_1".
    return Concat(AssetPaths("Prefab"), static_cast<int>(message->direction));
}

void TilePropertyChargeableCannon::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    loaded->SetName(kLoadedName);
    _renderer = loaded->GetComponentInChildren<MeshRenderer>();
    _countText = loaded->GetComponentInChildren<WorldText>();
    if (PuzzleConfig::IsCollapse()) {
        const Ref<Transform> first =
            loaded->GetTransform()->ChildCount() > 0 ? loaded->GetTransform()->GetChild(0) : nullptr;
        // Only a first child with this name is refilled with the trigger effect for the cannon's
        // colour and direction.
        if (first && first->GetGameObject()->Name() == kExplosionChild) {
            // Loops over a copy, so that destroying children cannot disturb the iteration.
            for (const Ptr<GameObject>& child : std::vector(first->GetGameObject()->ChildObjects())) {
                Destroy(child);
            }
            PrefabLoader::InstantiateOnObject(
                first->GetGameObject(),
                Format(AssetPaths("TriggerPrefab"), ColorNumber(message->color), static_cast<int>(message->direction)));
        }
    }
    // Zero stands for "not set". The maximum comes first because the count is filled from it: 0
    // and 0 both become kDefaultMaxCount, while a maximum of 12 with a count of 5 stays as it is.
    if (message->maxCount == 0) {
        message->maxCount = kDefaultMaxCount;
    }
    if (message->count == 0) {
        message->count = message->maxCount;
    }
    // Tiles in flight are forgotten before the display is refreshed, so the text starts at the
    // plain count.
    _tilesInFlight.clear();
    UpdateDisplayCount();
    UpdateMaterial();
    UpdateSortOrder(parent->GetSlot());
}

void TilePropertyChargeableCannon::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

void TilePropertyChargeableCannon::UpdateMaterial() {
    if (_renderer) {
        // Colour number 2 and direction number 1 give "cannon_chargeable_2_1_material".
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            LoadedObject(),
            Format(AssetPaths("Material"), ColorNumber(message->color), static_cast<int>(message->direction)),
            _renderer);
    }
}

Vec3 TilePropertyChargeableCannon::Position() const {
    // Without a slot the position is the zero vector, which callers cannot tell from a real one.
    return _slot ? _slot->WorldPosition() : Vec3{};
}

bool TilePropertyChargeableCannon::IsChargeable() const {
    return _slot && !_slot->IsTrapped();
}

void TilePropertyChargeableCannon::SetDisplayCount(int count) {
    _displayCount = std::max(0, count);
    if (_countText) {
        _countText->SetText(std::to_string(_displayCount));
    }
}

int TilePropertyChargeableCannon::InFlight() const {
    int total = 0;
    for (const auto& [token, amount] : _tilesInFlight) {
        total += amount;
    }
    return total;
}

// With a count of 10 and a delta of 2 the count is 8 at once, while the text stays at 10 until the
// tile lands. The count stops at 0, but the full delta is recorded as in flight.
FlyingTileToken TilePropertyChargeableCannon::DecrementCount(int delta) {
    message->count = std::max(0, message->count - delta);
    // TileLanded searches by token, so a new token must differ from those still in the list.
    return _tilesInFlight.emplace_back(FlyingTileToken(), delta).first;
}

void TilePropertyChargeableCannon::TileLanded(const FlyingTileToken& token) {
    const auto landed = std::ranges::find(_tilesInFlight, token, &std::pair<FlyingTileToken, int>::first);
    // A token that has already landed, or was dropped by ResetCount, changes nothing.
    if (landed == _tilesInFlight.end()) {
        return;
    }
    // The amount is read before the erase, which invalidates the iterator.
    SetDisplayCount(_displayCount - landed->second);
    _tilesInFlight.erase(landed);
}

void TilePropertyChargeableCannon::UpdateDisplayCount() {
    // Adds back what is still flying, so a refresh does not get ahead of the tiles: 8 left and 2
    // in flight show 10.
    SetDisplayCount(message->count + InFlight());
}

// The displayed number stays as it was until UpdateDisplayCount or SetDisplayCount is called.
void TilePropertyChargeableCannon::ResetCount() {
    message->count = message->maxCount;
    _tilesInFlight.clear();
}

bool TilePropertyChargeableCannon::FireIfCharged() {
    if (message->count > 0 || !_slot) {
        return false;
    }
    const CannonDirection direction = message->direction;
    const auto match = New<Match>();
    const auto activation = match->activatingSpecial = New<SpecialTileActivation>();
    activation->origin = _slot;
    // Up and Down clear along a column, Left and Right along a row.
    activation->specialSlotType = direction == CannonDirection::Up || direction == CannonDirection::Down
                                      ? SpecialSlotType::Column
                                      : SpecialSlotType::Row;
    activation->color = message->color;
    activation->chargeableCannonDirection = direction;
    for (const Ref<Slot>& slot : LevelBoardController().SlotsForCannon(_slot->X, _slot->Y, direction, false)) {
        // RowBlaster decides which properties are hit in all directions, for a column too.
        match->AddHit(slot, slot->PropertiesAffectedBySpecialTileType(SpecialTileType::RowBlaster));
    }
    LevelAnimations::OfLevel().AddBlockingAnimation(
        BoardAnimationChargeableCannon::Create(Ptr<TilePropertyChargeableCannon>(this), _slot, match));
    // Refilled as soon as the shot is queued, so the next call finds a count above zero and does
    // not fire again.
    ResetCount();
    return true;
}

REGISTER_TILE_KIND(ChargeableCannon);

} // namespace velmora
