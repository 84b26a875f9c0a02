#pragma once

#include "backend/Call.h"
#include "backend/server/HttpServer.h"
#include "messages/backend/KorrinApiResponseJson.h"

#include <functional>

namespace velmora {
class Json;
class SocketMessage;
class SocialDataJson;
} // namespace velmora

namespace velmora::backend {

/// A reply counts as a success unless its handler gives it an error message.
using Reply = Ptr<KorrinApiResponseJson>;

/// What a feature's timed work may use: its tables, the time, and the players' sockets.
struct Tick {
    Database& database;
    /// Unix seconds.
    int64_t now;
    std::function<void(AccountId, const SocketMessage&)> push;
    RivalSettings rivals;
    std::function<bool(AccountId)> isOnline = [](AccountId) { return false; };
};

struct Endpoint {
    /// A part "{}" stands for a number, which the call finds in `pathNumbers`.
    std::string_view path;
    Reply (*handle)(Call& call);
};

/// Pages under one root path that a player opens in the browser, outside the game's protected calls.
struct Pages {
    std::string_view rootPath;
    HttpReply (*serve)(const HttpRequest& request, Database& database, int64_t now) = nullptr;
};

/// The tables, endpoints, pages and timed work of one feature. Each stands in a file of features/, which registers
/// it with BACKEND_FEATURE; the backend names none of them.
struct Feature {
    /// Runs at every start. Rows that belong to an account refer to it with ON DELETE CASCADE, and so go with it.
    Database::Sql schema = "";
    std::vector<Endpoint> endpoints;
    std::vector<Pages> pages;
    /// Runs every second on the server's thread, in a transaction of its own.
    void (*tick)(Tick& tick) = nullptr;
    /// Adds the feature's members to the configuration that a login or sync reply carries for the account, before
    /// the published overrides replace any of them.
    void (*userConfig)(Call& call, AccountId account, Json& config) = nullptr;
    /// Hears what a login or sync tells of the player: their public profile and the events they stand in.
    void (*socialData)(Call& call, AccountId account, const SocialDataJson& data) = nullptr;
};

struct RegisteredFeature {
    /// Lower keys come first, and their schemas run first; equal keys keep the order of their names.
    int order = 0;
    std::string name;
    Feature feature;
};

/// The player's social data that the call carries (login, sync and the calls that show the player to others send
/// it); null when the call carries none or it cannot be read, which tells nothing.
Ptr<SocialDataJson> ReadSocialData(const Call& call);

/// Every registered feature, in order of their keys.
const std::vector<RegisteredFeature>& Features();

/// Always true, so that it can initialise a static; BACKEND_FEATURE calls it.
bool RegisterFeature(int order, std::string name, Feature (*make)());

#define VELMORA_BACKEND_FEATURE_JOIN2(a, b) a##b
#define VELMORA_BACKEND_FEATURE_JOIN(a, b) VELMORA_BACKEND_FEATURE_JOIN2(a, b)

/// Goes in a feature's source file, at namespace scope: BACKEND_FEATURE(order, "name", MakeFeature). Keys are spaced
/// by 100, so that a new feature slots in between.
#define BACKEND_FEATURE(Order, Name, Make)                                                                             \
    [[maybe_unused]] static const bool VELMORA_BACKEND_FEATURE_JOIN(kBackendFeature, __LINE__) =                       \
        ::velmora::backend::RegisterFeature(Order, Name, Make)

/// The reply of a call that has nothing to tell.
Reply Acknowledge();

} // namespace velmora::backend
