/*
 * Fires rockets at the pieces that share the aimed cell's colour and hands the board one match
 * that removes them. CreateAndRegister makes the animation block the level, and Run then waits for
 * StartFly to be set from outside. Only after that does Aim read the board, so the targets are
 * those present at the moment of firing. Volley stays null until the match has been queued, and
 * remains so if there was nothing to hit.
 */
#include "puzzle/animations/charging/BoardAnimationChargingRainbowApply.h"

#include "core/extensions/ListExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/rockets/BoardAnimationChargingRainbowRocket.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTileActivation.h"

namespace velmora {

Ref<BoardAnimationChargingRainbowApply>
BoardAnimationChargingRainbowApply::CreateAndRegister(const Ref<Slot>& slot, const Ref<RectTransform>& flySource) {
    const auto animation =
        CreateCarrier<BoardAnimationChargingRainbowApply>("ChargingRainbowApply", slot->WorldPosition());
    animation->Configure(slot, flySource);
    LevelAnimations::OfLevel().AddBlockingAnimation(animation);
    return animation;
}

void BoardAnimationChargingRainbowApply::Configure(const Ref<Slot>& slot, const Ref<RectTransform>& flySource) {
    _slot = slot;
    _flySource = flySource;
    StartFly = false;
}

Ptr<Match> BoardAnimationChargingRainbowApply::Aim() const {
    auto match = New<Match>();
    match->activatingSpecial = New<SpecialTileActivation>();
    match->activatingSpecial->specialTileType = SpecialTileType::TypeDestroyer;
    // A missing or emptied cell gives a match without slots rather than null; Run then fires
    // nothing and finishes.
    if (!_slot || !_slot->HasTile()) {
        return match;
    }
    const TileColor color = _slot->GetTile()->GetColor();
    match->activatingSpecial->color = color;
    for (const Ref<Slot>& slot : LevelBoard().SlotsWithTile(false)) {
        AffectedProperties affected = slot->PropertiesAffectedBySpecialTileType(SpecialTileType::TypeDestroyer);
        // A cell counts if the type destroyer affects it, its tile is not breakable and the colour
        // is the same. The aimed cell goes through the same test.
        if (!affected.Empty() && !slot->HasTileWithProperty(TilePropertyType::Breakable) &&
            slot->GetTile()->GetColor() == color) {
            match->Slots.insert(slot);
            match->affectedProperties[slot] = std::move(affected);
        }
    }
    return match;
}

Routine BoardAnimationChargingRainbowApply::Run() {
    co_yield WaitUntil([this] { return StartFly; });
    const Ptr<Match> match = Aim();
    if (!match->Slots.empty()) {
        LevelBoard().AddAdjacentTilesToMatch(match);
        // The copy gives an order that can be shuffled and indexed without touching the match's
        // own slots.
        SlotList order(match->Slots.begin(), match->Slots.end());
        Shuffle(order);
        PlayBoardSound("sound/sfx/sfx_dial_rocket_fired/sfx_dial_rocket_fired.wav", "dial_rocket_fired");
        const Vec3 start = _flySource ? BoardPointBehind(*_flySource) : GetTransform()->Position();
        float lastLanding = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const auto rocket = BoardAnimationChargingRainbowRocket::Create(start, order[i], true);
            // Integer division pairs the rockets: 0 and 1 leave at once, 2 and 3 after 0.05
            // seconds, 4 and 5 after 0.1.
            rocket->SetStartDelay(static_cast<float>(i / 2) * kPairInterval);
            LevelAnimations::OfLevel().AddBlockingAnimation(rocket);
            lastLanding = std::max(lastLanding, rocket->StartDelay() + rocket->AnimationDuration());
        }
        // Adding the latest landing, start delay included, keeps pieces from being removed while
        // rockets are still on their way to them.
        match->activatingSpecial->removalDelay += lastLanding;
        LevelState().matches.push_back(match);
        _volley = match;
    }
    Done = true;
}

DESCRIBE(BoardAnimationChargingRainbowApply) {}

} // namespace velmora
