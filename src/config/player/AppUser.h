#pragma once

#include "core/events/VxEvent.h"
#include "messages/base/ContributedFields.h"

namespace velmora {

class AppStateMessage;
class CellMessage;
class ExpansionMessage;
class PlayerAccount;
class PlayerHistory;
class PlayerLives;
class PlayerPurchases;
class PlayerSettings;
class PlayerTutorials;
class PlayerWallet;
class UserExpansionMessage;
class UserStateMessage;

/// The one way in which features read and change the player's saved progress; it is reached as `App::User()`. It owns
/// the player's parts (the wallet, the lives, the purchases, the settings...), each declared in its own header so that
/// a change to one rebuilds only what uses it, and holds the rooms and cells itself. Before the player has loaded,
/// most of the rooms' and cells' answers throw.
class AppUser {
public:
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

    /// Writes the player to the file soon, without waiting for the timed save: for a change that the player would
    /// miss, or could make again, if the game died first. Does nothing while the game is not running.
    void SaveSoon();

    // The parts of the player, each in a header of its own. The level is `PlayerLevel()`.
    PlayerAccount& Account() const { return *_account; }
    PlayerSettings& Settings() const { return *_settings; }
    PlayerHistory& History() const { return *_history; }
    PlayerTutorials& GetTutorials() const { return *_tutorials; }
    PlayerWallet& Wallet() const { return *_wallet; }
    PlayerLives& Lives() const { return *_lives; }
    PlayerPurchases& Purchases() const { return *_purchases; }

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

    void DropCachesOfReplacedUser();
    /// The room of a feature's kind that the player is in; 0 when there is none. For the phase, a kind whose room leads
    /// the phase is left out.
    int64_t FeatureExpansionID(bool forPhase) const;

    std::unique_ptr<PlayerAccount> _account;
    std::unique_ptr<PlayerSettings> _settings;
    std::unique_ptr<PlayerHistory> _history;
    std::unique_ptr<PlayerTutorials> _tutorials;
    std::unique_ptr<PlayerWallet> _wallet;
    std::unique_ptr<PlayerLives> _lives;
    std::unique_ptr<PlayerPurchases> _purchases;

    /// The player to whom `_phase` belongs.
    Ref<UserStateMessage> _cachedUser;
    int _phase = 0;
    OrderedMap<int64_t, std::vector<int>> _cellOptionsOverride;
};

} // namespace velmora
