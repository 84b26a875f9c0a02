/*
 * Looks up and resets parts of the saved root message and maps its members to numbered protobuf
 * fields. The helpers answer 0 where nothing is stored, so callers need no separate test for
 * absence.
 */
#include "messages/app/AppStateMessage.h"

#include "engine/core/Strings.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/DeviceStateMessages.h"
#include "messages/base/Fields.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/store/PurchaseMessages.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "messages/vip/VIPMessages.h"

namespace velmora {

// The first character is skipped without being checked, so "u123" gives 123. The test for empty
// text matters, because substr(1) on an empty view throws. Text that does not parse gives 0.
int AppStateMessage::NumericUserID() const {
    return userID.empty() ? 0 : ParseInt(std::string_view(userID).substr(1)).value_or(0);
}

int AppStateMessage::GetLastLeaderboardQualificationAwardEventID(const std::string& eventType) const {
    const auto found = lastLeaderboardQualificationAwardEventByEventType.find(eventType);
    return found == lastLeaderboardQualificationAwardEventByEventType.end() ? 0 : found->second;
}

// Stores the event's ID, not a time. It replaces the earlier entry without comparing, so a lower
// ID overwrites a higher one.
void AppStateMessage::SetLastLeaderboardQualificationAwardTime(const std::string& eventType, int awardEventID) {
    lastLeaderboardQualificationAwardEventByEventType[eventType] = awardEventID;
}

// Only the members named here are reset. `userID`, `user`, the tokens and the quest history keep
// their values, so whoever switches users has to replace those separately.
void AppStateMessage::ClearUserSpecificState() {
    events.clear();
    nonConsumablePurchases.clear();
    msStoreInfo = nullptr;
    referralMessage = nullptr;
    pvpStateMessage = nullptr;
    gdtStateMessage = nullptr;
    vipStateMessage = nullptr;
    activeTeamContestAttempt = nullptr;
}

// The number, not the name, identifies a field in stored data. A member can be renamed freely, but
// changing its number, or giving a number once used to another member, makes existing saves read
// wrongly. New fields need a number of their own.
RECORD_FIELDS(AppStateMessage) {
    PROTO(1, sessionToken);
    PROTO(2, userID);
    PROTO(3, user);
    PROTO(4, socialToken);
    PROTO(5, socialUid);
    PROTO(6, events);
    PROTO(10, deviceID);
    PROTO(11, timeSinceLastSync);
    PROTO(17, remoteContextClientVersion);
    PROTO(19, lastKnownServerTime);
    PROTO(20, supportID);
    PROTO(22, completedStoreReview);
    PROTO(23, lastStoreReviewPromptLevel);
    PROTO(25, userConfig);
    PROTO(26, experimentRandomNumbers);
    PROTO(27, lastGameStartSessionId);
    PROTO(28, lastGameStartSessionTime);
    PROTO(29, timeSkew);
    PROTO(30, remoteContextPaths);
    PROTO(33, deviceName);
    PROTO(34, questHistory);
    PROTO(35, dailyTuningQuestData);
    PROTO(36, referralMessage);
    PROTO(37, activeTeamContestAttempt);
    PROTO(38, teamContestInfoStatus);
    PROTO(41, msStoreInfo);
    PROTO(42, pvpStateMessage);
    PROTO(43, vipStateMessage);
    PROTO(44, nonConsumablePurchases);
    PROTO(45, lastCompletedCells);
    PROTO(47, lastUploadedDevicePushToken);
    PROTO(49, teamContestNudgeDialogMessage);
    PROTO(50, gdtStateMessage);
    PROTO(52, androidNotificationPermission);
    PROTO(53, lastUploadedMessagingToken);
    PROTO(54, lastUploadedTcfInfo);
    PROTO(55, remoteContextVersion);
    PROTO(56, lastLoadedRemoteContextVersion);
    PROTO(57, partialRemotePaths);
    PROTO(58, survivalStreakStateMessage);
    PROTO(59, lastLeaderboardQualificationAwardEventByEventType);
    PROTO(60, lastUploadedAttStatus);
    PROTO(61, lastUploadedAttributionId);
    PROTO(62, storeCountryCode);
    PROTO(63, webstore);
}

} // namespace velmora
