#pragma once

#include "messages/backend/KorrinApiResponseJson.h"

namespace velmora {

class UserConfigMessage;
class WebstoreMessage;

class PreLoginResponseJson : public KorrinApiResponseJson {
    RECORD(PreLoginResponseJson);
};

/// An account as the backend knows it.
class UserJson : public Record {
    RECORD(UserJson);

    std::string id;
    /// The support code.
    std::string code;
    /// The Base64 text of the serialised `UserStateMessage`.
    std::string userData;
    /// The linked social account.
    std::string fbuid;
};

/// The reply to a login and to a sync.
class LoginResponseJson : public KorrinApiResponseJson {
    RECORD(LoginResponseJson);

    std::string sessionToken;
    Ptr<UserJson> user;
    std::string deviceId;
    /// The server's clock, in Unix seconds.
    int32_t newTs = 0;
    Ptr<UserConfigMessage> userConfig;
    std::string remoteContextPath;
    std::vector<std::string> remoteContextPaths;
    /// The server's player differs from the one sent, and wins.
    bool updateConflict = false;
    /// The server took the player that was sent over its own.
    bool updateOverride = false;
    /// The account has moved between devices.
    bool accountTransfer = false;
    bool accountDeleted = false;
    bool deletionRequested = false;
    std::string deletionReference;
    int32_t remoteContextVersion = 0;
    /// The guids of the client events that the server has stored.
    std::vector<std::string> ackEvents;
    Ptr<WebstoreMessage> webstore;
};

class GetTransferCodeResponseJson : public KorrinApiResponseJson {
    RECORD(GetTransferCodeResponseJson);

    std::string code;
    /// Another device has taken the account over.
    bool accountTransfer = false;
    int32_t secondsRemaining = 0;
};

class DeletionResposeJson : public KorrinApiResponseJson {
    RECORD(DeletionResposeJson);

    int32_t code = 0;
    int32_t secondsRemaining = 0;
    std::string deletionReference;
};

class SocialAccountResponseJson : public KorrinApiResponseJson {
    RECORD(SocialAccountResponseJson);

    std::string sessionToken;
    Ptr<UserJson> user;
    /// The reply's player replaces the local one.
    bool newUser = false;
};

} // namespace velmora
