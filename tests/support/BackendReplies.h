#pragma once

#include "app/backend/Tracker.h"
#include "engine/core/Strings.h"
#include "messages/base/Json.h"

#include <string_view>

namespace velmora::test {

/// The reply that the client makes of a body that the backend sent, as its transport reads it: the JSON read into the
/// caller's record, or for text that holds no object the failure that the transport reports. A test hands it to the
/// feature as the backend's answer, so that it can answer with anything a server might send.
template <class T>
Ptr<T> ReplyFromBody(std::string_view body) {
    auto reply = New<T>();
    try {
        const Json json = Json::Parse(body);
        if (!json.IsObject()) {
            reply->errorMessage = Tracker::ErrorUnknown;
            return reply;
        }
        json.ReadInto(*reply);
    } catch (const JsonError& error) {
        reply->errorMessage = Concat(Tracker::ErrorException, error.what());
    }
    return reply;
}

} // namespace velmora::test
