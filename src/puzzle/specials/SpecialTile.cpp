/*
 * Gives specials their default way of firing: Apply asks FindMatch for a match and its targets,
 * records the hits and queues the match in the level state. A subclass can override FindMatch to
 * keep that flow, or Apply to replace it.
 */
#include "puzzle/specials/SpecialTile.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/matching/Match.h"

namespace velmora {

void SpecialTile::Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) {
    const Blast blast = FindMatch(slot, controller, triggeringMatch ? triggeringMatch->activatingSpecial : nullptr);
    for (const Ref<Slot>& target : blast.slots) {
        blast.match->AddHit(target, target->PropertiesAffectedBySpecialTileType(Type()));
    }
    if (!blast.match->Slots.empty()) {
        controller.Board().AddAdjacentTilesToBlast(blast.match);
        controller.State().matches.push_back(blast.match);
    }
}

SpecialTile::Blast SpecialTile::FindMatch(const Ref<Slot>&, BoardController&, const Ptr<SpecialTileActivation>&) {
    // Apply uses the match without a null check, so even an effect without targets returns one.
    return {New<Match>(), {}};
}

int SpecialTile::CompareTo(const Ptr<SpecialTile>& other) const {
    if (!other || Type() > other->Type()) {
        return 1;
    }
    return Type() < other->Type() ? -1 : 0;
}

} // namespace velmora
