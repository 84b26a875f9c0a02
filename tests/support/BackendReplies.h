#pragma once

#include "app/backend/Tracker.h"
#include "engine/core/Strings.h"
#include "messages/base/Json.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// An object's members as JSON text without its braces: `members` with `changes` replacing or adding members by name,
/// and a change to an empty text leaving that member out. Values are JSON as they stand.
inline std::string MembersWith(std::vector<std::pair<std::string, std::string>> members,
                               const std::vector<std::pair<std::string, std::string>>& changes) {
    for (const auto& [key, value] : changes) {
        const auto found = std::ranges::find(members, key, &std::pair<std::string, std::string>::first);
        if (found == members.end()) {
            members.emplace_back(key, value);
        } else {
            found->second = value;
        }
    }
    std::string text;
    for (const auto& [key, value] : members) {
        if (!value.empty()) {
            text += Concat(text.empty() ? "" : ",", "\"", key, "\":", value);
        }
    }
    return text;
}

} // namespace velmora::test
