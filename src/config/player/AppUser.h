#pragma once

#include "config/player/Tutorials.h"
#include "engine/core/Signal.h"
#include "messages/base/ContributedFields.h"

namespace velmora {

class AppStateMessage;
class CellMessage;
class ClientEventData;
class ExpansionMessage;
class GooglePurchaseMessage;
class StoreKitTransactionMessage;
class UserExpansionMessage;
class UserStateMessage;
class WebstorePurchaseMessage;
enum class UserFlags : int32_t;

/// The one way in which features read and change the player's saved progress; it is reached as `App::User()`.
/// Before the player has loaded, the level, gems, settings and tutorials read as empty, and most of the rest throws.
class AppUser {
public:
    /// Seconds for one life.
    static constexpr int EnergyRecoveryTime = 1800;

    AppUser();
    ~AppUser();

    /// Null until the player has loaded.
    Ptr<UserStateMessage> User() const;
    /// A feature's own part of the save, which its folder declares as a `ContributedField`; throws until the player
    /// has loaded.
    template <class T>
    T& Saved(const ContributedField<T>& field) const {
        return field.Of(SavedRecord());
    }
    Ptr<AppStateMessage> State() const;

    /// The next level to play.
    int Level() const;
    int TotalGamesPlayed() const;
    int PuzzleScheduleId() const;
    int PuzzleSetId() const;
    int IndexInPuzzleSet() const;
    bool IsNewPuzzleEngineAndEconomy() const;
    /// Empty for the device's language.
    std::string LanguageCode() const;
    void SetLanguageCode(const std::string& code);
    int UAFlags() const;
    void SetUAFlags(int flags);
    int WorldwideAppInstallState() const;
    void SetWorldwideAppInstallState(int state);
    int LevelsSinceInterstitial() const;
    void SetLevelsSinceInterstitial(int levels);
    std::string LastNarrativeIdentifier() const;
    void SetLastNarrativeIdentifier(const std::string& identifier);

    // Settings.
    bool SoundEnabled() const;
    void SetSoundEnabled(bool enabled);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
    bool HintsEnabled() const;
    void SetHintsEnabled(bool enabled);
    bool HapticsEnabled() const;
    void SetHapticsEnabled(bool enabled);
    bool IsGemConversionNoticeShown() const;
    void SetIsGemConversionNoticeShown(bool shown);
    bool DebugUser() const;
    /// The mark cannot be taken off again.
    void SetDebugUser(bool debug);

    // Tutorials.
    bool TutorialCompleted() const;
    void SetTutorialCompleted(bool completed);
    bool IsTutorialCompleted(Tutorials tutorialId) const;
    void CompleteTutorial(Tutorials tutorialId);

    // Bans.
    /// As the server last said; it is not counted down here.
    int TempBanSecondsRemaining() const;
    bool IsUserTempBanned() const;
    bool IsUserBanned() const;

    /// Writes the player to the file soon, without waiting for the timed save: for a change that the player would
    /// miss, or could make again, if the game died first. Does nothing while the game is not running.
    void SaveSoon();

    // Currencies. `details` say what the gems were for, as in `ClientEventData("spend", "moves")`: up to eight
    // values for an earning and twenty for a spending, and the notes.
    int Coins() const;
    void SetCoins(int coins);
    int Gems() const;
    void EarnGems(int quantity, bool paid, const ClientEventData& details);
    /// Free gems from play. A payer's are reported in batches.
    void EarnGemsForUserAction(const std::string& action, int quantity);
    /// Takes free gems first. The caller checks that there are enough.
    void SpendGems(int quantity, const ClientEventData& details);
    void FlushGemActions();
    /// Grants one item of a bundle.
    void ApplyReward(int itemId, int quantity, const std::string& v1, const std::string& v2);
    void FixBoostInventory();

