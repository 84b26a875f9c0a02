#include "services/device/DeviceCallbacks.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(NotificationResponseCallbackJson) {
    JSON_FIELD(id);
    JSON_FIELD(origin);
    JSON_FIELD(remote);
    JSON_FIELD(fromBackground);
}

RECORD_FIELDS(SocialGameNetworkAuthenticationCallbackJson) {
    JSON_FIELD(category);
    JSON_FIELD(authenticated);
    JSON_FIELD(didShowLogin);
    JSON_FIELD(errorMessage);
    JSON_FIELD(playerId);
}

RECORD_FIELDS(ShareSheetCallbackJson) {
    JSON_FIELD(completed);
    JSON_FIELD(activityType);
}

} // namespace velmora
