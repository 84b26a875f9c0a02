#pragma once

#include "app/backend/Tracker.h"
#include "engine/core/Strings.h"
#include "messages/base/Json.h"

#include <string>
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

/// A row of a table of what a backend might send: what the body is, for the failure's message, the body, and what the
/// test expects of the player once it has been read (whether it was taken, what the player is left with).
template <class Expected>
struct BodyCase {
    const char* what;
    std::string body;
    Expected expected;
};

} // namespace velmora::test
