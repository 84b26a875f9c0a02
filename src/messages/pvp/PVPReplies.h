#pragma once

#include "messages/backend/KorrinApiResponseJson.h"

namespace velmora {

class PVPOpponentMessage;

/// The other player of a match, as the backend reports them.
class PVPMatchParticipantJson : public Record {
    RECORD(PVPMatchParticipantJson);

    /// A new opponent record of these fields.
    Ptr<PVPOpponentMessage> GetProtobuf() const;

    int userId = 0;
    int points = 0;
    std::vector<int> cellOptions;
    int currency = 0;
    std::string name;
    std::string avatar;
    int latestPurchasedSeasonId = 0;
    std::vector<uint64_t> displayedMasteryBadges;
};

/// A match as the backend keeps it. The room is always the content's, never the player's copy of it.
class PVPMatchJson : public Record {
    RECORD(PVPMatchJson);

    int id = 0;
    int pvpEventId = 0;
    int dayIndex = 0;
    int64_t expansionId = 0;
    int expansionVariant = 0;
    int version = 0;
    /// A `PVPMatchState`.
    int state = 0;
    int64_t startTimeUtc = 0;
    int64_t length = 0;
    uint64_t randomSeed = 0;
    Ptr<PVPMatchParticipantJson> opponent;
    std::vector<int> opponentCurrencyDistribution;
    int opponentNumCorrectChoices = 0;
    /// The backend's clock when it last changed the match; it only ever rises.
    int64_t lastUpdated = 0;
};

/// The reply of the current match, and of a request's pairing.
class PVPMatchResponseJson : public KorrinApiResponseJson {
    RECORD(PVPMatchResponseJson);

    Ptr<PVPMatchJson> match;
};

/// One player's row on a leaderboard of matches.
class PVPLeaderboardEntryJson : public Record {
    RECORD(PVPLeaderboardEntryJson);

    int userID = 0;
    /// The backend's rank, or 0 when it leaves ranking to the device.
    int rank = 0;
    int points = 0;
    int previousPoints = 0;
    std::string name;
    std::string avatar;
    int latestPurchasedSeasonID = 0;
    std::vector<uint64_t> displayedMasteryBadges;

    /// Not sent: the rank shown, which ties share.
    int displayRank = 0;
};

class PVPLeaderboardResponseJson : public KorrinApiResponseJson {
    RECORD(PVPLeaderboardResponseJson);

    std::vector<Ptr<PVPLeaderboardEntryJson>> entries;
};

/// The player's current match, as other players and the backend see it.
class PVPSocialDataMatchJson : public Record {
    RECORD(PVPSocialDataMatchJson);

    int id = 0;
    int dayIndex = 0;
    /// The content's room, never the copy.
    int64_t expansionId = 0;
    int expansionVariant = 0;
    int state = 0;
    int currency = 0;
    std::vector<int> cellOptions;
    int64_t lastUpdatedClient = 0;
    int score = 0;
};

/// The player's season, sent with the requests that pair and rank players.
class PVPSocialDataJson : public Record {
    RECORD(PVPSocialDataJson);

    int pvpEventId = 0;
    std::string location;
    int points = 0;
    int highestPoints = 0;
    Ptr<PVPSocialDataMatchJson> match;
};

} // namespace velmora
