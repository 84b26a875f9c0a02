/*
 * Declares the development settings as small constant objects that pair a key with a default.
 * Calling one reads its current value through the GetEditor functions, and Set, where the type has
 * it, writes through the SetEditor functions. The objects hold no current value themselves; that
 * is found by key on each read. A setting's type therefore decides how its text is parsed and
 * whether it can be changed during the run.
 */
#pragma once

#include "config/game/ConfigEnums.h"

namespace velmora {

// Declared with their underlying type, these enumerations are complete enough to be template
// arguments and to be converted from int, without including the headers that list their values.
enum class TeamLeague : int32_t;
enum class WebstorePurchaseFlow : int32_t;

/// Switches and values for development, which AppConfig inherits. Each is read like a function,
/// `AppConfig::DEBUG_SKIP_NARRATIVE()`, and has its default unless the game was launched with `--set KEY=VALUE`.
/// What `Set` writes lasts for the run and is never saved. Enumerations are given by number.
class DeveloperSettings {
public:
    // For a key written in this run, a number other than 0 is true, and text that is no number is
    // false whatever the default.
    static bool GetEditorBool(std::string_view key, bool defaultValue);
    // Also serves the enumerations, which are converted to and from int by the setting types
    // below.
    static int GetEditorInt(std::string_view key, int defaultValue);
    static float GetEditorFloat(std::string_view key, float defaultValue);
    // Returns an owned string, so the result stays valid when the key is written again later.
    static std::string GetEditorString(std::string_view key, std::string_view defaultValue);
    // Stored as a number, so GetEditorInt reads the same key as 1 or 0.
    static void SetEditorBool(std::string_view key, bool value);
    static void SetEditorInt(std::string_view key, int value);
    static void SetEditorFloat(std::string_view key, float value);
    // The other three setters end here. Writing a key again replaces its value, and the text is
    // not checked against the type that the key is read as.
    static void SetEditorString(std::string_view key, std::string_view value);

    // Each group has its own key, made of a common prefix and the group's name. A group counts as
    // not disabled until its key is set.
    static bool GetDebugTutorialGroupDisabled(std::string_view tutorialGroup);
    static void SetDebugTutorialGroupDisabled(std::string_view tutorialGroup, bool value);

    /// A setting that only the launch can change.
    template <class T>
    struct Fixed {
        // The name used with --set and in the map of written values. It need not equal the
        // member's name. It is a view, so it has to point at text that outlives the setting, as
        // the literals below do.
        std::string_view key;
        // Left out of an initialiser, it becomes the zero value of its type: false, 0, an empty
        // text or the enumerator numbered 0.
        T defaultValue;

        // Looks the value up on each call, so a change shows at the next read. Having no Set does
        // not shield a key: SetEditorBool with the key of a Fixed<bool> would still change what
        // this returns.
        auto operator()() const {
            if constexpr (std::is_same_v<T, bool>) {
                return GetEditorBool(key, defaultValue);
            } else if constexpr (std::is_same_v<T, float>) {
                return GetEditorFloat(key, defaultValue);
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                // Here the call returns std::string and not T, since a string_view would point
                // into a temporary.
                return GetEditorString(key, defaultValue);
            } else {
                // Takes int and the enumerations. The number is not checked against the
                // enumerators, so code that switches on the result has to cope with a value that
                // has no name.
                return static_cast<T>(GetEditorInt(key, static_cast<int>(defaultValue)));
            }
        }
    };

    /// A setting that the debug menus can change as well.
    template <class T>
    struct Stored : Fixed<T> {
        // Const, because it changes the shared map and not this object; that is what lets the
        // constexpr settings below be set.
        void Set(T value) const {
            if constexpr (std::is_same_v<T, bool>) {
                // The key needs this-> because the base class depends on T, and a bare name would
                // not be looked up there.
                SetEditorBool(this->key, value);
            } else if constexpr (std::is_same_v<T, float>) {
                SetEditorFloat(this->key, value);
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                // The text is copied into the map, so the view need not outlive the call.
                SetEditorString(this->key, value);
            } else {
                SetEditorInt(this->key, static_cast<int>(value));
            }
        }
    };

