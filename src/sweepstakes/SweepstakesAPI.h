#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class ClaimInstructionsMessage;
class Json;
class SweepstakesClaimInstructionsResponseJson;
class SweepstakesLeaderboardResponseJson;
class SweepstakesTicketsResponseJson;

/// The backend's sweepstakes: the player's ticket numbers, the leaderboard and a winner's claim. Without a session
/// token nothing is sent and the callback hears its failure at once.
class SweepstakesAPI {
public:
    using Tickets = std::vector<int64_t>;
    /// The replies, kept with the other records: every ticket number the player holds, and a winner's instructions.
    using ResponseJson = SweepstakesTicketsResponseJson;
    using ClaimInstructionsResponseJson = SweepstakesClaimInstructionsResponseJson;

    static SweepstakesAPI& Instance();

    /// The ticket numbers of a reply, ascending: every one a positive whole number, none twice. Nothing for a list
    /// that is missing or holds anything else, which is no answer: its count would replace the player's.
    static std::optional<Tickets> TicketNumbers(const Json& list);
    /// The ticket numbers of a successful reply; nothing for a failure or a reply without readable ones.
    static std::optional<Tickets> TicketsOf(const Ptr<ResponseJson>& reply);

    /// The tickets that the backend grants at the start; null on failure.
    void Start(int sweepstakesID, int currentLevel, Action<const Tickets*> callback);
    /// Reports the player's absolute ticket count, which the backend trusts; answers with every ticket number.
    void AddTickets(int sweepstakesID, int currentLevel, int ticketDelta, int pendingTickets, int totalRewardedTickets,
                    Action<const Tickets*> callback);
    void GetClaimInstructions(int sweepstakesID, Action<Ptr<ClaimInstructionsMessage>> callback);
    void SubmitClaimEmail(int sweepstakesID, const std::string& emailAddress, Action<bool> callback);
    /// At most once a minute unless `force`; null when nothing was sent.
    void GetLeaderboard(bool force, Action<Ptr<SweepstakesLeaderboardResponseJson>> handler);
    /// The debug panel's change of the player's tickets on the board: nothing goes to the backend, which counts the
    /// tickets it numbered; the callback comes at once.
    void DebugChangeLeaderboardTickets(int sweepstakesID, int ticketCount, Action<> callback);
    /// A routine for the caller to start: fetches the rules page of the announced sweepstakes and calls back with
    /// its text, or null when it failed or came empty.
    static Routine GetRules(Action<const std::string*> callback);
    /// The rules page's address: the last part of it comes from the backend, so it is escaped.
    static std::string RulesAddress(std::string_view rulesUrl);

    static constexpr int64_t kLeaderboardActiveTimeout = 60;
    static constexpr double kRulesTimeout = 30;

private:
    int64_t _lastLeaderboardRequest = 0;
    bool _leaderboardRequested = false;
};

} // namespace velmora
