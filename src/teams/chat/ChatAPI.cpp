/*
 * Turns each chat or presence call into one request to the backend, run by the Tracker, and
 * reports the outcome to the caller's handler. A call first looks for a session token; without one
 * it sends nothing and tells the handler of the failure before returning. Otherwise the room goes
 * into the path, the token into the form, and the reply is handed on when it comes. No state is
 * kept between calls, so merging fetched entries with those already listed is left to the caller.
 */
#include "teams/chat/ChatAPI.h"

#include "app/backend/Tracker.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "messages/teams/ChatReplies.h"
#include "services/native/KorrinRequest.h"

namespace velmora {

namespace {

Global<ChatAPI> instance;

// Format() fills the numbered places in order: room 12 and message 345 make
// "chat/12/messages/345/claimSeasonPassGift" of the gift's path.
constexpr char kMessages[] = "/api/3001/v1/chat/{0}/messages";
constexpr char kText[] = "/api/3001/v1/chat/{0}/messages/text";
constexpr char kClaimGift[] = "/api/3001/v1/chat/{0}/messages/{1}/claimSeasonPassGift";
constexpr char kMasteryLevelUp[] = "/api/3001/v1/chat/{0}/messages/masteryLevelUp/{1}";
constexpr char kPresence[] = "/api/3001/v1/presence/{0}";

// Returned by value, so that SendText() can add its own field to the form before sending it.
KorrinRequest FormWith(const std::string& token) {
    KorrinRequest form;
    form.AddField("st", token);
    return form;
}

} // namespace

ChatAPI& ChatAPI::Instance() {
    return *instance;
}

bool ChatAPI::IsEnabled() {
    return Tracker::IsEnabled() && !Tracker::SessionToken().empty();
}

void ChatAPI::GetMessages(int roomID, MessagesHandler handler) {
    const std::string token = Tracker::ReadSessionToken();
    if (token.empty()) {
        return handler.InvokeIfSet(false, {});
    }
    // The handler is captured by value, because the reply may come after this call has returned.
    Locate<Tracker>().ExecuteParallelRequest<ChatMessagesResponseJson>(Format(kMessages, roomID), FormWith(token),
                                                                       [handler](Ptr<ChatMessagesResponseJson> reply) {
                                                                           // Success() has to be false for a null reply, since
                                                                           // the lines below read the reply without testing it
                                                                           // again.
                                                                           if (!Success(reply)) {
                                                                               return handler.InvokeIfSet(false, {});
                                                                           }
                                                                           // Null entries are dropped here, so a caller can
                                                                           // read every entry that it is handed.
                                                                           std::erase(reply->messages, nullptr);
                                                                           handler.InvokeIfSet(true, reply->messages);
                                                                       });
}

void ChatAPI::SendText(int roomID, const std::string& text, Handler handler) {
    // The two parameters of the lambda select the overload below, which does the sending; the
    // reason is dropped on the way.
    SendText(roomID, text,
             [handler](bool success, const std::optional<std::string>&) { handler.InvokeIfSet(success); });
}

void ChatAPI::SendText(int roomID, const std::string& text, Action<bool, std::optional<std::string>> handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false, std::nullopt);
    }
    KorrinRequest form = FormWith(Tracker::SessionToken());
    form.AddField("text", text);
    Locate<Tracker>().ExecuteParallelRequest(Format(kText, roomID), form, [handler](Ptr<KorrinApiResponseJson> reply) {
        const bool success = Success(reply);
        // There are three outcomes: success gives true and no reason, a missing reply gives false
        // and no reason, and a reply that refuses gives false with its errorMessage, even if that
        // is empty.
        handler.InvokeIfSet(success, success || !reply ? std::nullopt : std::optional(reply->errorMessage));
    });
}

void ChatAPI::ClaimSeasonPassGift(int roomID, int messageID, Action<bool, std::optional<std::string>> handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false, std::nullopt);
    }
    Locate<Tracker>().ExecuteParallelRequest(
        Format(kClaimGift, roomID, messageID), FormWith(Tracker::SessionToken()),
        [handler](Ptr<KorrinApiResponseJson> reply) {
            const bool success = Success(reply);
            // As in SendText(), a failure without a reason means that nothing was sent or that no
            // reply came.
            handler.InvokeIfSet(success, success || !reply ? std::nullopt : std::optional(reply->errorMessage));
        });
}

void ChatAPI::SendMasteryLevelUp(int roomID, uint64_t masteryID, Handler handler) {
    if (!IsEnabled()) {
        return handler.InvokeIfSet(false);
    }
    Locate<Tracker>().ExecuteParallelRequest(
        Format(kMasteryLevelUp, roomID, masteryID), FormWith(Tracker::SessionToken()),
        [handler](Ptr<KorrinApiResponseJson> reply) { handler.InvokeIfSet(Success(reply)); });
}

void PresenceAPI::GetStatus(int roomID, Action<bool, std::vector<Ptr<PresenceMessage>>> handler) {
    const std::string token = Tracker::ReadSessionToken();
    if (token.empty()) {
        return handler.InvokeIfSet(false, {});
    }
    Locate<Tracker>().ExecuteParallelRequest<PresenceResponseJson>(Format(kPresence, roomID), FormWith(token),
                                                                   [handler](Ptr<PresenceResponseJson> reply) {
                                                                       if (!Success(reply)) {
                                                                           return handler.InvokeIfSet(false, {});
                                                                       }
                                                                       // Dropped before the list is handed on, as
                                                                       // GetMessages() does for its entries.
                                                                       std::erase(reply->userStatus, nullptr);
                                                                       handler.InvokeIfSet(true, reply->userStatus);
                                                                   });
}

} // namespace velmora
