#include "backend/Feature.h"
#include "engine/core/Random.h"
#include "messages/events/SurvivalStreakJson.h"
#include "messages/events/SurvivalStreakMatch.h"
#include "messages/profile/ProfileMessages.h"

namespace velmora::backend {
namespace {

int IntField(const Call& call, std::string_view name) {
    const int64_t value = call.IntegerField(name);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw RequestError(Format("{0} out of range", name));
    }
    return static_cast<int>(value);
}

/// Matches the player with 99 others and fixes the survivors of each round. This backend has no other players, so
/// the match is made up as the game's offline one is, and nothing of it is kept.
Reply StartStreak(Call& call) {
    call.SignedInAccount();
    const SurvivalStreakRequest request{
        .eventId = IntField(call, "eventId"),
        .level = IntField(call, "level"),
        .puzzleScheduleId = IntField(call, "puzzleScheduleId"),
        .puzzleSetId = IntField(call, "puzzleSetId"),
        .puzzleIndex = IntField(call, "puzzleIndex"),
    };
    Random random;
    const std::vector<std::string>& avatars = StarterAvatars();
    // Nobody here has bought a season's pass.
    constexpr int kSeasonId = 0;
    return MakeSurvivalStreakMatch(
        request, random, [&] { return avatars[random.Next(static_cast<int>(avatars.size()))]; }, kSeasonId);
}

Feature SurvivalStreakFeature() {
    return {.endpoints = {{"/api/3001/v1/survivalstreak/start", StartStreak}}};
}

} // namespace

BACKEND_FEATURE(700, "survival streak", SurvivalStreakFeature);

} // namespace velmora::backend
