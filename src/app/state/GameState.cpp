/*
 * Owns the saved state of the player: it loads or seeds it, repairs it, replaces it with the
 * backend's copy, and writes it back. Creating the instance starts Load as a coroutine, and others
 * wait until GameStateLoadComplete or GameStateLoadFailed is set. Saves are serialized on the
 * calling thread and usually written by a task, one at a time, with requests in between merged
 * into one later save. The marks of a deleted account live in the preferences instead, so they can
 * be read before any state is loaded.
 */
#include "app/state/GameState.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/state/SaveFile.h"
#include "app/state/UserStateUpgradeManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "core/routines/CoroutineHelper.h"
#include "core/threading/GameThreadRunner.h"
#include "core/threading/TaskWaits.h"
#include "engine/app/Preferences.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "messages/app/ClientEvent.h"
#include "messages/events/MailboxMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/store/PurchaseMessages.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/device/DeviceUtils.h"
#include "services/native/RoRaz.h"
#include "services/telemetry/TelemetryMetadata.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr char kResetUserKey[] = "Debug.ResetUser";
constexpr char kDeletedKey[] = "ACCOUNT_DELETED";
constexpr char kPendingDeletionKey[] = "ACCOUNT_PENDING_DELETION";
constexpr char kDeletionReferenceKey[] = "DELETION_REFERENCE_CODE";
/// Where an unreadable save went, until the player has been told of it: a run that ends before home tells nobody.
constexpr char kSetAsideSaveKey[] = "SET_ASIDE_SAVE";
constexpr char kLoginScene[] = "LoginScene";

constexpr int kStartingCoins = 1000;
constexpr int kStartingGems = 200;
constexpr int kArtTestingCoins = 10000000;
constexpr int kArtTestingGems = 1000000;
constexpr int kStartingEnergy = 5;
/// The upgrade steps before this one concern only old saves.
constexpr int kNewUserMigration = 3;
constexpr int kNewUserRoomOrder = 2;
constexpr int kOriginalRuleset = 1;

Global<GameState> instance;

// The underscore ties the match to the region part of a locale: "en_US" contains "_US", while a
// language code alone does not match.
bool LocaleIsAmong(std::initializer_list<std::string_view> regions) {
    const std::string locale = DeviceUtils::Instance().LocaleCode();
    return std::ranges::any_of(regions, [&](std::string_view region) { return ContainsText(locale, region); });
}

// Given 0, it yields the time since the clock began, which Load logs as the time since startup.
int MillisecondsSince(double realTime) {
    return static_cast<int>((Time::PreciseRealTime() - realTime) * 1000);
}

// A player without rooms gets the first one and is placed in it. A player who has rooms but no
// current one is only placed there; the list of rooms is left as it is.
void EnsureFirstRoom(UserStateMessage& user) {
    const int64_t firstRoom = UserRooms().TutorialFirstExpansion();
    if (user.currentExpansionID == 0 || user.expansions.empty()) {
        user.currentExpansionID = firstRoom;
    }
    if (user.expansions.empty()) {
        const auto room = New<UserExpansionMessage>();
        room->id = firstRoom;
        user.expansions[firstRoom] = room;
    }
}

} // namespace

GameState::GameState() = default;

GameState::~GameState() = default;

GameState& GameState::Instance() {
    return *instance;
}

// Creation returns at once, long before there is a state to use; wait for IsInitialized.
void GameState::OnCreated() {
    CoroutineHelper::StartCoroutine(Load());
}

bool GameState::IsInstantiated() {
    return instance.Exists();
}

// Existence is checked first, so this can be asked at any point of the launch.
bool GameState::IsInitialized() {
    return IsInstantiated() && Instance().GameStateLoadComplete;
}

std::string GameState::Version() {
    return AppConfig::VERSION();
}

// Drops one trailing g from either side, so "1.2g" and "1.2" compare as equal. The result is
// negative, zero or positive, as with a comparison of strings.
int GameState::CompareVersion(std::string_view a, std::string_view b) {
    auto withoutSuffix = [](std::string_view version) {
        return version.substr(0, version.size() - version.ends_with('g'));
    };
    return withoutSuffix(a).compare(withoutSuffix(b));
}

bool GameState::IsTier1Locale() {
    return LocaleIsAmong({"_US", "_GB", "_CA", "_AU"});
}

bool GameState::IsTier2Locale() {
    return LocaleIsAmong({"_IN", "_PH", "_PK", "_SG", "_MY", "_IL"});
}

Ptr<UserStateMessage> GameState::User() const {
    return State ? State->user : nullptr;
}

