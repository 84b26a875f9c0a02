#pragma once

#include "core/maths/IntVector2.h"
#include "engine/scene/Component.h"
#include "messages/puzzle/BonusType.h"
#include "messages/puzzle/LevelEnums.h"
#include "puzzle/board/AffectedProperties.h"
#include "puzzle/board/SlotPropertyMap.h"
#include "puzzle/board/Tile.h"

namespace velmora {

class Material;
class Renderer;
class SlotMessage;
class SlotTutorialOverlay;
class WorldText;

/// One cell of the board. It holds at most one tile and one property of each kind, and answers the rule questions
/// about them: every property and the tile's kind must agree.
class Slot : public Component {
    DESCRIBED(Slot, Component)

public:
    /// The column from the left, and the row from the top.
    int X = 0;
    int Y = 0;
    /// Left, right, above, below, without those that are off the board or outside the visible rows.
    SlotList Neighbors;
    Ref<Slot> SlotLeft;
    Ref<Slot> SlotRight;
    Ref<Slot> SlotAbove;
    Ref<Slot> SlotBelow;

    LevelType levelType = LevelType::Recipe;
    bool DeprioritizeFirework = false;
    bool NoSplitter = false;
    bool NoSpreadable = false;
    bool NoScatter = false;

    void Initialize();
    /// Drops the tile and the properties with their views, and makes the cell Normal.
    void Reset();
    SlotType Type() const { return _slotType; }
    void SetType(SlotType type);
    void UpdateBackground();
    bool TutorialOverlayActive() const { return _tutorialOverlayActive; }
    void SetTutorialOverlayActive(bool active);
    void UpdateTutorialOverlay(PuzzleBoard& board);
    std::string ToString() const;

    IntVector2 Position() const { return {X, Y}; }
    Vec3 WorldPosition() const;
    /// In cells, as the crow flies.
    float Distance(const Ref<Slot>& other) const;
    /// By column, then by row; an absent slot comes first.
    int CompareTo(const Ref<Slot>& other) const;
    /// True for one and the same cell too.
    static bool AreAdjacent(int x, int y, int otherX, int otherY);
    static bool HasWallBetweenAdjacentSlots(const Ref<Slot>& first, const Ref<Slot>& second);

    Ptr<Tile> GetTile() const { return _tileObject; }
    /// Moves the tile's view under this slot. To move a tile here, use Tile::AssignSlot.
    void SetTile(Ptr<Tile> tile);
    void SetTilePointer(Ptr<Tile> tile) { _tileObject = std::move(tile); }
    bool HasTile() const { return static_cast<bool>(_tileObject); }
    bool HasTileWithProperty(TilePropertyType type) const { return _tileObject && _tileObject->Type() == type; }
    /// The tile's kind; absent when the slot is empty or the kind is no T.
    template <class T>
    Ptr<T> TileProperty() const {
        return _tileObject ? _tileObject->PropertyForType<T>() : nullptr;
    }
    bool CanContainTile() const { return _slotType != SlotType::Blocked; }
    /// Exchanges the references only: neither the tiles nor their views learn of it.
    void SwapTilesWithSlot(const Ref<Slot>& otherSlot);
    void FallTileToSlot(const Ref<Slot>& newSlot);

    const SlotPropertyMap& Properties() const { return _properties; }
    /// Replaces a property of the same kind. An absent property adds nothing.
    void AddProperty(SlotPropertyType type, const Ref<SlotProperty>& property);
    bool HasProperty(SlotPropertyType type) const { return _properties.Contains(type); }
    template <class T = SlotProperty>
    Ref<T> Property(SlotPropertyType type) const {
        return _properties.Find(type).As<T>();
    }
    /// The properties that no other property shields from specials.
    std::vector<Ref<SlotProperty>> FilteredProperties() const;
    bool IsTrapped() const;
    bool IsPainted() const;
    bool CanPaint() const;
    void UpdateColorChanger();
    void RefreshTrapped();

    bool TileCanFall(bool ignoreTemporaryPrevention = false) const;
    /// Whether the tile may fall on, its view being about to reach this slot.
    bool ShouldUpdateFalling() const;
    /// Only this slot's walls count, so a move asks both slots.
    bool CanBeSwapped(const Ref<Slot>& otherSlot = nullptr) const;
    bool CanSwapThroughWall(const SlotProperty& wallProperty, const Slot& otherSlot) const;
    bool CanMatchWith(const Ref<Slot>& otherSlot) const;
    bool Reshufflable() const;
    bool TileCanBeUpdatedAfterMatch(const Ptr<Match>& match);
    /// Whether a match that removes this slot's tile also hits the neighbour.
    bool AffectsAdjacentMatch(const Ref<Slot>& adjacentSlot);
    bool AffectedByAdjacentMatch() const;
    bool AffectedByBoost(BonusType bonusType) const;
    /// True for the level's flag, and for whatever now makes the cell unfit for a randomly placed boost.
    bool NoRandomBoost() const;
    void SetNoRandomBoost(bool value) { _noRandomBoost = value; }
    bool CanBeTargetedByPinata() const;
    bool CanBeTargetedByBurrow() const;
    bool CanBeTargetedBySplitter() const;
    bool CanBeTargetedBySpreadable() const;
    int FireworkPropertyCount() const;
    AffectedProperties PropertiesAffectedBySpecialTileType(SpecialTileType specialTileType) const;
    AffectedProperties PropertiesAffectedBySpecialSwapType(SpecialSwapType swapType) const;
    SpecialSwapType SwapSpecialEffectWithSlot(const Ref<Slot>& otherSlot) const;

