/*
 * Sends the sweepstakes calls to the backend and hands back values, or null or false on failure.
 * Each form call first checks for a session token and then goes out through the Tracker. The two
 * ticket calls share SendForTickets, which runs the reply through TicketsOf and TicketNumbers, so
 * that callers get a whole sorted list or nothing. The leaderboard call also keeps its last
 * request time in the shared instance. The rules page takes a separate path, a routine that polls
 * a web request frame by frame.
 */
#include "sweepstakes/SweepstakesAPI.h"

#include "app/App.h"
#include "app/backend/BackendAddress.h"
#include "app/backend/Tracker.h"
#include "config/player/AppUser.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "messages/user/SavedFields.h"
#include "platform/Monitoring.h"
#include "services/native/KorrinRequest.h"
#include "services/time/TimeUtils.h"

#include <algorithm>

namespace velmora {
namespace {

// One instance serves every caller of Instance(), so they share the leaderboard's time limit.
Global<SweepstakesAPI> instance;

constexpr char kStart[] = "/api/3001/v1/sweepstakes/start";
constexpr char kAddTickets[] = "/api/3001/v2/sweepstakes/addTickets";
constexpr char kClaimInstructions[] = "/api/3001/v1/sweepstakes/claimInstructions";
constexpr char kClaimEmail[] = "/api/3001/v1/sweepstakes/claimEmail";
constexpr char kLeaderboard[] = "/api/3001/v1/sweepstakes/leaderboard";
constexpr char kRules[] = "/api/3001/v1/sweepstakes/rules/";

/// Every byte but the unreserved ones as "%XX", so that the text stays one segment of the path whatever it holds.
std::string EscapedPathSegment(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The cast matters: a byte above 127 may be negative as a char, which isalnum does not
        // accept, and it would also print as a negative number. For example, "a/b c" becomes
        // "a%2Fb%20c".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += Format("%{0:X2}", int(byte));
        }
    }
    return escaped;
}

// The fields common to the sweepstakes forms that name their contest. The token is read here
// without a check, so callers test for an empty one first.
KorrinRequest SignedForm(int sweepstakesID) {
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    form.AddField("ssID", Concat(sweepstakesID));
    return form;
}

void SendForTickets(const char* endpoint, const KorrinRequest& form, Action<const SweepstakesAPI::Tickets*> callback) {
    Locate<Tracker>().ExecuteParallelRequest<SweepstakesAPI::ResponseJson>(
        endpoint, form, [callback](Ptr<SweepstakesAPI::ResponseJson> reply) {
            const std::optional<SweepstakesAPI::Tickets> tickets = SweepstakesAPI::TicketsOf(reply);
            if (callback) {
                // The pointer refers to a local of this lambda, so the list is valid only during
                // the callback; a receiver that needs it later must copy it.
                callback(tickets ? &*tickets : nullptr);
            }
        });
}

} // namespace

SweepstakesAPI& SweepstakesAPI::Instance() {
    return *instance;
}

std::optional<SweepstakesAPI::Tickets> SweepstakesAPI::TicketsOf(const Ptr<ResponseJson>& reply) {
    if (!Success(reply)) {
        return std::nullopt;
    }
    std::optional<Tickets> tickets = TicketNumbers(reply->tickets);
    if (!tickets) {
        // Logged apart from a failed request, since here the backend did answer successfully. The
        // text is cut to 200 characters to keep a long reply from flooding the log.
        Log::Error("Sweepstakes: the backend's ticket numbers are unreadable: {0}",
                   reply->tickets.ToString().substr(0, 200));
    }
    return tickets;
}

// All or nothing: a single bad entry rejects the whole list. [7, 3, 12] gives 3, 7, 12, while [3,
// 0] and [5, 5] give nothing. An empty array is a valid answer and gives an empty list.
std::optional<SweepstakesAPI::Tickets> SweepstakesAPI::TicketNumbers(const Json& list) {
    if (!list.IsArray()) {
        return std::nullopt;
    }
    Tickets tickets;
    tickets.reserve(list.Elements().size());
    for (const Json& number : list.Elements()) {
        // Anything but an integer becomes 0, so the one check below rejects wrong types along with
        // zero and negative numbers.
        const int64_t ticket = number.IsInteger() ? number.To<int64_t>() : 0;
        if (ticket < 1) {
            return std::nullopt;
        }
        tickets.push_back(ticket);
    }
    // Sorting must come first, as adjacent_find sees only neighbours: in 5, 3, 5 it would miss the
    // repeat.
    std::ranges::sort(tickets);
    if (std::ranges::adjacent_find(tickets) != tickets.end()) {
        return std::nullopt;
    }
    return tickets;
}

void SweepstakesAPI::Start(int sweepstakesID, int currentLevel, Action<const Tickets*> callback) {
    if (Tracker::ReadSessionToken().empty()) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    KorrinRequest form = SignedForm(sweepstakesID);
    form.AddField("level", Concat(currentLevel));
    // The callback is moved away here, so nothing after this call may use it.
    SendForTickets(kStart, form, std::move(callback));
}

