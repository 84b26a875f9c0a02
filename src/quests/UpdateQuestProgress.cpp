#include "quests/UpdateQuestProgress.h"

#include "core/collections/Contributions.h"
#include "puzzle/control/BoardProgress.h"

namespace velmora {

CONTRIBUTE(BoardProgress, 100, "quests",
           {.coloredTilesCollected = &UpdateQuestProgress::ColoredTilesCollected,
            .specialTileCreated = &UpdateQuestProgress::SpecialTileCreated,
            .specialSlotCreated = &UpdateQuestProgress::SpecialSlotCreated,
            .boostUsed = &UpdateQuestProgress::BoostUsed,
            .rainbowCharged = &UpdateQuestProgress::RainbowCharged});

} // namespace velmora
