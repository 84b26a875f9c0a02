/*
 * Keeps accounts, the devices tied to them and a log of recent account creations as database rows.
 * A device is found by the digest of its app-set id or of the token that IssueToken last gave it.
 * The Device values returned are copies, so a change to one reaches the table only through Update.
 * Deletion takes two steps: ScheduleDeletion stores a time and a reference, and EraseOverdue
 * removes what has come due unless CancelDeletion cleared both first.
 */
#include "backend/store/Accounts.h"

#include "backend/Call.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"

namespace velmora::backend {
namespace {

constexpr std::string_view kCodeLetters = "BCDFHJKLMNPQRSTVWXYZ";
constexpr int kSupportCodeLength = 8;
constexpr int kDeletionReferenceLength = 12;
constexpr size_t kTokenSize = 24;
constexpr int64_t kSecondsPerHour = 3600;

// The digest takes no salt, so the same secret gives the same bytes each time and a row can be
// found by comparing digests.
Bytes DigestOf(std::string_view secret) {
    return Digest::Sha256(AsBytes(secret));
}

int64_t Stored(Standing standing) {
    return static_cast<int64_t>(standing);
}

// Reads the first row only; the queries must select id, account and standing in this order. An
// account that is NULL, as after its erasure, reads as 0.
std::optional<Device> ReadDevice(Rows rows) {
    if (!rows.Next()) {
        return std::nullopt;
    }
    return Device{
        .id = rows.Integer(0), .account = rows.Integer(1), .standing = static_cast<Standing>(rows.Integer(2))};
}

} // namespace

AccountId Accounts::Create(int64_t now, std::string_view client) {
    // Entries an hour old go first, for all clients, so the count below needs no time condition.
    // With a limit of 20, the 21st creation within an hour throws before anything is inserted, so
    // a refused attempt does not count.
    _database.Execute("DELETE FROM account_creations WHERE created_time <= ?", now - kSecondsPerHour);
    Rows recent = _database.Query("SELECT count(*) FROM account_creations WHERE client = ?", client);
    if (recent.Next() && recent.Integer(0) >= kCreationsPerClientAndHour) {
        throw RequestError("Too many new accounts from this address; try again later");
    }
    _database.Execute("INSERT INTO account_creations VALUES (?, ?)", client, now);
    // This insert must come last: LastInsertedId gives the row of the latest insert, which has to
    // be the account and not the log entry.
    _database.Execute("INSERT INTO accounts (support_code, created_time) VALUES (?, ?)",
                      RandomLetterCode(kSupportCodeLength), now);
    return _database.LastInsertedId();
}

Account Accounts::Get(AccountId id) {
    Rows rows = _database.Query("SELECT support_code, created_time, user_data, user_data_version, deletion_reference "
                                "FROM accounts WHERE id = ?",
                                id);
    if (!rows.Next()) {
        throw std::logic_error("No such account");
    }
    return {.id = id,
            .supportCode = rows.Text(0),
            .createdTime = rows.Integer(1),
            .userData = rows.Blob(2),
            .userDataVersion = rows.Text(3),
            .deletionReference = rows.Text(4)};
}

void Accounts::StorePlayer(AccountId id, ByteView userData, std::string_view userDataVersion) {
    _database.Execute("UPDATE accounts SET user_data = ?, user_data_version = ? WHERE id = ?", userData,
                      userDataVersion, id);
}

std::string Accounts::ScheduleDeletion(AccountId id, int64_t deletionTime) {
    // Scheduling again replaces the reference, and the earlier one then cancels nothing.
    const std::string reference = RandomLetterCode(kDeletionReferenceLength);
    _database.Execute("UPDATE accounts SET deletion_reference = ?, deletion_time = ? WHERE id = ?", reference,
                      deletionTime, id);
    return reference;
}

bool Accounts::CancelDeletion(std::string_view reference) {
    // RETURNING yields a row only if the update matched an account, so Next tells whether the
    // reference was still pending.
    return _database
        .Query("UPDATE accounts SET deletion_reference = NULL, deletion_time = NULL WHERE deletion_reference = ? "
               "RETURNING id",
               reference)
        .Next();
}

void Accounts::EraseOverdue(int64_t now) {
    // The devices are marked before the accounts go, because the subquery needs the account rows
    // and the delete sets the devices' account to NULL. Devices that had moved away keep that
    // standing. An account with no deletion time is never matched, since comparing NULL is not
    // true.
    _database.Execute("UPDATE devices SET standing = ?, token_digest = NULL WHERE standing != ? "
                      "AND account IN (SELECT id FROM accounts WHERE deletion_time <= ?)",
                      Stored(Standing::AccountDeleted), Stored(Standing::MovedAway), now);
    _database.Execute("DELETE FROM accounts WHERE deletion_time <= ?", now);
}

Device Accounts::CreateDevice(std::string_view appsid, AccountId account) {
    // The digest is unique in the table, so a second device with the same app-set id is refused.
    // The returned standing, Owner, matches the column's default of 0.
    _database.Execute("INSERT INTO devices (appsid_digest, account) VALUES (?, ?)", DigestOf(appsid), account);
    return {.id = _database.LastInsertedId(), .account = account};
}

std::optional<Device> Accounts::FindDeviceByAppsid(std::string_view appsid) {
    return ReadDevice(
        _database.Query("SELECT id, account, standing FROM devices WHERE appsid_digest = ?", DigestOf(appsid)));
}

std::optional<Device> Accounts::FindDeviceByToken(std::string_view token) {
    return ReadDevice(
        _database.Query("SELECT id, account, standing FROM devices WHERE token_digest = ?", DigestOf(token)));
}

void Accounts::Update(const Device& device) {
    _database.Execute("UPDATE devices SET account = ?, standing = ? WHERE id = ?", device.account,
                      Stored(device.standing), device.id);
}

void Accounts::MoveAway(AccountId account) {
    // This marks every device that has the account at this moment, so one that is to keep it must
    // be written with Update afterwards.
    _database.Execute("UPDATE devices SET standing = ? WHERE account = ?", Stored(Standing::MovedAway), account);
}

std::string Accounts::IssueToken(const Device& device) {
    // The plain token exists only in the returned value; the row keeps its digest, which
    // overwrites the earlier one and so ends the earlier token.
    const std::string token = SecureRandom::NextHex(kTokenSize);
    _database.Execute("UPDATE devices SET token_digest = ? WHERE id = ?", DigestOf(token), device.id);
    return token;
}

void Accounts::RevokeToken(const Device& device) {
    _database.Execute("UPDATE devices SET token_digest = NULL WHERE id = ?", device.id);
}

std::string RandomLetterCode(int length) {
    std::string code;
    for (int i = 0; i < length; ++i) {
        code += kCodeLetters[SecureRandom::NextBelow(kCodeLetters.size())];
    }
    return code;
}

} // namespace velmora::backend
