/*
 * Runs the ordinary coloured piece: its look, its count and jumbo state, and what is seen and
 * heard when it is hit. Colour, count and jumbo state live in the message, while the renderers and
 * labels are looked up in OnViewLoaded, so the refresh methods return early until a view exists. A
 * change to the message goes through a setter that drops the cached goal item and redraws what
 * depends on it. On a hit, UpdateWithMatch picks the animation and may replace the removal
 * effects, and RemovalParticles and DestroyView later read that choice, so it has to run before
 * them.
 */
#include "puzzle/tiles/TilePropertyColored.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/generic/BoardAnimationJump.h"
#include "puzzle/animations/hits/BoardAnimationBlockMatch.h"
#include "puzzle/animations/hits/BoardAnimationPieceAnimation.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/tiles/CountLabel.h"
#include "puzzle/tiles/TileKinds.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// SetCount applies this cap, and only to jumbos in the Candy family: a jumbo given 25 keeps 20,
// while an ordinary piece keeps 25.
constexpr int kMaxJumboCount = 20;
/// From a jumbo's removal to its blast.
constexpr float kJumboFuse = 0.8f;

/// By colour, from the first.
constexpr std::array kJumboLabelColors{
    Color::FromBytes(249, 151, 127), Color::FromBytes(255, 249, 94),  Color::FromBytes(181, 250, 255),
    Color::FromBytes(255, 200, 129), Color::FromBytes(212, 255, 132), Color::FromBytes(219, 183, 229),
};

/// What a symbol adds to the name of a block's material, in the order of CollapseSymbol.
constexpr std::array kSymbolLetters{"", "a", "b", "c", "d", "e", "g", "f"};

// Arctic and Avalanche are asked before Collapse, so a ruleset that answers to more than one of
// these gets its own artwork and not the general set.
const char* MaterialPrefix() {
    if (PuzzleConfig::IsArctic()) {
        return "puzzle/game_pieces/arctic/normal/type";
    }
    if (PuzzleConfig::IsAvalanche()) {
        return "puzzle/game_pieces/avalanche/blocks/block";
    }
    return PuzzleConfig::IsCollapse() ? "puzzle/game_pieces/blocks/block" : "puzzle/game_pieces/normal/type";
}

// The animation for a piece that stands on a special slot. Without a value the caller falls back
// on its own choice; rows and columns share the animation of the cross.
std::optional<PieceAnimationType> TriggerAnimationOf(const Ref<Slot>& slot) {
    const auto special = slot->Property<SlotPropertySpecial>(SlotPropertyType::Special);
    if (!special || !special->specialTile) {
        return std::nullopt;
    }
    switch (special->specialTile->GetSlotType()) {
    case SpecialSlotType::Plus: return PieceAnimationType::PlusTrigger;
    case SpecialSlotType::Cross:
    case SpecialSlotType::Row:
    case SpecialSlotType::Column: return PieceAnimationType::CrossTrigger;
    case SpecialSlotType::Rainbow: return PieceAnimationType::RainbowTrigger;
    case SpecialSlotType::Rocket: return PieceAnimationType::RocketTrigger;
    default: return std::nullopt;
    }
}

// The references are taken by value because the coroutine goes on after its caller has returned.
Routine PlayPlusHitAfterDelay(Ref<Animator> animator, Ref<GameObject> tileObject, float delay) {
    co_yield WaitForSeconds(delay);
    // Checked after the wait, since the animator may have gone or been enabled meanwhile. An
    // enabled one is left alone, so that its running animation isn't replaced.
    if (animator && !animator->Enabled()) {
        animator->LoadController("puzzle/game_pieces/normal/PieceAnimationPlusHit");
        animator->SetEnabled(true);
        PrefabLoader::InstantiateOnObject(tileObject, "puzzle/particles_new/pfx_prefabs/PlusTileHit");
    }
}

} // namespace

Ptr<Material> TilePropertyColored::MaterialForColor(TileColor color, bool isFat) {
    return Assets::Load<Material>(Concat(MaterialPrefix(), ColorNumber(color), isFat ? "_fat_material" : "_material"));
}

