#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

/// What features add to one fixed fan-out of the game (start-up steps, level hooks, HUD icons, the crediting of an
/// order, ...), each from its own folder. The hub that fans out declares a tag type with the shape of one
/// contribution and walks `All()`; it names no feature. A feature adds its contribution with CONTRIBUTE in one of its
/// own source files, with an order key that puts it where the hub's order wants it. Contributions are made before the
/// program starts and never change after, so every test sees the same list.
///
///     struct LevelHooks {                        // in the hub's header
///         struct Entry { void (*won)(const LevelResult&) = nullptr; };
///     };
///     for (const auto& hook : Contributions<LevelHooks>::All()) { if (hook.entry.won) hook.entry.won(result); }
///
///     CONTRIBUTE(LevelHooks, 300, "streak chest", {.won = &StreakChestWon});   // in the feature's source file
template <class Hub>
class Contributions {
public:
    using Entry = typename Hub::Entry;

    struct Item {
        /// Lower keys come first; equal keys keep the order of their names.
        int order = 0;
        /// Says whose contribution it is, in logs and in tests.
        std::string name;
        Entry entry;
    };

    /// Always true, so that it can initialise a static.
    static bool Add(int order, std::string name, Entry entry) {
        std::vector<Item>& items = Items();
        Item item{order, std::move(name), std::move(entry)};
        const auto place = std::upper_bound(items.begin(), items.end(), item, [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.name < b.name;
        });
        items.insert(place, std::move(item));
        return true;
    }

    /// In order of their keys.
    static const std::vector<Item>& All() { return Items(); }

    /// Null when no feature has contributed by that name.
    static const Entry* Find(const std::string& name) {
        for (const Item& item : Items()) {
            if (item.name == name) {
                return &item.entry;
            }
        }
        return nullptr;
    }

private:
    static std::vector<Item>& Items() {
        static std::vector<Item> items;
        return items;
    }
};

#define VELMORA_CONTRIBUTION_JOIN2(a, b) a##b
#define VELMORA_CONTRIBUTION_JOIN(a, b) VELMORA_CONTRIBUTION_JOIN2(a, b)

/// Goes in a feature's source file, at namespace scope: CONTRIBUTE(Hub, order, "name", entry).
#define CONTRIBUTE(Hub, Order, Name, ...)                                                                              \
    [[maybe_unused]] static const bool VELMORA_CONTRIBUTION_JOIN(kContribution, __LINE__) =                            \
        ::velmora::Contributions<Hub>::Add(Order, Name, Hub::Entry __VA_ARGS__)

} // namespace velmora
