#pragma once

#include "config/game/AppConfig.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// What the configuration's source files share to write their tables.
namespace TableBuilding {

/// An item id and a quantity.
using Item = std::pair<int, int>;

AppConfig::RewardList Items(std::initializer_list<Item> items);
/// A row of a table by level (or score, or position).
template <class Message = LevelRewardMessage>
Ptr<Message> Step(int level, std::initializer_list<Item> items) {
    const Ptr<Message> step = New<Message>();
    step->level = level;
    step->items = Items(items);
    return step;
}
/// The gems that the gem drip adds to a reward.
Ptr<RewardItemMessage> GemDrip();
/// The application's id, a dot and the suffix.
std::string ProductId(std::string_view suffix);
/// The product id of the web store's variant while the web store is shown, else the platform's.
std::string InAppOrWeb(std::string_view inAppSuffix, std::string_view webSuffix);
bool IsNewEngine();

/// What a lambda returns, built at the first call and kept for the run.
template <class Build>
auto& Kept(Build) {
    struct Holder {
        decltype(Build()()) value = Build()();
    };
    static Global<Holder> holder;
    return holder->value;
}

/// The same for a function.
template <auto Build>
auto& Kept() {
    return Kept([] { return Build(); });
}

} // namespace TableBuilding

} // namespace velmora
