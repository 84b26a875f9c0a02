#pragma once

#include "backend/server/HttpServer.h"
#include "backend/store/Accounts.h"
#include "backend/store/Database.h"

namespace velmora::backend {

/// A small object store beside the API, for the game's uploads: a PUT writes an object, a HEAD answers its entity tag.
/// A PUT is taken only with a valid signature of the store's request signing, made with this store's key, or, under
/// the players' folders, from a player that the server signed in, at a path that names that player. Without keys it
/// takes no signed PUT at all. The players' uploads have a quota each and in all, and go after a while, so that they
/// never fill the disk under the accounts and the chat.
class ObjectStore {
public:
    struct Keys {
        std::string accessKeyId;
        std::string secretAccessKey;
        std::string region = "us-west-1";
    };

    /// What the players' uploads may hold.
    struct Quota {
        int64_t objectBytes = 2 << 20;
        int64_t playerBytes = 16 << 20;
        int64_t storeBytes = int64_t{512} << 20;
        /// An upload goes this long after it was stored.
        int64_t keptSeconds = 30 * 86400;
    };

    /// The objects of an older server, kept in a table without owners or ages, move to the one that has them.
    static constexpr Database::Sql kSchema = R"(
        CREATE TABLE IF NOT EXISTS uploaded_objects(
            path TEXT PRIMARY KEY,
            account INTEGER REFERENCES accounts ON DELETE CASCADE,
            contentType TEXT NOT NULL,
            etag TEXT NOT NULL,
            size INTEGER NOT NULL,
            stored INTEGER NOT NULL,
            body BLOB NOT NULL);
        CREATE INDEX IF NOT EXISTS uploaded_objects_by_account ON uploaded_objects(account);
        CREATE INDEX IF NOT EXISTS uploaded_objects_by_age ON uploaded_objects(stored);
        CREATE TABLE IF NOT EXISTS storedObjects(path TEXT, contentType TEXT, etag TEXT, body BLOB);
        INSERT OR IGNORE INTO uploaded_objects SELECT path, NULL, contentType, etag, length(body),
            CAST(strftime('%s', 'now') AS INTEGER), body FROM storedObjects;
        DROP TABLE storedObjects;)";

    /// The folders that take a signed-in player's writes, and whether a path there must name its player.
    static constexpr std::pair<std::string_view, bool> kPlayersFolders[] = {{"/vl_ss/", true},
                                                                            {"/vl/deviceTests/", false}};
    /// How far a request's own time may lie from the store's, in seconds.
    static constexpr int64_t kAllowedClockSkew = 15 * 60;
    static constexpr size_t kMaxPathLength = 1024;

    /// Whether the request is for the store rather than the API.
    static bool Handles(const HttpRequest& request);

    ObjectStore(Database& database, Keys keys, Quota quota)
        : _database(database), _keys(std::move(keys)), _quota(quota) {}
    ObjectStore(Database& database, Keys keys) : ObjectStore(database, std::move(keys), Quota{}) {}

    /// `player` is the account whose session the request carries, when it carries a valid one.
    HttpReply Serve(const HttpRequest& request, int64_t now, std::optional<AccountId> player = std::nullopt);

    /// Lets the uploads that are older than the quota allows go.
    void Expire(int64_t now);

    /// Empty when the request's signature is valid; else why it is not.
    std::string CheckSignature(const HttpRequest& request, int64_t now) const;

private:
    HttpReply Put(const HttpRequest& request, int64_t now, std::optional<AccountId> player);
    /// Why the player may not store the body at the path; empty when they may.
    std::string CheckPlayersWrite(const HttpRequest& request, AccountId player);
    HttpReply Head(const HttpRequest& request);

    Database& _database;
    Keys _keys;
    Quota _quota;
};

} // namespace velmora::backend
