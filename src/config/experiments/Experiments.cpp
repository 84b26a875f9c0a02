/*
 * Holds the rules of single experiments: who qualifies, what changes at the moment of joining, and
 * how the game reads the outcome. Experiment::Enroll asks IsUserQualified before it makes a record
 * and calls OnCreate just after saving it, so OnCreate can change the player's state and set the
 * record's parameters. An enrolled player is not tested again, so a condition such as Level() <= 1
 * limits who joins, not who stays.
 */
#include "config/experiments/Experiments.h"

#include "app/App.h"
#include "app/state/GameState.h"
#include "config/experiments/ExperimentUtil.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Random.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

constexpr int kSampledPercent = 20;
constexpr int kMoreExtraMovesLevel = 39;
constexpr int kDynamicTuningLevel = 40;
constexpr int kSecondRoomSchedule = 2;

// The rounds of the new-engine experiment.
constexpr int kPrereleaseRound = 1;
constexpr int kRolloutRound = 10;
/// Above this level, a prerelease player skips up to two puzzle sets.
constexpr int kFastForwardLevel = 100;
constexpr int kFastForwardLimit = 3;

// The variants of the portrait experiment.
constexpr int kFirstPortraitVariant = 2;
constexpr int kSecondPortraitVariant = 3;

// The new gem economy.
constexpr int kGemFactor = 10;
constexpr float kCoinsPerNewCoin = 750;
constexpr int kStartingCoins = 2;
constexpr int kStartingGems = 2000;

Ptr<UserStateMessage> SavedUser() {
    return App::User().User();
}

int Level() {
    return PlayerLevel();
}

bool IsNewEngine() {
    return UserAccount().IsNewPuzzleEngineAndEconomy();
}

} // namespace

Ruleset Experiment648_NewPuzzleEngineAndEconomy::DefaultRuleset() {
    return IsNewEngine() ? Ruleset::Arctic : Ruleset::Candy;
}

bool Experiment648_NewPuzzleEngineAndEconomy::BoostsConvertedAndDuplicated() {
    return SavedUser()->HasFlag(UserFlags::NewPuzzleEngineAndEconomyBoostsMigrated);
}

void Experiment648_NewPuzzleEngineAndEconomy::SetBoostsConvertedAndDuplicated(bool converted) {
    SavedUser()->SetFlag(UserFlags::NewPuzzleEngineAndEconomyBoostsMigrated, converted);
}

// The flag set at the end makes this a single gift; without it, each call would add the old counts
// again. With 3 of an old boost and 2 of its new one, the player ends with 3 and 5. The loop walks
// the config's map, so adding to the inventory does not disturb it.
void Experiment648_NewPuzzleEngineAndEconomy::ConvertBoostsIfNeeded() {
    if (!IsNewEngine() || BoostsConvertedAndDuplicated()) {
        return;
    }
    OrderedMap<int, int>& inventory = SavedUser()->puzzleItems;
    for (const auto& [oldId, newId] : AppConfig::OldPuzzleEngineToNewBoostMap()) {
        if (inventory.contains(oldId)) {
            IncrementOrSet(inventory, newId, inventory.at(oldId));
        }
    }
    SetBoostsConvertedAndDuplicated(true);
}

// On the new engine this holds until ConvertBoostsIfNeeded has set the flag.
bool Experiment648_NewPuzzleEngineAndEconomy::DisableBoostsInTeamContestLevels() {
    return IsNewEngine() && !BoostsConvertedAndDuplicated();
}

void Experiment648_NewPuzzleEngineAndEconomy::OnCreate(ExperimentMessage& record) {
    // This comes first because the flag, the skipped puzzle sets and the cleared streak below all
    // follow from the final variant.
    if (record.round == kRolloutRound) {
        record.variant = kNewEngineVariant;
    }
    const bool newEngine = record.variant == kNewEngineVariant;
    if (newEngine) {
        SavedUser()->SetFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    }
    if (App::Context()) {
        GameState::Instance().RebuildContext(true);
    }
    if (newEngine && record.round == kPrereleaseRound && Level() > kFastForwardLevel) {
        // The draw is 0, 1 or 2, and PrereleaseFastForwardOffset reads it back.
        SetInt(Parameter::V6, Random::Shared().Next(kFastForwardLimit));
    }
    if (newEngine) {
        kSavedBoostStreak.Of(SavedUser()) = nullptr;
    }
}