std::string TilePropertyColored::RemovalParticlePathForColor(TileColor color) {
    const char* prefix = "puzzle/particles_new/pfx_prefabs/MatchPiece";
    if (PuzzleConfig::IsArctic()) {
        prefix = "puzzle/game_pieces/arctic/normal/MatchPiece";
    } else if (PuzzleConfig::IsAvalanche()) {
        prefix = "puzzle/game_pieces/avalanche/blocks/MatchPiece";
    }
    return Concat(prefix, ColorNumber(color));
}

std::string TilePropertyColored::NormalTiles(TileColor color) {
    // Only colours 1 to 6 and 10 have a template of their own; any other gives an empty path.
    const bool hasTemplate = (color >= TileColor::Color1 && color <= TileColor::Color6) || color == TileColor::Color10;
    return hasTemplate ? Concat("puzzle/game_pieces/normal/type", ColorNumber(color)) : "";
}

std::string TilePropertyColored::IngredientImage(TileColor color) {
    if (PuzzleConfig::IsCollapse()) {
        return Concat("puzzle/game_pieces/blocks/block", ColorNumber(color), "_ui.png");
    }
    return color >= TileColor::Color1 ? Concat("puzzle/game_pieces/normal/type", ColorNumber(color), "_ui.png") : "";
}

std::string TilePropertyColored::JumboIngredientImage(TileColor color) {
    return color >= TileColor::Color1 ? Concat("puzzle/game_pieces/normal/type", ColorNumber(color), "_fat_ui.png")
                                      : "";
}

std::string TilePropertyColored::IngredientImage(const RecipeItemMessage& item) {
    return item.jumbo ? JumboIngredientImage(item.color) : IngredientImage(item.color);
}

bool TilePropertyColored::IsJumbo(const Ptr<ITileProperty>& property) {
    const auto colored = property.As<TilePropertyColored>();
    return colored && colored->Jumbo();
}

void TilePropertyColored::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    TilePropertyWithMessage::SetupWithMessage(msg);
    // The cached item was built from the old message. The new message has to be in place before
    // the view is refreshed, because the refresh reads colour, count and jumbo state from it.
    ForgetRecipeItem();
    RefreshCandyView();
}

Ptr<RecipeItemMessage> TilePropertyColored::MakeRecipeItem() const {
    const auto item = RecipeItemMessage::ForTile(TilePropertyType::Colored, GetColor());
    // A jumbo counts as a jumbo goal only while its count is 0. With a count of 3 it yields the
    // plain item of its colour.
    item->jumbo = Jumbo() && Count() == 0;
    return item;
}

void TilePropertyColored::SetCount(int count) {
    message->count = Jumbo() && PuzzleConfig::IsCandy() ? std::min(count, kMaxJumboCount) : count;
    // The goal item depends on whether the count is zero, so it can't outlive a change of count.
    ForgetRecipeItem();
    RefreshCountLabel();
}

void TilePropertyColored::SetJumbo(bool jumbo) {
    // The exchange stores the new value and returns the old one, so setting the same state again
    // costs no material load.
    if (std::exchange(message->jumbo, jumbo) != jumbo) {
        ForgetRecipeItem();
        RefreshCandyView();
    }
}

void TilePropertyColored::SetIsTrapped(bool isTrapped) {
    if (std::exchange(_isTrapped, isTrapped) != isTrapped) {
        RefreshCandyView();
    }
}

void TilePropertyColored::SetCollapseSymbol(CollapseSymbol symbol) {
    if (std::exchange(_collapseSymbol, symbol) != symbol) {
        LoadBlockMaterial();
    }
}

void TilePropertyColored::MatchCountToGoal() {
    // The colour may have changed since the item was cached, and the goal check below must see the
    // new one. For a goal colour, a count of 0 becomes 1 and a count of 3 stays; for any other
    // colour, 3 becomes 0.
    ForgetRecipeItem();
    if (!LevelGoals::OfLevel().IsRecipeType(RecipeItem())) {
        SetCount(0);
    } else if (Count() == 0) {
        SetCount(1);
    }
}

