#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class EventSchedulerMessage;
class LeaderboardEventMessage;

/// The boards and races that the backend's schedule runs, made from its entries with their rewards and qualifications.
namespace LeaderboardSchedule {

/// Null for an entry of no kind of board, or of a race that is switched off.
Ptr<LeaderboardEventMessage> EventOf(const EventSchedulerMessage& entry);

} // namespace LeaderboardSchedule

} // namespace velmora
