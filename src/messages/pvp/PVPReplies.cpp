/*
 * Binds the backend's match, leaderboard and social data records to JSON, and converts a reported
 * opponent into the record that the player's match keeps. The header only declares
 * PVPOpponentMessage, so the full type is included here for the conversion.
 */
#include "messages/pvp/PVPReplies.h"

#include "messages/base/Fields.h"
#include "messages/pvp/PVPMessages.h"

namespace velmora {

Ptr<PVPOpponentMessage> PVPMatchParticipantJson::GetProtobuf() const {
    // The members are copied one by one, so a new opponent field has to be added here as well as
    // to the JSON list below and to the message's protobuf list; otherwise it stays at its default
    // without any error.
    auto opponent = New<PVPOpponentMessage>();
    opponent->userId = userId;
    opponent->points = points;
    opponent->cellOptions = cellOptions;
    opponent->currency = currency;
    opponent->name = name;
    opponent->avatar = avatar;
    opponent->latestPurchasedSeasonId = latestPurchasedSeasonId;
    opponent->displayedMasteryBadges = displayedMasteryBadges;
    return opponent;
}

RECORD_FIELDS(PVPMatchParticipantJson) {
    JSON_FIELD(userId);
    JSON_FIELD(points);
    JSON_FIELD(cellOptions);
    JSON_FIELD(currency);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(latestPurchasedSeasonId);
    JSON_FIELD(displayedMasteryBadges);
}

// startTimeUtc and opponentNumCorrectChoices are called startTime and opponentNumCorrectOptions in
// UserPVPMatchMessage, so a copy by name between the two would miss them.
RECORD_FIELDS(PVPMatchJson) {
    JSON_FIELD(id);
    JSON_FIELD(pvpEventId);
    JSON_FIELD(dayIndex);
    JSON_FIELD(expansionId);
    JSON_FIELD(expansionVariant);
    JSON_FIELD(version);
    JSON_FIELD(state);
    JSON_FIELD(startTimeUtc);
    JSON_FIELD(length);
    JSON_FIELD(randomSeed);
    JSON_FIELD(opponent);
    JSON_FIELD(opponentCurrencyDistribution);
    JSON_FIELD(opponentNumCorrectChoices);
    JSON_FIELD(lastUpdated);
}

RECORD_FIELDS(PVPMatchResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(match);
}

RECORD_FIELDS(PVPLeaderboardEntryJson) {
    // Spelled userID here but userId in the participant record; JSON_FIELD is given only the
    // member, so the spelling matters.
    JSON_FIELD(userID);
    JSON_FIELD(rank);
    JSON_FIELD(points);
    JSON_FIELD(previousPoints);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(latestPurchasedSeasonID);
    JSON_FIELD(displayedMasteryBadges);
}

RECORD_FIELDS(PVPLeaderboardResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(entries);
}

RECORD_FIELDS(PVPSocialDataMatchJson) {
    JSON_FIELD(id);
    JSON_FIELD(dayIndex);
    JSON_FIELD(expansionId);
    JSON_FIELD(expansionVariant);
    JSON_FIELD(state);
    JSON_FIELD(currency);
    JSON_FIELD(cellOptions);
    JSON_FIELD(lastUpdatedClient);
    JSON_FIELD(score);
}

RECORD_FIELDS(PVPSocialDataJson) {
    JSON_FIELD(pvpEventId);
    JSON_FIELD(location);
    JSON_FIELD(points);
    JSON_FIELD(highestPoints);
    JSON_FIELD(match);
}

} // namespace velmora
