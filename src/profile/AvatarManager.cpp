/*
 * Turns the content's avatar messages into a list of options to offer and a map for looking up
 * keys. CreateOptions fills both in one pass on first use, and they are kept until ResetCache, so
 * a room unlocked in between shows only after a reset. Lookups by key hand out clones carrying the
 * owner's season, which leaves the shared entries unchanged.
 */
#include "profile/AvatarManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerExpansions.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"

#include <map>

namespace velmora {

namespace {

Global<AvatarManager> instance;

/// Sweepstakes winners' own avatars, offered only to the winner.
constexpr int kCustomAvatarRoom = -1;

Ptr<AvatarOption> OptionOf(const AvatarMessage& message) {
    auto option = New<AvatarOption>();
    option->name = message.name;
    option->revision = message.revision;
    option->room = message.room;
    return option;
}

std::string WonCustomAvatar() {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config ? config->sweepstakesWinnerCustomAvatar : std::string();
}

} // namespace

AvatarManager& AvatarManager::Instance() {
    return *instance;
}

AvatarManager::AvatarManager() : _defaultAvatar(New<DefaultAvatar>()) {}

const std::vector<Ptr<AvatarOption>>& AvatarManager::Options() {
    // The map always holds the default avatar once built, so it is an empty option list that
    // causes another build. Without content every call tries again, and avatars appear once the
    // content is there.
    if (_options.empty() || _avatarMap.empty()) {
        CreateOptions();
    }
    return _options;
}

const OrderedMap<std::string, Ptr<Avatar>>& AvatarManager::AvatarMap() {
    if (_options.empty() || _avatarMap.empty()) {
        CreateOptions();
    }
    return _avatarMap;
}

void AvatarManager::ResetCache() {
    _options.clear();
    _avatarMap.clear();
}

void AvatarManager::CreateOptions() {
    _options.clear();
    _avatarMap.clear();
    // Avatars tied to a room wait here, because their place among the options follows the order of
    // the rooms and not that of the messages.
    std::map<int, std::vector<Ptr<AvatarOption>>> byRoom;
    const Ptr<AppContext> context = App::Context();
    for (const Ptr<AvatarMessage>& message : context ? context->socialAvatars : std::vector<Ptr<AvatarMessage>>()) {
        if (!message) {
            continue;
        }
        Ptr<AvatarOption> option = OptionOf(*message);
        if (option->room == 0) {
            option->unlocked = true;
            _options.push_back(option);
        } else {
            byRoom[option->room].push_back(option);
        }
    }
    if (!byRoom.empty()) {
        for (const Ptr<ExpansionMessage>& room : ExpansionOrderManager::Instance().GetExpansionList(false)) {
            // Rooms that are null or have no avatars are passed over. Apart from the winners'
            // avatars, those of a room missing from this list reach neither the options nor the
            // map, and GetAvatar answers with the default for them.
            const auto found = room ? byRoom.find(static_cast<int>(room->id)) : byRoom.end();
            if (found == byRoom.end()) {
                continue;
            }
            const bool unlocked = UserRooms().HasExpansion(room->id);
            for (const Ptr<AvatarOption>& option : found->second) {
                option->unlocked = unlocked;
                _options.push_back(option);
            }
        }
    }
    for (const Ptr<AvatarOption>& option : _options) {
        // When two options share a name, the later one is found under the key, while both stay in
        // the list.
        _avatarMap[option->name] = option;
    }
    if (const auto custom = byRoom.find(kCustomAvatarRoom); custom != byRoom.end()) {
        const std::string won = WonCustomAvatar();
        for (const Ptr<AvatarOption>& option : custom->second) {
            // Each custom avatar can be looked up, so that another player's can be shown, but only
            // the one won here is offered.
            _avatarMap[option->name] = option;
            if (!won.empty() && option->name == won) {
                option->unlocked = true;
                // Options a, b, c become a, won, b, c; an empty list just gets the one.
                _options.insert(_options.empty() ? _options.end() : _options.begin() + 1, option);
            }
        }
    }
    // Set last, so it also replaces a content avatar with the same key. It keeps the map from
    // being empty, which the division by its size in GetAvatarByIndex needs.
    _avatarMap[DefaultAvatar::kKey] = _defaultAvatar;
}

Ptr<Avatar> AvatarManager::GetAvatar(std::string_view avatar, int latestPurchasedSeasonId) {
    const auto& map = AvatarMap();
    const auto found = avatar.empty() ? map.end() : map.find(std::string(avatar));
    const Ptr<Avatar>& chosen = found != map.end() ? found->second : Ptr<Avatar>(_defaultAvatar);
    return chosen->Clone(latestPurchasedSeasonId);
}

Ptr<Avatar> AvatarManager::GetAvatarByIndex(int index) {
    const auto& map = AvatarMap();
    const int count = static_cast<int>(map.size());
    // The remainder of a negative index is negative, hence the second step: with 5 avatars, -1
    // gives (-1 + 5) % 5 = 4, and 7 gives 2.
    const int place = ((index % count) + count) % count;
    return map.nth(static_cast<size_t>(place))->second;
}

std::string AvatarManager::GetRandomUnlockedAvatar() {
    std::vector<Ptr<AvatarOption>> unlocked;
    std::ranges::copy_if(Options(), std::back_inserter(unlocked), [](const auto& option) { return option->unlocked; });
    if (unlocked.empty()) {
        return DefaultAvatar::kKey;
    }
    const Ptr<AvatarOption>& pick = unlocked[Random::Shared().Next(static_cast<int>(unlocked.size()))];
    return pick->name.empty() ? std::string(DefaultAvatar::kKey) : pick->name;
}

} // namespace velmora