void TilePropertyColored::SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) {
    // The message keeps the old colour until the delay is over, whereas the Garden effects are
    // told of the new one right away.
    RecolorAfterDelay(t, delay, Bind(this, [this, color] { message->color = color; }));
    RecolorGardenEffects(t, color);
}

bool TilePropertyColored::CanMatchWith(const Ptr<Tile>& t) const {
    return GetColor() == t->GetColor();
}

// Collapse, Arctic and Candy each use one template for all colours and get the colour from a
// material set later. The other rulesets have the colour in the template itself, so the path
// depends on it.
std::string TilePropertyColored::TemplatePath() const {
    if (PuzzleConfig::IsCollapse()) {
        return "puzzle/game_pieces/blocks/block_generic";
    }
    if (PuzzleConfig::IsArctic()) {
        return "puzzle/game_pieces/arctic/normal/colored";
    }
    return PuzzleConfig::IsCandy() ? "puzzle/game_pieces/normal/colored_generic" : NormalTiles(GetColor());
}

void TilePropertyColored::OnViewLoaded(const Ptr<Tile>& /*parent*/, const Ref<GameObject>& loaded) {
    SetupHintAnimator(loaded);
    // The renderer has to be found before the branches below, as LoadBlockMaterial and
    // RefreshCandyView do nothing without it.
    _renderer = FindRenderer("Tile");
    _backRenderer = PuzzleConfig::IsCandy() ? nullptr : FindRenderer("Tile Depth");
    if (PuzzleConfig::IsCollapse()) {
        LoadBlockMaterial();
    } else if (PuzzleConfig::IsArctic()) {
        if (_renderer) {
            _renderer->SetSharedMaterial(MaterialForColor(GetColor()));
        }
    } else if (PuzzleConfig::IsCandy()) {
        FindCandyParts(loaded);
        RefreshCandyView();
    }
}

void TilePropertyColored::FindCandyParts(const Ref<GameObject>& loaded) {
    const auto findHiddenLabel = [&](const char* name) -> Ref<WorldText> {
        const Ref<GameObject> object = FindRecursively(loaded, name);
        if (!object) {
            return nullptr;
        }
        // Labels start hidden; RefreshCountLabel decides later which one appears.
        object->SetActive(false);
        return object->GetComponent<WorldText>();
    };
    _fatParticles = FindRecursively(loaded, "FatParticles");
    _countText = findHiddenLabel("ColoredText");
    _fatCountText = findHiddenLabel("FatText");
}

void TilePropertyColored::RefreshCandyView() {
    // Arctic is left out even if it also answers to Candy: OnViewLoaded has already set its
    // material, and its labels and particles are never looked up.
    if (!_renderer || !PuzzleConfig::IsCandy() || PuzzleConfig::IsArctic()) {
        return;
    }
    if (_fatParticles) {
        _fatParticles->SetActive(Jumbo() && !_isTrapped);
    }
    _renderer->SetSharedMaterial(MaterialForColor(GetColor(), Jumbo()));
    RefreshCountLabel();
    if (Jumbo() && _fatCountText) {
        // Colour 1 reads entry 0 and colour 6 reads entry 5. A colour past the table, such as 10,
        // gets white.
        _fatCountText->SetColor(GetValueOrDefault(kJumboLabelColors, ColorNumber(GetColor()) - 1, Color::White()));
    }
}

void TilePropertyColored::RefreshCountLabel() {
    // Both labels are needed, because the one that doesn't fit the jumbo state is hidden before
    // the other is updated.
    if (!_countText || !_fatCountText) {
        return;
    }
    (Jumbo() ? _countText : _fatCountText)->SetObjectActive(false);
    // The request for an entrance stays pending until ShowCountOnLabel returns true, so a refresh
    // that returns false doesn't use it up.
    if (ShowCountOnLabel(CountText(), Count(), _needTextEnterAnimation)) {
        _needTextEnterAnimation = false;
    }
}

