/*
 * Keeps one cell's contents, its views and its background in step, and saves the cell as a
 * message. A tile or property that enters through SetTile or AddProperty has its view parented
 * under the slot, and RefreshTrapped then brings the trapped look up to date. Reset relies on that
 * parenting to find leftover views. X and Y must be set before Initialize, since the background
 * shade depends on them.
 */
#include "puzzle/board/Slot.h"

#include "config/game/DeveloperSettings.h"
#include "core/extensions/ListExtensions.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/WorldText.h"
#include "messages/puzzle/SlotMessage.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/slots/SlotPropertyBreakableTrap.h"
#include "puzzle/slots/SlotPropertyColorChanger.h"
#include "puzzle/slots/SlotPropertyTrapped.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tutorial/SlotTutorialOverlay.h"

#include <ranges>

namespace velmora {

void Slot::Initialize() {
    Reset();
    SetTutorialOverlayActive(false);
    UpdateBackground();
}

void Slot::Reset() {
    // This drops the references only. The properties' views are children of the slot, so the loop
    // below destroys them.
    _properties.Clear();
    if (_tileObject && _tileObject->Property()) {
        _tileObject->Property()->DestroyView(false, false);
    }
    const bool showsCoordinates = _debugCoordinateText && DeveloperSettings::DEBUG_SLOT_COORDINATES();
    const Ref<Component> fixtures[] = {boardBackground, zTestOverlay, _tutorialOverlay,
                                       showsCoordinates ? _debugCoordinateText : nullptr};
    // A child goes unless one of the slot's own fixtures sits under it. The coordinate label
    // counts as a fixture only while the debug setting is on.
    for (const Ref<Transform>& child : GetTransform()->Children() | std::views::reverse) {
        const auto isWithinChild = [&](const Ref<Component>& part) {
            return part && part->GetTransform()->IsChildOf(child);
        };
        if (std::ranges::none_of(fixtures, isWithinChild)) {
            Destroy(child->GetGameObject());
        }
    }
    // Also turns the background renderers back on if the cell was of another type.
    SetType(SlotType::Normal);
    _tileObject = nullptr;
}

void Slot::SetType(SlotType type) {
    _slotType = type;
    for (const Ref<Renderer>& renderer : {boardBackground, zTestOverlay}) {
        if (renderer) {
            renderer->SetEnabled(type == SlotType::Normal);
        }
    }
}

void Slot::UpdateBackground() {
    constexpr int kShadesPerSet = 2;
    const int firstOfSet = levelType == LevelType::Glass || PuzzleConfig::IsCandy() ? kShadesPerSet : 0;
    if (!boardBackground || std::ssize(boardBackgroundMaterials) < firstOfSet + kShadesPerSet) {
        return;
    }
    // Neighbouring cells differ by one in X + Y, so the shades alternate. Cell (3,4) has the odd
    // sum 7 and takes material 1 of the plain set, or 2 + 1 = 3 on a glass level.
    boardBackground->SetSharedMaterial(boardBackgroundMaterials[firstOfSet + (X + Y) % kShadesPerSet]);
    if (_debugCoordinateText) {
        _debugCoordinateText->SetText(DeveloperSettings::DEBUG_SLOT_COORDINATES() ? Concat(X, ",", Y) : "");
    }
}

// Turning the overlay on only records the flag; turning it off also hides the object at once.
void Slot::SetTutorialOverlayActive(bool active) {
    _tutorialOverlayActive = active;
    if (!active && _tutorialOverlay) {
        _tutorialOverlay->SetObjectActive(false);
    }
}

void Slot::UpdateTutorialOverlay(PuzzleBoard& board) {
    if (_tutorialOverlay) {
        _tutorialOverlay->UpdateOverlayNeighbors(this, board);
    }
}

std::string Slot::ToString() const {
    return ObjectName();
}

Vec3 Slot::WorldPosition() const {
    return GetTransform()->Position();
}

float Slot::Distance(const Ref<Slot>& other) const {
    return Position().Distance(other->Position());
}

int Slot::CompareTo(const Ref<Slot>& other) const {
    if (!other || Position() > other->Position()) {
        return 1;
    }
    return Position() < other->Position() ? -1 : 0;
}

bool Slot::AreAdjacent(int x, int y, int otherX, int otherY) {
    // Counts steps along rows and columns, so (2,3) and (3,3) are adjacent, while the diagonal
    // pair (2,3) and (3,4) is two steps apart.
    return std::abs(x - otherX) + std::abs(y - otherY) <= 1;
}

bool Slot::HasWallBetweenAdjacentSlots(const Ref<Slot>& first, const Ref<Slot>& second) {
    // AreAdjacent accepts a cell paired with itself, so that case is ruled out separately.
    if (first == second || !AreAdjacent(first->X, first->Y, second->X, second->Y)) {
        return false;
    }
    if (first->Y == second->Y) {
        // A wall belongs to one cell of the pair: the left one holds WallRight, the lower one
        // WallTop. Rows count downwards, so between (2,4) and (2,5) the wall is looked up on
        // (2,5).
        return (first->X < second->X ? first : second)->HasProperty(SlotPropertyType::WallRight);
    }
    return (first->Y > second->Y ? first : second)->HasProperty(SlotPropertyType::WallTop);
}

void Slot::SetTile(Ptr<Tile> tile) {
    if (_tileObject && _tileObject->tileBehaviour) {
        Transform* oldView = _tileObject->tileBehaviour->GetTransform();
        // The old view is detached only while it still hangs here. When a tile has already moved
        // under another slot, clearing this one must not pull its view away from there.
        if (oldView->Parent() == GetTransform()) {
            oldView->SetParent(nullptr);
        }
    }
    _tileObject = std::move(tile);
    if (_tileObject && _tileObject->tileBehaviour) {
        _tileObject->tileBehaviour->GetTransform()->SetParent(GetTransform());
    }
    RefreshTrapped();
}

// Trapped looks aren't refreshed here either, so a caller that needs them right calls
// RefreshTrapped on both slots.
void Slot::SwapTilesWithSlot(const Ref<Slot>& otherSlot) {
    std::swap(_tileObject, otherSlot->_tileObject);
}

void Slot::FallTileToSlot(const Ref<Slot>& newSlot) {
    const Ptr<Tile> tile = _tileObject;
    if (!tile) {
        return;
    }
    // The tile takes its new slot before this one is emptied at the end, so SetTile(nullptr) finds
    // the view parented elsewhere and leaves it alone.
    tile->AssignSlot(newSlot);
    tile->MakeFall();
    // Speeds are negative, so the larger one keeps the tile from running into the one below.
    for (const Ref<Slot>& neighbor : newSlot->Neighbors) {
        if (neighbor->Y > newSlot->Y && neighbor->HasTile() && neighbor->_tileObject->IsFalling()) {
            // A tile at -6 above one falling at -4 is slowed to -4.
            tile->speed = std::max(tile->speed, neighbor->_tileObject->speed);
        }
    }
    if (PuzzleConfig::IsCollapse()) {
        tile->Property()->UpdateSortOrder(newSlot);
    }
    SetTile(nullptr);
}

void Slot::AddProperty(SlotPropertyType type, const Ref<SlotProperty>& property) {
    if (!property) {
        return;
    }
    // Adding the same property again must not destroy the view that is about to be kept.
    if (const Ref<SlotProperty> replaced = _properties.Find(type); replaced && replaced != property) {
        replaced->DestroyView(false);
    }
    property->GetTransform()->SetParent(GetTransform(), false);
    _properties.Set(type, property);
    RefreshTrapped();
}

std::vector<Ref<SlotProperty>> Slot::FilteredProperties() const {
    std::vector<Ref<SlotProperty>> filtered;
    for (const SlotPropertyMap::Entry& entry : _properties) {
        // The property itself is asked too, so one that lists its own kind as blocked is left out.
        // One objection is enough to drop an entry.
        const auto leavesExposed = [&](const SlotProperty& other) {
            return !ContainsItem(other.BlockedSlotPropertyTypes(), entry.type);
        };
        if (AllProperties(leavesExposed)) {
            filtered.push_back(entry.property);
        }
    }
    return filtered;
}

bool Slot::HasBreakableCover() const {
    return HasProperty(SlotPropertyType::BreakableTrap) || HasProperty(SlotPropertyType::BreakableReward);
}

bool Slot::HasTileOfAnyKind(std::initializer_list<TilePropertyType> types) const {
    return _tileObject && ContainsItem(types, _tileObject->Type());
}

bool Slot::IsTrapped() const {
    return HasProperty(SlotPropertyType::Trapped) || HasProperty(SlotPropertyType::Chain) || HasBreakableCover();
}

bool Slot::IsPainted() const {
    // A chain hides the paint without removing it, so the cell counts as painted again once the
    // chain is gone. CanPaint tests the Paint property itself, so hidden paint still bars a second
    // coat.
    return HasProperty(SlotPropertyType::Paint) && !HasProperty(SlotPropertyType::Chain);
}

bool Slot::CanPaint() const {
    if (HasProperty(SlotPropertyType::Paint) || IsTrapped() || _slotType != SlotType::Normal) {
        return false;
    }
    // An empty cell can take paint; an occupied one only if its tile is Wrapped.
    return !_tileObject || HasTileWithProperty(TilePropertyType::Wrapped);
}

void Slot::UpdateColorChanger() {
    if (const auto changer = Property<SlotPropertyColorChanger>(SlotPropertyType::ColorChanger)) {
        changer->UpdateActiveColor(this, false);
    }
}

// Reads the current tile and properties, so it has to run after they change. The first ruleset
// that applies decides: Candy marks the coloured tile, Espresso updates the cover's material and
// Collapse the trap's sort order.
void Slot::RefreshTrapped() {
    if (PuzzleConfig::IsCandy()) {
        if (const auto colored = TileProperty<TilePropertyColored>()) {
            colored->SetIsTrapped(IsTrapped());
        }
    } else if (PuzzleConfig::IsEspresso()) {
        if (const auto cover = Property<SlotPropertyBreakableTrap>(SlotPropertyType::BreakableTrap)) {
            cover->UpdateMaterialForCount(this);
        }
    } else if (PuzzleConfig::IsCollapse()) {
        if (const auto trap = Property<SlotPropertyTrapped>(SlotPropertyType::Trapped)) {
            trap->UpdateSortOrder(this);
        }
    }
}

// Property damage counts and the refill delay are not part of the message. An empty slot leaves
// tileProperty unset.
Ptr<SlotMessage> Slot::MessageCopy() const {
    auto message = New<SlotMessage>();
    message->type = _slotType;
    message->x = X;
    message->y = Y;
    message->deprioritizeFirework = DeprioritizeFirework;
    message->noSplitter = NoSplitter;
    message->noSpreadable = NoSpreadable;
    message->noScatter = NoScatter;
    // The bare flag: what stands in the cell now must not bar it for the rest of a resumed level.
    message->noRandomBoost = _noRandomBoost;
    message->properties = New<SlotPropertiesMessage>();
    for (const auto& [type, property] : _properties) {
        message->properties->Add(type, property->MessageCopy());
    }
    if (_tileObject) {
        message->tileProperty = _tileObject->MessageCopy();
    }
    return message;
}

// A slot that SlotFactory makes without its template gets none of these from it, so code using
// them must cope with their absence.
DESCRIBE(Slot) {
    OPTIONAL_FIELD(boardBackground);
    OPTIONAL_FIELD(zTestOverlay);
    OPTIONAL_FIELD(boardBackgroundMaterials);
    OPTIONAL_FIELD(_tutorialOverlay);
    OPTIONAL_FIELD(_debugCoordinateText);
    OPTIONAL_FIELD(_debugRocketScoreText);
}

} // namespace velmora
