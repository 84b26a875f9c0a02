#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// The bits of UserStateMessage::flags. A setting's bit is set when the setting is off.
NAMED_ENUM(UserFlags, None = 0, Payer = 1 << 3, SoundDisabled = 1 << 4, MusicDisabled = 1 << 5, HintsDisabled = 1 << 6,
           Debug = 1 << 7, GemConverted = 1 << 8, GemConversionNotice = 1 << 9,
           ExpansionCostSchedule10Migrated = 1 << 15, ChatBadWordFilterDisabled = 1 << 16, HapticsDisabled = 1 << 17,
           IsNewPuzzleEngineAndEconomy = 1 << 18, PortraitModeEnabled = 1 << 19,
           NewPuzzleEngineAndEconomyBoostsMigrated = 1 << 20);

/// The bits of UserStateMessage::UAFlags: the attribution milestones that were already reported.
NAMED_ENUM(UserUAFlags, None = 0, LiftoffEvent1 = 1 << 1, LiftoffEvent2 = 1 << 2, LiftoffEvent3 = 1 << 3,
           LevelEvent15 = 1 << 4, LevelEvent45 = 1 << 5, LevelEvent75 = 1 << 6, LevelEvent115 = 1 << 7,
           PayerEvent1 = 1 << 8, PayerEvent5 = 1 << 9, PayerEvent10 = 1 << 10, PayerEvent20 = 1 << 11,
           LevelEvent35 = 1 << 12);

} // namespace velmora