void SweepstakesAPI::AddTickets(int sweepstakesID, int currentLevel, int ticketDelta, int pendingTickets,
                                int totalRewardedTickets, Action<const Tickets*> callback) {
    if (Tracker::ReadSessionToken().empty()) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    // The change and the totals travel together in one form, each under its own field name; the
    // reply is read just like the one to Start.
    KorrinRequest form = SignedForm(sweepstakesID);
    form.AddField("level", Concat(currentLevel));
    form.AddField("tickets", Concat(ticketDelta));
    form.AddField("pendingTickets", Concat(pendingTickets));
    form.AddField("totalRewardedTickets", Concat(totalRewardedTickets));
    SendForTickets(kAddTickets, form, std::move(callback));
}

void SweepstakesAPI::GetClaimInstructions(int sweepstakesID, Action<Ptr<ClaimInstructionsMessage>> callback) {
    if (Tracker::ReadSessionToken().empty()) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    Locate<Tracker>().ExecuteParallelRequest<ClaimInstructionsResponseJson>(
        kClaimInstructions, SignedForm(sweepstakesID), [callback](Ptr<ClaimInstructionsResponseJson> reply) {
            if (callback) {
                // A failed reply is never read for its instructions; the caller gets null instead.
                callback(Success(reply) ? reply->claimInstructions : nullptr);
            }
        });
}

void SweepstakesAPI::SubmitClaimEmail(int sweepstakesID, const std::string& emailAddress, Action<bool> callback) {
    if (Tracker::ReadSessionToken().empty()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    KorrinRequest form = SignedForm(sweepstakesID);
    form.AddField("email", emailAddress);
    Locate<Tracker>().ExecuteParallelRequest<KorrinApiResponseJson>(kClaimEmail, form,
                                                                    [callback](Ptr<KorrinApiResponseJson> reply) {
                                                                        if (callback) {
                                                                            callback(Success(reply));
                                                                        }
                                                                    });
}

void SweepstakesAPI::GetLeaderboard(bool force, Action<Ptr<SweepstakesLeaderboardResponseJson>> handler) {
    const int64_t now = TimeUtils::Now();
    // After a request at second 1000, an unforced one at 1059 is held back and one at 1060 goes
    // out. The flag tells "never asked" from a real time, so the first request passes whatever the
    // clock says.
    const bool throttled = !force && _leaderboardRequested && now - _lastLeaderboardRequest < kLeaderboardActiveTimeout;
    const std::string token = Tracker::ReadSessionToken();
    if (token.empty() || throttled) {
        if (handler) {
            handler(nullptr);
        }
        return;
    }
    const Ptr<UserSweepstakesMessage> record = App::User().Saved(kSavedSweepstakes);
    KorrinRequest form;
    form.AddField("st", token);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    // A player without a saved sweepstakes record still gets a request, with the ID 0.
    form.AddField("ssID", Concat(record ? record->id : 0));
    // Stamped when sending, not on the reply, so a failed or pending request also starts the wait,
    // and so does a forced one.
    _lastLeaderboardRequest = now;
    _leaderboardRequested = true;
    // The reply goes to the handler as it came, so judging its success is left to the handler.
    Locate<Tracker>().ExecuteParallelRequest<SweepstakesLeaderboardResponseJson>(kLeaderboard, form,
                                                                                 std::move(handler));
}

void SweepstakesAPI::DebugChangeLeaderboardTickets(int, int, Action<> callback) {
    callback.InvokeIfSet();
}

std::string SweepstakesAPI::RulesAddress(std::string_view rulesUrl) {
    return BackendAddress::Api(Concat(kRules, EscapedPathSegment(rulesUrl)));
}

Routine SweepstakesAPI::GetRules(Action<const std::string*> callback) {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    // The address part is taken only from a config that announces a sweepstakes with an ID other
    // than 0; otherwise it is empty.
    const std::string rulesUrl =
        config && config->sweepstakes && config->sweepstakes->id != 0 ? config->sweepstakes->rulesUrl : std::string();
    const Ptr<WebRequest> get = WebRequest::Get(RulesAddress(rulesUrl));
    get->SetTimeout(kRulesTimeout);
    const Monitoring::CapturedRequest request(get);
    while (!request->IsDone()) {
        // Yields once per frame until the request ends, by an answer, an error or the timeout, so
        // the game keeps running meanwhile.
        co_yield NextFrame();
    }
    const std::string text = request->Succeeded() ? request->Text() : std::string();
    // The text lives in the routine, so the pointer holds only during the callback. A page that
    // loads but is empty is reported as null, just like a failure.
    callback.InvokeIfSet(text.empty() ? nullptr : &text);
}

} // namespace velmora
