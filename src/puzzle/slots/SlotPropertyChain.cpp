/*
 * Draws and tears down the border of a chained cell. UpdateDirections gets the board's chains,
 * closes each side where a neighbour covers this chain's regions, and creates or destroys edge
 * pieces to match. PlayRemovalParticles reads those same pieces to decide where to burst, so it
 * has to run while they still exist. kEdgeSides serves both, tying a side to its cell offset,
 * prefab and burst position.
 */
#include "puzzle/slots/SlotPropertyChain.h"

#include "core/extensions/ListExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/text/WorldText.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// dx and dy count board cells, where y grows downwards, while breakPosition is local space, where
// y grows upwards: Top is dy -1 but +0.5.
struct EdgeSide {
    ChainDirection side;
    int dx;
    int dy;
    const char* prefab;
    Vec3 breakPosition;
};

/// In the order in which the pieces are placed.
constexpr EdgeSide kEdgeSides[] = {
    {ChainDirection::Top, 0, -1, "chain_top", {0, 0.5f, 0}},
    {ChainDirection::Right, 1, 0, "chain_right", {0.5f, 0, 0}},
    {ChainDirection::Left, -1, 0, "chain_left", {-0.5f, 0, 0}},
    {ChainDirection::Bottom, 0, 1, "chain_bottom", {0, -0.5f, 0}},
};

constexpr const char* kBreakEffect = "puzzle/particles_new/pfx_prefabs/LockchainBreak";

} // namespace

// The list is built on the first call and kept static, because the returned span only points into
// it.
std::span<const SlotPropertyType> SlotPropertyChain::BlockedSlotPropertyTypes() const {
    static const std::vector<SlotPropertyType> allButChain = [] {
        std::vector<SlotPropertyType> types = EnumValues<SlotPropertyType>();
        std::erase(types, SlotPropertyType::Chain);
        return types;
    }();
    return allButChain;
}

// The test runs one way: a chain of region 1 beside one of regions 1 and 2 drops its border there,
// while the other keeps its own, since region 2 is not shared.
bool SlotPropertyChain::AdjacentChainContainsRegions(const SlotPropertyChain& adjacentChain) const {
    return std::ranges::all_of(message->regions,
                               [&](int region) { return ContainsItem(adjacentChain.message->regions, region); });
}

Ref<GameObject>& SlotPropertyChain::EdgePiece(ChainDirection side) {
    switch (side) {
    case ChainDirection::Top: return _topChain;
    case ChainDirection::Right: return _rightChain;
    case ChainDirection::Left: return _leftChain;
    default: return _bottomChain;
    }
}

void SlotPropertyChain::UpdateDirections(const PuzzleBoard::ChainsByRegion& chains) {
    // Each side starts open, so one without a chain next to it, as at the edge of the board, gets
    // a piece.
    std::map<ChainDirection, bool> open = {
        {ChainDirection::Top, true}, {ChainDirection::Right, true}, {ChainDirection::Left, true},
        {ChainDirection::Bottom, true}};
    const auto allClosed = [&] { return std::ranges::none_of(open, [](const auto& entry) { return entry.second; }); };
    for (const auto& [region, regionChains] : chains) {
        for (const Ref<SlotPropertyChain>& chain : regionChains) {
            if (!chain) {
                continue;
            }
            for (const EdgeSide& edge : kEdgeSides) {
                if (chain->x == x + edge.dx && chain->y == y + edge.dy) {
                    open[edge.side] = !AdjacentChainContainsRegions(*chain);
                }
            }
            if (allClosed()) {
                break;
            }
        }
    }
    for (const EdgeSide& edge : kEdgeSides) {
        Ref<GameObject>& piece = EdgePiece(edge.side);
        if (open[edge.side] && !piece) {
            piece = GameObject::Create(edge.prefab, GetTransform());
            PrefabLoader::InstantiateOnObject(piece, Concat(AssetPathRoot, edge.prefab));
        } else if (!open[edge.side] && piece) {
            Destroy(piece);
            // Clearing the reference lets a later call build the piece again and keeps
            // PlayRemovalParticles from bursting here.
            piece = nullptr;
        }
    }
}

void SlotPropertyChain::PlayRemovalParticles(const Ref<GameObject>& parent) {
    for (const EdgeSide& edge : kEdgeSides) {
        if (!EdgePiece(edge.side)) {
            continue;
        }
        if (const Ref<GameObject> effect = PrefabLoader::InstantiateOnObject(parent, kBreakEffect)) {
            effect->GetTransform()->SetLocalPosition(edge.breakPosition);
        }
    }
}

void SlotPropertyChain::UpdateRegions() {
    std::ranges::sort(message->regions);
    if (!_regionText && !IsDestroyed()) {
        _regionText = GetComponentInChildren<WorldText>(true);
    }
    if (_regionText) {
        _regionText->SetText(Join(message->regions, ","));
    }
}

DESCRIBE(SlotPropertyChain) {}

} // namespace velmora
