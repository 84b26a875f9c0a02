/*
 * Counts hits as stages kept in the message, from 1 for empty up to ExplodingStage, where the
 * basket is ready to burst. A hit goes through UpdateWithMatch to EvolveStage, which raises the
 * stage at once and lets the animation, particles and sound follow after the delay. The burst
 * itself is driven from outside: the caller asks for the number and material of the pieces, plays
 * the explosion, and ends with TransitonToEmpty, which puts the stage back to 1.
 */
#include "puzzle/tiles/active/TilePropertyPinata.h"

#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/active/PinataHelperBehaviour.h"

#include <stdexcept>

namespace velmora {

namespace {

// The stage at which each kind bursts. From stage 1 a coloured basket needs three ordinary hits to
// reach 4, while any other kind needs one to reach 2.
constexpr int kColoredExplodingStage = 4;
constexpr int kOtherExplodingStage = 2;
constexpr int kColoredPieces = 4;

bool UsesTilePictures() {
    return PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic();
}

} // namespace

void TilePropertyPinata::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    TilePropertyWithMessage::SetupWithMessage(msg);
    // A pinata that names no kind scatters coloured pieces, as its message's copy does.
    if (message->type == 0) {
        message->type = static_cast<int>(TilePropertyType::Colored);
    }
    _pendingPlasticScatterCount = 0;
}

int TilePropertyPinata::ExplodingStage() const {
    return ScatterType() == TilePropertyType::Colored ? kColoredExplodingStage : kOtherExplodingStage;
}

std::string TilePropertyPinata::TemplatePath() const {
    if (ScatterType() == TilePropertyType::Plastic) {
        return UsesTilePictures() ? "puzzle/tiles/pinata_plastic/pinata_plastic"
                                  : "puzzle/blocks/pinata_plastic/pinata_plastic";
    }
    return "puzzle/tiles/pinata/pinata";
}

void TilePropertyPinata::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _animator = loaded->GetComponentInChildren<Animator>();
    _renderer = loaded->GetComponentInChildren<MeshRenderer>();
    // The controller for the colour has to be in place before UpdateAnimator sets the stage and
    // the Reset trigger on it. Other kinds keep the controller that came with their view.
    if (ScatterType() == TilePropertyType::Colored && _animator) {
        _animator->LoadController(Format("puzzle/tiles/pinata/Pinata{0}Animation", ColorNumber(message->color)));
        UpdateAnimator(true);
    }
    _slot = parent->GetSlot();
    UpdateSortOrder(_slot);
    if (const auto helper = loaded->GetComponentInChildren<PinataHelperBehaviour>()) {
        helper->Pinata = Ref<TilePropertyPinata>(this);
    }
}

void TilePropertyPinata::UpdateSortOrder(const Ref<Slot>& slot) {
    // Without an order from CollapseSortOrder the renderer keeps the one it has.
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

bool TilePropertyPinata::AffectedBySpecialSwapType(SpecialSwapType type) const {
    using enum SpecialSwapType;
    // RocketPlusTypeDestroyer is not among the swaps shut out here, so it does hit a pinata.
    return type != TypeDestroyer && type != BombOrBlasterPlusTypeDestroyer && type != BombPlusTypeDestroyer &&
           type != BlasterPlusTypeDestroyer;
}

bool TilePropertyPinata::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) {
    // Stage 0 takes no hits at all. An emptied pinata goes back to 1, not 0, so that it can fill
    // again.
    if (message->stage == 0) {
        return false;
    }
    const bool byTileRemover =
        match && match->activatingSpecial && match->activatingSpecial->bonusType == BonusType::TileRemover;
    if (byTileRemover && !PuzzleConfig::IsArctic()) {
        // Jumps to the last stage before the burst, so that the single step in EvolveStage
        // completes it: a coloured basket at 1 is set to 3 and then rises to 4. On the arctic
        // board the boost counts as an ordinary hit.
        message->stage = MaxStage();
    }
    EvolveStage(t ? Ref<Component>(t->tileBehaviour) : nullptr, delay);
    // Hits that land before the basket is emptied still count. The first takes the stage from 1 to
    // 2 and the count to 1; a second leaves the stage at 2 but raises the count to 2, which means
    // one more piece to scatter.
    if (ScatterType() == TilePropertyType::Plastic && message->stage > 1) {
        ++_pendingPlasticScatterCount;
    }
    return true;
}

