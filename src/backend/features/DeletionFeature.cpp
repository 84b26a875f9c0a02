/*
 * Runs account deletion as a two-step exchange backed by one table of short-lived codes. A
 * signed-in player first gets a code, then sends it back to have the deletion scheduled 14 days
 * ahead. The confirmation replies with a reference, and cancelling goes by that reference instead
 * of by the account.
 */
#include "backend/Feature.h"
#include "engine/crypto/SecureRandom.h"
#include "messages/backend/AccountReplies.h"

namespace velmora::backend {
namespace {

constexpr int kLowestDeletionCode = 1000;
constexpr int kDeletionCodeCount = 9000;
constexpr int kDeletionCodeLifetime = 300;
constexpr int64_t kDeletionGracePeriod = 14 * 24 * 60 * 60;

constexpr Database::Sql kDeletionSchema = R"(
    CREATE TABLE IF NOT EXISTS deletion_codes (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        code INTEGER NOT NULL,
        expiry_time INTEGER NOT NULL);
)";

Ptr<DeletionResposeJson> IssueDeletionCode(Call& call, AccountId account) {
    auto reply = New<DeletionResposeJson>();
    // A draw from 0 to 8999 gives a code from 1000 to 9999, so it has four digits with no leading
    // zero.
    reply->code = kLowestDeletionCode + static_cast<int32_t>(SecureRandom::NextBelow(kDeletionCodeCount));
    reply->secondsRemaining = kDeletionCodeLifetime;
    // The account is the primary key, so a new code overwrites the previous one.
    call.database.Execute("REPLACE INTO deletion_codes VALUES (?, ?, ?)", account, reply->code,
                          call.now + kDeletionCodeLifetime);
    return reply;
}

bool RedeemDeletionCode(Call& call, AccountId account) {
    // Checking and deleting in one statement lets a code succeed only once. Expiry is strict: a
    // code issued at 1000 is refused from 1300 on.
    return call.database
        .Query("DELETE FROM deletion_codes WHERE account = ? AND code = ? AND expiry_time > ? RETURNING account",
               account, call.IntegerField("code"), call.now)
        .Next();
}

Reply GetDeletionCode(Call& call) {
    return IssueDeletionCode(call, call.SignedInAccount());
}

Reply ConfirmDeletion(Call& call) {
    const AccountId account = call.SignedInAccount();
    if (!RedeemDeletionCode(call, account)) {
        // A failed try replaces the stored code, so the client must continue with the one in this
        // reply.
        const Ptr<DeletionResposeJson> retry = IssueDeletionCode(call, account);
        retry->errorMessage = "Wrong or expired code";
        return retry;
    }
    auto reply = New<DeletionResposeJson>();
    reply->deletionReference = call.accounts.ScheduleDeletion(account, call.now + kDeletionGracePeriod);
    call.socketsToEnd = {account};
    return reply;
}

Reply CancelDeletion(Call& call) {
    call.accounts.EraseOverdue(call.now);
    if (!call.accounts.CancelDeletion(call.RequiredField("reference"))) {
        throw RequestError("No such deletion request");
    }
    return Acknowledge();
}

Feature DeletionFeature() {
    return {.schema = kDeletionSchema,
            .endpoints = {
                {"/api/3001/v1/deleteCode", GetDeletionCode},
                {"/api/3001/v1/deleteConfirm", ConfirmDeletion},
                {"/api/3001/v1/deleteCancel", CancelDeletion},
            }};
}

} // namespace

BACKEND_FEATURE(400, "deletion", DeletionFeature);

} // namespace velmora::backend
