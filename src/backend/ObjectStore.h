#pragma once

#include "backend/server/HttpServer.h"
#include "backend/store/Database.h"

namespace velmora::backend {

/// A small object store beside the API, for the game's uploads: a PUT writes an object, a HEAD answers its entity tag.
/// A PUT is taken only with a valid signature of the store's request signing, made with this store's key, except under
/// the folders that accept public writes. Without keys it takes no signed PUT at all.
class ObjectStore {
public:
    struct Keys {
        std::string accessKeyId;
        std::string secretAccessKey;
        std::string region = "us-west-1";
    };

    static constexpr Database::Sql kSchema = R"(
        CREATE TABLE IF NOT EXISTS storedObjects(
            path TEXT PRIMARY KEY,
            contentType TEXT NOT NULL,
            etag TEXT NOT NULL,
            body BLOB NOT NULL);)";

    /// The folders that take unsigned, public writes.
    static constexpr std::string_view kPublicFolders[] = {"/vl_ss/", "/vl/deviceTests/"};
    /// How far a request's own time may lie from the store's, in seconds.
    static constexpr int64_t kAllowedClockSkew = 15 * 60;
    static constexpr size_t kMaxPathLength = 1024;

    /// Whether the request is for the store rather than the API.
    static bool Handles(const HttpRequest& request);

    ObjectStore(Database& database, Keys keys) : _database(database), _keys(std::move(keys)) {}

    HttpReply Serve(const HttpRequest& request, int64_t now);

    /// Empty when the request's signature is valid; else why it is not.
    std::string CheckSignature(const HttpRequest& request, int64_t now) const;

private:
    HttpReply Put(const HttpRequest& request, int64_t now);
    HttpReply Head(const HttpRequest& request);

    Database& _database;
    Keys _keys;
};

} // namespace velmora::backend
