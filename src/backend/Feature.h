#pragma once

#include "backend/Call.h"
#include "messages/backend/KorrinApiResponseJson.h"

#include <functional>

namespace velmora {
class SocketMessage;
}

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
};

struct Endpoint {
    std::string_view path;
    Reply (*handle)(Call& call);
};

/// The tables and endpoints of one feature. Each stands in a file of features/ and is listed in `AllFeatures`.
struct Feature {
    /// Runs at every start. Rows that belong to an account refer to it with ON DELETE CASCADE, and so go with it.
    Database::Sql schema = "";
    std::vector<Endpoint> endpoints;
    /// Runs every second on the server's thread, in a transaction of its own.
    void (*tick)(Tick& tick) = nullptr;
};

Feature SessionFeature();
Feature DeviceFeature();
Feature TransferFeature();
Feature DeletionFeature();
Feature WebstoreFeature();
Feature LeaderboardFeature();
Feature SurvivalStreakFeature();

const std::vector<Feature>& AllFeatures();

/// The reply of a call that has nothing to tell.
Reply Acknowledge();

} // namespace velmora::backend
