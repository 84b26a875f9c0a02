/*
 * Fires the Arctic rocket: it queues a delayed blast around the launch cell, then starts
 * targetsCount rockets as animations that do not block the board. Each rocket gets its target from
 * ArcticRocketManager and is registered there. CreatedBySpecial reduces both the blast and the
 * launch animation.
 */
#include "puzzle/specials/SpecialTileArcticRocket.h"

#include "engine/core/Time.h"
#include "puzzle/animations/arctic/BoardAnimationArcticRocket.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/slots/SlotPropertyWall.h"
#include "puzzle/specials/ArcticRocketManager.h"
#include "puzzle/specials/DelayedHits.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

constexpr float kFlightTimeout = 30;
constexpr float kFanAngle = 135;

using Rockets = std::vector<Ref<BoardAnimationArcticRocket>>;

/// Rockets with one target start in different directions, so that each can be seen.
void FanOut(const Rockets& rockets, Vec3 direction) {
    for (size_t i = 0; i < rockets.size(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(rockets.size());
        // Three rockets get shares of 0, 1/3 and 2/3, and so turn by -67.5, -22.5 and 22.5 degrees
        // from the direction given.
        rockets[i]->PreSetCurrentDirection(AngleAxis((share - 0.5f) * kFanAngle, kForward) * direction);
    }
}

} // namespace

void SpecialTileArcticRocket::Apply(const Ref<Slot>& slot, BoardController&, const Ptr<Match>&) {
    using enum BoardAnimationArcticRocket::LaunchType;
    QueueLaunchBlast(slot);

    const SpecialTileType carried = AsArcticSpecial(CarriedSpecialTileType);
    OrderedMap<Ref<Slot>, Rockets> rocketsByTarget;
    for (int i = 0; i < targetsCount; ++i) {
        // The previous rocket was registered at the end of its pass, so the manager already knows
        // of it when this target is chosen.
        const auto [target, priority] = ArcticRocketManager::GetTargetSlot(slot, carried);
        const auto launchType = CreatedBySpecial ? NoBurst : i > 0 ? Hidden : Normal;
        const auto rocket =
            BoardAnimationArcticRocket::Create(slot, target, priority, launchType, carried, SwapDirection, ReverseSwap);
        LevelAnimations::OfLevel().AddNonblockingAnimation(rocket, true, kFlightTimeout);
        ArcticRocketManager::AddRocket(rocket);
        rocketsByTarget[target].push_back(rocket);
    }
    for (const auto& [target, rockets] : rocketsByTarget) {
        // A lone rocket keeps the direction it was created with.
        if (rockets.size() > 1) {
            FanOut(rockets, Normalized(target->WorldPosition() - slot->WorldPosition()));
        }
    }
}

void SpecialTileArcticRocket::QueueLaunchBlast(const Ref<Slot>& origin) const {
    // Names the rocket's own tile as the source of these hits.
    const DelayedHits hits{origin->GetTile(), SpecialTileType::Rocket};
    const float time = Time::Now() + kLaunchBlastDelay;
    SlotList area{origin};
    if (!CreatedBySpecial) {
        // A rocket made by another special hits just its own cell.
        area.insert(area.end(), origin->Neighbors.begin(), origin->Neighbors.end());
    }
    for (const Ref<Slot>& slot : area) {
        hits.Hit(slot, time, Time::Now() + kLaunchBlastRefillDelay);
        // Walls between two cells of the blast fall with the cell that they belong to.
        if (slot == origin && !CreatedBySpecial) {
            continue;
        }
        // The cell to the right is left out because its left edge borders the origin, which makes
        // that wall an inner one.
        if (slot->X != origin->X + 1) {
            hits.HitWall(SlotPropertyWall::LeftNeighborWithWall(slot), time);
        }
        if (slot->Y != origin->Y - 1) {
            hits.HitWall(SlotPropertyWall::BelowNeighborWithWall(slot), time);
        }
    }
}

} // namespace velmora
