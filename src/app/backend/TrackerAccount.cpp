/*
 * Holds the account calls: push tokens, tracking consent, store reviews, transfer, deletion and
 * social links. Each checks that it may run, fills a form and posts it through the shared
 * transport, then turns the reply into the simple values its callback takes. The social calls can
 * change which account this device plays, so their replies are checked whole before the app state
 * is touched. A successful transfer with its change applied sets the disabled flag, which later
 * calls here test directly or through IsReadEnabled.
 */
#include "app/backend/Tracker.h"

#include "app/backend/ServerPlayer.h"
#include "app/bridges/AttributionManager.h"
#include "app/state/GameState.h"
#include "engine/crypto/Base64.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/DeviceStateMessages.h"
#include "messages/backend/AccountReplies.h"
#include "messages/user/UserStateMessage.h"
#include "services/WireText.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

// Compared with TimeUtils::Now(), so in seconds.
constexpr int kPushTokenUploadInterval = 10;
constexpr char kTransferCodePath[] = "/api/3001/v1/transferCode";

KorrinRequest SessionForm() {
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    return form;
}

KorrinRequest VersionedSessionForm() {
    KorrinRequest form = SessionForm();
    form.AddField("clientVersion", GameState::Version());
    return form;
}

// A blank token is no reason to upload, even when it differs from the last one sent.
bool IsNewToken(const std::string& token, const std::string& lastUploaded) {
    return !Unicode::IsBlank(token) && token != lastUploaded;
}

// A user without player data passes, since only data that is present and refused counts as
// unreadable. Callers must therefore still expect a null player from the decoder.
bool IsUsable(const SocialAccountResponseJson& reply) {
    return reply.success && reply.user && !HasUnreadablePlayer(reply.user);
}

/// Takes the account that a social link or unlink has led to. A null player keeps the present one.
void SwitchAccount(const SocialAccountResponseJson& reply, const std::string& socialUid, const std::string& socialToken,
                   const Ptr<UserStateMessage>& player) {
    // Needs a reply that has passed IsUsable, as the user is read without a null check, and an app
    // state that exists.
    AppStateMessage& state = *Tracker::State();
    state.sessionToken = reply.sessionToken;
    state.userID = reply.user->id;
    state.supportID = reply.user->code;
    state.socialUid = socialUid;
    state.socialToken = socialToken;
    if (player) {
        GameState::Instance().UpdateUser(player, false);
    }
    state.timeSinceLastSync = 0;
    GameState::Instance().SaveAsync();
}

} // namespace

void Tracker::UpdateDevicePushTokens() {
    if (!LoggedIn()) {
        return;
    }
    const std::string pushToken = User()->deviceToken;
    const std::string messagingToken = User()->messagingToken;
    // One new token is enough, and both are then sent. With "a" uploaded and "b" now held, an
    // upload is due; with "a" still held, it is not.
    const bool isDue = IsNewToken(pushToken, State()->lastUploadedDevicePushToken) ||
                       IsNewToken(messagingToken, State()->lastUploadedMessagingToken);
    // The time is noted when the request starts, not when it succeeds, so a failing upload is
    // retried at most once per interval. An upload at 100 holds back the next until 110.
    if (!isDue || TimeUtils::Now() - _lastUpdatedPushTokenTime < kPushTokenUploadInterval) {
        return;
    }
    _lastUpdatedPushTokenTime = TimeUtils::Now();

    KorrinRequest form = SessionForm();
    form.AddField("pushToken", pushToken);
    form.AddField("firebaseMessagingToken", messagingToken);
    // The lambda keeps copies of the tokens that were sent. If the player's tokens change while
    // the request runs, the old values are recorded and the new ones still count as due.
    ExecuteParallelRequest("/api/3001/v2/devicePushToken", form,
                           [pushToken, messagingToken](Ptr<KorrinApiResponseJson> reply) {
                               if (reply->success) {
                                   State()->lastUploadedDevicePushToken = pushToken;
                                   State()->lastUploadedMessagingToken = messagingToken;
                               }
                           });
}

