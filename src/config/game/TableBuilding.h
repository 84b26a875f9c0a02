#pragma once

#include "config/game/AppConfig.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// What the configuration's source files share to write their tables.
namespace TableBuilding {

/// An item id and a quantity.
using Item = std::pair<int, int>;

AppConfig::RewardList Items(std::initializer_list<Item> items);
/// The application's id, a dot and the suffix.
std::string ProductId(std::string_view suffix);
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
