#pragma once

#include "messages/backend/KorrinApiResponseJson.h"

namespace velmora {

/// A tournament match as the backend keeps it: its slot, rules version, state and a seed for each of its days.
class GDTMatchJson : public Record {
    RECORD(GDTMatchJson);

    int id = 0;
    int gdtEventId = 0;
    int roundIndex = 0;
    int matchIndex = 0;
    int bracket = 0;
    int version = 0;
    /// A `GDTMatchState`.
    int state = 0;
    std::vector<uint64_t> randomSeeds;
    /// The backend's clock when it last changed the match; it only ever rises.
    int64_t lastUpdated = 0;
};

/// The reply of the current match; a successful reply may hold none.
class GDTMatchResponseJson : public KorrinApiResponseJson {
    RECORD(GDTMatchResponseJson);

    Ptr<GDTMatchJson> match;
};

/// One player's row on a match's leaderboard.
class GDTLeaderboardEntryJson : public Record {
    RECORD(GDTLeaderboardEntryJson);

    int userID = 0;
    /// 0 or less when the backend leaves ranking to the device.
    int rank = 0;
    int score = 0;
    std::string name;
    std::string avatar;
    int latestPurchasedSeasonID = 0;
    std::vector<uint64_t> displayedMasteryBadges;

    /// Not sent: the rank shown, which ties share.
    int displayRank = 0;
};

class GDTLeaderboardResponseJson : public KorrinApiResponseJson {
    RECORD(GDTLeaderboardResponseJson);

    std::vector<Ptr<GDTLeaderboardEntryJson>> entries;
};

/// The player's place in the tournament and the score of the current match, sent with every request under "gdt".
class GDTSocialDataJson : public Record {
    RECORD(GDTSocialDataJson);

    int gdtEventId = 0;
    int roundIndex = 0;
    int matchIndex = 0;
    int bracket = 0;
    int matchId = 0;
    int state = 0;
    int score = 0;
    int64_t lastUpdatedClient = 0;
};

} // namespace velmora