    /// Applies a new cap at once.
    struct MaxFps : Fixed<int> {
        // May be called before ApplicationController is instantiated; the value is then stored and
        // nothing else happens.
        void Set(int value) const;
    };

    /// Stores no fewer than 1500.
    struct SeasonResetTrophies : Fixed<int> {
        // The floor applies to this call alone. A number given at launch is read as it is, and
        // without one the setting reads 0.
        void Set(int value) const;
    };

    // The outer braces initialise Stored and the inner ones its Fixed base. With no default given,
    // these switches are off until the launch or a Set turns them on.
    static constexpr Stored<bool> DEBUG_RESET_CHAIN_REWARDS{{"DEBUG_RESET_CHAIN_REWARDS"}};
    static constexpr Stored<bool> DEBUG_ENABLE_SEASON_PASS{{"DEBUG_ENABLE_SEASON_PASS"}};
    static constexpr Stored<bool> DEBUG_SEASON_PASS_THEME_ASSETS_IN_RESOURCES{
        {"DEBUG_SEASON_PASS_THEME_ASSETS_IN_RESOURCES"}};
    static constexpr Stored<bool> DEBUG_SHOW_GEM_SALE{{"DEBUG_SHOW_GEM_SALE"}};
    static constexpr Stored<bool> DEBUG_DISABLE_SWEEPSTAKES_API{{"DEBUG_DISABLE_SWEEPSTAKES_API"}};
    static constexpr Stored<bool> DEBUG_SWEEPSTAKES_LEADERBOARD{{"DEBUG_SWEEPSTAKES_LEADERBOARD"}};
    static constexpr Stored<bool> DEBUG_ALWAYS_SHOW_LEAGUES_TUTORIAL{{"DEBUG_ALWAYS_SHOW_LEAGUES_TUTORIAL"}};
    static constexpr Stored<bool> DEBUG_SHOULD_OVERRIDE_TEAM_LEAGUE{{"DEBUG_SHOULD_OVERRIDE_TEAM_LEAGUE"}};
    static constexpr Stored<bool> DEBUG_BYPASS_LEAGUE_TEAM_JOIN_TUTORIAL{{"DEBUG_BYPASS_LEAGUE_TEAM_JOIN_TUTORIAL"}};
    static constexpr Stored<bool> DEBUG_FORCE_TICKETS_IN_PUZZLES{{"DEBUG_FORCE_TICKETS_IN_PUZZLES"}};
    static constexpr Stored<bool> DEBUG_DISABLE_EVENTS_TAB{{"DEBUG_DISABLE_EVENTS_TAB"}};
    static constexpr Stored<bool> DEBUG_TEST_ASSET_BUNDLES{{"DEBUG_TEST_ASSET_BUNDLES"}};
    static constexpr Stored<bool> DEBUG_ENABLE_REWARDED_VIDEO{{"DEBUG_ENABLE_REWARDED_VIDEO"}};
    static constexpr Stored<bool> DEBUG_HIDE_INGAME_DEBUG{{"DEBUG_HIDE_INGAME_DEBUG"}};
    static constexpr Stored<bool> DEBUG_SKIP_NARRATIVE{{"DEBUG_SKIP_NARRATIVE"}};
    static constexpr Stored<bool> DEBUG_EDITOR_MODE{{"DEBUG_EDITOR_MODE"}};
    static constexpr Stored<bool> DEBUG_SUPPORT_MODE{{"DEBUG_SUPPORT_MODE"}};
    static constexpr Stored<bool> DEBUG_SLOT_COORDINATES{{"DEBUG_SLOT_COORDINATES"}};
    static constexpr Stored<bool> DEBUG_ROCKET_SCORE{{"DEBUG_ROCKET_SCORE"}};
    static constexpr Stored<bool> DEBUG_MATCH_SCORES{{"DEBUG_MATCH_SCORES"}};
    static constexpr Stored<bool> DEBUG_ENABLE_CHEST_3{{"DEBUG_ENABLE_CHEST_3"}};
    static constexpr Stored<bool> DEBUG_ENABLE_CHEST_1{{"DEBUG_ENABLE_CHEST_1"}};
    static constexpr Stored<bool> DEBUG_ENABLE_BOOST_STREAK_3{{"DEBUG_ENABLE_BOOST_STREAK_3"}};
    static constexpr Stored<bool> DEBUG_ENABLE_LEADERBOARD{{"DEBUG_ENABLE_LEADERBOARD"}};
    static constexpr Stored<bool> DEBUG_ENABLE_TEAM_CHEST{{"DEBUG_ENABLE_TEAM_CHEST"}};
    static constexpr Stored<bool> DEBUG_ENABLE_DROP_IN_LT_CURRENCY{{"DEBUG_ENABLE_DROP_IN_LT_CURRENCY"}};
    static constexpr Stored<bool> DEBUG_OVERRIDE_MASTERY_PROGRESS{{"DEBUG_OVERRIDE_MASTERY_PROGRESS"}};
    static constexpr Stored<bool> DEBUG_FAKE_EVENTS_TAB{{"DEBUG_FAKE_EVENTS_TAB"}};
    static constexpr Stored<bool> DEBUG_USE_UNREADY_QUESTS{{"DEBUG_USE_UNREADY_QUESTS"}};
    static constexpr Stored<bool> DEBUG_FORCE_REWARDED_VIDEO_SHOW_ERROR{{"DEBUG_FORCE_REWARDED_VIDEO_SHOW_ERROR"}};
    static constexpr Stored<bool> DEBUG_FORCE_PORTRAIT_PREFABS{{"DEBUG_FORCE_PORTRAIT_PREFABS"}};
    static constexpr Stored<bool> DEBUG_WEBSTORE_FREE_GIFT{{"DEBUG_WEBSTORE_FREE_GIFT"}};
    static constexpr Stored<bool> DEBUG_ENABLE_PIGGY_BANK{{"DEBUG_ENABLE_PIGGY_BANK"}};
    static constexpr Stored<bool> DEBUG_ENABLE_DAILY_GEM_PACK{{"DEBUG_ENABLE_DAILY_GEM_PACK"}};
    static constexpr Stored<bool> DEBUG_ENABLE_FAKE_LOCALIZATION{{"DEBUG_ENABLE_FAKE_LOCALIZATION"}};
    static constexpr Stored<bool> DEBUG_ENABLE_LTE_DIY_TUTORIALS{{"DEBUG_ENABLE_LTE_DIY_TUTORIALS"}};
    static constexpr Stored<bool> DEBUG_ENABLE_LTE_DIY_IN_FUTURE{{"DEBUG_ENABLE_LTE_DIY_IN_FUTURE"}};
    static constexpr Stored<bool> DEBUG_ENABLE_SOCIAL_REFERRAL{{"DEBUG_ENABLE_SOCIAL_REFERRAL"}};
    static constexpr Stored<bool> DEBUG_DISABLE_PVP_API{{"DEBUG_DISABLE_PVP_API"}};
    static constexpr Stored<bool> DEBUG_ENABLE_PVP{{"DEBUG_ENABLE_PVP"}};
    static constexpr Stored<bool> DEBUG_ENABLE_RATE_THIS_APP{{"DEBUG_ENABLE_RATE_THIS_APP"}};
    static constexpr Stored<bool> DEBUG_DISABLE_ALL_EXPERIMENTS{{"DEBUG_DISABLE_ALL_EXPERIMENTS"}};
    static constexpr Stored<bool> DEBUG_LEVEL_CHANGE_GRANT_REWARDS{{"DEBUG_LEVEL_CHANGE_GRANT_REWARDS"}};
    static constexpr Stored<bool> DEBUG_LEVEL_CHANGE_ADVANCE_EVENTS{{"DEBUG_LEVEL_CHANGE_ADVANCE_EVENTS"}};
    static constexpr Stored<bool> DEBUG_DISABLE_NEW_ECONOMY{{"DEBUG_DISABLE_NEW_ECONOMY"}};
    static constexpr Stored<bool> DEBUG_DISABLE_ALL_TUTORIALS{{"DEBUG_DISABLE_ALL_TUTORIALS"}};
    static constexpr Stored<bool> DEBUG_IGNORE_REMOTE_CONTEXT{{"DEBUG_IGNORE_REMOTE_CONTEXT"}};
    static constexpr Stored<bool> DEBUG_AUTO_POSITION_CTAS{{"DEBUG_AUTO_POSITION_CTAS"}};
    static constexpr Stored<bool> DEBUG_FORCE_AVALANCHE_RULESET{{"DEBUG_FORCE_AVALANCHE_RULESET"}};
    // The key has a DEBUG_ prefix that the member's name lacks; --set needs the key.
    static constexpr Stored<bool> SHOW_CHAIN_REWARDS_NODE_INDICES{{"DEBUG_SHOW_CHAIN_REWARDS_NODE_INDICES"}};
    // Its key ends in BUNDLES, not PREFABS, so a launch that sets the member's name has no effect
    // here.
    static constexpr Stored<bool> DEBUG_USE_LOCAL_TEXT_PREFABS{{"DEBUG_USE_LOCAL_TEXT_BUNDLES"}};
    // The key says DOUBLE where the member says SUPER; --set needs DEBUG_ENABLE_DOUBLE_RAINBOW.
    static constexpr Stored<bool> DEBUG_ENABLE_SUPER_RAINBOW{{"DEBUG_ENABLE_DOUBLE_RAINBOW"}};