void TilePropertyPinata::EvolveStage(const Ref<Component>& caller, float delay) {
    // The stage rises before any delay, so InExplodingStage is already right for whoever asks
    // while the look still lags behind. The cap keeps extra hits from passing the bursting stage.
    message->stage = std::min(message->stage + 1, ExplodingStage());
    if (delay > 0 && caller) {
        RunAfterDelay(caller, delay, Bind(this, [this] { TriggerUpdate(); }));
    } else {
        TriggerUpdate();
    }
}

void TilePropertyPinata::TriggerUpdate() {
    UpdateAnimator(false);
    PlayParticleForUpdate();
}

void TilePropertyPinata::UpdateAnimator(bool immediate) {
    if (!_animator || PuzzleConfig::IsCollapse() || PuzzleConfig::IsGarden()) {
        return;
    }
    _animator->SetInteger("Stage", message->stage);
    if (immediate) {
        _animator->SetTrigger("Reset");
    }
}

void TilePropertyPinata::PlayParticleForUpdate() {
    // The hit that fills the basket makes no filling effect; TriggerExplosionAnimation has the
    // effects for the burst.
    if (InExplodingStage()) {
        return;
    }
    if (message->color != TileColor::None && ViewObject()) {
        OneShotParticle::InstantiateOnObject(
            ViewObject(), Concat("puzzle/particles_new/pfx_prefabs/PinataFill", ColorNumber(message->color)));
    }
    PlayBoardSound("sound/sfx/sfx_pinata_fill/sfx_pinata_fill.wav", "pinata_fill");
}

int TilePropertyPinata::PiecesToScatter() const {
    // A coloured burst is always four pieces, however many hits came in. A plastic one gives a
    // piece for each counted hit, and at least one when none was counted.
    return ScatterType() == TilePropertyType::Colored ? kColoredPieces : std::max(_pendingPlasticScatterCount, 1);
}

void TilePropertyPinata::TransitonToEmpty() {
    // Without a clip to send them, the pieces leave at once rather than never.
    if (!_animator) {
        TakeStartPieceFly().Invoke();
    }
    // Read PiecesToScatter before this point, as a plastic basket forgets its extra hits here.
    _pendingPlasticScatterCount = 0;
    message->stage = 1;
    UpdateAnimator(false);
}

std::string TilePropertyPinata::PieceMaterial() const {
    switch (ScatterType()) {
    case TilePropertyType::Plastic:
        return UsesTilePictures() ? "puzzle/tiles/plastic_d/plastic_1_material"
                                  : "puzzle/blocks/plastic_d/plastic_1_material";
    case TilePropertyType::Colored:
        return Concat(PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/normal/type"
                                               : "puzzle/game_pieces/normal/type",
                      ColorNumber(message->color), "_material");
    default: throw std::out_of_range(Concat("A pinata cannot scatter ", ScatterType()));
    }
}

int TilePropertyPinata::RocketTargetPriority() const {
    // A basket about to burst gains nothing from another hit, so it scores 0.
    if (InExplodingStage()) {
        return 0;
    }
    const int stage = message->stage;
    if (!PuzzleConfig::IsArctic()) {
        return 5 * stage + 5;
    }
    const auto item = RecipeItemMessage::ForTile(TilePropertyType::Colored, message->color);
    // Fuller baskets score higher, and on the arctic board also those whose colour the level goals
    // still ask for. At stage 3 a wanted colour gives 5 * 3 + 6 = 21 and an unwanted one 2 * 3 + 3
    // = 9; other boards give 20 either way.
    return LevelGoals::OfLevel().RecipeCount(item) < 1 ? 2 * stage + 3 : 5 * stage + 6;
}

void TilePropertyPinata::TriggerExplosionAnimation() {
    // Plastic pieces wait for the basket's clip to send them off, whatever its colour.
    if (message->color == TileColor::None || ScatterType() == TilePropertyType::Plastic) {
        if (_animator) {
            _animator->SetTrigger("Pop");
        }
    }
    if (message->color == TileColor::None) {
        return;
    }
    // The particles are put on the slot's object and not on the pinata's own view. A plastic
    // basket with a colour gets both these and the Pop trigger; a coloured one gets only these.
    if (_slot) {
        OneShotParticle::InstantiateOnObject(
            _slot->GetGameObject(), Concat("puzzle/particles_new/pfx_prefabs/PinataPop", ColorNumber(message->color)));
    }
}

REGISTER_TILE_KIND(Pinata);

} // namespace velmora