void TilePropertyColored::LoadBlockMaterial() {
    if (!_renderer || !LoadedObject() || GetColor() == TileColor::None) {
        return;
    }
    // The enum value is the index, so the table must keep the enum's order and length; at() throws
    // for a value beyond it. Rocket, for example, is 5 and gives "e", while SmallBomb is 6 and
    // gives "g".
    const char* letter = kSymbolLetters.at(static_cast<size_t>(_collapseSymbol));
    MaterialLoader::LoadMaterialOnObjectWithRenderer(
        LoadedObject(), Concat(MaterialPrefix(), ColorNumber(GetColor()), letter, "_material"), _renderer);
    // No slot is passed, so the order comes from the tile's own slot.
    UpdateSortOrder(nullptr);
}

void TilePropertyColored::UpdateSortOrder(const Ref<Slot>& slot) {
    // There is no order outside the Collapse family or without a view, and the renderer then keeps
    // the one it has.
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

void TilePropertyColored::DestroyView(bool shouldScore, bool isRecipe) {
    // The view is tested before the base class destroys it, so a piece that has no view makes no
    // sound. Ordinary pieces play the explosion too when a blast chose their effects.
    if (ViewObject() && shouldScore && (Jumbo() || _burstByBlast)) {
        PlayBoardSound("sound/sfx/sfx_jumbo_explosion/sfx_jumbo_explosion", "jumbo_explosion");
    }
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
}

void TilePropertyColored::SetJumpAnimation(const Ref<BoardAnimationJump>& animation) {
    _jumpAnimation = animation;
    // A running jump hides the piece's own parts, and passing null shows them again. Only the
    // label for the current jumbo state is touched, and parts that weren't found are skipped.
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{_renderer, _backRenderer, CountText()}) {
        if (part) {
            part->SetEnabled(!animation);
        }
    }
}

std::vector<std::string> TilePropertyColored::RemovalParticles() const {
    // An empty list is a choice as well: it means no effects at all, unlike an absent one, which
    // leads to the usual bursts below.
    if (_removalParticles) {
        return *_removalParticles;
    }
    const std::string burst = RemovalParticlePathForColor(GetColor());
    if (!Jumbo()) {
        return {burst};
    }
    return {burst + "Fat", Concat("puzzle/particles_new/pfx_prefabs/JumboPopPiece", ColorNumber(GetColor()))};
}

bool TilePropertyColored::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) {
    if (PuzzleConfig::IsCandy()) {
        ShowCandyHit(t, *match, delay);
    } else if (PuzzleConfig::IsCollapse()) {
        ShowCollapseHit(t, *match, delay);
    }
    // A single block removed by a tap leaves without particles.
    if (PuzzleConfig::SingleTapCollapse() && match->Slots.size() == 1) {
        _removalParticles.emplace();
    }
    // The member is cleared as the jump is taken out, so a second hit can't ask the same jump to
    // end again.
    if (const Ref<BoardAnimationJump> jump = std::exchange(_jumpAnimation, nullptr)) {
        jump->RequestDestroy();
    }
    return true;
}

void TilePropertyColored::ChooseBlastParticles(const SpecialTileActivation& activation) {
    using enum SpecialTileType;
    const std::string burst = RemovalParticlePathForColor(GetColor());
    // The tile type is tested before the slot type, so a Rocket from a Rainbow slot still gives
    // the Cross burst. A special that fits no branch leaves the earlier choice standing.
    if (ContainsItem(std::array{RowBlaster, ColumnBlaster, Bomb, Rocket}, activation.specialTileType)) {
        _removalParticles = std::vector{burst + "Cross"};
    } else if (activation.specialTileType == TypeDestroyer || activation.specialSlotType == SpecialSlotType::Rainbow) {
        _removalParticles = std::vector{burst + "Rainbow"};
    } else if (activation.specialSlotType == SpecialSlotType::Cross) {
        _removalParticles.emplace();
    }
    // An empty list counts here too: a Cross slot shows no particles, yet DestroyView still plays
    // the explosion.
    _burstByBlast = _removalParticles.has_value();
}

