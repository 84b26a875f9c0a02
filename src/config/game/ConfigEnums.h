#pragma once

#include "engine/core/NamedEnum.h"
#include "render/pipeline/EffectQuality.h"

namespace velmora {

/// The game's layout variant. Gates compare it by number. Players get Disabled, V1 or V2_7.
NAMED_ENUM(PortraitMode, Experiment, Disabled, V1, V2, V2_1, V2_2, V2_4 = 7, V2_5, V2_6, V2_7, V2_8, V2_99 = 100);

/// Which of a rocket's target scores the debug overlay shows.
NAMED_ENUM(RocketScoreType, None, RowBlaster, ColumnBlaster, Bomb);

} // namespace velmora
