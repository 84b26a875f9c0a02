#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/tiles/ITileProperty.h"

namespace velmora {

class TilePropertyMessage;

/// One piece: its kind, its motion and its view. A tile outlives its slot for as long as an effect or a queue holds it.
class Tile : public Object {
public:
    /// World units a second squared; negative.
    static float GRAVITY();
    /// The share of the speed of the tile below at which a new tile enters the board.
    static float TILE_FALL_COHESION();

    /// The cell to which the tile was last assigned.
    int SlotX = 0;
    int SlotY = 0;
    std::string LastAssignedSlotName;
    /// Where the view is heading, in the world.
    Vec3 destination{};
    /// World units a second; negative while falling.
    float speed = 0;
    TileState PreSwapState = TileState::Idle;
    int idForPortal = 0;
    std::string landingSound;
    /// The template of an effect that is still to be played where the tile lands.
    std::string landingParticle;
    float landingTime = 0;
    bool suppressRemovalParticles = false;
    /// Set on repainted tiles for one removal pass, so that their matches make no special.
    bool SpecialMatchDisabled = false;
    /// Absent until SetupTile, and once the tile is destroyed.
    Ref<TileBehaviour> tileBehaviour;

    /// Puts the tile into the slot and sends its view there. The slot it leaves is not told.
    void AssignSlot(const Ref<Slot>& slot);
    /// The slot last assigned, even when the tile has since been removed from it.
    Ref<Slot> GetSlot() const { return _slot; }
    IntVector2 SlotPosition() const { return {SlotX, SlotY}; }
    /// Where the view is now; the destination when there is no view.
    Vec3 WorldPosition() const;

    Ptr<ITileProperty> Property() const { return _property; }
    /// Replaces the kind, and its view if the tile has one.
    void SetProperty(Ptr<ITileProperty> property);
    /// Absent when the kind is no T.
    template <class T>
    Ptr<T> PropertyForType() const {
        return _property.As<T>();
    }
    TilePropertyType Type() const { return _property ? _property->Type() : TilePropertyType::None; }
    /// The colour by which the tile matches; None for most obstacles.
    TileColor GetColor() const;
    int Tickets() const { return _property ? _property->Tickets() : 0; }
    void SetTickets(int tickets) { _property->SetTickets(tickets); }
    /// Gives a coloured or wrapped tile a ticket with the level's chance.
    void AddTickets();
    Ptr<RecipeItemMessage> RecipeItem() const;
    bool HasDropIngredientPropertyType() const;
    DropIngredientType GetDropIngredientType() const;
    std::vector<std::string> RemovalParticles() const;
    Vec3 GetRocketTargetOffset() const;
    bool CanBeDamagedBy(const Ptr<Tile>& other) const;

    TileState State() const { return _state; }
    /// Also sets the speed that belongs to the state.
    void SetState(TileState state);
    void MakeFall() { SetState(TileState::Falling); }
    bool IsIdle() const;
    bool IsFalling() const { return _state == TileState::Falling || _state == TileState::FallingInterrupted; }
    void ResetSpeed() { speed = 0; }
    bool ReachedDestinationAtNextFrame() const;

    /// Both take game times, and never shorten a block.
    void PreventFallUntil(float timestamp);
    void PreventMatchUntil(float timestamp);
    void ResetPreventFall() { _preventFallUntilTimestamp = 0; }
    void ResetPreventMatch() { _preventMatchUntilTimestamp = 0; }
    bool IsTemporarilyPreventedFromFalling() const;
    bool IsTemporarilyPreventedFromMatching() const;

    bool CanFall(bool ignoreTemporaryPrevention = false) const;
    bool CanBeSwapped() const { return _property->CanBeSwapped() && IsIdle(); }
    bool CanMatchWith(const Ptr<Tile>& tile) const;
    bool AffectedBySpecialTileType(SpecialTileType type) const { return _property->AffectedBySpecialTileType(type); }
    bool AffectedBySpecialSwapType(SpecialSwapType type) const { return _property->AffectedBySpecialSwapType(type); }
    bool AffectedByAdjacentMatch() const { return _property->AffectedByAdjacentMatch(nullptr); }
    bool Reshufflable() const { return _property->Reshufflable(); }
    bool CanBeRemoved() const { return _property->CanBeRemoved(); }

    /// Hits the tile with each match. Answers the one that removes it soonest, or none.
    Ptr<Match> UpdateWithMatches(BoardController& boardController, const std::vector<Ptr<Match>>& matches);
    void UpdatePropertiesWithAdjacentMatch(BoardController& boardController, float delay, const Ptr<Match>& match);
    void ResetDamageCount() { _propertyDamage.clear(); }

    /// Builds the view under the slot, at a world position.
    void SetupTile(Vec3 position, const Ref<Slot>& slot);
    void SetColorWithDelay(TileColor color, float delay);
    void PlaySelectionParticle();
    void StopSelectionParticle();
    void TriggerBadTapAnimation();
    void CreateTicketOverlay(const Ref<GameObject>& tileObject);

    Ptr<TilePropertyMessage> MessageCopy() const;

private:
    Ptr<Match> UpdatePropertyWithMatch(const Ptr<ITileProperty>& property, const std::vector<Ptr<Match>>& matches,
                                       int maxDamage);

    Ptr<ITileProperty> _property;
    Ref<Slot> _slot;
    TileState _state = TileState::Idle;
    std::map<TilePropertyType, int> _propertyDamage;
    Ref<GameObject> _touchParticle;
    float _preventFallUntilTimestamp = 0;
    float _preventMatchUntilTimestamp = 0;
};

} // namespace velmora
