/*
 * Numbers the two activation levels of the super rainbow and contributes them to the save as one
 * message.
 */
#include "messages/superrainbow/SuperRainbowMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(SuperRainbowMessage) {
    PROTO(1, nextActivation);
    PROTO(2, previousActivation);
}

const ContributedField<Ptr<SuperRainbowMessage>> kSavedSuperRainbow(SaveContributions(), 207, "superRainbowMessage");

} // namespace velmora