    // With no default given, these numbers read 0 when unset, which cannot be told apart from a 0
    // that was set.
    static constexpr Stored<int> DEBUG_PVP_EVENT_ID{{"DEBUG_PVP_EVENT_ID"}};
    static constexpr Stored<int> DEBUG_PVP_EVENT_DAYS{{"DEBUG_PVP_EVENT_DAYS"}};
    static constexpr Stored<int> DEBUG_PVP_EVENT_ID_2{{"DEBUG_PVP_EVENT_ID_2"}};
    static constexpr Stored<int> DEBUG_PVP_EVENT_DAYS_2{{"DEBUG_PVP_EVENT_DAYS_2"}};
    static constexpr Stored<int> DEBUG_PVP_EVENT_GAP{{"DEBUG_PVP_EVENT_GAP"}};
    static constexpr Stored<int> DEBUG_TEAM_CHEST_EXTRA_KEYS{{"DEBUG_TEAM_CHEST_EXTRA_KEYS"}};
    static constexpr Stored<int> DEBUG_START_GEMPACK_DAY{{"DEBUG_START_GEMPACK_DAY"}};
    static constexpr Stored<int> DEBUG_SWEEPSTAKES_LEADERBOARD_RANK{{"DEBUG_SWEEPSTAKES_LEADERBOARD_RANK"}};
    static constexpr Stored<int> DEBUG_SWEEPSTAKES_TICKET_OFFSET{{"DEBUG_SWEEPSTAKES_TICKET_OFFSET"}};
    static constexpr Stored<int> DEBUG_STARTING_ROOM{{"DEBUG_STARTING_ROOM"}};
    static constexpr Stored<int> DEBUG_NARRATIVE_VARIANT{{"DEBUG_NARRATIVE_VARIANT"}};
    static constexpr Stored<int> DEBUG_TIME_OFFSET{{"DEBUG_TIME_OFFSET"}};
    static constexpr Stored<int> DEBUG_WEBSTORE_GIFT_COOLDOWN{{"DEBUG_WEBSTORE_GIFT_COOLDOWN"}};
    static constexpr Stored<int> DEBUG_PUZZLE_RULESET{{"DEBUG_PUZZLE_RULESET"}};
    static constexpr Stored<int> DEBUG_PUZZLE_SCHEDULE_ID{{"DEBUG_PUZZLE_SCHEDULE_ID"}};
    static constexpr Stored<int> DEBUG_PUZZLE_SET_ID{{"DEBUG_PUZZLE_SET_ID"}};
    static constexpr Stored<int> DEBUG_INDEX_IN_PUZZLE_SET{{"DEBUG_INDEX_IN_PUZZLE_SET"}};
    // Reads 1 when unset, and also when the text given is not a number.
    static constexpr Stored<int> DEBUG_STARTING_LEVEL{{"DEBUG_STARTING_LEVEL", 1}};
    // Reads 60 when unset. Set also passes a new cap on to the running application.
    static constexpr MaxFps DEBUG_OVERRIDE_MAX_FPS{{"DEBUG_OVERRIDE_MAX_FPS", 60}};
    static constexpr SeasonResetTrophies DEBUG_TROPHIES_FOR_SEASON_RESET{{"DEBUG_TROPHIES_FOR_SEASON_RESET"}};
    // Given as text and parsed as a float; 0 when unset or not a number.
    static constexpr Stored<float> DEBUG_TICKETS_DROP_RATE{{"DEBUG_TICKETS_DROP_RATE"}};
    // Calling it gives an owned std::string, which is empty when unset.
    static constexpr Stored<std::string_view> DEBUG_LOCALE{{"DEBUG_LOCALE"}};
    // Reads as the enumerator numbered 0 when unset, so the value alone does not show whether a
    // league was chosen.
    static constexpr Stored<TeamLeague> DEBUG_TEAM_LEAGUE_OVERRIDE{{"DEBUG_TEAM_LEAGUE_OVERRIDE"}};
    // None when unset, as that is the first enumerator. RowBlaster is 1, ColumnBlaster 2 and Bomb
    // 3.
    static constexpr Stored<RocketScoreType> DEBUG_ROCKET_SCORE_TYPE{{"DEBUG_ROCKET_SCORE_TYPE"}};

