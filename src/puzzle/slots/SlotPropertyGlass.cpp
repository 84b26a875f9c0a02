/*
 * Keeps the layers of a glass cell and shows them. UpdateWithMatch decides whether a hit counts,
 * and DecrementCount takes the layer off at once but leaves material and particles to
 * RefreshVisual after the match's delay. Game logic therefore sees the new count before the player
 * does. At zero only Break glass asks to be removed; other types stay as cells with their renderer
 * off. In Collapse rulesets the count never changes the material.
 */
#include "puzzle/slots/SlotPropertyGlass.h"

#include "core/pools/OneShotParticle.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTileActivation.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr const char* kHitParticle = "puzzle/particles_new/pfx_prefabs/TileBreak";
constexpr int kHitParticleLimit = 20;

// The type shapes the look only on the last layer, except for Break, which has its own material at
// each count. Square glass with two layers shows glass2, then glass1_2.
const char* MaterialFor(GlassType type, int count) {
    const bool waffle = type == GlassType::Break;
    switch (count) {
    case 1:
        switch (type) {
        case GlassType::Square: return "puzzle/slots/glass/glass1_2_material";
        case GlassType::Rectangle: return "puzzle/slots/glass/glass1_3_material";
        case GlassType::Special: return "puzzle/slots/glass/glass1_4_material";
        case GlassType::Break: return "puzzle/slots/glass/glass_waffle_1_material";
        default: return "puzzle/slots/glass/glass1_1_material";
        }
    case 2: return waffle ? "puzzle/slots/glass/glass_waffle_2_material" : "puzzle/slots/glass/glass2_material";
    case 3: return waffle ? "puzzle/slots/glass/glass_waffle_3_material" : "puzzle/slots/glass/glass3_material";
    default: return "puzzle/slots/glass/glass1_1_material";
    }
}

bool IsTileRemoverOutsideArctic(const SpecialTileActivation* special) {
    return special && special->bonusType == BonusType::TileRemover && !PuzzleConfig::IsArctic();
}

} // namespace

std::string SlotPropertyGlass::TemplatePath() {
    return PuzzleConfig::IsCollapse() ? "puzzle/blocks/glass/glass" : "puzzle/slots/glass/glass";
}

std::string SlotPropertyGlass::IngredientImage() {
    return PuzzleConfig::IsCollapse() ? "puzzle/blocks/glass/block_glass_ui.png" : "";
}

void SlotPropertyGlass::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    SlotPropertyWithMessage::SetupWithMessage(msg);
    // The base call has to come first, as it fills message. A count of -1 becomes 0, and one above
    // kMaxCount is cut to it.
    message->count = std::clamp(message->count, 0, kMaxCount);
}

Ptr<RecipeItemMessage> SlotPropertyGlass::RecipeItem() {
    if (!_recipeItem) {
        _recipeItem = RecipeItemMessage::ForSlotProperty(SlotPropertyType::Glass);
    }
    // One item is reused for all calls, so its glass type is set anew each time in case the
    // settings have changed.
    _recipeItem->glassType = message->glassType;
    return _recipeItem;
}

bool SlotPropertyGlass::ShouldBeRemoved() const {
    return message->glassType == GlassType::Break && Count() == 0;
}

bool SlotPropertyGlass::PrioritizedForFirework() const {
    // In Arctic a Blank cell on its last layer is no preferred target, while the same cell with
    // two layers is.
    if (PuzzleConfig::IsArctic() && message->glassType == GlassType::Blank && Count() == 1) {
        return false;
    }
    return Count() > 0;
}

// A value ends the hit and becomes the result of UpdateWithMatch, with the count untouched; no
// value lets the hit through to the glass. Chains and traps are tested before the tray, so a
// chained tray gives true.
std::optional<bool> SlotPropertyGlass::HitRefusedByTile(const Slot& slot) const {
    using enum TilePropertyType;
    if (slot.HasProperty(SlotPropertyType::Chain) || slot.IsTrapped()) {
        return true;
    }
    if (slot.HasProperty(SlotPropertyType::Tray)) {
        return false;
    }
    switch (slot.HasTile() ? slot.GetTile()->Type() : None) {
    case Deadweight:
    case Chargeable: return true;
    case Breakable:
    case Splitter:
    case Spreadable:
    case SpreadablePlus:
    case QuestionBox:
    case Plastic:
    case RepairingBreakable:
    case HugeBreakable:
    case SuperBreakable:
    case Shell:
    case TogglingBreakable: return false;
    default: return std::nullopt;
    }
}

bool SlotPropertyGlass::UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) {
    const SpecialTileActivation* special = match->activatingSpecial.Get();
    if (Count() == 0 || BlockedByWall(slot, match->activatingSpecial)) {
        return false;
    }
    if (const std::optional<bool> refused = HitRefusedByTile(*slot)) {
        return *refused;
    }
    bool showEffect = true;
    if (PuzzleConfig::IsCollapse() && !slot->HasTile()) {
        // An empty cell is hit only by the special that stood on it.
        if (!special || !special->damageSource || special->damageSource->GetSlot() != slot) {
            return false;
        }
    }
    // A single tap that forms no group wears no glass, unless the tile tapped is a special.
    if (PuzzleConfig::IsCollapse() && !special && PuzzleConfig::SingleTapCollapse() && match->Slots.size() <= 1 &&
        !slot->TileProperty<TilePropertySpecial>()) {
        return false;
    }
    if (IsTileRemoverOutsideArctic(special)) {
        // Set to 1 so that the decrement below clears all layers in one hit: three layers go 3, 1,
        // 0. The effect is left out for this special.
        message->count = 1;
        showEffect = false;
    }
    const Ptr<SpecialTileDescriptor>& created = match->specialToCreate;
    // In Candy the cell where a new special appears is cleared in one hit as well, here with its
    // effect. Wrapped specials take a single layer like other hits.
    if (PuzzleConfig::IsExactRuleset(Ruleset::Candy) && created && created->slot == slot && !created->wrapped) {
        message->count = 1;
    }
    DecrementCount(true, showEffect, match->RemovalDelay());
    return true;
}

