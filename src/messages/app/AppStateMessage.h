#pragma once

#include "messages/app/UserConfigMessage.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

class ActiveTeamContestLevelAttempt;
class AndroidNotificationPermissionMessage;
class ClientEvent;
class DailyTuningQuestDataMessage;
class GDTStateMessage;
class MSStoreInfoMessage;
class PVPStateMessage;
class SocialReferralMessage;
class SurvivalStreakStateMessage;
class TcfInfoMessage;
class TeamContestInfoStatus;
class TeamContestNudgeDialogMessage;
class UserQuestProgressMessage;
class UserStateMessage;
class VIPStateMessage;
class WebstoreMessage;

/// The root of the saved file: the player's progress, which the backend also keeps, and all that stays on the device.
class AppStateMessage : public ExtensibleProtobufMessage {
    RECORD(AppStateMessage);

    /// The number in `userID`; 0 when it holds none.
    int NumericUserID() const;

    OrderedSet<std::string>& NonConsumablePurchases() { return nonConsumablePurchases; }
    OrderedMap<int64_t, int64_t>& LastCompletedCells() { return lastCompletedCells; }

    /// 0 when no award of this event type was given yet.
    int GetLastLeaderboardQualificationAwardEventID(const std::string& eventType) const;
    void SetLastLeaderboardQualificationAwardTime(const std::string& eventType, int awardEventID);

    /// Forgets what belonged to the previous player, for when the server replaces the user.
    void ClearUserSpecificState();

    std::string sessionToken;
    /// "u" followed by the user's number.
    std::string userID;
    /// Absent until a user exists.
    Ptr<UserStateMessage> user;
    std::string socialToken;
    std::string socialUid;
    /// Analytics events that wait to be sent.
    std::vector<Ptr<ClientEvent>> events;
    std::string deviceID;
    /// Seconds of play.
    float timeSinceLastSync = 0;
    std::string remoteContextClientVersion;
    int lastKnownServerTime = 0;
    std::string supportID;
    bool completedStoreReview = false;
    int lastStoreReviewPromptLevel = 0;
    Ptr<UserConfigMessage> userConfig;
    /// By experiment id.
    OrderedMap<int, int> experimentRandomNumbers;
    int lastGameStartSessionId = 0;
    int64_t lastGameStartSessionTime = 0;
    /// The server's clock minus the device's, in seconds.
    int64_t timeSkew = 0;
    std::vector<std::string> remoteContextPaths;
    std::string deviceName;
    /// Finished quests, oldest first.
    std::vector<Ptr<UserQuestProgressMessage>> questHistory;
    Ptr<DailyTuningQuestDataMessage> dailyTuningQuestData;
    Ptr<SocialReferralMessage> referralMessage;
    Ptr<ActiveTeamContestLevelAttempt> activeTeamContestAttempt;
    Ptr<TeamContestInfoStatus> teamContestInfoStatus;
    Ptr<MSStoreInfoMessage> msStoreInfo;
    Ptr<PVPStateMessage> pvpStateMessage;
    Ptr<VIPStateMessage> vipStateMessage;
    OrderedSet<std::string> nonConsumablePurchases;
    /// The cell completed last in each unfinished room, by room id.
    OrderedMap<int64_t, int64_t> lastCompletedCells;
    std::string lastUploadedDevicePushToken;
    Ptr<TeamContestNudgeDialogMessage> teamContestNudgeDialogMessage;
    Ptr<GDTStateMessage> gdtStateMessage;
    Ptr<AndroidNotificationPermissionMessage> androidNotificationPermission;
    std::string lastUploadedMessagingToken;
    Ptr<TcfInfoMessage> lastUploadedTcfInfo;
    /// The version that the backend announced last.
    int remoteContextVersion = 0;
    int lastLoadedRemoteContextVersion = 0;
    std::vector<std::string> partialRemotePaths;
    Ptr<SurvivalStreakStateMessage> survivalStreakStateMessage;
    OrderedMap<std::string, int> lastLeaderboardQualificationAwardEventByEventType;
    uint32_t lastUploadedAttStatus = 0;
    std::string lastUploadedAttributionId;
    std::string storeCountryCode;
    Ptr<WebstoreMessage> webstore;
};

} // namespace velmora
