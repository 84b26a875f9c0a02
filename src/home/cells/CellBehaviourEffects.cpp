/*
 * Plays the motion, particles, sound and vibration that answer completing, swapping and previewing
 * what a cell shows. A moment name such as "placed" or "option" is handed by PlayItemAnimation to
 * an effect controller, while PlayItemParticles joins it to a folder and a prefix to get a prefab
 * path. Prefixes and animator controllers come from an override where one applies, otherwise from
 * the room, the cell's name and its measured size. GetObjectBoundsSize writes the shared
 * furnitureBounds that GetPositionForParticles reads, so a position taken from it is only as fresh
 * as the last measurement. WipeTransition stands apart and drives a material over several frames.
 */
#include "app/App.h"
#include "config/game/AppConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/particles/ParticleSystem.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/HomeItemPlacedEffectController.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "home/techart/WipeTransitionManager.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "render/pipeline/RenderSystem.h"
#include "render/techart/AnimationOverride.h"
#include "render/techart/ParticleHelper.h"
#include "render/techart/ParticleOverride.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"

namespace velmora {

namespace {

constexpr std::string_view kParticleFolder = "home/pfx/housing_pfx/";
constexpr std::string_view kEffectController = "home/pfx/housing_pfx/pfx_home_item_controller";
constexpr std::string_view kPlacedSound = "sound/sfx/sfx_cell_placed/sfx_cell_placed";
constexpr std::string_view kCleanupSound = "sound/sfx/sfx_cell_cleanup/sfx_cell_cleanup";
constexpr std::string_view kDemolitionSound = "sound/sfx/sfx_cell_demo/sfx_cell_demo";
constexpr std::string_view kSwappedSound = "sound/sfx/sfx_cell_swapped/sfx_cell_swapped";
constexpr float kWipeSeconds = 0.68f;
constexpr float kWipeStart = 3;
// Subtracted in full by the end of a wipe, so the shader value runs from 3 down to 3 - 6 = -3.
constexpr float kWipeTravel = 6;
constexpr float kParticleLift = 0.2f;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A result ending in an underscore is completed by a moment name, so "pfx_home_rug_" and "placed"
// give "pfx_home_rug_placed"; one without it, like "pfx_home_clean_up", is already a whole effect
// name. `placementTable` changes the answer for Plants, SuperSmallWall and SuperSmallFloor only.
std::string_view PrefixFor(PlacementParticles type, bool placementTable) {
    using enum PlacementParticles;
    switch (type) {
    case Generic:
    case Item: return "pfx_home_item_";
    case Plants: return placementTable ? "pfx_vur_plants_" : "pfx_home_item_";
    case Wall: return "pfx_home_wall_";
    case Floor: return "pfx_home_floor_";
    case ExtraLarge: return "pfx_home_item_xl_";
    case Demolition: return "pfx_home_item_demolition";
    case Cleanup: return "pfx_home_clean_up";
    case Small: return "pfx_home_diy_";
    case WallArt: return "pfx_home_wall_art_";
    case Ceiling: return "pfx_home_ceiling_";
    case Rug: return "pfx_home_rug_";
    case Sand: return "pfx_home_diy_sand";
    case SmallCleanup: return "pfx_home_diy_clean_up";
    case SmallDemolition: return "pfx_home_item_demolition_small";
    case SuperSmallCleanup: return "pfx_home_diy_clean_up_small";
    case SuperSmallDemolition: return "pfx_home_diy_demolition_small";
    case Roof: return "pfx_home_roof_";
    case MouldingUpper: return "pfx_home_moulding_upper_";
    case MouldingLower: return "pfx_home_moulding_lower_";
    case SuperSmallWall: return placementTable ? "pfx_home_wall_super_small_" : "pfx_home_super_small_wall_";
    case SuperSmallFloor: return placementTable ? "pfx_home_floor_super_small_" : "pfx_home_super_small_floor_";
    case Cone: return "pfx_home_diy_cone_";
    case Cylindrical: return "pfx_home_diy_cylindrical_";
    case V2Item: return "pfx_home_item_v2_";
    case V2SmallDIY: return "pfx_home_diy_v2_";
    case V2ExtraLarge: return "pfx_home_item_xl_v2_";
    case None: return "";
    }
    // Reached only by a value outside the enumerators above, which gets the same empty prefix as
    // None.
    return "";
}

} // namespace

// False without a cell, so effects asked for before the set-up fall back to the ordinary, non-DIY
// choices.
bool CellBehaviour::InDIYRoom() const {
    return _cell && FeatureRooms::Furnishes(_cell->expansionID);
}

// Needs a cell, as `_cell` is read unchecked. The name picks the effect: "Demolition" must match
// exactly, while the other special tasks match by how the name begins, so a cell called
// "CleanWindow" plays "clean_up" and one called "Sofa" falls through to "placed".
void CellBehaviour::PlayCompletionEffects() {
    const std::string& name = _cell->name;
    const auto cleanUp = [this](std::string_view particles) {
        PlayItemParticles(std::string(particles));
        AudioController::Instance().PlaySFX(std::string(kCleanupSound));
        HapticsManager::PlayHaptics("cell_cleanup");
        // Only a cell with a single new item reveals it here; with several, the choice among them
        // is left open and nothing springs. The item is activated before the animation so that it
        // is visible while it moves.
        if (_newItems.size() == 1 && _newItems.front()) {
            _newItems.front()->SetActive(true);
            PlayItemAnimation("unlocked", nullptr);
        }
    };
    if (name == "Demolition") {
        PlayItemParticles("demolition");
        AudioController::Instance().PlaySFX(std::string(kDemolitionSound));
        HapticsManager::PlayHaptics("cell_demo");
    } else if (name.starts_with("Clean")) {
        cleanUp("clean_up");
    } else if (name.starts_with("Disassemble") || name.starts_with("Strip") || name.starts_with("Repair")) {
        cleanUp("disassemble");
    } else if (name.starts_with("Sand")) {
        cleanUp("sand");
    } else {
        PlayItemAnimation("placed", nullptr);
        PlayItemParticles("placed");
        AudioController::Instance().PlaySFX(std::string(kPlacedSound));
        HapticsManager::PlayHaptics("cell_placed");
    }
}

// Same effects as the last branch of PlayCompletionEffects, but whatever the cell is called, and
// usable without a cell: the animation is then skipped and the particles use an empty name.
void CellBehaviour::PlayPlacedAnimation() {
    PlayItemAnimation("placed", nullptr);
    PlayItemParticles("placed");
    AudioController::Instance().PlaySFX(std::string(kPlacedSound));
    HapticsManager::PlayHaptics("cell_placed");
    RenderSystem::Instance().RestartAutoPause();
}

void CellBehaviour::PlayDisplayEffect(int previous, int option) {
    // A previous option of 0 counts as nothing chosen yet, so the first preview plays "unlocked"
    // without the swap sound or vibration. After that, going from 2 to 3 plays "option", and
    // picking 2 again while 2 is shown plays nothing.
    if (previous == 0) {
        PlayItemAnimation("unlocked", nullptr);
        PlayItemParticles("unlocked");
    } else if (previous != option) {
        PlayItemAnimation("option", nullptr);
        PlayItemParticles("option");
        AudioController::Instance().PlaySFX(std::string(kSwappedSound));
        HapticsManager::PlayHaptics("cell_swapped");
    }
}

void CellBehaviour::PlayItemAnimation(const std::string& animationName, std::vector<Ref<GameObject>>* triggeredCells) {
    if (!_cell || !GetGameObject()) {
        return;
    }
    RenderSystem::Instance().RestartAutoPause();
    activeOptionObject = Ref<GameObject>(GetGameObject());
    // The object to animate is the selected option if its index is within the items, else the sole
    // new item, else the cell's own object.
    const int index = IndexForOption(_selectedOption);
    if (index >= 0 && index < std::ssize(_newItems)) {
        activeOptionObject = _newItems[static_cast<size_t>(index)];
    } else if (_newItems.size() == 1) {
        activeOptionObject = _newItems.front();
    }
    // When the pick is missing or hidden, the last active item in the list stands in for it. If
    // none is active the first pick stays, which may be null; AnimatedObjectOf passes a null
    // through.
    if (!activeOptionObject || !activeOptionObject->ActiveSelf()) {
        for (auto item = _newItems.rbegin(); item != _newItems.rend(); ++item) {
            if (*item && (*item)->ActiveSelf()) {
                activeOptionObject = *item;
                break;
            }
        }
    }
    // An effect controller already under the cell is used again, so a new one is created only when
    // the search finds none.
    placedFXController = GetComponentInChildren<HomeItemPlacedEffectController>(true);
    if (!placedFXController) {
        // Called for its side effect: it fills furnitureBounds, whose center
        // GetPositionForParticles may return a few lines below.
        GetObjectBoundsSize();
        const Ref<GameObject> effect =
            PrefabLoader::InstantiateOnObject(Ref<GameObject>(GetGameObject()), std::string(kEffectController));
        if (effect) {
            effect->GetTransform()->SetPosition(GetPositionForParticles());
            placedFXController = effect->GetComponent<HomeItemPlacedEffectController>();
        }
    }
    if (placedFXController) {
        placedFXController->activeOption = AnimatedObjectOf(activeOptionObject);
        placedFXController->PlayItemAnimation(animationName);
    }
    std::vector<Ref<GameObject>> own;
    // The cell that starts a chain passes null and uses a local list; every cell further along
    // shares that same list by reference, so a cell reached by two routes is still found in it.
    std::vector<Ref<GameObject>>& triggered = triggeredCells ? *triggeredCells : own;
    // The cell enters itself before visiting its children, which is what ends a loop. If A and B
    // name each other, A adds A and calls B, B adds B, finds A in the list and returns; adding it
    // later would recurse without end.
    triggered.emplace_back(GetGameObject());
    if (!animationOverride) {
        return;
    }
    for (const Ref<GameObject>& child : animationOverride->childCells) {
        if (child && std::ranges::find(triggered, child) == triggered.end()) {
            PlayDependentCellAnimation(child, animationName, triggered);
        }
    }
}

// `childCell` must not be null; the caller checks it. A child springs only if its cell is
// completed and not obsolete, and it then carries the chain on to its own children through
// PlayItemAnimation.
void CellBehaviour::PlayDependentCellAnimation(const Ref<GameObject>& childCell, const std::string& animationName,
                                               std::vector<Ref<GameObject>>& triggeredCells) {
    if (const Ref<CellBehaviour> cell = childCell->GetComponent<CellBehaviour>();
        cell && cell->Cell() && Completed(*cell->Cell()) && !cell->IsObsolete()) {
        cell->PlayItemAnimation(animationName, &triggeredCells);
    }
    RenderSystem::Instance().RestartAutoPause();
}

// Looks for the animator on the option first and then one level up, on the container that may wrap
// it. With neither, the option itself is returned, so the result is null only for a null option.
Ref<GameObject> CellBehaviour::AnimatedObjectOf(const Ref<GameObject>& option) const {
    if (!option) {
        return option;
    }
    if (option->GetComponent<Animator>()) {
        return option;
    }
    const Ref<Transform> parent = option->GetTransform()->Parent();
    return parent && parent->GetGameObject()->GetComponent<Animator>() ? Ref<GameObject>(parent->GetGameObject())
                                                                       : option;
}

std::string CellBehaviour::GetParticleType(PlacementParticles type) const {
    if (type != PlacementParticles::None) {
        return std::string(PrefixFor(type, false));
    }
    const std::string& name = _cell ? _cell->name : std::string();
    // The tests are case-sensitive substring matches and their order decides: "WallMirror" stops
    // here as a plain wall, while "FloorMirror" passes this test and becomes wall art before the
    // floor test is reached.
    if (Contains(name, "Wall")) {
        return Contains(name, "Art") || Contains(name, "Decor") ? "pfx_home_wall_art_" : "pfx_home_wall_";
    }
    if (Contains(name, "Painting") || Contains(name, "Mirror")) {
        return "pfx_home_wall_art_";
    }
    if (Contains(name, "Floor") || Contains(name, "Lawn") || Contains(name, "Ground")) {
        return "pfx_home_floor_";
    }
    if (Contains(name, "Ceiling")) {
        return "pfx_home_ceiling_";
    }
    // An exact match, unlike the tests above, so "HallRug" goes on to the room and size rules.
    if (name == "Rug") {
        return "pfx_home_rug_";
    }
    if (InDIYRoom()) {
        return "pfx_home_diy_";
    }
    // Size is consulted last, since without custom spots it means measuring every mesh of the
    // cell.
    return ShouldUseExtraLargeParticles() ? "pfx_home_item_xl_" : "pfx_home_item_";
}

// Without an explicit type both tables agree, because the choice by name and size is shared.
std::string CellBehaviour::GetPlacementParticleType(PlacementParticles type) const {
    return type == PlacementParticles::None ? GetParticleType(type) : std::string(PrefixFor(type, true));
}

void CellBehaviour::PlayItemParticles(std::string particleName) {
    RenderSystem::Instance().RestartAutoPause();
    // In a DIY room the type is given as Small, which bypasses the name rules of GetParticleType;
    // a wall there gets "pfx_home_diy_" rather than "pfx_home_wall_".
    const std::string base = GetParticleType(InDIYRoom() ? PlacementParticles::Small : PlacementParticles::None);
    const Ref<GameObject> self(GetGameObject());
    // Without custom spots one effect covers the whole cell, placed and scaled from its bounds.
    // With them, each spot gets its own effect and the cell's size is not used for its scale.
    if (_customParticleSpots.empty()) {
        const Ref<GameObject> effect =
            PrefabLoader::InstantiateOnObject(self, Concat(kParticleFolder, base, particleName));
        FormatParticles(effect);
        ParticleHelper::StartParticles(effect);
        return;
    }
    const bool full = ToLower(_cell ? _cell->name : "").ends_with("full");
    for (const Ref<GameObject>& spot : _customParticleSpots) {
        if (!spot) {
            continue;
        }
        std::string prefix = base;
        // Only a spot with an override can change the prefix or the moment name; a plain spot uses
        // what it is given.
        if (const Ref<ParticleOverride> override = spot->GetComponent<ParticleOverride>()) {
            prefix = GetParticleType(override->_particleType);
            // These prefixes are whole effect names, so a moment name added to them would give a
            // different path.
            if (prefix.ends_with("demolition") || prefix.ends_with("clean_up") || prefix.ends_with("sand")) {
                particleName.clear();
            }
            if (particleName == "demolition" || particleName == "clean_up") {
                particleName = "placed";
            }
            // Tested after the replacement above, so on a cell whose name ends in "full", in any
            // case, a "clean_up" first becomes "placed" and then "watered".
            if (full && particleName == "placed") {
                particleName = "watered";
            }
        }
        const Ref<GameObject> effect =
            PrefabLoader::InstantiateOnObject(self, Concat(kParticleFolder, prefix, particleName));
        FormatParticlesSpots(effect, spot);
        ParticleHelper::StartParticles(effect);
    }
}

void CellBehaviour::FormatParticles(const Ref<GameObject>& effect) {
    if (!effect) {
        return;
    }
    effect->GetTransform()->SetLocalPosition(GetPositionForParticles());
    effect->GetTransform()->SetLocalScale(GetObjectBoundsSize());
}

// Copies local values, so the effect lands on the spot only while the parents of both share the
// same position, rotation and scale.
void CellBehaviour::FormatParticlesSpots(const Ref<GameObject>& effect, const Ref<GameObject>& spot) {
    if (!effect || !spot) {
        return;
    }
    const Ref<Transform> from = spot->GetTransform();
    effect->GetTransform()->SetLocalPosition(from->LocalPosition());
    effect->GetTransform()->SetLocalRotation(from->LocalRotation());
    effect->GetTransform()->SetLocalScale(from->LocalScale());
}

// Floors get a point 0.2 above the cell's origin and ceilings one 0.2 below it. Everything else,
// floor decor included, uses the center of the last measured bounds, so GetObjectBoundsSize should
// have run before.
Vec3 CellBehaviour::GetPositionForParticles() const {
    const std::string& name = _cell ? _cell->name : std::string();
    if (Contains(name, "Floor") && !Contains(name, "Decor")) {
        return {0, kParticleLift, 0};
    }
    if (Contains(name, "Ceiling")) {
        return {0, -kParticleLift, 0};
    }
    return furnitureBounds.center;
}

// Refreshes furnitureMeshs, furnitureBounds and furnitureSize as well as returning the size.
// Without meshes it returns early with (1, 1, 1), which as a scale changes nothing, and the stored
// bounds keep their previous value.
Vec3 CellBehaviour::GetObjectBoundsSize() {
    furnitureMeshs = GetComponentsInChildren<MeshRenderer>(true);
    if (furnitureMeshs.empty()) {
        return Vec3(1);
    }
    const Ref<MeshRenderer>& first = furnitureMeshs.front();
    if (first->GetGameObject()->Name().size() <= 1) {
        furnitureBounds = first->WorldBounds();
    }
    for (size_t index = 1; index < furnitureMeshs.size(); ++index) {
        const Ref<MeshRenderer>& renderer = furnitureMeshs[index];
        if (Contains(renderer->GetGameObject()->Name(), "Quad")) {
            continue;
        }
        const Vec3 center = furnitureBounds.center;
        // A center at the origin is read as "nothing measured yet": the renderer's bounds replace
        // the stored ones instead of joining them, since enclosing the empty default would stretch
        // the result to the origin.
        if (Approximately(center.x, 0) && Approximately(center.y, 0) && Approximately(center.z, 0)) {
            furnitureBounds = renderer->WorldBounds();
        } else {
            furnitureBounds = furnitureBounds.Enclosing(renderer->WorldBounds());
        }
    }
    furnitureSize = furnitureBounds.Size();
    return furnitureSize;
}

bool CellBehaviour::ShouldUseCalmAnimationSet() const {
    const std::string& name = _cell ? _cell->name : std::string();
    return std::ranges::any_of(AnimationHelper()._kCalmCellNames,
                               [&](std::string_view calm) { return Contains(name, calm); });
}

// Not const because it measures the cell again, overwriting the stored bounds.
bool CellBehaviour::ShouldUseLargeAnimationSet() {
    return AnimationHelper::IsLarge(GetObjectBoundsSize());
}

bool CellBehaviour::ShouldUseExtraLargeParticles() const {
    if (_customParticleSpots.empty()) {
        // The cast is needed because measuring updates the stored bounds, so this const method
        // does change the cell.
        return ParticleHelper::IsExtraLarge(const_cast<CellBehaviour*>(this)->GetObjectBoundsSize());
    }
    for (const Ref<GameObject>& spot : _customParticleSpots) {
        if (!spot) {
            continue;
        }
        const Vec3 scale = spot->GetTransform()->LocalScale();
        // The first spot that gives a clear answer decides for the whole cell. One within the
        // threshold on all three axes means no; one above it on some axis but not extra large by
        // the helper's rule passes the question to the next spot.
        if (scale.x <= ParticleHelper::_kExtraLargeSizeThreshold &&
            scale.y <= ParticleHelper::_kExtraLargeSizeThreshold &&
            scale.z <= ParticleHelper::_kExtraLargeSizeThreshold) {
            return false;
        }
        if (ParticleHelper::IsExtraLarge(scale)) {
            return true;
        }
    }
    return false;
}

std::string CellBehaviour::PlacedAnimatorController() {
    // The first rule that applies wins: override, DIY room, calm name, large size, standard. An
    // override ends the search even when its type has no case here, so such a cell gets the
    // standard controller whatever its name or size.
    if (animationOverride) {
        using enum PlacementAnimationType;
        switch (animationOverride->animationType) {
        case Calm: return "Effects/ItemPlacedAnimation/item_calm_placed_ac";
        case VerticalOnly: return "Effects/ItemPlacedAnimation/item_only_y_placed_ac";
        case SidewaysOnly: return "Effects/ItemPlacedAnimation/item_no_y_placed_ac";
        case TopVerticalOnly: return "Effects/ItemPlacedAnimation/item_top_only_y_placed_ac";
        case TopSwayX: return "Effects/ItemPlacedAnimation/item_top_sway_x_placed_ac";
        case TopSwayZ: return "Effects/ItemPlacedAnimation/item_top_sway_z_placed_ac";
        case TwirlUp: return "Effects/ItemPlacedAnimation/item_twirl_up_placed_ac";
        default: return "Effects/ItemPlacedAnimation/item_placed_ac";
        }
    }
    if (InDIYRoom()) {
        return "Effects/ItemPlacedAnimation/diy_item_placed_ac";
    }
    if (ShouldUseCalmAnimationSet()) {
        return "Effects/ItemPlacedAnimation/item_calm_placed_ac";
    }
    // Kept behind the cheaper tests, as it measures all the cell's meshes.
    if (ShouldUseLargeAnimationSet()) {
        return "Effects/ItemPlacedAnimation/item_large_placed_ac";
    }
    return "Effects/ItemPlacedAnimation/item_placed_ac";
}

// Gives up quietly at each missing piece, so a cell without a wipe mesh or with another shader
// simply shows its new finish at once.
Routine CellBehaviour::WipeTransition(int activeOption) {
    _wipeManager = GetComponentInChildren<WipeTransitionManager>(true);
    if (!_wipeManager) {
        co_return;
    }
    _wipeManager->Setup();
    const Ptr<Material> wipe = _wipeManager->WipeMaterial();
    if (!wipe || !wipe->shader || !Contains(wipe->shader->Name(), "Wall + Floor")) {
        co_return;
    }
    // The number is used directly as a position in wipeMaterials, without IndexForOption. One out
    // of range, or an empty slot, ends the routine before the texture or "_Wipe" is written here.
    if (activeOption < 0 || activeOption >= std::ssize(_wipeManager->wipeMaterials)) {
        co_return;
    }
    const Ptr<Material>& from = _wipeManager->wipeMaterials[static_cast<size_t>(activeOption)];
    if (!from) {
        co_return;
    }
    const std::string_view source = from->HasProperty("_TargetTex") ? "_TargetTex" : "_MainTex";
    // A sprite is preferred to a bare texture when the old finish has one, and either way it lands
    // in "_MainTex" of the wipe material.
    if (const Ptr<Sprite> sprite = from->GetSprite(source)) {
        wipe->SetSprite("_MainTex", sprite);
    } else {
        wipe->SetTexture("_MainTex", from->GetTexture(source));
    }
    wipe->SetFloat("_Wipe", kWipeStart);
    float clock = 0;
    // Lets a frame pass at the start value, so the time of the frame in which the wipe was set up
    // is not counted.
    co_yield NextFrame();
    while (clock < kWipeSeconds) {
        clock += Time::DeltaTime();
        // Halfway, at 0.34 s, the value is 3 - 6 * 0.5 = 0. The last step usually overshoots, say
        // to 0.70 s, and the clamp then holds it at exactly -3.
        wipe->SetFloat("_Wipe", kWipeStart - kWipeTravel * std::min(std::max(clock / kWipeSeconds, 0.0f), 1.0f));
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
    // Lets go of the old finish's texture and parks the shader value, so the material is ready for
    // the next wipe.
    wipe->SetTexture("_MainTex", nullptr);
    wipe->SetFloat("_Wipe", WipeTransitionManager::kRestingWipe);
}

} // namespace velmora
