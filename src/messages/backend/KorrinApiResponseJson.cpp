/*
 * Describes the fields shared by the backend's replies and reads the outcome of a reply that may
 * be null.
 */
#include "messages/backend/KorrinApiResponseJson.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(KorrinApiResponseJson) {
    JSON_FIELD(success);
    JSON_FIELD(errorMessage);
}

bool Success(const Ptr<KorrinApiResponseJson>& reply) {
    return reply && reply->success;
}

std::string ErrorMessage(const Ptr<KorrinApiResponseJson>& reply) {
    // The conditional covers the whole && expression, so a null reply is never dereferenced.
    return reply && !reply->success ? reply->errorMessage : "";
}

} // namespace velmora
