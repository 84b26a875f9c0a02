#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// When, and how often, the player was asked to allow notifications.
class AndroidNotificationPermissionMessage : public ExtensibleProtobufMessage {
    RECORD(AndroidNotificationPermissionMessage);

    int shownCount = 0;
    int64_t lastShownTime = 0;
};

/// The consent data last seen. Two are equal when their consent is, whatever became of it.
class TcfInfoMessage : public ExtensibleProtobufMessage {
    RECORD(TcfInfoMessage);

    int IABTCF_CmpSdkID = 0;
    int IABTCF_CmpSdkVersion = 0;
    int IABTCF_PolicyVersion = 0;
    int IABTCF_gdprApplies = 0;
    std::string IABTCF_TCString;
    std::string IABTCF_AddtlConsent;
    bool sentToTracker = false;
    bool currentlyNull = false;
};

} // namespace velmora
