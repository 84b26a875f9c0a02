/*
 * Builds the game's fixed configuration and answers questions that combine it with the saved
 * player and the user's own config. The constructor fills the packs and notifications, while the
 * list from Experiments() decides which experiments count as running. Init has to come before
 * VERSION() is of use, and the override map is read from the user's config once and kept until
 * Reset.
 */
#include "config/game/AppConfig.h"

#include "app/App.h"
#include "config/experiments/Experiments.h"
#include "config/game/TableBuilding.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "engine/core/Strings.h"
#include "messages/app/LocalNotificationMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "platform/ApplicationInfo.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

/// From this upgrade step on, a player's cells are kept by room.
constexpr int kMigrationWithCellsInRooms = 2;
constexpr int kTutorialRoom = 462;
constexpr int kOldTutorialRoom = 51;

struct NotificationRow {
    int id;
    LocalNotificationType type;
    int interval = 0;
};

using enum LocalNotificationType;

// Only the Lapsed rows carry an interval, from four hours to six days; the other rows keep 0.
constexpr NotificationRow kNotifications[] = {{1, EnergyRefilled},
                                              {5, LTEStarted},
                                              {6, LTEEndsSoon},
                                              {7, UnlockStarted},
                                              {8, UnlockEndsSoon},
                                              {9, TeamChestStarted},
                                              {10, TeamChestEndsSoon},
                                              {11, PVPMatchEndsSoon},
                                              {12, PVPMatchEnded},
                                              {13, TeamContestEndsSoon},
                                              {100, Lapsed, 4 * TimeUtils::Hour},
                                              {101, Lapsed, TimeUtils::Day},
                                              {102, Lapsed, 2 * TimeUtils::Day},
                                              {103, Lapsed, 3 * TimeUtils::Day},
                                              {104, Lapsed, 4 * TimeUtils::Day},
                                              {105, Lapsed, 5 * TimeUtils::Day},
                                              {106, Lapsed, 6 * TimeUtils::Day}};

Global<AppConfig> instance;
Global<std::string> appVersion;

} // namespace

AppConfig& AppConfig::Instance() {
    return *instance;
}

AppConfig::AppConfig() {
    CreatePacks();
    for (const NotificationRow& row : kNotifications) {
        const auto& notification = LocalNotifications.emplace_back(New<LocalNotificationMessage>());
        notification->notificationId = row.id;
        notification->notificationType = row.type;
        notification->interval = row.interval;
    }
}

AppConfig::~AppConfig() = default;

// Enroll stamps VERSION() into each new record, so this must run before any enrolment.
void AppConfig::Init() {
    *appVersion = ApplicationInfo::kVersion;
}

const std::string& AppConfig::VERSION() {
    return *appVersion;
}

// An experiment with a class but no entry here is off: for 780, Enroll saves nothing and even an
// existing record reads as variant 0. 795 has no entry either, but its Enabled() goes by the saved
// room order and is not affected.
std::vector<Experiment*>& AppConfig::Experiments() {
    return TableBuilding::Kept([] {
        return std::vector<Experiment*>{
            &Experiment648_NewPuzzleEngineAndEconomy::Instance(),
            &Experiment771_FpsPerformanceModes::Instance(),
            &Experiment792_ArcticGemDrip::Instance(),
            &Experiment796_LessCareerNarrative::Instance(),
            &Experiment797_Portrait::Instance(),
            &Experiment798_TotalWinsRaceSecondIterationArctic::Instance(),
            &Experiment799_TotalWinsRaceSecondIterationCandy::Instance(),
            &Experiment800_InfiniteEnergyBoostSecondIterationArctic::Instance(),
            &Experiment801_InfiniteEnergyBoostSecondIterationCandy::Instance(),
            &Experiment802_ThreeRoundStreakArctic::Instance(),
            &Experiment803_ThreeRoundStreakCandy::Instance(),
            &Experiment807_LevelLoseUpsellSeasonPass::Instance(),
            &Experiment808_LevelLoseUpsellMoreExtraMoves::Instance(),
            &Experiment809_NewGemEconomy::Instance(),
            &Experiment810_DynamicPuzzleTuning::Instance(),
            &Experiment811_MoreGradualExpansionCost::Instance(),
        };
    });
}

