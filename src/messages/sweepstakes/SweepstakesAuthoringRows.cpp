/*
 * Turns authored JSON rows of sweepstakes rewards into protobuf messages. The field lists name
 * what a row reads, and the static registrations announce both row types while the program
 * initialises. GetProtobuf then builds the message: CopyByName starts it from the row, and the
 * flat amounts become entries of its items list.
 */
#include "messages/sweepstakes/SweepstakesAuthoringRows.h"

#include "messages/base/Fields.h"
#include "messages/sweepstakes/SweepstakesMessages.h"

namespace velmora {
namespace {

// A zero or negative amount adds no item, so a row with 5 tickets and 0 coins ends up with a
// single entry.
void AddReward(std::vector<Ptr<RewardItemMessage>>& items, int id, int quantity) {
    if (quantity > 0) {
        items.push_back(New<RewardItemMessage>(id, quantity));
    }
}

} // namespace

Ptr<RoomContextAutoRegisterMessage> SweepstakesMeterRewardsJson::GetProtobuf() const {
    auto row = CopyByName<SweepstakesMeterRewardMessage>();
    AddReward(row->items, RewardItemMessage::SweepstakesItemId, tickets);
    AddReward(row->items, RewardItemMessage::CoinItemId, coins);
    return row;
}

Ptr<RoomContextAutoRegisterMessage> SweepstakesLeaderboardRewardsJson::GetProtobuf() const {
    auto row = CopyByName<SweepstakesLeaderboardRewardMessage>();
    AddReward(row->items, RewardItemMessage::CoinItemId, coins);
    AddReward(row->items, RewardItemMessage::GemItemId, gems);
    return row;
}

RECORD_FIELDS(SweepstakesMeterRewardsJson) {
    JSON_FIELD(level);
    JSON_FIELD(tickets);
    JSON_FIELD(coins);
}

RECORD_FIELDS(SweepstakesLeaderboardRewardsJson) {
    JSON_FIELD(level);
    JSON_FIELD(coins);
    JSON_FIELD(gems);
}

static const RoomContextAutoRegisterJson::Registration<SweepstakesMeterRewardsJson> kSweepstakesMeterRewards;
static const RoomContextAutoRegisterJson::Registration<SweepstakesLeaderboardRewardsJson>
    kSweepstakesLeaderboardRewards;

} // namespace velmora
