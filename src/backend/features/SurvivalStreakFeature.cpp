#include "backend/Feature.h"
#include "backend/features/Matches.h"
#include "engine/core/Random.h"
#include "messages/events/SurvivalStreakJson.h"
#include "messages/events/SurvivalStreakMatch.h"
#include "messages/profile/ProfileMessages.h"

namespace velmora::backend {
namespace {

/// Matches the player with 99 others and fixes the survivors of each round. This backend has no other players, so
/// the match is made up as the game's offline one is, and nothing of it is kept.
Reply StartStreak(Call& call) {
    const AccountId account = call.SignedInAccount();
    const SurvivalStreakRequest request{
        .eventId = IntField(call, "eventId"),
        .level = IntField(call, "level"),
        .puzzleScheduleId = IntField(call, "puzzleScheduleId"),
        .puzzleSetId = IntField(call, "puzzleSetId"),
        .puzzleIndex = IntField(call, "puzzleIndex"),
    };
    // Drawn from the call alone: a generator drawn from the run's seeds would take its turn among the game's own, when
    // the two share a process, in the order that the threads' timing gives.
    Random random(MixSeed(MixSeed(static_cast<uint64_t>(account), static_cast<uint64_t>(call.now)),
                          static_cast<uint64_t>(request.level)));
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
