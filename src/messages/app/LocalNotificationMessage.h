#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

NAMED_ENUM(LocalNotificationType, None, EnergyRefilled, Lapsed, _deprecated_IncomeReady, _deprecated_ContestResults,
           _deprecated_ContestStarted, LTEStarted, LTEEndsSoon, UnlockStarted, UnlockEndsSoon, TeamChestStarted,
           TeamChestEndsSoon, PVPMatchEndsSoon, PVPMatchEnded, TeamContestEndsSoon);

/// One notification that the game may schedule on the device.
class LocalNotificationMessage : public ProtobufMessage {
    RECORD(LocalNotificationMessage);

    /// Also the priority among notifications with the same delay: the lower wins.
    int notificationId = 0;
    LocalNotificationType notificationType = {};
    /// Seconds in the background before a lapsed reminder.
    int interval = 0;
};

} // namespace velmora
