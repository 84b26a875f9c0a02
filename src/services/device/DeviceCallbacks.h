#pragma once

#include "messages/base/Record.h"

namespace velmora {

/// The player has opened the game through a notification.
class NotificationResponseCallbackJson : public Record {
    RECORD(NotificationResponseCallbackJson);

    int id = 0;
    std::string origin;
    bool remote = false;
    bool fromBackground = false;
};

class SocialGameNetworkAuthenticationCallbackJson : public Record {
    RECORD(SocialGameNetworkAuthenticationCallbackJson);

    std::string category;
    bool authenticated = false;
    bool didShowLogin = false;
    std::string errorMessage;
    std::string playerId;
};

class ShareSheetCallbackJson : public Record {
    RECORD(ShareSheetCallbackJson);

    bool completed = false;
    std::string activityType;
};

} // namespace velmora
