#pragma once

#include "core/collections/HubPart.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class GameController;

/// The order in which the running level's fireworks, rockets and zaps choose their target slots: obstacles and what
/// the goal needs come first. The lower the number, the sooner the slot is chosen.
class TargetPriorities : public HubPart<const GameController> {
public:
    explicit TargetPriorities(const GameController& level) : HubPart(level) {}

    /// The running level's targets' priorities, which reaching needs this header alone; throws when there is no game
    /// scene.
    static const TargetPriorities& OfLevel();

    int PriorityForFirework(const Ref<Slot>& slot) const;
    int PriorityForEspressoRocket(const Ptr<Match>& triggeringMatch, const Ref<Slot>& slot) const;
    int PriorityForZap(const Ref<Slot>& slot) const;
};

} // namespace velmora