    /// The debug panels, reached from one entry at home, and the level runner's automatic play. Off, the panels remove
    /// themselves as they wake.
    static constexpr Fixed<bool> DEBUG_TOOLS{"DEBUG_TOOLS"};
    // Fixed needs a single pair of braces, as it has no base to initialise.
    static constexpr Fixed<bool> DEBUG_NO_FORCED_ADS_SHOW_BUNDLE{"DEBUG_NO_FORCED_ADS_SHOW_BUNDLE"};
    static constexpr Fixed<bool> DEBUG_SWEEPSTAKES_OVERRIDE_WINNER_CONFIRM{"DEBUG_SWEEPSTAKES_OVERRIDE_WINNER_CONFIRM"};
    static constexpr Fixed<bool> DEBUG_SWEEPSTAKES_OVERRIDE_WINNER_EXPIRE{"DEBUG_SWEEPSTAKES_OVERRIDE_WINNER_EXPIRE"};
    static constexpr Fixed<bool> DEBUG_SWEEPSTAKES_OVERRIDE_NO_WINNERS{"DEBUG_SWEEPSTAKES_OVERRIDE_NO_WINNERS"};
    static constexpr Fixed<bool> DEBUG_SWEEPSTAKES_2X_ACTIVE{"DEBUG_SWEEPSTAKES_2X_ACTIVE"};
    static constexpr Fixed<bool> DEBUG_PARTNER_DEMO_MODE{"DEBUG_PARTNER_DEMO_MODE"};
    static constexpr Fixed<bool> DEBUG_SYNC_USER_STATE{"DEBUG_SYNC_USER_STATE"};
    static constexpr Fixed<bool> DEBUG_ALLOW_MODIFY_CLOCK{"DEBUG_ALLOW_MODIFY_CLOCK"};
    static constexpr Fixed<bool> OVERRIDE_USER_STATE{"OVERRIDE_USER_STATE"};
    static constexpr Fixed<bool> DEBUG_DISABLE_ROOM_ATTACH_CELLS{"DEBUG_DISABLE_ROOM_ATTACH_CELLS"};
    static constexpr Fixed<bool> DEBUG_RESET_DAILY_BONUS_COLLECTION{"DEBUG_RESET_DAILY_BONUS_COLLECTION"};
    // On by default, like the next one, so the launch has to give a false value to turn it off.
    static constexpr Fixed<bool> ENABLE_GDT_API{"ENABLE_GDT_API", true};
    static constexpr Fixed<bool> ENABLE_SURVIVAL_STREAK_API{"ENABLE_SURVIVAL_STREAK_API", true};
    static constexpr Fixed<bool> FAN_APPRECIATION{"FAN_APPRECIATION"};
    // Unlike its neighbours this one is Stored, so it can also change during the run, as can the
    // two season pass theme keys below.
    static constexpr Stored<int> DEBUG_SEASON_PASS_REWARDED_FURNITURE_ID{{"DEBUG_SEASON_PASS_REWARDED_FURNITURE_ID"}};
    static constexpr Fixed<int> DEBUG_SWEEPSTAKES_OVERRIDE_WINNER{"DEBUG_SWEEPSTAKES_OVERRIDE_WINNER"};
    static constexpr Fixed<int> DEBUG_CREATE_LTE_EXP{"DEBUG_CREATE_LTE_EXP"};
    static constexpr Fixed<int> DEBUG_CREATE_LTE_EXP_PART2{"DEBUG_CREATE_LTE_EXP_PART2"};
    static constexpr Fixed<int> DEBUG_CREATE_LTE_EXP_PART3{"DEBUG_CREATE_LTE_EXP_PART3"};
    // Reads 1, not 0, when unset.
    static constexpr Fixed<int> DEBUG_SUGGESTED_IAP_TIER{"DEBUG_SUGGESTED_IAP_TIER", 1};
    static constexpr Stored<std::string_view> DEBUG_SEASON_PASS_THEME_KEY{{"DEBUG_SEASON_PASS_THEME_KEY"}};
    static constexpr Stored<std::string_view> DEBUG_SEASON_PASS_THEME_ASSET_KEY{{"DEBUG_SEASON_PASS_THEME_ASSET_KEY"}};
    // An empty text means that none was given. The text is handed over as written, so the reader
    // has to parse it.
    static constexpr Fixed<std::string_view> DEBUG_SWEEPSTAKES_END_TIME{"DEBUG_SWEEPSTAKES_END_TIME"};
    static constexpr Fixed<std::string_view> DEBUG_DEVICE_IDENTIFIER{"DEBUG_DEVICE_IDENTIFIER"};
    static constexpr Fixed<std::string_view> DEBUG_REMOTE_CONTEXT_PATH{"DEBUG_REMOTE_CONTEXT_PATH"};
    static constexpr Fixed<std::string_view> DEBUG_LAST_OPENED_SCENE{"DEBUG_LAST_OPENED_SCENE"};
    // Given by number, and the numbering jumps: V2_4 is 7, so V2_7 is 10 and --set
    // DEBUG_PORTRAIT_MODE=10 selects it. Unset, it reads 0, which is Experiment.
    static constexpr Fixed<PortraitMode> DEBUG_PORTRAIT_MODE{"DEBUG_PORTRAIT_MODE"};
    static constexpr Fixed<WebstorePurchaseFlow> DEBUG_WEBSTORE_PURCHASE_FLOW{"DEBUG_WEBSTORE_PURCHASE_FLOW"};
    static constexpr Fixed<EffectQuality> DEBUG_EFFECT_QUALITY{"DEBUG_EFFECT_QUALITY"};

