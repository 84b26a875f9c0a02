/*
 * Runs a block that covers two by two slots, with one part in each. The anchor, at the top of the
 * offset table, holds the count, colour and view for all four; a hit on any part is passed on to
 * it. The count drops at once, and after the delay either the view's helper takes off a tool or
 * the material changes. UpdateAnchor links a part to its anchor: a part without one takes no hits
 * and cannot be removed. RepairIncompleteBlocks turns the remains of a broken block into plain
 * breakables.
 */
#include "puzzle/tiles/blocks/TilePropertyHugeBreakable.h"

#include "core/extensions/ListExtensions.h"
#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/flights/BoardAnimationResourceShadow.h"
#include "puzzle/animations/obstacles/BoardAnimationFlyingHugeBreakableFragment.h"
#include "puzzle/animations/obstacles/BoardAnimationHugeBreakableDestroy.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/blocks/BreakableHits.h"
#include "puzzle/tiles/blocks/HugeBreakableHelper.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr int kEffectPoolLimit = 10;
constexpr int kFramesBetweenEffects = 10;
constexpr int kPositions = 4;

/// From a part to the anchor, by position: right of it, below it, below and right.
constexpr std::array<IntVector2, kPositions> kOffsetFromAnchor{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

/// A point in the unit disc.
Vec2 RandomInUnitCircle() {
    Random& random = Random::Shared();
    // Draws from the square around the disc until a point falls inside, which keeps the spread
    // even. About 79 in 100 draws succeed (pi / 4), so the loop is short.
    while (true) {
        const Vec2 point{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

} // namespace

// In "Material", {0} is the count and {1} the colour number.
const AssetTable TilePropertyHugeBreakable::DefaultAssetPaths{
    {"IngredientImage", "puzzle/tiles/breakable_huge/breakable_huge_ui"},
    {"ColoredIngredientImage", "puzzle/tiles/breakable_huge/breakable_huge_colored_ui"},
    {"Prefab", "puzzle/tiles/breakable_huge/breakable_huge"},
    {"ColoredPrefab", "puzzle/tiles/breakable_huge/breakable_huge"},
    {"Material", "puzzle/tiles/breakable_huge/breakable_huge{0}_{1}_material"},
    {"RemovalParticle", "puzzle/particles_new/pfx_prefabs/BreakableHuge"},
    {"RemovalParticleAll", "puzzle/particles_new/pfx_prefabs/BreakableHuge"},
    {"ColoredRemovalParticle", "puzzle/particles_new/pfx_prefabs/BreakableHugeColored{0}"},
};

// Starts as a copy of the default table, so it must stay below it: static objects in one source
// file are initialised in order of definition.
const AssetTable TilePropertyHugeBreakable::ArcticAssetPaths = [] {
    AssetTable table = DefaultAssetPaths;
    table["ColoredIngredientImage"] = "puzzle/tiles/breakable_huge_colored/breakable_huge_ui";
    table["ColoredPrefab"] = "puzzle/tiles/breakable_huge_colored/breakable_huge";
    return table;
}();

// Neither this table nor the Avalanche one has a "Material" entry, so UpdateMaterialForCount
// changes nothing in those rulesets.
const AssetTable TilePropertyHugeBreakable::CollapseAssetPaths{
    {"IngredientImage", "puzzle/blocks/breakable_huge/breakable_huge_ui"},
    {"ColoredIngredientImage", "puzzle/blocks/breakable_huge/breakable_huge_ui"},
    {"Prefab", "puzzle/blocks/breakable_huge/breakable_huge"},
    {"ColoredPrefab", "puzzle/blocks/breakable_huge/breakable_huge"},
    {"RemovalParticle", "puzzle/particles_new/pfx_prefabs/BreakableHuge"},
    {"RemovalParticleAll", "puzzle/particles_new/pfx_prefabs/BreakableHuge"},
    {"ColoredRemovalParticle", "puzzle/particles_new/pfx_prefabs/BreakableHugeColored{0}"},
};

const AssetTable TilePropertyHugeBreakable::AvalancheAssetPaths{
    {"IngredientImage", "puzzle/game_pieces/avalanche/blocks/breakable_huge/breakable_huge_ui"},
    {"ColoredIngredientImage", "puzzle/blocks/breakable_huge/breakable_huge_ui"},
    {"Prefab", "puzzle/game_pieces/avalanche/blocks/breakable_huge/breakable_huge"},
    {"ColoredPrefab", "puzzle/blocks/breakable_huge/breakable_huge"},
    {"RemovalParticle", "puzzle/game_pieces/avalanche/blocks/breakable_huge/BreakableHuge_pfx"},
    {"RemovalParticleAll", "puzzle/game_pieces/avalanche/blocks/breakable_huge/BreakableHugeDestroy_pfx"},
    {"ColoredRemovalParticle", "puzzle/particles_new/pfx_prefabs/BreakableHugeColored{0}"},
};

// Specials that may damage the same block repeatedly in Arctic. UpdateWithMatch and CanBeDamagedBy
// both consult this list and have to agree.
const std::vector<SpecialTileType> TilePropertyHugeBreakable::ArcticAllowMultiHitTypes{SpecialTileType::Rocket};

const AssetTable& TilePropertyHugeBreakable::AssetPaths() {
    if (PuzzleConfig::IsAvalanche()) {
        return AvalancheAssetPaths;
    }
    if (PuzzleConfig::IsCollapse()) {
        return CollapseAssetPaths;
    }
    return PuzzleConfig::IsArctic() ? ArcticAssetPaths : DefaultAssetPaths;
}

std::string TilePropertyHugeBreakable::IngredientImage(TileColor color) {
    // Only whether there is a colour matters here; all colours share one picture.
    return AssetPath(AssetPaths(), color != TileColor::None ? "ColoredIngredientImage" : "IngredientImage");
}

std::string TilePropertyHugeBreakable::IngredientImage(const RecipeItemMessage& item) {
    return IngredientImage(item.color);
}

TileColor TilePropertyHugeBreakable::Color() const {
    const Ptr<TilePropertyHugeBreakable> anchor = Anchor();
    // The anchor's colour counts for the whole block. A part's own message is used only while no
    // anchor is found.
    return anchor ? anchor->message->color : message->color;
}

bool TilePropertyHugeBreakable::ShowParticles() const {
    return PuzzleConfig::IsCandy();
}

bool TilePropertyHugeBreakable::CanBeRemoved() const {
    const Ptr<TilePropertyHugeBreakable> anchor = Anchor();
    // All parts ask the same anchor, so the four become removable together once its count is 0. A
    // part without an anchor is never removable.
    return anchor && anchor->Count() == 0;
}

Ptr<RecipeItemMessage> TilePropertyHugeBreakable::RecipeItem() {
    // Only the anchor yields an item, so that a block is counted once and not four times. Callers
    // get null from the other parts.
    return IsAnchor() ? TilePropertyWithMessage::RecipeItem() : nullptr;
}

Ptr<RecipeItemMessage> TilePropertyHugeBreakable::MakeRecipeItem() const {
    // Collapse counts the pieces taken off, with no colour given; elsewhere the item stands for
    // the block, and any colour will do for a coloured one.
    if (PuzzleConfig::IsCollapse()) {
        return RecipeItemMessage::ForTile(TilePropertyType::HugeBreakableFragment);
    }
    return RecipeItemMessage::ForTile(Type(), message->color != TileColor::None ? TileColor::Any : TileColor::None);
}

// Finds the anchor from this part's slot and position. It depends on the neighbouring tiles being
// on the board already.
void TilePropertyHugeBreakable::UpdateAnchor(const Ref<Slot>& mySlot) {
    if (IsAnchor()) {
        _anchor = this;
        return;
    }
    // A position outside 1 to 3 is treated as 3, so the table lookup below stays in range.
    const int position = message->position >= 1 && message->position <= 3 ? message->position : 3;
    const IntVector2 offset = kOffsetFromAnchor[position];
    // The offset is subtracted to get back to the anchor: a part at 5,4 with position 3 has offset
    // 1,1 and looks at 4,3.
    const Ref<Slot> anchorSlot = LevelBoard().SlotAt(mySlot->X - offset.x, mySlot->Y - offset.y);
    // Stays null if that slot does not exist or holds some other tile. Whether the part found
    // there really is an anchor is checked in RepairIncompleteBlocks.
    _anchor = anchorSlot ? anchorSlot->TileProperty<TilePropertyHugeBreakable>() : nullptr;
}

// Checks each part against all four slots of its block, so when one is missing, the others fail as
// well and each is replaced in its own slot.
void TilePropertyHugeBreakable::RepairIncompleteBlocks(PuzzleBoard& board) {
    for (const Ref<Slot>& slot : board.AllSlots()) {
        const auto part = slot->TileProperty<TilePropertyHugeBreakable>();
        if (!part) {
            continue;
        }
        const Ptr<TilePropertyHugeBreakable> anchor = part->Anchor();
        // The position is checked here because the loop uses it as an index; the loop does not
        // start unless this holds.
        bool whole = anchor && anchor->IsAnchor() && part->message->position >= 0 && part->message->position < 4;
        for (int i = 0; whole && i < kPositions; ++i) {
            // The step from this part to the one at position i: from position 3 to position 0 it
            // is -1,-1, and to position 1 it is 0,-1.
            const IntVector2 offset = kOffsetFromAnchor[i] - kOffsetFromAnchor[part->message->position];
            const Ref<Slot> other = board.SlotAt(slot->X + offset.x, slot->Y + offset.y);
            const auto otherPart = other ? other->TileProperty<TilePropertyHugeBreakable>() : nullptr;
            // Having a huge breakable there is not enough. It must carry the matching position, or
            // it belongs to a neighbouring block.
            whole = otherPart && otherPart->message->position == i;
        }
        if (whole) {
            continue;
        }
        Log::Warning("Puzzle {0}: the huge breakable part at {1},{2} has no whole block around it; it becomes a plain "
                     "breakable",
                     board.Puzzle() ? board.Puzzle()->id : 0, slot->X, slot->Y);
        const auto layers = New<TilePropertyBreakableMessage>();
        // At least one layer, because a breakable with a count of 0 refuses hits and counts as
        // removable from the start.
        layers->count = std::max(part->Count(), 1);
        const auto replacement = New<TileMessage>();
        replacement->property = New<TilePropertyMessage>();
        replacement->property->Update(TilePropertyType::Breakable, layers);
        // The old part has to leave the slot before the factory puts the replacement there. It
        // goes without scoring.
        slot->DestroyTileImmediately(slot->GetTile(), false);
        board.GetTileFactory().Create(replacement, slot);
    }
}

// Returns false when the hit does not count: no anchor, nothing left, or, in Arctic, a match or
// source that has already been used on this block.
bool TilePropertyHugeBreakable::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) {
    const Ptr<TilePropertyHugeBreakable> anchor = Anchor();
    if (!anchor || anchor->Count() == 0) {
        return false;
    }
    if (match) {
        if (PuzzleConfig::IsArctic()) {
            // One match can reach several parts of the block. In Arctic only the first takes a
            // layer: if a match touches positions 1 and 3, the second call finds the ID on the
            // anchor and returns false. In other rulesets each call takes one.
            if (ContainsItem(anchor->_appliedMatchIDs, match->MatchID)) {
                return false;
            }
            anchor->_appliedMatchIDs.push_back(match->MatchID);
        }
        if (BreakableHits::IsTileRemover(match.Get()) && PuzzleConfig::IsExactRuleset(Ruleset::Candy)) {
            // Leaves one for the decrement at the end, so a count of 6 goes to 1 and then 0 in
            // this hit.
            anchor->message->count = 1;
        }
        // Unlike the tile remover above, this combination empties the block in every ruleset.
        if (BreakableHits::IsTypeDestroyerPlusTypePainter(match.Get())) {
            anchor->message->count = 1;
        }
        const Ptr<SpecialTileActivation>& activation = match->activatingSpecial;
        // In Arctic a special's damage source also counts just once per block, even when it
        // arrives with different match IDs. The listed types are exempt, and so is an activation
        // without a source.
        if (PuzzleConfig::IsArctic() && activation && activation->damageSource &&
            !ContainsItem(ArcticAllowMultiHitTypes, activation->specialTileType)) {
            const Ref<ITileProperty> source = activation->damageSource->Property();
            auto& sources = anchor->_damagingTileProperties;
            if (std::ranges::any_of(sources, [&](const auto& entry) { return entry.first == source; })) {
                return false;
            }
            // Kept on the anchor so that a hit on any other part sees it; CanBeDamagedBy reads the
            // same list and looks for a number other than 0.
            sources.emplace_back(source, 1);
        }
    }
    // The delay is tied to the slot that was hit, which need not be the anchor's.
    anchor->DecrementCount(t->GetSlot(), delay);
    return true;
}

// Must be called on the anchor, whose message holds the shared count, and only while that count is
// above 0; UpdateWithMatch sees to both.
void TilePropertyHugeBreakable::DecrementCount(const Ref<Slot>& caller, float delay) {
    --message->count;
    // A view with a helper shows its count by the tools left on it, one without by its material.
    // OnViewLoaded makes the same choice.
    if (_helper) {
        RemoveToolAfterDelay(caller, delay);
    } else {
        TriggerMaterialUpdateAfterDelay(caller, delay);
    }
}

void TilePropertyHugeBreakable::RemoveToolAfterDelay(const Ref<Slot>& caller, float delay) {
    RunAfterDelay(caller, delay, Bind(this, [this] { RemoveTool(); }));
}

void TilePropertyHugeBreakable::TriggerMaterialUpdateAfterDelay(const Ref<Slot>& caller, float delay) {
    RunAfterDelay(caller, delay, Bind(this, [this] { TriggerMaterialUpdate(); }));
}

void TilePropertyHugeBreakable::ShowDamageEffect() {
    // Limits the effect when hits come close together: after one at frame 100, the next can show
    // at frame 111 at the earliest.
    if (Time::FrameCount() <= _lastPfxTime + kFramesBetweenEffects || !ShowParticles() || !ViewObject()) {
        return;
    }
    _lastPfxTime = Time::FrameCount();
    const std::string path = Color() != TileColor::None
                                 ? Format(AssetPath(AssetPaths(), "ColoredRemovalParticle"), ColorNumber(Color()))
                                 : AssetPath(AssetPaths(), "RemovalParticle");
    OneShotParticle::InstantiateOnObject(ViewObject(), path, kEffectPoolLimit);
}

void TilePropertyHugeBreakable::RemoveTool() {
    ShowDamageEffect();
    // The count is read when the delay ends, so the sound fits the state of the block at that
    // moment.
    if (Count() > 0) {
        PlayBoardSound("sound/sfx/sfx_breakable_piece_removed/sfx_breakable_piece_removed.wav",
                       "breakable_piece_removed");
    } else {
        PlayBoardSound("sound/sfx/sfx_breakable_piece_removed/sfx_breakable_piece_removed_all.wav",
                       "breakable_piece_removed_all");
    }
    // The helper is looked up again because the view may have gone during the delay. SendTool
    // copes with a null tool.
    const Ref<SpriteRenderer> tool = _helper ? _helper->RemoveTool() : nullptr;
    // Only here does each tool taken off go to the goal as an item; in other rulesets this method
    // sends nothing.
    if (PuzzleConfig::IsCollapse() || (PuzzleConfig::IsArctic() && Color() != TileColor::None)) {
        SendTool(tool);
    }
}

void TilePropertyHugeBreakable::SendTool(const Ref<SpriteRenderer>& tool) {
    const Ptr<Goal> goal = LevelGame().GetGoal();
    if (!goal) {
        return;
    }
    const Ptr<RecipeItemMessage> item = RecipeItem();
    // Only the last tool of a coloured Arctic block also plays the destroy animation.
    const bool destroyed = PuzzleConfig::IsArctic() && Color() != TileColor::None && Count() == 0;
    // Without a view the centre falls back to a zero vector, which is also the start of the flight
    // if there is no tool.
    const Vec3 centre = ViewObject() ? ViewObject()->GetTransform()->Position() : Vec3{};
    // A copy, so the destroy animation does not depend on the block's own message.
    const auto blockMessage = CopyOf(message);
    const Ptr<Sprite> sprite = tool ? tool->GetSprite() : nullptr;
    const Vec3 start = tool ? tool->GetTransform()->Position() : centre;
    // Captures values and not this, so it can run without the block still being there. Anything
    // new it needs should be captured in the same way.
    const auto fly = [item, tool, sprite, start, destroyed, centre, blockMessage](Ref<RectTransform> target,
                                                                                  Action<> land) {
        BoardAnimations animations;
        if (!tool) {
            // With no tool there is no flight that could report its landing, so the landing is
            // reported at once.
            land();
        } else {
            const auto flight = BoardAnimationFlyingHugeBreakableFragment::Create(item, sprite, start, target, land);
            animations.push_back(flight);
            // The shadow is given the flight's duration, so that the two stay together.
            animations.push_back(
                BoardAnimationResourceShadow::Create(item, start, target, 0, flight->AnimationDuration()));
        }
        if (destroyed) {
            animations.push_back(BoardAnimationHugeBreakableDestroy::Create(blockMessage, centre, AssetPaths()));
        }
        return animations;
    };
    // One item for each call, matching the single tool that was removed.
    LevelGoals::OfLevel().AddFlyingRecipeAmount(LevelGoals::FlyingRecipeCreationDelegate(fly), *goal, item, 1);
}

void TilePropertyHugeBreakable::TriggerMaterialUpdate() {
    ShowDamageEffect();
    PlayBoardSound("sound/sfx/sfx_breakable_hit/sfx_breakable_hit.wav", "breakable_hit");
    UpdateMaterialForCount();
}

void TilePropertyHugeBreakable::UpdateMaterialForCount() {
    const std::string pattern = AssetPath(AssetPaths(), "Material");
    // A count of 0 has no material of its own, and an empty pattern means that the ruleset does
    // not show wear this way.
    if (Count() == 0 || !_renderer || pattern.empty()) {
        return;
    }
    // The count comes first and the colour second, the reverse of the coloured breakable: 3 left
    // with colour number 2 gives "breakable_huge3_2_material".
    MaterialLoader::LoadMaterialOnObjectWithRenderer(LoadedObject(), Format(pattern, Count(), ColorNumber(Color())),
                                                     _renderer);
}

std::string TilePropertyHugeBreakable::TemplatePath() const {
    // The anchor's single prefab stands for the whole block, so the other parts load none.
    if (!IsAnchor()) {
        return {};
    }
    return AssetPath(AssetPaths(), message->color != TileColor::None ? "ColoredPrefab" : "Prefab");
}

void TilePropertyHugeBreakable::SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) {
    TilePropertyWithMessage::SetupView(parent, previousProperty);
    // A part that is not the anchor brings no view of its own, so the view of the property it
    // replaces is taken down here, without score or recipe.
    if (!IsAnchor() && previousProperty) {
        previousProperty->DestroyView(false, false);
    }
}

void TilePropertyHugeBreakable::OnViewLoaded(const Ptr<Tile>& /*parent*/, const Ref<GameObject>& loaded) {
    _renderer = FindRenderer();
    _helper = loaded->GetComponentInChildren<HugeBreakableHelper>();
    if (_helper) {
        // Passes on the starting count, so that later calls to RemoveTool begin from the right
        // number of tools.
        _helper->InitializeColorAndCount(message->color, Count());
    } else {
        UpdateMaterialForCount();
    }
    _animator = loaded->GetComponent<velmora::Animator>();
}

// Extends a removal from one part to the whole block, so that no part is left behind.
void TilePropertyHugeBreakable::AddAllSlotsToRemovingMatch(const Ref<Slot>& mySlot, const Ptr<Match>& removingMatch) {
    // Checked before the position is used as an index; a bad one is logged and the match stays as
    // it was.
    if (message->position < 0 || message->position >= kPositions) {
        Log::Error("Specified argument was out of the range of valid values. Parameter name: position, actual value: "
                   "{0}",
                   message->position);
        return;
    }
    // From 5,4 with position 2 the anchor is at 5,3, and the loop visits 5,3, 6,3, 5,4 and 6,4, so
    // mySlot itself is included.
    const IntVector2 anchor = mySlot->Position() - kOffsetFromAnchor[message->position];
    const PuzzleBoard& board = LevelBoard();
    for (const IntVector2 offset : kOffsetFromAnchor) {
        const Ref<Slot> slot = board.SlotAt(anchor + offset);
        // Slots off the board or without a huge breakable are passed over, so an incomplete block
        // adds only the parts it has.
        if (slot && slot->HasTileWithProperty(TilePropertyType::HugeBreakable)) {
            removingMatch->Slots.insert(slot);
            AffectedProperties affected;
            affected.tileProperty = slot->GetTile()->Property();
            // Replaces whatever the match had recorded for this slot.
            removingMatch->affectedProperties[slot] = affected;
        }
    }
}

std::vector<std::string> TilePropertyHugeBreakable::RemovalParticles() const {
    // Only the anchor answers, so that removing the four parts gives one burst.
    if (!IsAnchor() || !ShowParticles()) {
        return {};
    }
    if (Color() != TileColor::None) {
        return {Format(AssetPath(AssetPaths(), "ColoredRemovalParticle"), ColorNumber(Color()))};
    }
    return {AssetPath(AssetPaths(), "RemovalParticleAll")};
}

bool TilePropertyHugeBreakable::AffectedBySpecialTileType(SpecialTileType type) const {
    return BreakableHits::AffectedBySpecialTileType(type);
}

bool TilePropertyHugeBreakable::AffectedBySpecialSwapType(SpecialSwapType type) const {
    return BreakableHits::AffectedBySpecialSwapType(type);
}

bool TilePropertyHugeBreakable::AffectedByAdjacentMatch(const Ref<Slot>& slot) const {
    // Comes before the anchor test, so a query without a slot is accepted even for a part that has
    // no anchor.
    if (!slot) {
        return true;
    }
    if (!Anchor()) {
        return false;
    }
    if (Color() == TileColor::None) {
        return true;
    }
    // A coloured block needs a tile of its own colour in the matched slot; an empty slot does not
    // count.
    return slot->GetTile() && slot->GetTile()->GetColor() == Color();
}

// Asks ahead whether a source could still do damage, without recording anything; UpdateWithMatch
// makes the entries. Outside Arctic, or with no source given, the answer is yes.
bool TilePropertyHugeBreakable::CanBeDamagedBy(const Ptr<ITileProperty>& other) const {
    if (!PuzzleConfig::IsArctic() || !other) {
        return true;
    }
    if (const auto special = other.As<TilePropertySpecial>();
        special && special->specialTile && ContainsItem(ArcticAllowMultiHitTypes, special->specialTile->Type())) {
        return true;
    }
    const Ptr<TilePropertyHugeBreakable> anchor = Anchor();
    if (!anchor) {
        return true;
    }
    const Ref<ITileProperty> source = other;
    return std::ranges::none_of(anchor->_damagingTileProperties,
                                [&](const auto& entry) { return entry.first == source && entry.second != 0; });
}

Vec3 TilePropertyHugeBreakable::GetRocketTargetOffset() const {
    const Vec2 point = RandomInUnitCircle();
    // Picks a point in a disc of radius 0.5 around 0.5,-0.5, so x runs from 0 to 1 and y from -1
    // to 0. The random point 1,0 gives 1,-0.5.
    return {0.5f + 0.5f * point.x, -0.5f + 0.5f * point.y, 0};
}

REGISTER_TILE_KIND(HugeBreakable);

} // namespace velmora
