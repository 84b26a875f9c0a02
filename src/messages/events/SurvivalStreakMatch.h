#pragma once

#include "engine/core/Ptr.h"

#include <functional>
#include <string>

namespace velmora {

class Random;
class StartStreakResponseJson;

/// The request for a streak, echoed in the match's reply.
struct SurvivalStreakRequest {
    int eventId = 0;
    int level = 0;
    int puzzleScheduleId = 0;
    int puzzleSetId = 0;
    int puzzleIndex = 0;
};

/// A match made without a matchmaker: the usual survivors of each round, shifted once for the whole match and
/// shaken a little each round, and 99 players with an avatar each, of whom every third shows the season's border.
Ptr<StartStreakResponseJson> MakeSurvivalStreakMatch(const SurvivalStreakRequest& request, Random& random,
                                                     const std::function<std::string()>& randomAvatar, int seasonId);

} // namespace velmora
