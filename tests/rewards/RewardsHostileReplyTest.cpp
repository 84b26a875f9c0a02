/*
 * Writes rewards as raw JSON, fair and malformed, has the game's own message reader turn them into
 * items, and hands those to AwardUser. Each case starts from the same refilled balances, so no
 * case depends on the one before it. What the player holds afterwards is compared as a single
 * value. The balances must also lie in range, and the newest history entry may hold no null item.
 */
#include "messages/base/Json.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/UserStateMessage.h"
#include "rewards/Rewards.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

constexpr int kBoost = 2001;
constexpr int kLives = 2002;

/// A player with 100 coins, 10 gems, 3 boosts and 2 lives of 5, given whatever reward the backend describes: the
/// features' chests, passes, quests and contests all hand their items to the one grant.
class RewardsHostileReplyTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddItem(kBoost, BonusType::RowBlaster);
        context->puzzleItems[kBoost]->primaryItemId = kBoost;
        AddItem(kLives, BonusType::Energy, 5);
        Refill();
    }

    // Resets the balances alone. The reward history is left as it is and carries over from one
    // case to the next, which is why the test looks at its last entry.
    void Refill() {
        saved->coins = 100;
        saved->freeGems = 10;
        // Holding adds free and paid gems together, so both are set here to make the total 10.
        saved->paidGems = 0;
        saved->puzzleItems[kBoost] = 3;
        saved->energy = 2;
        saved->maxEnergy = 5;
    }

    /// The items of a reward as the backend's JSON lists them.
    static std::vector<Ptr<RewardItemMessage>> Items(std::string_view items) {
        // The text is pasted in unquoted as the value of "items", so a case can also put an object
        // there instead of a list.
        LevelRewardMessage reward;
        Json::Parse(Concat(R"({"level":1,"items":)", items, "}")).ReadInto(reward);
        return reward.items;
    }

    // The cases fill this by position, so the order of the fields matters: {150, 15, 5, 2} means
    // 150 coins, 15 gems, 5 boosts and 2 lives.
    struct Held {
        int coins;
        int gems;
        int boosts;
        int lives;
        bool operator==(const Held&) const = default;
    };

    Held Holding() const {
        return {saved->coins, saved->freeGems + saved->paidGems, saved->puzzleItems[kBoost], saved->energy};
    }
};

TEST_F(RewardsHostileReplyTest, AGrantGivesOnlyWhatItCanAndNeverTakes) {
    // Must stay equal to what Refill sets, since it stands for a grant that changed nothing.
    const Held kBefore{100, 10, 3, 2};
    // The fair grant adds 50 to 100 coins, 5 to 10 gems and 2 to 3 boosts. With 100 coins held,
    // adding 2147483647 would overflow an int, so the expected result is the cap kMaxBalance. In
    // mixed lists the unusable entries are skipped and the one good entry still pays its 50 coins.
    const BodyCase<Held> kCases[] = {
        {"a fair grant",
         R"([{"id":1301,"quantity":50},{"id":1300,"quantity":5},{"id":2001,"quantity":2}])",
         {150, 15, 5, 2}},
        {"coins below zero", R"([{"id":1301,"quantity":-50}])", kBefore},
        {"the most coins that a count holds", R"([{"id":1301,"quantity":2147483647}])", {kMaxBalance, 10, 3, 2}},
        {"the least coins that a count holds", R"([{"id":1306,"quantity":-2147483648}])", kBefore},
        {"coins beyond 64 bits", R"([{"id":1301,"quantity":1e300}])", kBefore},
        {"coins as words", R"([{"id":1301,"quantity":"many"}])", kBefore},
        {"gems below zero", R"([{"id":1300,"quantity":-5}])", kBefore},
        {"boosts below zero", R"([{"id":2001,"quantity":-9}])", kBefore},
        {"no boosts", R"([{"id":2001,"quantity":0}])", kBefore},
        {"no lives", R"([{"id":2002,"quantity":0}])", kBefore},
        {"lives below zero", R"([{"id":2002,"quantity":-1}])", kBefore},
        {"lives without a count", R"([{"id":2002}])", kBefore},
        {"an item that is none", R"([null,{"id":1301,"quantity":50},null])", {150, 10, 3, 2}},
        {"items that are no items", R"([7,"coins",[1301,50],{"id":1301,"quantity":50}])", {150, 10, 3, 2}},
        {"an item unknown here", R"([{"id":-1,"quantity":50},{"id":987654,"quantity":50}])", kBefore},
        {"items that are no list", R"({"id":1301,"quantity":50})", kBefore},
    };
    for (const auto& c : kCases) {
        Refill();
        AwardUser(Items(c.body), "Chest");
        EXPECT_EQ(Holding(), c.expected) << c.what;
        // The function returns text that is empty when nothing is out of range, so the same call
        // serves as both check and failure message.
        EXPECT_TRUE(BalanceOutOfRange(*saved).empty()) << c.what << ": " << BalanceOutOfRange(*saved);
        for (const Ptr<RewardItemMessage>& item : saved->recentRewards.back()->rewards) {
            EXPECT_TRUE(item) << c.what << ": the history keeps no item that is none";
        }
    }
}

} // namespace
} // namespace velmora::test