    // Constants of the build.
    static constexpr bool DEBUG_MODE = false;
    // These have no key, so neither --set nor the SetEditor functions reach them. They are plain
    // values, read without parentheses, and code can use them in constant expressions such as if
    // constexpr; changing one takes a rebuild.
    static constexpr bool DEBUG_ROOMS_BRANCH = false;
    static constexpr int DEBUG_DEVICE_TIER = 0;
    static constexpr bool DEBUG_SHOW_ALL_CONTESTS = false;
    static constexpr bool DEBUG_SHOW_LEVEL_SURVEY = false;
    static constexpr int DEBUG_ON_DEVICE_VARIANT = 80;
    static constexpr bool DEBUG_ON_DEVICE_MODE = false;
    static constexpr bool DEBUG_ROOM_TESTING_MODE = false;
    static constexpr bool DEBUG_DYNAMIC_REMOTE_CONTEXT = false;
    static constexpr bool DEBUG_ENABLE_CONTEXT_OVERRIDE = false;
    static constexpr bool DEBUG_ON_DEVICE_SYNC = false;
    static constexpr bool DEBUG_ON_DEVICE_OVERRIDE = false;
    static constexpr int DEBUG_ON_DEVICE_LTE_EXPANSION = 0;
    static constexpr int DEBUG_ON_DEVICE_LTE_EXPANSION_PART2 = 0;
    static constexpr int DEBUG_ON_DEVICE_LTE_EXPANSION_PART3 = 0;
    static constexpr bool DEBUG_XCODE_SIMULATOR = false;
    static constexpr bool DEBUG_TEST_DRIVER_MODE = false;
    static constexpr bool DEBUG_DISABLE_WEB_SOCKET = false;
};

} // namespace velmora