    // Lives. They are brought up to date when they are read or changed.
    int Energy();
    int MaxEnergy() const;
    bool IsTemporaryMaxEnergy() const;
    bool IsInfiniteEnergy() const;
    int EnergyCheckpoint() const;
    void RefreshEnergy();
    void RefillEnergy();
    void AddEnergy(int amount);
    /// Adds to a running period.
    void StartInfiniteEnergy(int seconds);
    /// Leaves at least so many seconds.
    void TopOffInfiniteEnergy(int seconds);
    void StartTemporaryMaxEnergy(int endTime, int maxEnergy);
    int TimeUntilNextEnergy();
    int TimeUntilFullEnergy();
    int TimeUntilInfiniteEnergyStop() const;
    int TimeUntilTemporaryMaxEnergyStop() const;

    // Purchases. Those that answer false have changed nothing, and the store keeps the purchase pending.
    /// Comes before any gems of a purchase are added, so that even the first purchase is reported as a payer's.
    void RecordPurchase();
    /// Gems that were paid for, counted as bought.
    void CreditPaidGems(int gems, const ClientEventData& details);
    /// What a wallet event says of a purchase that was real, or made in the sandbox.
    static const char* PurchaseSource(bool realPurchase);
    /// A wallet event's details with the product bought and the order.
    static ClientEventData ForProduct(ClientEventData details, const std::string& productId,
                                      const std::string& transactionId);
    void PurchaseGems(const std::string& productId, int gems, bool realPurchase, const std::string& transactionID,
                      const std::string& type);
    void PurchaseNonGemItem();
    bool IsPayer() const;
    int CreditedGems() const;
    /// In dollars: the server's figure, or else an estimate.
    int TotalRevenue() const;
    int SuggestedIapPrice() const;
    int LastPurchaseTime() const;
    void SetLastPurchaseTime(int time);
    int PurchaseCount() const;
    void SetPurchaseCount(int count);
    void AddPurchasedProductId(const std::string& productId);
    int ProductIdPurchasedCount(const std::string& productId) const;
    /// Without a base id, these two count under the product's own.
    void AddPurchasedBaseProductId(const std::string& productId, const std::string& baseProductId);
    int BaseProductIdPurchasedCount(const std::string& productId, const std::string& baseProductId) const;
    /// Whether an order of either store has been credited already; an empty id never has.
    bool IsOrderCredited(const std::string& orderId) const;
    void AddCreditedOrder(const std::string& orderId);
    std::vector<Ptr<GooglePurchaseMessage>> PendingGooglePurchases() const;
    void SetPendingGooglePurchases(std::vector<Ptr<GooglePurchaseMessage>> purchases);
    std::vector<Ptr<WebstorePurchaseMessage>> PendingWebstorePurchases() const;
    void SetPendingWebstorePurchases(std::vector<Ptr<WebstorePurchaseMessage>> purchases);
    std::vector<Ptr<StoreKitTransactionMessage>> PendingIOSTransactions() const;
    void SetPendingIOSTransactions(std::vector<Ptr<StoreKitTransactionMessage>> transactions);

    // Rooms.
    /// The rooms that the player has started, in that order.
    OrderedMap<int64_t, Ptr<UserExpansionMessage>>& Expansions() const;
    bool HasExpansion(int64_t id) const;
    bool IsExpansionDone(int64_t id) const;
    /// Whether the room and the parts that follow it are done.
    bool IsEpisodeDone(int64_t id) const;
    /// The cells decorated in one room, and in all.
    int GetExpansionCellCount(int64_t expansionID) const;
    int CellCount() const;
    int NormalExpansionCount() const;
    int NotYetStartedExpansions() const;
    int CappedCostExpansionCount() const;
    int GetExpansionVariant(int64_t expansionID) const;
    /// The current career room. The setter ignores any but a normal room that the player holds.
    int64_t ExpansionID() const;
    void SetExpansionID(int64_t id);
    Ptr<ExpansionMessage> Expansion() const;
    /// The room that the player is in, which may be an event's.
    int64_t ActiveExpansionID() const;
    int64_t TutorialFirstExpansion() const;
    int64_t TutorialFirstCell() const;
    /// The first held room whose episode is unfinished, else the last held room.
    int64_t LatestExpansionID() const;
    Ptr<UserExpansionMessage> LatestExpansion() const;
    /// The first unfinished room after this one; this one when there is none.
    int64_t GetNextExpansionId(int64_t id) const;
    /// The first room that the player does not hold.
    Ptr<ExpansionMessage> NextExpansion() const;
    int64_t LastCompleteExpansionID() const;
    int64_t LastCompletedNormalExpansionID() const;
    bool HasMoreExpansion() const;
    bool IsAllPreviousExpansionDone(int64_t id) const;
    bool CanExpand(int64_t id) const;
    /// Starts a room.
    bool Expand(int64_t id, bool enteringExpansion);
    void ResetExpansion(int64_t id, const std::string& category, const FormatArg& v1, const FormatArg& v2);
    /// Sets the costs of the room's cells.
    void FixExpansion(int64_t id);
    void PreloadNextBundleIfNeeded();

