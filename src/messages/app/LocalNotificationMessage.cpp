/*
 * Maps a notification's ID, type and interval to protobuf fields 1 to 3.
 */
#include "messages/app/LocalNotificationMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(LocalNotificationMessage) {
    PROTO(1, notificationId);
    PROTO(2, notificationType);
    PROTO(3, interval);
}

} // namespace velmora
