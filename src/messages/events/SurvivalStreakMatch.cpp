/*
 * Makes up a match reply locally, in the form that the backend's reply takes. It echoes the
 * request, draws the survivor counts and fills in the opponents.
 */
#include "messages/events/SurvivalStreakMatch.h"

#include "engine/core/Random.h"
#include "messages/events/SurvivalStreakJson.h"

namespace velmora {

namespace {

constexpr int kSurvivors[] = {75, 54, 38, 27, 20, 14, 10};
// 2 is listed twice, so it is twice as likely as any other offset.
constexpr int kOffsets[] = {2, -1, 0, 1, 2};
constexpr int kJitters[] = {-1, 0, 1};
constexpr int kOpponents = 99;
constexpr int kSeasonBorderEvery = 3;

template <size_t N>
int Draw(Random& random, const int (&values)[N]) {
    return values[random.Next(static_cast<int>(N))];
}

} // namespace

Ptr<StartStreakResponseJson> MakeSurvivalStreakMatch(const SurvivalStreakRequest& request, Random& random,
                                                     const std::function<std::string()>& randomAvatar, int seasonId) {
    auto reply = New<StartStreakResponseJson>();
    reply->success = true;
    reply->level = request.level;
    reply->puzzleScheduleID = request.puzzleScheduleId;
    reply->puzzleSetID = request.puzzleSetId;
    reply->puzzleIndex = request.puzzleIndex;
    // Drawn once, so it shifts the whole curve, while the jitter varies by round. With offset 2
    // and jitter -1, 75 becomes 76. Counts still fall every round: the closest pair, 14 and 10,
    // stays at least 2 apart.
    const int offset = Draw(random, kOffsets);
    for (const int survivors : kSurvivors) {
        reply->playersRemaining.push_back(survivors + offset + Draw(random, kJitters));
    }
    for (int i = 0; i < kOpponents; ++i) {
        auto player = New<SurvivalStreakEntryJson>();
        player->userID = i;
        player->avatar = randomAvatar ? randomAvatar() : std::string();
        // Every third opponent, from 0 to 96, gets the season's id, which makes 33 of 99.
        player->latestPurchasedSeasonID = i % kSeasonBorderEvery == 0 ? seasonId : 0;
        reply->players.push_back(std::move(player));
    }
    return reply;
}

} // namespace velmora