Routine GameState::Load() {
    const Ptr<TelemetrySpan> span = TelemetrySpan::StartSpan("GameState.Load", TelemetrySpan::kAppStart);
    Log::Info("Initializing Roraz and Protobuf");
    RoRaz::Initialize();

    const double start = Time::PreciseRealTime();
    Log::Info("Loading Game State!");
    _cache = New<SaveFile>();
    Log::Info("Cache Path: " + _cache->Path());
    // The task holds its own reference to the save file, and reads it off the game thread while
    // the packaged content is read here.
    const auto read = RunTask([file = _cache] { return file->Read(); });
    // Read meanwhile, so that the content is there as soon as the save is, rather than a frame for each read after it.
    ReadPackagedContextAhead();
    co_yield WaitForTask(read);
    // The path is known only once the read is over, so this check cannot move above the wait.
    if (const std::string& setAside = _cache->SetAsidePath(); !setAside.empty()) {
        Preferences::SetString(kSetAsideSaveKey, setAside);
        Preferences::Save();
    }
    const bool isNewUser = LoadState(read->Result());
    const int stateMilliseconds = MillisecondsSince(start);

    Log::Info("Loading Game Context!");
    co_yield LoadContext();
    // GameStateLoadComplete stays false on this way out, and AppInit shows its notice when it sees
    // the failure flag. A new player is not written to disk either, since that save comes further
    // down.
    if (GameStateLoadFailed) {
        span->EndSpanFailure();
        co_return;
    }
    Log::Info("LoadState: {0}, LoadContext: {1}, Time since startup: {2}", stateMilliseconds, MillisecondsSince(start),
              MillisecondsSince(0));

    Log::Info("Updating Bug Tracker");
    UpdateBugTracker();
    if (isNewUser) {
        Log::Info("New User Detected");
        Save(false);
    }
    Log::Info("Game State Loaded!");
    span->EndSpanSuccess();
    // Set last, because AppInit and the hooks go ahead as soon as they see it.
    GameStateLoadComplete = true;
}

// Returns true when a new player was made. That happens without a save, with a save that holds no
// player, and when a reset was requested, in which case the whole saved state is ignored.
bool GameState::LoadState(Ptr<AppStateMessage> saved) {
    State = saved && !Preferences::HasKey(kResetUserKey) ? saved : New<AppStateMessage>();
    if (!State->user) {
        SeedNewUser();
        return true;
    }
    Log::Info("Loaded Game State from Cache: ID = {0} Level = {1} FBUID = {2}", State->userID, State->user->level,
              State->socialUid);
    // Follows the running version, while initialClientVersion keeps the one the player began with.
    State->user->clientVersion = Version();
    CheckState(false);
    return false;
}

void GameState::SeedNewUser() {
    Log::Info("Seeding Game State");
    State->user = CreateUser();
    State->user->expansionScheduleVersion = kNewUserRoomOrder;
    Experiment648_NewPuzzleEngineAndEconomy::Instance().Enroll();
    Experiment795_First12Rooms::Instance().Enroll();
    Experiment797_Portrait::Instance().Enroll();
    Experiment809_NewGemEconomy::Instance().Enroll();
    Experiment811_MoreGradualExpansionCost::Instance().Enroll();
    CheckState(false);
    if (Preferences::HasKey(kResetUserKey)) {
        // The key's value carries the support version across the reset: a stored 4 gives the new
        // player 5. It must be read before the key is deleted.
        State->user->customerSupportVersion = Preferences::GetInt(kResetUserKey) + 1;
        Preferences::DeleteKey(kResetUserKey);
        // Or a crash would reset the new player too.
        Preferences::Save();
    }
}

// Only builds the player; the caller puts it into State and lets CheckState add the first room.
Ptr<UserStateMessage> GameState::CreateUser() {
    TelemetrySpan::StartSpan(TelemetrySpan::kFTUE);
    const bool isArtTesting = App::Config().IsArtTestingBuild();
    const auto user = New<UserStateMessage>();
    user->level = 1;
    user->initialClientVersion = user->clientVersion = Version();
    user->coins = isArtTesting ? kArtTestingCoins : kStartingCoins;
    user->freeGems = isArtTesting ? kArtTestingGems : kStartingGems;
    for (const UserFlags flag : {UserFlags::GemConverted, UserFlags::GemConversionNotice,
                                 UserFlags::IsNewPuzzleEngineAndEconomy, UserFlags::PortraitModeEnabled}) {
        user->SetFlag(flag, true);
    }
    user->energy = user->maxEnergy = kStartingEnergy;
    user->energyCheckpoint = user->createdTime = static_cast<int>(TimeUtils::Now());
    user->migration = kNewUserMigration;
    user->levelsSinceInterstitial = 1;
    return user;
}

