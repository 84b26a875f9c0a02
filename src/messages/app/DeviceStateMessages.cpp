/*
 * Maps the notification prompt's history and the last seen consent data to protobuf fields.
 */
#include "messages/app/DeviceStateMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(AndroidNotificationPermissionMessage) {
    PROTO(1, shownCount);
    PROTO(2, lastShownTime);
}

RECORD_FIELDS(TcfInfoMessage) {
    COMPARE_BY_VALUE();
    PROTO(1, IABTCF_CmpSdkID);
    PROTO(2, IABTCF_CmpSdkVersion);
    PROTO(3, IABTCF_PolicyVersion);
    PROTO(4, IABTCF_gdprApplies);
    PROTO(5, IABTCF_TCString);
    PROTO(6, IABTCF_AddtlConsent);
    // Bookkeeping, left out of the comparison so that marking consent as sent does not make it
    // look changed.
    PROTO(7, sentToTracker).NotCompared();
    PROTO(8, currentlyNull).NotCompared();
}

} // namespace velmora
