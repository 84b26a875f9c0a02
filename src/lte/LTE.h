#pragma once

#include "core/routines/CachedValue.h"
#include "engine/core/Ptr.h"

#include <optional>
#include <string>

namespace velmora {

class EntryJson;
class ExpansionMessage;
class LTEMessage;
class UserLTEMessage;

/// A limited-time event: up to three rooms, paid for with its tickets. It is a value built afresh from the
/// content's definition and the player's record whenever the manager's list is rebuilt; two are equal by id.
class LTE : public Object {
public:
    static constexpr float TileCurrencyProbabilityConst = 0.1f;
    static constexpr float TileCurrencyProbabilityConstNewPuzzleEngine = 0.03f;
    static constexpr int TileCurrencyAmount = 1;
    static constexpr float DropInCurrencyModeProbabilityConst = 0.01f;
    static constexpr float DropInCurrencyModeProbabilityConstNewPuzzleEngine = 0.0015f;
    static constexpr int kLTEFullCost = 700;
    static constexpr int kDIYFullCost = 470;
    static constexpr int kDIYPreferredExpansionCost = 100;

    /// A limited-time room for a room of that range, else a furniture event. `userLTE` may be null.
    static Ptr<LTE> Create(const Ptr<LTEMessage>& message, const Ptr<UserLTEMessage>& userLTE);

    bool Equals(const LTE& other) const { return other.id == id; }

    /// The furniture that the event gives, or 0.
    virtual int64_t DIYItem() const = 0;
    /// Settles the event's rooms before it is offered.
    virtual void Patch() {}
    /// A furniture event.
    virtual bool IsDIY() const = 0;

    Ptr<UserLTEMessage> UserLTE() const;
    bool IsUnlockEvent() const;
    bool IsPurchased() const;

    Ptr<ExpansionMessage> Expansion() const;
    Ptr<ExpansionMessage> Expansion2() const;
    Ptr<ExpansionMessage> Expansion3() const;
    int TotalParts() const;
    /// Part 1 is always open; a later part once the part before it is done.
    bool IsPartOpen(int part) const;

    int Tickets() const;
    void EarnTickets(int amount);
    void SpendTickets(int amount);
    void DebugSetTickets(int amount);

    std::string CurrencyImagePath() const;
    bool IsDropCurrency() const;
    static float TileCurrencyProbability();
    static float DropInCurrencyModeProbability();

    bool IsBetweenStartAndEndTime() const;
    bool IsLastDay() const;
    /// Every room of the event is finished.
    bool IsCompleted() const;
    bool IsActive() const;
    bool IsExpired() const;
    int64_t TimeUntilStarts() const;

    /// `part` is 1, 2 or 3.
    int GetCost(int part) const;
    int GetRawCost(int part) const;
    int AdjustedCostForModes(float rawCost) const;
    int GetExperimentCost(int part) const;
    /// Spreads the part's price over the room's cells along the "lt2" schedule.
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion, int part) const;
    /// The cells, up to 3, that the tickets held would buy now.
    int CellsCanBeCompleted();
    /// Whether the event's rooms are on the device; may start the downloads of those that are not.
    bool AssetsReady(bool downloadIfNecessary) const;

    /// How the second part was chosen: -1 none, 0 the event's own, 1 a backup room, 2 a backup that was reset, 3 a
    /// repeat of a room.
    int RandomLTEPart2Mode() const;
    /// The event's "lte" row of the player's snapshot for the analytics; none without the player's record.
    Ptr<EntryJson> EncodeEntry() const;

    int64_t id = 0;
    int64_t expansionId = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    std::string currencyCode;
    int64_t part2ExpansionId = 0;
    int64_t part3ExpansionId = 0;
    int tickets = 0;
    int part2Tickets = 0;
    int gameMode = 0;
    int puzzleVariant = 0;

protected:
    LTE(const Ptr<LTEMessage>& message, const Ptr<UserLTEMessage>& userLTE);

private:
    int UnlockEventCost() const;

    CachedValue<std::optional<int>> _cellsCanBeCompleted;
};

/// An event of one to three themed rooms.
class LTERoom final : public LTE {
public:
    LTERoom(const Ptr<LTEMessage>& message, const Ptr<UserLTEMessage>& userLTE) : LTE(message, userLTE) {}

    int64_t DIYItem() const override { return 0; }
    bool IsDIY() const override { return false; }
};

/// The count on the button of an event's tab: the cells that the running event's tickets buy now; empty while there
/// are none, or the event has run out.
std::string CellsBadge(const Ptr<LTE>& running);

/// A furniture event, whose room builds the piece of furniture of the same id.
class DIY final : public LTE {
public:
    static constexpr int64_t kFirstDIYRoom = 2001;

    DIY(const Ptr<LTEMessage>& message, const Ptr<UserLTEMessage>& userLTE) : LTE(message, userLTE) {}

    int64_t DIYItem() const override { return expansionId; }
    /// A player's first furniture event is always the workshop's first room.
    void Patch() override;
    bool IsDIY() const override { return true; }
};

} // namespace velmora