// Brings a player from any source into a usable shape, and so runs after seeding, loading and
// replacing. Each repair fills in only what is missing, so running it again does no harm. The
// upgrade steps come last and find the repaired fields.
void GameState::CheckState(bool supportUser) {
    UserStateMessage& user = *State->user;
    EnsureFirstRoom(user);
    if (user.maxEnergy == 0) {
        user.maxEnergy = kStartingEnergy;
    }
    if (user.gamesWonPerRuleset.empty()) {
        // Every level before the current one counts as won under the original rules: level 8 gives
        // 7 wins, and a new player at level 1 gives 0.
        user.gamesWonPerRuleset[kOriginalRuleset] = user.level - 1;
    }
    for (const Ptr<ClientEvent>& event : State->events) {
        event->ClampDataLength();
    }
    // For a support user the purchase records stay as they came, instead of being matched with the
    // purchases held in this state.
    if (!supportUser) {
        for (const auto& [productId, record] : user.nonConsumables) {
            record->active = State->NonConsumablePurchases().contains(productId);
            record->lastSeenTime = TimeUtils::Now();
        }
    }
    UserStateUpgradeManager::Instance().Process();
}

// Order matters here. The old player is kept until its tokens have been copied, the new one is
// repaired before the content is rebuilt around it, and the listeners are called last, when
// everything they may read belongs to the new player.
void GameState::UpdateUser(const Ptr<UserStateMessage>& newUser, bool supportUser) {
    const Ptr<UserStateMessage> oldUser = std::exchange(State->user, newUser);
    Log::Info("Replacing User State: ID = {0} Client User: {1}/{2}, Server User: {3}/{4}", State->userID,
              oldUser->level, oldUser->revision, newUser->level, newUser->revision);
    // The tokens belong to the device, although the player carries them.
    for (const auto token : {&UserStateMessage::deviceToken, &UserStateMessage::messagingToken}) {
        // An empty token on the old player does not wipe out one that the new player brings.
        if (!((*oldUser).*token).empty()) {
            (*newUser).*token = (*oldUser).*token;
        }
    }
    State->ClearUserSpecificState();
    CheckState(supportUser);
    UpdateBugTracker();
    RebuildContext(true);
    App::Config().FixBundlePacks();
    UserWallet().FixBoostInventory();
    LoadAvailableExpansions();
    OnUserReplaced.Invoke();
}

// The ids are rewritten in place, so a second pass would convert ids that are already new; the
// flag prevents that. Passing force skips the flag and fits only messages that have not been
// converted. An empty mailbox returns before the flag is set, so messages that arrive later still
// get their turn.
void GameState::ConvertOldPuzzleEngineToNewRewards(bool force) {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    if (!UserAccount().IsNewPuzzleEngineAndEconomy() || (_rewardsConverted && !force) || !config ||
        config->mailboxMessages.empty()) {
        return;
    }
    for (const Ptr<MailboxMessage>& message : config->mailboxMessages) {
        for (const Ptr<RewardItemMessage>& reward : message->rewardItems) {
            reward->id = AppConfig::GetOldPuzzleEngineToNewItemId(reward->id, "Mailbox Rewards");
        }
    }
    _rewardsConverted = true;
}

// Without a state the id and the name are cleared, so reports do not carry those of an earlier
// player.
void GameState::UpdateBugTracker() {
    const Ptr<AppStateMessage> state = App::State();
    TelemetryMetadata::SetUserId(state ? state->userID : "");
    TelemetryMetadata::SetUserName(state ? state->supportID : "");
    TelemetryMetadata::SetIsPayer(state && UserPurchases().IsPayer());
}

GameState::SaveHold::SaveHold() {
    ++Instance()._holds;
}

GameState::SaveHold::~SaveHold() {
    GameState& state = Instance();
    // Holds can nest, and only the last one to end saves. With two holds, Save(false) and then
    // Save(true) inside them, the inner end lowers the count from 2 to 1 and returns; the outer
    // one reaches 0 and makes a single synchronous save.
    if (--state._holds > 0 || !state._heldSave) {
        return;
    }
    const bool sync = *std::exchange(state._heldSave, std::nullopt);
    state.Save(sync);
}

void GameState::Save(bool sync) {
    if (!State) {
        return;
    }
    if (_holds > 0) {
        // Merges the requests made during a hold: one synchronous request makes the held save
        // synchronous, whatever the order.
        _heldSave = _heldSave.value_or(false) || sync;
        return;
    }
    AppController::CreateInstanceIfNeeded();
    if (sync) {
        Log::Info("Saving Synchronously");
        NoteSaveOutcome(_cache->Write(_cache->Stamp(SerializeNextRevision())));
    } else if (_saving) {
        // However many requests come during a write, one more save follows, and it takes the state
        // as it is by then.
        _saveAgain = true;
    } else {
        StartAsyncSave();
    }
    UpdateBugTracker();
}

