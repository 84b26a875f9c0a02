#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "driver/Driver.h"
#include "messages/base/Json.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "messages/user/UserStateMessage.h"
#include "sweepstakes/SweepstakesManager.h"

namespace velmora {

namespace {

constexpr int kMostTicketsAWin = 9;

/// The reached tiers of the reward meter.
int ReachedTiers(const SweepstakesManager& sweepstakes) {
    int reached = 0;
    for (const Ptr<SweepstakesMeterRewardMessage>& tier : SweepstakesManager::MeterRewards()) {
        reached += tier && !tier->items.empty() && tier->level <= sweepstakes.TicketCount() ? 1 : 0;
    }
    return reached;
}

Json TicketNumbers(const UserSweepstakesMessage& record) {
    Json numbers = Json(Json::Array{});
    for (const int64_t ticket : record.ticketIds) {
        numbers.Add(Format("{0:D9}", ticket));
    }
    return numbers;
}

void Print(Driver& driver) {
    SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const Ptr<SweepstakesMessage> message = SweepstakesManager::Message();
    const Ptr<UserSweepstakesMessage> record = SweepstakesManager::Record();
    const Ptr<SweepstakesLeaderboardEntryJson> mine = sweepstakes.MyLeaderboardEntry();
    const Ptr<ClaimInstructionsMessage> claim = record ? record->claimInstructions : nullptr;
    driver.Out() << Json(Json::Object({{"sweepstakes", message ? Json(message->id) : Json()},
                                       {"record", record ? Json(record->id) : Json()},
                                       {"active", sweepstakes.IsActive()},
                                       {"secondsLeft", message ? Json(sweepstakes.TimeRemaining()) : Json()},
                                       {"multiplier", sweepstakes.IsMultiplierActive()},
                                       {"tickets", sweepstakes.TicketCount()},
                                       {"numbers", record ? TicketNumbers(*record) : Json(Json::Array{})},
                                       {"tier", ReachedTiers(sweepstakes)},
                                       {"unclaimed", sweepstakes.GetNumberOfUnclaimedRewards(false)},
                                       {"rank", mine ? Json(mine->displayRank) : Json()},
                                       {"board", static_cast<int>(sweepstakes.LeaderboardEntries().size())},
                                       {"winner", sweepstakes.IsWinner()},
                                       {"prize", claim ? Json(claim->prizeIndex) : Json()},
                                       {"claimSubmitted", claim && !claim->submittedEmailAddress.empty()},
                                       {"claimConfirmed", claim && claim->confirmed}}))
                        .ToString()
                 << '\n';
}

/// Puts a reward meter of these ticket counts in the content's place, each tier paying coins, as content with those
/// tiers would.
void ReplaceTheMeter(const Driver::Words& levels) {
    constexpr int kCoinsATier = 100;
    std::vector<Ptr<SweepstakesMeterRewardMessage>>& tiers =
        App::Context()->autoRegisteredMessages->sweepstakesMeterRewards;
    tiers.clear();
    for (const std::string& level : levels) {
        const auto tier = New<SweepstakesMeterRewardMessage>();
        tier->level = static_cast<int>(Driver::Number(level));
        tier->items.push_back(New<RewardItemMessage>(RewardItemMessage::CoinItemId, kCoinsATier));
        tiers.push_back(tier);
    }
}

/// "sweepstakes [board|earn N|tiers N...]": prints the sweepstakes that the player holds tickets in: their count and
/// numbers, the reward meter's tiers reached and unclaimed, the player's rank on the board and a winner's claim;
/// "board" first fetches the board, "earn" first earns so many tickets as won levels would (the player's level rising
/// by one for each nine, the most that the server credits a win with), "tiers" first gives the reward meter those
/// tiers.
void SweepstakesCommand(Driver& driver, const Driver::Words& words) {
    SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    if (!words.empty() && words[0] == "board") {
        bool answered = false;
        sweepstakes.RefreshLeaderboard(true, [&answered](bool) { answered = true; });
        driver.WaitUntil([&answered] { return answered; }, "the sweepstakes board", 10);
    } else if (words.size() > 1 && words[0] == "earn" && sweepstakes.IsActive()) {
        const int tickets = static_cast<int>(Driver::Number(words[1]));
        App::User().User()->level += (tickets + kMostTicketsAWin - 1) / kMostTicketsAWin;
        sweepstakes.EarnTickets(tickets);
        sweepstakes.SyncSweepstakesWithServer(true);
    } else if (words.size() > 1 && words[0] == "tiers") {
        ReplaceTheMeter(Driver::Words(words.begin() + 1, words.end()));
    }
    Print(driver);
}

} // namespace

DRIVER_COMMAND("sweepstakes [WORD] [N]...", SweepstakesCommand);

} // namespace velmora