    /// One removal pass: applies the matches that reach this slot. Specials that fire append to the level's matches.
    void UpdateWithMatches(BoardController& boardController, const std::vector<Ptr<Match>>& matches);
    void ResetDamageCount();
    /// The property leaves the slot at once, and its view after the delay. The controller may be null.
    void RemoveProperty(SlotPropertyType type, BoardController* boardController, float delay = 0);
    /// Removes every spent property.
    void RemoveProperties(BoardController& boardController,
                          const std::map<SlotPropertyType, float>& removalDelays = {});
    /// The tile leaves the slot at once, and its view after the delay.
    void DestroyTile(float delay, bool playParticles, bool isRecipe, BoardController& boardController);
    void DestroyTileImmediately(const Ptr<Tile>& tile, bool isRecipe);
    /// The callback runs whether or not the effect loads.
    void PlaySpecificEffect(const std::string& name, const Action<>& onParticleLoaded = nullptr);
    void AddPaintWithDelay(float delay, PuzzleBoard& board);

    /// Keeps new tiles out until that game time, or until a later one already set.
    void SetTileRefillDelay(float delayUntilTimestamp);
    void ResetTileRefillDelay() { _tileRefillDelayExpirationTime = 0; }
    bool IsTileRefillDelayActive() const;

    Vec3 GetRocketDestination() const;
    /// How many rocket hits the cell can still make use of.
    int RocketHitpoints() const;
    /// Shows the hit points and the given target priority on the debug label, if the slot has one.
    void UpdateDebugRocketScore(int priority);

    Ptr<SlotMessage> MessageCopy() const;

private:
    template <class Question>
    bool AllProperties(Question question) const {
        return std::ranges::all_of(_properties,
                                   [&](const auto& entry) { return std::invoke(question, *entry.property); });
    }
    bool HasTileOfAnyKind(std::initializer_list<TilePropertyType> types) const;
    bool HasBreakableCover() const;
    bool AffectsAdjacentMatchCandy(const Ref<Slot>& adjacentSlot);
    std::optional<bool> AdjacentMatchByRuleset(const Slot& adjacentSlot) const;
    std::optional<bool> AdjacentMatchInCollapse(const Slot& adjacentSlot) const;
    bool AdjacentTileAccepts(const Slot& adjacentSlot);
    bool AffectedByTileRemover() const;
    template <class Kind>
    AffectedProperties PropertiesAffectedBy(Kind kind, bool (SlotProperty::*slotQuestion)(Kind) const,
                                            bool (ITileProperty::*tileQuestion)(Kind) const) const;

    bool ApplyMatchToProperties(const Ptr<Match>& match, int maxDamage,
                                std::map<SlotPropertyType, float>& removalDelays);
    void RemoveMatchedTile(BoardController& boardController, const Ptr<Tile>& tile, const Ptr<Match>& match);
    bool FireSpecialTile(BoardController& boardController, const Ptr<Tile>& tile, const Ptr<Match>& match);
    void FireSideEffects(BoardController& boardController, const Ptr<Tile>& tile, const Ptr<Match>& match);
    void CollectPickups(const Tile& tile, float delay) const;
    void HoldRefillAfterMatch(const Tile& tile, const Match& match);
    Routine DestroyTileAfterDelay(Ptr<Tile> tile, float delay, std::vector<std::string> particles, bool isRecipe,
                                  Ptr<BoardLevelState> state);
    void AddPaint(PuzzleBoard& board);

    SlotType _slotType = SlotType::Normal;
    Ptr<Tile> _tileObject;
    bool _noRandomBoost = false;
    SlotPropertyMap _properties;
    std::map<SlotPropertyType, int> _propertyDamage;
    float _tileRefillDelayExpirationTime = 0;
    bool _tutorialOverlayActive = false;

    Ref<Renderer> boardBackground;
    Ref<Renderer> zTestOverlay;
    /// Two for the plain checkerboard, then two for glass levels and the Candy family.
    std::vector<Ptr<Material>> boardBackgroundMaterials;
    Ref<SlotTutorialOverlay> _tutorialOverlay;
    Ref<WorldText> _debugCoordinateText;
    Ref<WorldText> _debugRocketScoreText;
};

} // namespace velmora
