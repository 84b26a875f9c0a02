/*
 * Holds the chain's reward tables: the basic track and two sets of replacements keyed by place.
 * `ChainRewardsManager::Rewards` copies the track, lays the replacements over it for accounts on
 * the new economy and maps the item ids afterwards. Because replacements and saved indexes both
 * refer to places by number, the order and length of the track are part of the data.
 */
#include "events/chainrewards/ChainRewardsTrack.h"

#include "config/game/TableBuilding.h"
#include "messages/events/ChainRewardsMessages.h"

namespace velmora {

using namespace TableBuilding;

namespace {

// Leaving out the product id is what makes a node free, since `IsPaid` looks at nothing else.
Ptr<ChainRewardsNodeMessage> ChainNode(std::initializer_list<Item> items, std::string productId = {}) {
    const auto node = New<ChainRewardsNodeMessage>();
    node->productId = std::move(productId);
    node->rewards = Items(items);
    return node;
}

} // namespace

namespace ChainRewardsTrack {

// Like the other tier functions, this chooses its id at each call. The track stores the result in
// its node, so the choice holds until the manager's `Reset`.
std::string Tier3ProductId() {
    return InAppOrWeb("chainrewards.3", "chainrewards.wsinf.4");
}

std::string Tier5ProductId() {
    return InAppOrWeb("chainrewards.5", "chainrewards.wsinf.6");
}

std::string Tier8ProductId() {
    return InAppOrWeb("chainrewards.8", "chainrewards.wsinf.9");
}

std::string Tier15ProductId() {
    return InAppOrWeb("chainrewards.15", "chainrewards.wsinf.17");
}

std::string Tier20ProductId() {
    return InAppOrWeb("chainrewards.20", "chainrewards.wsinf.22");
}

std::string Tier30ProductId() {
    return InAppOrWeb("chainrewards.30", "chainrewards.wsinf.33");
}

std::string Tier50ProductId() {
    return InAppOrWeb("chainrewards.50", "chainrewards.wsinf.55");
}

std::string Tier100ProductId() {
    return InAppOrWeb("chainrewards.60", "chainrewards.wsinf.110");
}

// There are 27 nodes, with the paid ones at places 3, 6, 9 and so on to 24. The two free nodes at
// the end meet the three at the start of the next round. A change of length moves running chains:
// saved index 30 is place 3 of 27 nodes, but would be place 2 of 28.
std::vector<Ptr<ChainRewardsNodeMessage>> ShortTrack() {
    return {
        ChainNode({{1040, 1}}),
        ChainNode({{1301, 500}}),
        ChainNode({{1301, 500}, {1110, 1}}),
        ChainNode({{1040, 1}, {1140, 1}, {1300, 500}}, Tier3ProductId()),
        ChainNode({{1301, 500}, {1130, 2}}),
        ChainNode({{1040, 1}}),
        ChainNode({{1110, 1}, {1120, 1}, {1300, 700}}, Tier5ProductId()),
        ChainNode({{1040, 1}}),
        ChainNode({{1130, 1}, {1140, 1}}),
        ChainNode({{1040, 1}, {1110, 1}, {1300, 900}}, Tier8ProductId()),
        ChainNode({{1240, 1}}),
        ChainNode({{1634, 1}, {1613, 1}, {1602, 1}}),
        ChainNode({{1110, 2}, {1040, 2}, {1300, 700}}, Tier15ProductId()),
        ChainNode({{1120, 2}, {1130, 2}, {1300, 700}}),
        ChainNode({{1140, 3}, {1040, 3}, {1300, 700}}),
        ChainNode({{1040, 2}, {1601, 1}, {1300, 700}}, Tier20ProductId()),
        ChainNode({{1120, 2}, {1632, 1}, {1300, 700}}),
        ChainNode({{1240, 1}, {1621, 1}, {1300, 700}}),
        ChainNode({{1040, 4}, {1110, 4}, {1300, 1000}}, Tier30ProductId()),
        ChainNode({{1120, 4}, {1140, 4}, {1300, 1000}}),
        ChainNode({{1130, 4}, {1120, 4}, {1300, 1000}}),
        ChainNode({{1040, 6}, {1110, 6}, {1300, 2000}}, Tier50ProductId()),
        ChainNode({{1120, 6}, {1140, 6}, {1300, 2000}}),
        ChainNode({{1130, 6}, {1120, 6}, {1300, 2000}}),
        ChainNode({{1040, 8}, {1623, 1}, {1300, 4000}}, Tier100ProductId()),
        ChainNode({{1631, 1}, {1612, 1}, {1300, 4000}}),
        ChainNode({{1603, 1}, {1631, 1}, {1300, 4000}}),
    };
}

// Keys count from 0, and each entry replaces the node's whole reward list while its product id
// stays. At place 11, for instance, item 1613 gives way to 1040 and the other two items are
// repeated unchanged. Inserting a node in the track means moving these keys too.
OrderedMap<int, AppConfig::RewardList>& NewPuzzleEngineOverrides() {
    return Kept([] {
        return OrderedMap<int, AppConfig::RewardList>{
            {11, Items({{1634, 1}, {1040, 1}, {1602, 1}})},
            {16, Items({{1120, 2}, {1040, 2}, {1300, 700}})},
            {25, Items({{1631, 1}, {1040, 4}, {1300, 4000}})},
            {26, Items({{1603, 1}, {1040, 4}, {1300, 4000}})},
        };
    });
}

// Laid over the other replacements only while the experiment is on. Place 1, the second node, then
// gives 10 of item 1300 in place of 500 of item 1301.
const OrderedMap<int, AppConfig::RewardList>& NewPuzzleEngineGemDripOverrides() {
    return Kept([] {
        return OrderedMap<int, AppConfig::RewardList>{
            {1, Items({{1300, 10}})},
        };
    });
}

} // namespace ChainRewardsTrack

} // namespace velmora