Bytes GameState::SerializeNextRevision() {
    // Raised before serializing, so the file carries the new number: 41 in memory is written as
    // 42. A write that fails does not take it back, and revisions on disk may skip numbers.
    ++State->user->revision;
    return State->Serialize();
}

void GameState::StartAsyncSave() {
    // The snapshot is made while the captures are set up, on the calling thread. The task touches
    // only those bytes, so the game can go on changing the state during the write.
    RunTask([file = _cache, snapshot = _cache->Stamp(SerializeNextRevision()),
             onComplete = GameThreadRunner::Run<std::error_code>(Bind(this, &GameState::OnAsyncSaveComplete))] {
        Log::Info("Saving Asynchronously");
        // Starts as an error, so a write that is cut short inside Guarded still reports failure.
        // The completion must be called in either case, or _saving would stay set and later
        // asynchronous saves would only queue.
        std::error_code error = std::make_error_code(std::errc::io_error);
        Guarded([&] { error = file->Write(snapshot); });
        onComplete(error);
    });
    _saving = true;
}

void GameState::OnAsyncSaveComplete(std::error_code error) {
    // Cleared before the follow-up save, which would otherwise find a write in progress and merely
    // queue itself again. If a hold is active by now, that save joins the held one.
    _saving = false;
    NoteSaveOutcome(error);
    if (std::exchange(_saveAgain, false)) {
        Save(false);
    }
}

void GameState::NoteSaveOutcome(std::error_code error) {
    // Logs only when the outcome changes: two failures and then a success give one warning and one
    // note of recovery, not a line for every save.
    if (error && !_saveProblem) {
        Log::Warning("Progress cannot be saved in {0}: {1}", _cache->Path(), error.message());
    } else if (!error && _saveProblem) {
        Log::Info("Progress is saved again");
    }
    _saveProblem = error;
}

std::string GameState::SetAsideSave() const {
    return Preferences::GetString(kSetAsideSaveKey);
}

void GameState::ForgetSetAsideSave() {
    // The check avoids writing the preferences when there is nothing to forget.
    if (Preferences::HasKey(kSetAsideSaveKey)) {
        Preferences::DeleteKey(kSetAsideSaveKey);
        Preferences::Save();
    }
}

bool GameState::IsDeletedUser() {
    // Only a stored 1 counts as deleted, which is what the setter writes for true.
    return Preferences::GetInt(kDeletedKey) == 1;
}

void GameState::SetIsDeletedUser(bool deleted) {
    Preferences::SetInt(kDeletedKey, deleted);
}

bool GameState::IsPendingDeletion() {
    return Preferences::GetInt(kPendingDeletionKey) == 1;
}

void GameState::SetIsPendingDeletion(bool pending) {
    Preferences::SetInt(kPendingDeletionKey, pending);
}

std::string GameState::DeletionReferenceCode() {
    return Preferences::GetString(kDeletionReferenceKey);
}

void GameState::SetDeletionReferenceCode(const std::string& code) {
    Preferences::SetString(kDeletionReferenceKey, code);
}

// Kept in the instance and not in the preferences, so it tells whether this run has heard about
// the account, not what an earlier run stored.
bool GameState::HasUpdatedAccountDeletion() {
    return IsInstantiated() && Instance()._hasUpdatedAccountDeletion;
}

void GameState::HandleAccountDeletion(bool accountDeleted, bool deletionRequested,
                                      const std::string& deletionReferenceCode) {
    Log::Info("GameState.HandleAccountDeletion({0}, {1}, {2})", accountDeleted, deletionRequested,
              deletionReferenceCode);
    // All three values are stored even when they are false or empty, so a cancelled deletion
    // clears what an earlier answer left. They are written before the scene changes, and are there
    // for whatever the login scene reads.
    SetIsDeletedUser(accountDeleted);
    SetIsPendingDeletion(deletionRequested);
    SetDeletionReferenceCode(deletionReferenceCode);
    Instance()._hasUpdatedAccountDeletion = true;
    if (accountDeleted) {
        DeviceUtils::Instance().CacheSessionToken("deleted");
    }
    // The scene is not loaded again when it is already active, so a repeated answer does not
    // restart it.
    if ((accountDeleted || deletionRequested) && Scenes::Active()->Name() != kLoginScene) {
        Scenes::Load(kLoginScene);
    }
}

} // namespace velmora