void SlotPropertyGlass::DecrementCount(bool shouldUpdateMaterial, bool shouldPlayParticle, float delay) {
    // Keeps the count from going below zero when a caller other than UpdateWithMatch hits a
    // cleared cell.
    if (Count() == 0) {
        return;
    }
    --message->count;
    // Cookie levels credit a layer here only while others remain: 3 to 2 sends one, 1 to 0 sends
    // none from this place.
    if (PuzzleConfig::IsCookie() && Count() > 0) {
        if (const Ptr<Goal> goal = LevelGame().GetGoal()) {
            LevelGoals::OfLevel().AddFlyingRecipeAmount(*goal, RecipeItem(), GetTransform()->Position(), delay, 1, 1,
                                                        1);
        }
    }
    RefreshVisualAfterDelay(delay, shouldUpdateMaterial, shouldPlayParticle);
}

void SlotPropertyGlass::IncrementCount() {
    ++message->count;
    if (Count() > kMaxCount) {
        // Steps past the maximum wrap round: Blank glass goes back to one layer, other types to
        // none.
        message->count = message->glassType == GlassType::Blank ? 1 : 0;
    }
    UpdateMaterialForCount();
}

void SlotPropertyGlass::RefreshVisualAfterDelay(float delay, bool shouldUpdateMaterial, bool shouldPlayParticle) {
    // The count is read when the delay ends, not now. If two hits land before the first refresh,
    // both refreshes show the lower count.
    RunAfterDelay(this, delay, Bind(this, [this, shouldUpdateMaterial, shouldPlayParticle] {
                      RefreshVisual(shouldUpdateMaterial, shouldPlayParticle);
                  }));
}

void SlotPropertyGlass::RefreshVisual(bool shouldUpdateMaterial, bool shouldPlayParticle) {
    if (shouldUpdateMaterial) {
        UpdateMaterialForCount();
    }
    if (shouldPlayParticle) {
        PlayRemovalParticles(GetGameObject());
    }
}

void SlotPropertyGlass::UpdateMaterialForCount() {
    if (!message || PuzzleConfig::IsCollapse()) {
        return;
    }
    if (!_renderer) {
        _renderer = GetComponentInChildren<MeshRenderer>();
    }
    if (!_renderer) {
        return;
    }
    if (Count() == 0) {
        // Switched off, not destroyed, so that IncrementCount can bring the glass back.
        _renderer->SetEnabled(false);
        return;
    }
    if (Count() <= kMaxCount) {
        _renderer->SetEnabled(true);
    }
    MaterialLoader::LoadMaterialOnObjectWithRenderer(GetGameObject(), MaterialFor(message->glassType, Count()),
                                                     _renderer);
}

void SlotPropertyGlass::PlayRemovalParticles(const Ref<GameObject>& parent) {
    if (const Ref<GameObject> effect = PrefabLoader::InstantiateOnObject(parent, kHitParticle)) {
        if (const auto oneShot = effect->GetComponent<OneShotParticle>()) {
            oneShot->prefabName = kHitParticle;
            oneShot->shouldPool = true;
            oneShot->limit = kHitParticleLimit;
        }
    }
    PlayBoardSound("sound/sfx/sfx_glass_hit/sfx_glass_hit.wav", "glass_hit");
}

void SlotPropertyGlass::DestroyView(bool isRecipe) {
    SlotPropertyWithMessage::DestroyView(isRecipe);
    // Asked for after the view is gone, and for recipe views too.
    LevelBoardController().RequestGlassBorderDeferredUpdate();
}

bool SlotPropertyGlass::Is1x1Glass(const Ref<Slot>& slot) {
    // A missing neighbour, as at the edge of the board, counts as one without glass.
    return std::ranges::none_of(
        slot->Neighbors, [](const Ref<Slot>& next) { return next && next->HasProperty(SlotPropertyType::Glass); });
}

void SlotPropertyGlass::SwitchTo1x1GlassIfNeeded(const Ref<Slot>& slot) {
    if (!Is1x1Glass(slot)) {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : GetGameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->GetGameObject()->SetActive(renderer->ObjectName() == "QuadSingle");
        if (renderer->ObjectName() == "QuadSingle") {
            // The cached renderer may be one that was just hidden, so it is replaced before the
            // material is updated.
            _renderer = renderer;
        }
    }
    UpdateMaterialForCount();
}

DESCRIBE(SlotPropertyGlass) {
    // May be left unset: UpdateMaterialForCount then looks for a renderer among the children.
    OPTIONAL_FIELD(_renderer);
}

} // namespace velmora
