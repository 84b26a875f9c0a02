/*
 * Wears down a layered blocker and picks the art, particles and sounds that show it. A hit lowers
 * the count in the message at once; Reveal follows after the delay with particles, the animator's
 * layer, a sound and, for some plastics, a fragment that flies to the goal. Image, template and
 * material paths come from the ruleset, colour and art variant through AssetPathRoot. The view is
 * set up on loading and again after a fade-in, from the count as it then stands.
 */
#include "puzzle/tiles/blocks/TilePropertyPlastic.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/flights/BoardAnimationResource.h"
#include "puzzle/animations/flights/BoardAnimationResourceShadow.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TileKinds.h"
#include "render/MaterialLoader.h"

namespace velmora {

namespace {

constexpr int kParticleLimit = 20;
// These two are values of ArtVariant(). Their letters, b for 2 and c for 3, are written out in the
// particle and material names below, so a change of number must be carried there too.
constexpr int kTeapot = 2;
constexpr int kNestingDolls = 3;
constexpr const char* kEffects = "puzzle/particles_new/pfx_prefabs/";

const AnimatorId kReset("Reset");
const AnimatorId kLayers("Layers");

// Ties a child of the view to the last part of its material's name. The doll number goes into the
// name for nesting dolls only; the teapot entries hold 0 and it is not read.
struct ChildMaterial {
    const char* child;
    int doll;
    const char* material;
};

// The child paths begin at the instance of the colored_plastic template, so they must follow any
// renaming in that template's hierarchy.
constexpr std::array kTeapotMaterials{
    ChildMaterial{"colored_plastic(Clone)/container/teapot/Quad", 0, "teapot_material"},
    ChildMaterial{"colored_plastic(Clone)/container/teapot/Quad2", 0, "spout_material"},
    ChildMaterial{"colored_plastic(Clone)/container/cozy/Quad", 0, "cozy_material"},
};

constexpr std::array kNestingDollMaterials{
    ChildMaterial{"colored_plastic(Clone)/container/doll/doll3_bottom/Quad", 3, "btm_material"},
    ChildMaterial{"colored_plastic(Clone)/container/doll/doll3_bottom/Quad2", 3, "int_material"},
    ChildMaterial{"colored_plastic(Clone)/container/doll/doll3_top/Quad", 3, "top_material"},
    ChildMaterial{"colored_plastic(Clone)/container/doll/doll2_top/Quad", 2, "top_material"},
    ChildMaterial{"colored_plastic(Clone)/container/doll/doll2_bottom/Quad", 2, "btm_material"},
    ChildMaterial{"colored_plastic(Clone)/container/doll/doll2_bottom/Quad2", 2, "int_material"},
    ChildMaterial{"colored_plastic(Clone)/container/doll/doll1/Quad", 1, "material"},
};

/// A point in the unit ball, for the bend of a fragment's flight.
Vec3 RandomInUnitSphere() {
    Random& random = Random::Shared();
    while (true) {
        const Vec3 point{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        // Points in the corners of the cube are thrown away and drawn again, which keeps the
        // spread even in all directions. For example, (0.9, 0.9, 0) gives 1.62 and is rejected,
        // while (0.6, 0.6, 0.5) gives 0.97 and is kept.
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

} // namespace

// Variants 1 to 4 become a to d, so 3 gives 'A' + 3 - 1 = 'C' when capitalized. Any other number
// gives an empty string, which simply drops out of the paths built with it.
std::string TilePropertyPlastic::GetVariantLetter(int artVariant, bool capitalized) {
    if (artVariant < 1 || artVariant > 4) {
        return "";
    }
    return std::string(1, static_cast<char>((capitalized ? 'A' : 'a') + artVariant - 1));
}

std::string TilePropertyPlastic::AssetPathRoot(TileColor color, int artVariant) {
    const bool colored = color != TileColor::None;
    // This ruleset has one folder for coloured and one for plain plastic, so the variant plays no
    // part.
    if (PuzzleConfig::IsExactRuleset(Ruleset::Candy)) {
        return colored ? "puzzle/tiles/plastic_colored/" : "puzzle/tiles/plastic/";
    }
    std::string base = "puzzle/blocks/plastic";
    if (PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic()) {
        base = "puzzle/tiles/plastic";
    } else if (PuzzleConfig::IsAvalanche() && artVariant == 1) {
        base = "puzzle/game_pieces/avalanche/blocks/plastic";
    }
    // The colour decides only whether "_colored" is added, not which colour is meant. In the
    // garden ruleset a plain plastic of variant 3 gives "puzzle/tiles/plastic_c/", and a coloured
    // one "puzzle/tiles/plastic_colored_c/".
    return Concat(base, colored ? "_colored" : "", "_", GetVariantLetter(artVariant, false), "/");
}

std::string TilePropertyPlastic::IngredientImage(TileColor color, int artVariant) {
    return AssetPathRoot(color, artVariant) + "plastic_ui";
}

std::string TilePropertyPlastic::IngredientImage(const RecipeItemMessage& item) {
    const TileColor color = item.color == TileColor::Any ? TileColor::Color1 : item.color;
    return IngredientImage(color, item.artVariant);
}

int TilePropertyPlastic::ArtVariant() const {
    // Under other rulesets the variant in the message is ignored and 0 is used, which has no
    // letter.
    const bool drawsVariants = PuzzleConfig::IsCollapseBeta() || PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic() ||
                               PuzzleConfig::IsAvalanche();
    return drawsVariants ? message->artVariant : 0;
}

bool TilePropertyPlastic::CollectFragments() const {
    const bool collects = PuzzleConfig::IsCollapseBeta() || PuzzleConfig::IsGarden() || PuzzleConfig::IsAvalanche();
    return collects && ArtVariant() == 3 && Color() == TileColor::None;
}

Ptr<RecipeItemMessage> TilePropertyPlastic::MakeRecipeItem() const {
    const bool colored = Color() != TileColor::None;
    // A coloured plastic makes an item of colour Any, so the item's colour field does not tell one
    // colour from another.
    const auto item = RecipeItemMessage::ForTile(Type(), colored ? TileColor::Any : TileColor::None);
    item->artVariant = ArtVariant();
    if (PuzzleConfig::IsArctic() && colored) {
        // The picture still shows the real colour here. For variant 3 and colour number 2 the name
        // ends in "plastic_colored_c/plastic_colored_c_color2_ui".
        item->ingredientImageOverride =
            Format("{0}plastic_colored_{1}_color{2}_ui", AssetPathRoot(Color(), ArtVariant()),
                   GetVariantLetter(ArtVariant(), false), ColorNumber(Color()));
    }
    return item;
}

std::string TilePropertyPlastic::TemplatePath() const {
    return AssetPathRoot(Color(), ArtVariant()) + (Color() != TileColor::None ? "colored_plastic" : "plastic");
}

void TilePropertyPlastic::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& /*loaded*/) {
    SetupAnimatorAndRenderers();
    UpdateSortOrder(parent->GetSlot());
}

bool TilePropertyPlastic::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& /*match*/, float delay) {
    // A plastic with no layers left takes no further hit, which keeps the count from going below
    // zero.
    if (message->hitpoints == 0) {
        return false;
    }
    const int hitpoints = --message->hitpoints;
    // The position is taken now, not after the delay, so that a fragment starts where the hit
    // happened even if the plastic has moved since.
    const Vec3 position = ViewObject() ? ViewObject()->GetTransform()->Position() : t->WorldPosition();
    const Ref<Slot> slot = t->GetSlot();
    if (!slot) {
        return false;
    }
    // The count left by this hit is captured because later hits may lower the message's count
    // before Reveal runs.
    RunAfterDelay(slot, delay, Bind(this, [this, hitpoints, position] { Reveal(hitpoints, position); }));
    return true;
}

void TilePropertyPlastic::Reveal(int hitpoints, Vec3 position) {
    PlayParticleEffect();
    if (_animator) {
        // The animator gets the current count, not the captured one, so when several hits overlap
        // the view goes straight to the latest state.
        _animator->SetInteger(kLayers, message->hitpoints);
    }
    if (message->hitpoints > 0) {
        PlayBoardSound("sound/sfx/sfx_plastic_reveal/sfx_plastic_reveal.wav");
    }
    if (CollectFragments()) {
        SendFragment(hitpoints, position);
    }
}

void TilePropertyPlastic::SendFragment(int hitpoints, Vec3 position) {
    const Ptr<Goal> goal = LevelGame().GetGoal();
    if (!goal) {
        return;
    }
    const std::string root = AssetPathRoot(Color(), ArtVariant());
    // The numbered picture is that of the layer just lost: a hit that takes the count from 3 to 2
    // sends "plastic_3_ui".
    const std::string picture = PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic()
                                    ? root + "plastic_ui"
                                    : Format("{0}plastic_{1}_ui", root, hitpoints + 1);
    const Ptr<RecipeItemMessage> item = RecipeItem();
    // Item, position and picture are captured by value, so the flight does not depend on this
    // plastic still being there.
    const auto fly = [item, position, picture](Ref<RectTransform> target, Action<> land) {
        const Ref<BoardAnimationResource> flight =
            BoardAnimationResource::Create(item, position, target, Vec3{}, 0, land);
        flight->SetFlyingImageName(picture);
        const Vec3 bend = RandomInUnitSphere();
        // The bend reaches at most 2 units from the middle and stays in the plane of the board.
        flight->CurveOffsetPoint = Vec3{2 * bend.x, 2 * bend.y, 0};
        // The shadow takes its duration from the flight so that both arrive together. Only the
        // flight is given the landing action, so it runs for the fragment and not a second time
        // for the shadow.
        const auto shadow =
            BoardAnimationResourceShadow::Create(item, position, target, 0, flight->AnimationDuration());
        return BoardAnimations{flight, shadow};
    };
    LevelGoals::OfLevel().AddFlyingRecipeAmount(LevelGoals::FlyingRecipeCreationDelegate(fly), *goal, item, 1);
}

void TilePropertyPlastic::PlayParticleEffect() {
    // This is the count after the hit, hence the + 1 in the names below: with 2 layers left the
    // effect is PlasticPop3. At 0 nothing plays here, and Pop1 is left to RemovalParticles.
    const int hitpoints = message->hitpoints;
    if (hitpoints < 1) {
        return;
    }
    // Coloured Arctic plastics have effects for each layer only as teapots and nesting dolls;
    // other variants return without one and do not fall back to the plain PlasticPop.
    if (PuzzleConfig::IsArctic() && Color() != TileColor::None) {
        if (ArtVariant() == kNestingDolls || ArtVariant() == kTeapot) {
            const char* letter = ArtVariant() == kNestingDolls ? "C" : "B";
            LoadParticleEffect(
                Format("{0}PlasticColored{1}{2}Pop{3}", kEffects, letter, ColorNumber(Color()), hitpoints + 1));
        }
        return;
    }
    LoadParticleEffect(Concat(kEffects, "PlasticPop", hitpoints + 1));
}

void TilePropertyPlastic::LoadParticleEffect(const std::string& path) {
    if (ViewObject()) {
        OneShotParticle::InstantiateOnObject(ViewObject(), path, kParticleLimit);
    }
}

std::vector<std::string> TilePropertyPlastic::RemovalParticles() const {
    if (!PuzzleConfig::IsArctic()) {
        return {"puzzle/particles_new/pfx_prefabs/PlasticPop1"};
    }
    const int variant = ArtVariant();
    if (Color() != TileColor::None) {
        const int color = ColorNumber(Color());
        // Variant 1 has a pop without a number, unlike the two layered variants. A variant outside
        // 1 to 3 has no removal effect.
        switch (variant) {
        case 3: return {Format("{0}PlasticColoredC{1}Pop1", kEffects, color)};
        case 2: return {Format("{0}PlasticColoredB{1}Pop1", kEffects, color)};
        case 1: return {Format("{0}PlasticColoredA{1}Pop", kEffects, color)};
        default: return {};
        }
    }
    // Plain variants 1 and 4 use an unnumbered name, such as PlasticAPop, while variant 2 gives
    // PlasticBPop1.
    const bool ownPop = variant == 1 || variant == 4;
    return {Concat(kEffects, "Plastic", GetVariantLetter(variant, true), ownPop ? "Pop" : "Pop1")};
}

void TilePropertyPlastic::SetupAnimatorAndRenderers() {
    const std::vector<Ref<Animator>> animators =
        ViewObject() ? ViewObject()->GetComponentsInChildren<Animator>() : std::vector<Ref<Animator>>{};
    _animator = animators.empty() ? nullptr : animators.front();
    if (_animator) {
        // The reset comes with the current count because this method also runs after a fade-in,
        // when layers may already have gone.
        _animator->SetTrigger(kReset);
        _animator->SetInteger(kLayers, message->hitpoints);
    }
    if (PuzzleConfig::IsArctic() && ArtVariant() == kTeapot) {
        SetupTeapotAnimatorAndRenderers();
    } else if (PuzzleConfig::IsArctic() && ArtVariant() == kNestingDolls) {
        SetupNestingDollAnimatorAndRenderers();
    } else {
        SetupGenericPlasticColorAnimatorAndRenderers();
    }
}

void TilePropertyPlastic::SetupTeapotAnimatorAndRenderers() {
    const std::string prefix =
        Format("{0}plastic_colored_b_color{1}_", AssetPathRoot(Color(), ArtVariant()), ColorNumber(Color()));
    for (const ChildMaterial& part : kTeapotMaterials) {
        MaterialLoader::LoadMaterialOnChild(ViewObject(), part.child, prefix + part.material, false);
    }
}

void TilePropertyPlastic::SetupNestingDollAnimatorAndRenderers() {
    for (const ChildMaterial& part : kNestingDollMaterials) {
        // The prefix is built anew for each part since it holds the doll's number: doll 3 with
        // colour number 2 gives "plastic_colored_c_3_color2_", followed by a part such as
        // "btm_material".
        const std::string prefix = Format("{0}plastic_colored_c_{1}_color{2}_", AssetPathRoot(Color(), ArtVariant()),
                                          part.doll, ColorNumber(Color()));
        MaterialLoader::LoadMaterialOnChild(ViewObject(), part.child, prefix + part.material, false);
    }
}

void TilePropertyPlastic::SetupGenericPlasticColorAnimatorAndRenderers() {
    // Plain plastic keeps the materials that its view came with.
    if (Color() == TileColor::None || !ViewObject()) {
        return;
    }
    int i = 0;
    for (const Ref<MeshRenderer>& renderer : ViewObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        // Materials are matched to renderers by position alone, so the order of renderers in the
        // template matters. For colour number 4 the first gets "block_color4_plastic_0_material"
        // and the second "block_color4_plastic_1_material".
        const std::string material = Format("{0}block_color{1}_plastic_{2}_material",
                                            AssetPathRoot(Color(), ArtVariant()), ColorNumber(Color()), i++);
        MaterialLoader::LoadMaterialOnObjectWithRenderer(renderer->GetGameObject(), material, renderer);
    }
}

bool TilePropertyPlastic::AffectedByAdjacentMatch(const Ref<Slot>& slot) const {
    // Without a slot there is no colour to compare, so the match is let through, as it is for
    // plain plastic.
    if (!slot || Color() == TileColor::None) {
        return true;
    }
    // A slot that holds no tile does not wear a coloured plastic.
    return slot->GetTile() && slot->GetTile()->GetColor() == Color();
}

void TilePropertyPlastic::UpdateSortOrder(const Ref<Slot>& slot) {
    const std::optional<int> order = CollapseSortOrder(slot);
    if (!order) {
        return;
    }
    int i = 0;
    for (const Ref<MeshRenderer>& renderer : ViewObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        // Each renderer gets the next number, which keeps the parts layered in hierarchy order: a
        // base of 40 gives 40, 41, 42 and so on.
        renderer->SetSortingOrder(i++ + *order);
    }
}

void TilePropertyPlastic::DestroyView(bool shouldScore, bool isRecipe) {
    // The test reads the view, so it has to come before the base call that destroys it.
    const bool lastLayer = ViewObject() && shouldScore && message->hitpoints == 1;
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
    if (!lastLayer) {
        return;
    }
    const bool chicken = PuzzleConfig::IsAvalanche() && Color() != TileColor::None && ArtVariant() == 1;
    PlayBoardSound(chicken ? "sound/sfx/sfx_chicken_boom/chicken_boom02.wav"
                           : "sound/sfx/sfx_plastic_remove/sfx_plastic_remove.wav");
}

REGISTER_TILE_KIND(Plastic);

} // namespace velmora