void TilePropertyColored::ShowCandyHit(const Ptr<Tile>& tile, const Match& match, float delay) {
    if (match.activatingSpecial) {
        ChooseBlastParticles(*match.activatingSpecial);
    }
    // Comes after the blast's choice and overrides it, so an Arctic piece that merges into a new
    // special shows no burst.
    if (match.specialToCreate && PuzzleConfig::IsArctic()) {
        _removalParticles.emplace();
    }
    const bool isPlainMatch = !match.specialToCreate && !match.activatingSpecial;
    // The slot's trigger animation takes precedence. Without one, only a match that neither makes
    // nor activates a special plays the Match animation.
    const PieceAnimationType animation =
        TriggerAnimationOf(tile->GetSlot())
            .value_or(isPlainMatch ? PieceAnimationType::Match : PieceAnimationType::None);
    BoardAnimationPieceAnimation::CreateAndRegister(animation, tile->WorldPosition(), delay, GetColor(), Jumbo(),
                                                    !PuzzleConfig::IsArctic());
}

void TilePropertyColored::ShowCollapseHit(const Ptr<Tile>& tile, const Match& match, float delay) {
    const bool hitByRainbow =
        match.activatingSpecial && match.activatingSpecial->specialTileType == SpecialTileType::TypeDestroyer;
    // Blocks that merge into a special are simply hidden, unless their colour is a goal of the
    // level; those still play the match animation.
    const bool mergesUnseen = match.specialToCreate && !LevelPuzzle()->IsRecipeColor(GetColor());
    if (!hitByRainbow && !mergesUnseen) {
        BoardAnimationBlockMatch::CreateAndRegister(tile->GetSlot(), delay);
    } else if (_renderer) {
        _renderer->SetEnabled(false);
    }
}

// Turns the removal of a jumbo into a bomb blast around its slot. The blast is queued as a match
// of its own and does not hit anything here.
void TilePropertyColored::ApplyJumboExplosion(const Ref<Slot>& slot, const Ptr<Match>& triggeringMatch) {
    if (!Jumbo()) {
        return;
    }
    const auto blast = New<Match>();
    blast->activatingSpecial = New<SpecialTileActivation>();
    blast->activatingSpecial->origin = slot;
    blast->activatingSpecial->color = GetColor();
    blast->activatingSpecial->specialTileType = SpecialTileType::Bomb;
    blast->SetRemovalDelay(slot, triggeringMatch ? triggeringMatch->activatingSpecial : nullptr);
    // Added after SetRemovalDelay, so that the fuse comes on top of the delay taken from the
    // triggering special.
    blast->activatingSpecial->removalDelay += kJumboFuse;

    // The trigger animation leaves out the fuse: with a triggering delay of 0.5 it starts at 0.5,
    // and without a triggering match at 0.
    const float delay = triggeringMatch ? triggeringMatch->RemovalDelay() : 0;
    BoardAnimationPieceAnimation::CreateAndRegister(PieceAnimationType::JumboTrigger, slot->WorldPosition(), delay,
                                                    GetColor(), true, true);

    BoardController& controller = LevelBoardController();
    for (const Ref<Slot>& target : controller.SlotsForBomb(slot->X, slot->Y)) {
        blast->AddHit(target, target->PropertiesAffectedBySpecialTileType(SpecialTileType::Bomb));
    }
    // A blast that reaches no slot is dropped, so no empty match enters the board's list.
    if (!blast->Slots.empty()) {
        controller.State().matches.push_back(blast);
    }
}

void TilePropertyColored::PlayPlusHitAnimation(const Ptr<Tile>& t, float delay) {
    // The tile's behaviour runs the coroutine, so without one, or without an animator to play on,
    // nothing is started.
    if (HintAnimator() && t->tileBehaviour) {
        t->tileBehaviour->StartCoroutine(
            PlayPlusHitAfterDelay(HintAnimator(), t->tileBehaviour->GetGameObject(), delay));
    }
}

REGISTER_TILE_KIND(Colored);

} // namespace velmora
