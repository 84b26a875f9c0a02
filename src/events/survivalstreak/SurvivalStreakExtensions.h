#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>

namespace velmora {

class SurvivalStreakEventMessage;
class UserSurvivalStreakEventMessage;

/// A scheduled survival streak's dates, in the player's local days. An absent event gives 0 or false.
namespace SurvivalStreakEventMessageExtensions {

int64_t StartTime(const Ptr<SurvivalStreakEventMessage>& event);
int64_t EndTime(const Ptr<SurvivalStreakEventMessage>& event);
bool IsActive(const Ptr<SurvivalStreakEventMessage>& event);
int64_t TimeRemaining(const Ptr<SurvivalStreakEventMessage>& event);

} // namespace SurvivalStreakEventMessageExtensions

/// The player's streak against the server's clock: running until its end, then cooling down for half an hour. An
/// absent record gives 0 or false.
namespace UserSurvivalStreakEventMessageExtensions {

bool IsActive(const Ptr<UserSurvivalStreakEventMessage>& userEvent);
int64_t TimeRemaining(const Ptr<UserSurvivalStreakEventMessage>& userEvent);
bool IsInCooldown(const Ptr<UserSurvivalStreakEventMessage>& userEvent);
int64_t CooldownTimeRemaining(const Ptr<UserSurvivalStreakEventMessage>& userEvent);

} // namespace UserSurvivalStreakEventMessageExtensions

} // namespace velmora
