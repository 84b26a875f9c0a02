/*
 * Feeds a mastery chain definitions with odd indexes and targets and checks which levels the chain
 * keeps and which level numbers it reports. Each case goes through the same path: JSON text is
 * read into quest definitions, the manager refreshes from them, and the finished chain is compared
 * with the expected counts. The manager and the active quests outlast a case, so both are cleared
 * before the next one.
 */
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/base/Json.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "quests/PlayerQuests.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"

#include <climits>

namespace velmora::test {
namespace {

/// A level-60 player with 120 wins, whose served content defines chain 1 of the win masteries.
class MasteryHostileReplyTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SetSavedLevel(60);
        SetSavedGamesWon(120);
        // The player gets an empty profile, so no badge from elsewhere plays a part.
        saved->profile = New<ProfileMessage>();
    }

    void TearDown() override {
        // The manager is a single instance shared between tests, so it drops its chains while the
        // fixture's state still stands.
        MasteryManager::Instance().Forget();
        PlayerFixture::TearDown();
    }

    /// The chain's levels, each read from JSON as the content's definitions are.
    void Define(const std::vector<std::string>& levels) {
        auto& masteries = context->quests[MasteryManager::kMasteryCategory];
        // The category is emptied first, so a call replaces the chain of the case before it.
        masteries.clear();
        // Ids are raised before use, so the levels get 101, 102 and so on in the order given,
        // whatever their chain index is.
        int id = 100;
        for (const std::string& level : levels) {
            auto definition = New<QuestMessage>();
            Json::Parse(level).ReadInto(*definition);
            // These fields are set after the JSON is read and so override it. A case needs to give
            // only the index, the target and the reward's quantity.
            definition->id = ++id;
            definition->category = MasteryManager::kMasteryCategory;
            definition->type = "WinCount";
            definition->chainId = 1;
            definition->rewardType = RewardItemMessage::CoinItemId;
            masteries.push_back(definition);
        }
    }
};

TEST_F(MasteryHostileReplyTest, AChainShowsOnlyLevelsInItsPlacesAndNoneBeforeItsFirst) {
    // The three figures are compared as one value, so a failing case reports them together.
    struct Shown {
        size_t levels;
        int current;
        int next;
        bool operator==(const Shown&) const = default;
    };
    // With 120 wins the target of 10 is met and that of 200 is not, so the current level is 1 and
    // the next is 2 throughout. Negative indexes and a target of 0 are left out of the chain,
    // which keeps its size at 2. The largest index is kept as a third level, and its target of 500
    // is not met either.
    const BodyCase<Shown> kCases[] = {
        {"two fair levels", "", {2, 1, 2}},
        {"a level before the first", R"({"chainIndex":-5,"target":10,"rewardQuantity":100})", {2, 1, 2}},
        {"a level at the least index", R"({"chainIndex":-2147483648,"target":10,"rewardQuantity":100})", {2, 1, 2}},
        {"a level at the largest index", R"({"chainIndex":2147483647,"target":500,"rewardQuantity":100})", {3, 1, 2}},
        {"a level of no target", R"({"chainIndex":2,"target":0,"rewardQuantity":100})", {2, 1, 2}},
    };
    for (const auto& c : kCases) {
        // Without both resets, the levels made for one case would still be there when the next is
        // counted.
        MasteryManager::Instance().Forget();
        PlayerQuests::ActiveStandardQuests().clear();
        std::vector<std::string> levels = {R"({"chainIndex":0,"target":10,"rewardQuantity":100})",
                                           R"({"chainIndex":1,"target":200,"rewardQuantity":200})"};
        // An empty body stands for no extra level and gives the plain chain that the other cases
        // are measured against.
        if (!c.body.empty()) {
            levels.push_back(c.body);
        }
        Define(levels);
        MasteryManager::Instance().Refresh();
        const Ptr<MasteryChain> chain = MasteryManager::Instance().GetMasteryChain(1);
        ASSERT_TRUE(chain) << c.what;
        EXPECT_EQ((Shown{chain->Chain.size(), chain->GetCurrentMasteryLevel(), chain->GetNextMasteryLevel()}),
                  c.expected)
            << c.what;
        // A level with a negative index must not turn up as the one before the first either, so
        // the previous mastery is absent or has an index of at least 0.
        EXPECT_TRUE(chain->GetPreviousMastery() == nullptr || chain->GetPreviousMastery()->ChainIndex >= 0) << c.what;
    }
}

} // namespace
} // namespace velmora::test