    // Cells. An option of 0 means that the cell is open.
    int GetCellOption(int64_t cellID, int defaultOption = 0) const;
    /// Stores option 0 as 1.
    void SetCellOption(int64_t cellID, int option, bool checkCompletion);
    void InternalSetCellOption(int64_t cellID, int option, bool checkCompletion);
    void RemoveCell(int64_t cellID);
    /// Changes the choice in a completed cell.
    bool UpdateCellOption(int64_t id, int option);
    OrderedMap<int64_t, int> ExpansionCellChoices(int64_t expansionId) const;
    /// An override is read in place of a room's saved options, and is never saved.
    bool IsOverridingCellOptionsForExpansion(int64_t expansionId) const;
    void SetCellOptionsOverrideForExpansion(int64_t expansionId, std::vector<int> cellOptions);
    void ClearCellOptionsOverrideForExpansion(int64_t expansionId);
    /// From 0 to 1.
    float PercentOfExpansionDone(int64_t id) const;
    void FixUserExpansion(int64_t id);
    /// Whether the cell is open, in a room that the player holds.
    bool IsCursed(int64_t id) const;
    bool CanCompleteCell(int64_t id, bool ignoreCost) const;
    /// `ignoreCost` waives coins, but no event's currency.
    bool CompleteCell(int64_t id, bool ignoreCost, int option);
    int GetPhase(const Ptr<ExpansionMessage>& expansion) const;
    /// The active room's phase as of the last RefreshPhase.
    int Phase();
    /// 0 stands for the current career room. An event's room that the player is in goes before either.
    void RefreshPhase(int64_t expansionId = 0);
    /// The phase that a cell is judged by: a furniture workshop's cell by its own room's phase, which no other room
    /// leads; any other cell by `Phase`.
    int PhaseOf(const CellMessage& cell);
    bool IsPhaseJustDone(const Ptr<ExpansionMessage>& expansion, int phase) const;
    bool CanShowCTAOnCell(const Ptr<CellMessage>& cell, int numOfCta);
    bool CanShowTapAreaOnCell(const Ptr<CellMessage>& cell, int numOfCta);
    bool CanShowCTA(const Ptr<CellMessage>& cell, int numOfCTA);

    // For debugging.
    void DebugSetGems(int gems);
    void DebugSetEnergy(int energy);
    void DebugResetInfiniteEnergy();
    void DebugResetTemporaryMaxEnergy();

    bool debugTurnOffShadow = false;
    bool debugTurnOffLight = false;
    /// The cell whose debug view was tapped, until the home has read it.
    int64_t debugCellId = 0;
    /// The server's time of the last live-event popup.
    int lastEventPopupTime = 0;

private:
    Record& SavedRecord() const;

    /// A field of the saved player, or an empty value when there is none. Defined in `AppUserFields.h`, for the
    /// facade's own sources.
    template <class T>
    T Read(T UserStateMessage::* field) const;
    template <class T>
    void Write(T UserStateMessage::* field, T value);

    bool HasFlag(UserFlags flag) const;
    void SetFlag(UserFlags flag, bool set);
    void DropCachesOfReplacedUser();
    /// The room of a feature's kind that the player is in; 0 when there is none. For the phase, a kind whose room leads
    /// the phase is left out.
    int64_t FeatureExpansionID(bool forPhase) const;

    /// The player to whom `_phase` belongs.
    Ref<UserStateMessage> _cachedUser;
    int _phase = 0;
    OrderedMap<int64_t, std::vector<int>> _cellOptionsOverride;
};

} // namespace velmora