void Tracker::SendUserTracking(const std::string& attributionId, int attStatus, const Ptr<TcfInfoMessage>& tcfInfo,
                               Action<bool> callback) {
    // Both tests are needed, because LoggedIn does not take the disabled flag into account.
    if (_disabled || !LoggedIn()) {
        return callback.InvokeIfSet(false);
    }
    KorrinRequest form = SessionForm();
    if (!attributionId.empty()) {
        form.AddField("afid", AttributionManager::AttributionId());
    }
    form.AddField("att", attStatus);
    // The message is binary, so it travels as Base64 text; without one the field is left out.
    if (tcfInfo) {
        form.AddField("tcf", Base64::Encode(tcfInfo->Serialize()));
    }
    ExecuteParallelRequest("/api/3001/v1/userTracking", form,
                           [callback](Ptr<KorrinApiResponseJson> reply) { callback.InvokeIfSet(reply->success); });
}

void Tracker::RecordStoreReviewClick(const std::string& type, const std::string& status, std::optional<bool> updated,
                                     const std::string& data) {
    if (!IsReadEnabled()) {
        return;
    }
    KorrinRequest form = VersionedSessionForm();
    form.AddFieldIfNotNull("type", type);
    form.AddFieldIfNotNull("status", status);
    // Three cases reach the server: true, false, and no field at all when the caller does not
    // know.
    if (updated) {
        form.AddField("updated", FlagDigit(*updated));
    }
    form.AddFieldIfNotNull("data", data);
    ExecuteParallelRequest("/api/3001/v1/storeReviews", form);
}

void Tracker::GetTransferCode(Action<std::string, int> callback) {
    if (!IsReadEnabled()) {
        return;
    }
    ExecuteParallelRequest<GetTransferCodeResponseJson>(
        kTransferCodePath, VersionedSessionForm(), [callback](Ptr<GetTransferCodeResponseJson> reply) {
            // A success without a code counts as no code, and its seconds are dropped too, so the
            // callback cannot get time left for an empty code.
            const bool hasCode = reply->success && !reply->code.empty();
            callback.InvokeIfSet(hasCode ? reply->code : "", hasCode ? reply->secondsRemaining : 0);
        });
}

// Posts the same request as GetTransferCode but reads only whether the account has moved. Each
// call asks once; repeating it is up to the caller.
void Tracker::PollForAccountTransfer(Action<bool> callback) {
    if (!IsReadEnabled()) {
        return;
    }
    ExecuteParallelRequest<GetTransferCodeResponseJson>(
        kTransferCodePath, VersionedSessionForm(),
        [callback](Ptr<GetTransferCodeResponseJson> reply) { callback.InvokeIfSet(reply->accountTransfer); });
}

void Tracker::TransferAccount(const std::string& code, bool applyChange, Action<bool, std::string> callback) {
    if (!IsReadEnabled()) {
        return;
    }
    KorrinRequest form = VersionedSessionForm();
    form.AddField("code", code);
    form.AddField("apply", FlagDigit(applyChange));
    ExecuteParallelRequest("/api/3001/v1/transferAccount", form,
                           Bind(this, [this, applyChange, callback](Ptr<KorrinApiResponseJson> reply) {
                               // A request that got no answer says so in the words of the transfer page.
                               const bool unanswered = !reply->success && reply->errorMessage.starts_with('-');
                               // The transport's own error texts start with a minus, such as
                               // "-8003 timeout" or "-9503 http", and are replaced by the one key.
                               // Other texts pass through unchanged.
                               const std::string message =
                                   unanswered ? "TRANSFER_ACCOUNT:NETWORK_ERROR" : reply->errorMessage;
                               // Runs before the flag is set, so the callback still finds the
                               // client enabled and can read the session token.
                               Guarded([&] { callback.InvokeIfSet(reply->success, message); });
                               // Only a success with applyChange set disables the client. The "or"
                               // keeps a flag that is already set, so a later failed reply cannot
                               // enable it again.
                               _disabled |= applyChange && reply->success;
                           }));
}

void Tracker::GetDeletionCode(Action<int, int> callback) {
    if (!IsReadEnabled()) {
        return;
    }
    ExecuteParallelRequest<DeletionResposeJson>(
        "/api/3001/v1/deleteCode", VersionedSessionForm(), [callback](Ptr<DeletionResposeJson> reply) {
            // Code and seconds are both zeroed on failure, so whatever else the reply holds does
            // not reach the caller.
            callback.InvokeIfSet(reply->success ? reply->code : 0, reply->success ? reply->secondsRemaining : 0);
        });
}