bool Experiment795_First12Rooms::Enabled() {
    return SavedUser() && SavedUser()->expansionScheduleVersion == kSecondRoomSchedule;
}

PortraitMode Experiment797_Portrait::GetPortraitMode() const {
    // Relies on the enum's order: a mode after Experiment is a forced one, and it wins even on a
    // tablet or without a user.
    if (const PortraitMode forced = AppConfig::DEBUG_PORTRAIT_MODE(); forced > PortraitMode::Experiment) {
        return forced;
    }
    if (DeviceUtils::IsTabletAspectRatio() || !SavedUser()) {
        return PortraitMode::Disabled;
    }
    // The experiment's activeVariants leave out 2, so this variant comes from a saved record or a
    // pin. Unlike the layout below, it ignores how the phone is held.
    if (Variant() == kFirstPortraitVariant) {
        return PortraitMode::V1;
    }
    const bool upright = Variant() == kSecondPortraitVariant || SavedUser()->HasFlag(UserFlags::PortraitModeEnabled);
    return upright && !_heldOnItsSide ? PortraitMode::V2_7 : PortraitMode::Disabled;
}

int Experiment809_NewGemEconomy::GetModifiedGems(int gems) {
    return Enabled() ? gems * kGemFactor : gems;
}

// 2000 coins are 2.67 units and give 3, or 4 when an even number is asked for; 100 coins round to
// 0 and are lifted to 1, or to 2. Zero and negative amounts return early, so that minimum does not
// touch them.
int Experiment809_NewGemEconomy::GetModifiedCoins(int coins, bool roundToEven) {
    if (!Enabled() || coins <= 0) {
        return coins;
    }
    const int rounded = std::max(static_cast<int>(std::round(float(coins) / kCoinsPerNewCoin)), 1);
    return roundToEven ? 2 * std::max(RoundToInt(rounded / 2.0), 1) : rounded;
}

void Experiment809_NewGemEconomy::OnCreate(ExperimentMessage& record) {
    // The balances are replaced, not converted, which suits the new players that IsUserQualified
    // lets in. A pin skips that test, so it replaces an older player's balances as well.
    if (record.variant == kTestVariant) {
        SavedUser()->coins = kStartingCoins;
        SavedUser()->freeGems = kStartingGems;
    }
}

bool Experiment780_RichHaptics::IsUserQualified() const {
    return DeviceUtils::Instance().SupportsHaptics() && DeviceUtils::Instance().SupportsHapticsAmplitudeControl();
}

// The sampling test stands last, so that a number is drawn and stored only for players who pass
// the other tests.
bool Experiment792_ArcticGemDrip::IsUserQualified() const {
    return IsNewEngine() && Level() <= 1 && UserRooms().CellCount() < 1 && SatisfiedSamplingPercentage(kSampledPercent);
}

bool Experiment796_LessCareerNarrative::IsUserQualified() const {
    return Level() <= 1 && !App::Config().IsRoomsBuild() && SatisfiedSamplingPercentage(kSampledPercent);
}

bool Experiment808_LevelLoseUpsellMoreExtraMoves::IsUserQualified() const {
    return Level() >= kMoreExtraMovesLevel && IsNewEngine();
}

bool Experiment809_NewGemEconomy::IsUserQualified() const {
    return Level() <= 1 && UserRooms().Expansions().empty() && ExperimentUtil::IsEN() &&
           App::Config().GetPortraitMode() > PortraitMode::V1;
}

// A player without a cohort is turned away but not recorded, so a later Enroll can still succeed
// once the config names one.
bool Experiment810_DynamicPuzzleTuning::IsUserQualified() const {
    return Level() >= kDynamicTuningLevel && App::UserConfig() && !App::UserConfig()->puzzleSeedCohort.empty() &&
           IsNewEngine();
}

bool Experiment811_MoreGradualExpansionCost::IsUserQualified() const {
    return Level() <= 1;
}

} // namespace velmora
