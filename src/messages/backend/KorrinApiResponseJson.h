#pragma once

#include "messages/base/Record.h"

namespace velmora {

/// The base of every reply of the backend. The error texts that the client makes itself begin with "-" and a number.
class KorrinApiResponseJson : public Record {
    RECORD(KorrinApiResponseJson);

    bool success = false;
    std::string errorMessage;
};

/// The reply exists and reports success.
bool Success(const Ptr<KorrinApiResponseJson>& reply);
/// Empty for an absent or successful reply.
std::string ErrorMessage(const Ptr<KorrinApiResponseJson>& reply);

} // namespace velmora