void Tracker::ConfirmDeletion(int code, Action<int, int> failureCallback) {
    if (!IsReadEnabled()) {
        return;
    }
    KorrinRequest form = VersionedSessionForm();
    form.AddField("code", code);
    ExecuteParallelRequest<DeletionResposeJson>(
        "/api/3001/v1/deleteConfirm", form, [failureCallback](Ptr<DeletionResposeJson> reply) {
            // On success the game state takes over and the callback is not called; it serves
            // failures alone.
            if (reply->success) {
                GameState::HandleAccountDeletion(false, true, reply->deletionReference);
            } else {
                failureCallback.InvokeIfSet(reply->code, reply->secondsRemaining);
            }
        });
}

void Tracker::CancelDeletion(const std::string& reference, Action<bool> callback) {
    // Tests only the disabled flag, because this call works without a session: the form carries no
    // token, and the reference names the deletion to cancel.
    if (_disabled) {
        return;
    }
    KorrinRequest form;
    form.AddField("reference", reference);
    form.AddField("clientVersion", GameState::Version());
    ExecuteParallelRequest<DeletionResposeJson>("/api/3001/v1/deleteCancel", form,
                                                [callback](Ptr<DeletionResposeJson> reply) {
                                                    // The game state is updated first, so the callback
                                                    // already finds the deletion cleared.
                                                    if (reply->success) {
                                                        GameState::HandleAccountDeletion(false, false, "");
                                                    }
                                                    callback.InvokeIfSet(reply->success);
                                                });
}

void Tracker::ConnectSocialAccount(const std::string& accountId, const std::string& accessToken,
                                   Action<bool> callback) {
    if (_disabled || accountId.empty() || accessToken.empty()) {
        return callback.InvokeIfSet(false);
    }
    if (!LoggedIn()) {
        return Login(Bind(this, [this, accountId, accessToken, callback](bool loggedIn) {
            // LoggedIn is asked again because the call below starts from the top. Without a
            // session it would log in once more, and could go round without end.
            if (loggedIn && LoggedIn()) {
                ConnectSocialAccount(accountId, accessToken, callback);
            } else {
                callback.InvokeIfSet(false);
            }
        }));
    }

    KorrinRequest form = SessionForm();
    form.AddField("fbuid", accountId);
    form.AddField("fbToken", accessToken);
    // Linking and unlinking are both serial, so two replies that each switch the account cannot
    // overlap. A call made while another serial request runs gets a failed reply, and its callback
    // false.
    ExecuteSerialRequest<SocialAccountResponseJson>(
        "/api/3001/v1/connectFacebook", form, [accessToken, callback](Ptr<SocialAccountResponseJson> reply) {
            // A success that names no linked id is not taken as a link, and the state stays as it
            // was.
            const bool linked = IsUsable(*reply) && !reply->user->fbuid.empty();
            if (linked) {
                SwitchAccount(*reply, reply->user->fbuid, accessToken,
                              reply->newUser ? DecodeServerPlayer(reply->user) : nullptr);
            }
            callback.InvokeIfSet(linked);
        });
}

void Tracker::DisconnectSocialAccount(Action<bool> callback) {
    if (_disabled) {
        return callback.InvokeIfSet(false);
    }
    ExecuteSerialRequest<SocialAccountResponseJson>(
        "/api/3001/v1/disconnectFacebook", SessionForm(), [callback](Ptr<SocialAccountResponseJson> reply) {
            const bool unlinked = IsUsable(*reply);
            if (unlinked) {
                const Ptr<UserStateMessage> player = DecodeServerPlayer(reply->user);
                // Null here means that the reply carried no player data, since IsUsable has
                // already turned away data that cannot be read. The unlinked account then starts
                // with a fresh player instead of keeping the linked account's one.
                SwitchAccount(*reply, "", "", player ? player : GameState::CreateUser());
            }
            callback.InvokeIfSet(unlinked);
        });
}

} // namespace velmora
