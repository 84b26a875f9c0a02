#pragma once

#include "backend/store/Database.h"

#include <optional>

namespace velmora::backend {

using AccountId = int64_t;

/// The stored values must not change.
enum class Standing {
    Owner = 0,
    /// The device has taken its account over and has yet to fetch that account's player.
    Adopting = 1,
    /// Another device has taken its account over.
    MovedAway = 2,
    AccountDeleted = 3,
};

/// One installation of the game. It proves who it is with its app-set id at login, and with a session token after.
struct Device {
    int64_t id = 0;
    AccountId account = 0;
    Standing standing = Standing::Owner;
};

struct Account {
    AccountId id = 0;
    std::string supportCode;
    int64_t createdTime = 0;
    /// The serialised player and the text that says how far it has come; empty before the first login.
    Bytes userData;
    std::string userDataVersion;
    /// Not empty while the account's deletion is pending.
    std::string deletionReference;
};

/// The tables of accounts and devices. App-set ids and session tokens are kept only as digests.
class Accounts {
public:
    static constexpr Database::Sql kSchema = R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            support_code TEXT NOT NULL,
            created_time INTEGER NOT NULL,
            user_data BLOB,
            user_data_version TEXT,
            deletion_reference TEXT UNIQUE,
            deletion_time INTEGER);
        CREATE TABLE IF NOT EXISTS devices (
            id INTEGER PRIMARY KEY,
            appsid_digest BLOB NOT NULL UNIQUE,
            token_digest BLOB UNIQUE,
            account INTEGER REFERENCES accounts ON DELETE SET NULL,
            standing INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS devices_by_account ON devices (account);
        CREATE TABLE IF NOT EXISTS account_creations (
            client TEXT NOT NULL,
            created_time INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS account_creations_by_client ON account_creations (client, created_time);
    )";

    /// How many accounts one client address may make in an hour.
    static constexpr int64_t kCreationsPerClientAndHour = 20;

    explicit Accounts(Database& database) : _database(database) {}

    /// Throws `RequestError` when the client has made too many accounts lately.
    AccountId Create(int64_t now, std::string_view client);
    Account Get(AccountId id);
    void StorePlayer(AccountId id, ByteView userData, std::string_view userDataVersion);

    /// The account is erased at `deletionTime`, unless the reference that this gives is cancelled before.
    std::string ScheduleDeletion(AccountId id, int64_t deletionTime);
    bool CancelDeletion(std::string_view reference);
    void EraseOverdue(int64_t now);

    Device CreateDevice(std::string_view appsid, AccountId account);
    std::optional<Device> FindDeviceByAppsid(std::string_view appsid);
    std::optional<Device> FindDeviceByToken(std::string_view token);
    void Update(const Device& device);
    /// Marks the devices that have the account as having lost it.
    void MoveAway(AccountId account);

    /// Gives the device a new session token, in place of any earlier one.
    std::string IssueToken(const Device& device);
    void RevokeToken(const Device& device);

private:
    Database& _database;
};

/// A random code for a player to read and type. It has no vowels, so it spells no word.
std::string RandomLetterCode(int length);

} // namespace velmora::backend