// Packs the user's progress into one line whose fields are told apart by position alone. Support
// version 0, 50 credited gems, level 12, 1 reset, 6 cells, 4 attempts and revision 9 give
// "v2,0,0,50,12,2,1,6,4,9".
std::string AppConfig::GetTrackerDataVersion(const UserStateMessage& user) {
    int resets = 0;
    int64_t cells = std::ssize(user.expansions);
    // Each room counts as one cell either way. Older saves add their separate cell list and report
    // 0 resets; later ones add the room's options of at least 1, so two rooms with options 1, 0, 2
    // and 0 give 2 + 2 = 4.
    if (user.migration < kMigrationWithCellsInRooms) {
        cells += std::ssize(user._deprecated_cells);
    } else {
        for (const auto& [id, room] : user.expansions) {
            resets += room->resetCount;
            cells += std::ranges::count_if(room->options, [](int option) { return option >= 1; });
        }
    }
    // Attempts are looked up under the level less one, so level 12 reads entry 11; without an
    // entry the count is 0.
    const int attempts = GetValueOrDefault(user.attempts, int64_t(user.level) - 1);
    return Format("v2,0,{0},{1},{2},2,{3},{4},{5},{6}", user.customerSupportVersion, user.creditedGems, user.level,
                  resets, cells, attempts, user.revision);
}

std::string AppConfig::EmojiAssetBundle() {
    return Concat("emojidata_v15_64", AssetBundleSuffix);
}

std::string AppConfig::BaseCharacterAssetBundleName() {
    return Concat("vlm_base_characters", AssetBundleSuffix);
}

// Without a user, Enabled() is false and this gives 51, so an answer taken before the user is
// loaded may differ from a later one.
int AppConfig::TutorialRoomID() {
    return Experiment795_First12Rooms::Enabled() ? kTutorialRoom : kOldTutorialRoom;
}

// Both 118 and 502 lead to 507. Other ids have no entry, so a lookup must allow for a miss.
const OrderedMap<int, int>& AppConfig::PuzzleScheduleTransitionMap() {
    // The variants of the new-engine experiment were schedule ids.
    using NewEngine = Experiment648_NewPuzzleEngineAndEconomy;
    constexpr int kCurrentSchedule = 507;
    static const OrderedMap<int, int> map{{NewEngine::kControlVariant, kCurrentSchedule},
                                          {NewEngine::kNewEngineVariant, kCurrentSchedule}};
    return map;
}

// The first call builds the map and keeps it, even if there was no config yet and it came out
// empty. New config values show only after Reset, which also invalidates references handed out
// earlier.
const OrderedMap<std::string, std::string>& AppConfig::OverrideValueMap() {
    if (!_overrideValueMap) {
        _overrideValueMap.emplace();
        const Ptr<UserConfigMessage> config = App::UserConfig();
        // Keys and values pair up by index, so lists of different lengths are ignored as a whole.
        // For a key listed twice, the later value wins.
        if (config && config->overrideKeys.size() == config->overrideValues.size()) {
            for (size_t i = 0; i < config->overrideKeys.size(); ++i) {
                _overrideValueMap->insert_or_assign(config->overrideKeys[i], config->overrideValues[i]);
            }
        }
    }
    return *_overrideValueMap;
}

// A missing key and text that is not a number both give no value, while an override of 0 comes
// back as 0, so callers can tell the two apart.
std::optional<int> AppConfig::GetIntOverrideValue(const std::string& key) {
    return ParseInt(GetValueOrDefault(OverrideValueMap(), key));
}

void AppConfig::Reset() {
    _overrideValueMap.reset();
}

} // namespace velmora
