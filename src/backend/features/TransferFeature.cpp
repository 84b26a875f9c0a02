/*
 * Moves an account to another device by a short-lived letter code kept in the transfer_codes
 * table. The old device calls GetTransferCode again and again, getting the code until its own
 * standing reads MovedAway. The new device sends the code to TransferAccount, which only checks it
 * at first and adopts the account when the apply flag is set.
 */
#include "backend/Feature.h"
#include "messages/backend/AccountReplies.h"

namespace velmora::backend {
namespace {

constexpr int kTransferCodeLength = 12;
// In seconds: a code made at time 1000 expires at 1300, and a poll at 1100 reports 200 seconds
// remaining.
constexpr int64_t kTransferCodeLifetime = 300;

// The account screen shows an error message as the text of that key.
constexpr char kInvalidCodeKey[] = "TRANSFER_ACCOUNT:INVALID_CODE";
constexpr char kSameAccountKey[] = "TRANSFER_ACCOUNT:SAME_ACCOUNT";

// The primary key allows one code per account, which the ON CONFLICT clause below relies on; the
// unique code lets a lookup find one account at most.
constexpr Database::Sql kTransferSchema = R"(
    CREATE TABLE IF NOT EXISTS transfer_codes (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        code TEXT NOT NULL UNIQUE,
        expiry_time INTEGER NOT NULL);
)";

/// The old device polls through this call too, so a live code is given again rather than replaced.
Reply GetTransferCode(Call& call) {
    auto reply = New<GetTransferCodeResponseJson>();
    reply->accountTransfer = call.SignedInDevice().standing == Standing::MovedAway;
    // A device whose account has moved away gets the flag alone: no code is made for it.
    if (reply->accountTransfer) {
        return reply;
    }

    const AccountId account = call.SignedInAccount();
    // Expired rows must go before the insert, which leaves an existing row alone; a stale code
    // would otherwise be handed out again with no time left.
    call.database.Execute("DELETE FROM transfer_codes WHERE expiry_time <= ?", call.now);
    call.database.Execute("INSERT INTO transfer_codes VALUES (?, ?, ?) ON CONFLICT (account) DO NOTHING", account,
                          RandomLetterCode(kTransferCodeLength), call.now + kTransferCodeLifetime);
    // The code is read back because the insert may have kept an older one instead of the code just
    // drawn.
    Rows rows = call.database.Query("SELECT code, expiry_time FROM transfer_codes WHERE account = ?", account);
    rows.Next();
    reply->code = rows.Text(0);
    reply->secondsRemaining = static_cast<int32_t>(rows.Integer(1) - call.now);
    return reply;
}

// An unknown code, an expired one and one whose account has a deletion reference all get the same
// refusal. The expiry is tested here too, because old rows are deleted only when some device asks
// for a code.
AccountId AccountOfCode(Call& call) {
    Rows rows = call.database.Query("SELECT account FROM transfer_codes JOIN accounts ON accounts.id = account "
                                    "WHERE code = ? AND expiry_time > ? AND deletion_reference IS NULL",
                                    call.RequiredField("code"), call.now);
    if (!rows.Next()) {
        throw RequestError(kInvalidCodeKey);
    }
    return rows.Integer(0);
}

Reply TransferAccount(Call& call) {
    const AccountId ownAccount = call.SignedInAccount();
    const AccountId account = AccountOfCode(call);
    if (account == ownAccount) {
        throw RequestError(kSameAccountKey);
    }
    // Without the flag the call is a trial: the code has been checked, nothing is changed, and the
    // same code can be sent again to apply.
    if (!call.FlagField("apply")) {
        return Acknowledge();
    }

    const Device device = {.id = call.SignedInDevice().id, .account = account, .standing = Standing::Adopting};
    // MoveAway runs while this device is still recorded under its former account; after Update it
    // would count among the devices of the adopted one.
    call.accounts.MoveAway(account);
    call.accounts.Update(device);
    // Without a token, the player that this device still holds cannot be synced over the adopted one.
    call.accounts.RevokeToken(device);
    // The adopted account's code is spent, so it cannot move the account a second time. A code for
    // the account that this device gives up goes with it.
    call.database.Execute("DELETE FROM transfer_codes WHERE account IN (?, ?)", account, ownAccount);
    call.socketsToEnd = {account, ownAccount};
    return Acknowledge();
}

Feature TransferFeature() {
    return {.schema = kTransferSchema,
            .endpoints = {
                {"/api/3001/v1/transferCode", GetTransferCode},
                {"/api/3001/v1/transferAccount", TransferAccount},
            }};
}

} // namespace

BACKEND_FEATURE(300, "transfer", TransferFeature);

} // namespace velmora::backend
