/*
 * Gives each quest record a wrapper that knows the picture and strings of its type and which deeds
 * move it. The wrapper is found from the type text on first use, first among the contributed
 * kinds, then in the standard table, and is cached in the record. Deeds arrive through the update
 * methods, which note the progress, let the type's handler change the record, and queue a toast
 * when the target has just been reached. Quests that run over many levels count in Progress, while
 * those within one level count in SecondaryProgress and set Progress to 1 on success.
 */
#include "quests/QuestWrapper.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/Gates.h"
#include "config/player/PlayerAccount.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "puzzle/control/PuzzleConfig.h"
#include "quests/DailyTuningQuest.h"
#include "quests/QuestQueries.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;
using WrapperPtr = std::shared_ptr<QuestWrapper>;

// Ids of quests whose toast is wanted, oldest first. The code here only adds to the list; whoever
// shows the toasts gets the list itself from RequestedQuestToasts.
Global<std::vector<std::string>> requestedToasts;

constexpr std::string_view kIconFolder = "featureArt/Quests/";

std::string TitleKey(std::string_view key) {
    return Concat("QUEST:TITLE:", key);
}

std::string DescriptionKey(std::string_view key) {
    return Concat("QUEST:DESCRIPTION:", key);
}

/// The count types say "Win a level" for one and "Win {0} levels" for more.
std::string CountDescription(std::string_view key, int target) {
    // For "WIN_COUNT", a target of 1 gives "QUEST:DESCRIPTION:WIN_COUNT" without a number, and a
    // target of 3 gives "QUEST:DESCRIPTION:WIN_COUNT_PLURAL" with 3 filled in. A target of 0 reads
    // as one.
    return target < 2 ? Localize(DescriptionKey(key)) : Localize(DescriptionKey(Concat(key, "_PLURAL")), target);
}

bool NewEngine() {
    return UserAccount().IsNewPuzzleEngineAndEconomy();
}

/// The colour at the end of a type such as "CollectColor3", or nothing when the rest is no number.
std::optional<TileColor> ColorAfter(std::string_view prefix, const std::string& type) {
    // The prefix must stand at the very start, so "LevelCollectColor3" is not taken for a
    // "CollectColor" type.
    if (!type.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::optional<int32_t> color = ParseInt(std::string_view(type).substr(prefix.size()));
    if (!color) {
        return std::nullopt;
    }
    return TileColor(*color);
}

// Adds up tiles of one colour over all levels. Progress may pass the target: 95 of 100 and then 12
// more gives 107.
class CollectColorQuestWrapper : public QuestWrapper {
public:
    CollectColorQuestWrapper(Quest& quest, TileColor color) : QuestWrapper(quest), _color(color) {}

    static WrapperPtr Create(Quest& quest) {
        const std::optional<TileColor> color = ColorAfter("CollectColor", quest.Type);
        // A null result tells Resolve to try the next factory.
        return color ? std::make_shared<CollectColorQuestWrapper>(quest, *color) : nullptr;
    }

    std::string IconPath() const override { return Format("featureArt/Quests/quest_collect_color_{0}", int(_color)); }
    std::string Title() const override { return Localize(TitleKey(Concat("COLLECT_COLOR_", int(_color)))); }
    std::string Description() const override {
        return Localize(DescriptionKey(Concat("COLLECT_COLOR_", int(_color))),
                        Locate<LocalizationManager>().GetStringForNumber(Message.Target));
    }

    void HandleColoredTilesCollected(TileColor color, int count) override {
        if (color == _color) {
            Message.Progress += count;
        }
    }

private:
    TileColor _color;
};

// The same count within a single level: the number to reach is SecondaryTarget, which the
// description therefore shows, and Progress only says whether some level reached it.
class LevelCollectColorQuestWrapper : public QuestWrapper {
public:
    LevelCollectColorQuestWrapper(Quest& quest, TileColor color) : QuestWrapper(quest), _color(color) {}

    static WrapperPtr Create(Quest& quest) {
        const std::optional<TileColor> color = ColorAfter("LevelCollectColor", quest.Type);
        return color ? std::make_shared<LevelCollectColorQuestWrapper>(quest, *color) : nullptr;
    }

    std::string IconPath() const override {
        return Format("featureArt/Quests/quest_level_collect_color_{0}", int(_color));
    }
    std::string Title() const override { return Localize(TitleKey(Concat("LEVEL_COLLECT_COLOR_", int(_color)))); }
    std::string Description() const override {
        return Localize(DescriptionKey(Concat("LEVEL_COLLECT_COLOR_", int(_color))), Message.SecondaryTarget);
    }

    // Each level counts from zero; the best count so far survives in MaxSecondaryProgress.
    void HandleLevelStarted() override { Message.SecondaryProgress = 0; }
    void HandleColoredTilesCollected(TileColor color, int count) override {
        if (color == _color) {
            AddWithinLevel(count);
        }
    }

private:
    TileColor _color;
};

/// Counts something of one kind that the player makes on the board, in all or within one level. Its picture and strings
/// are the kind's own after "quest_" and "QUEST:TITLE:", with "level_" and "LEVEL_" first for the level form.
class MadeOnBoardQuestWrapper : public QuestWrapper {
public:
    std::string IconPath() const override {
        return Concat(kIconFolder, "quest_", _withinLevel ? "level_" : "", KindIcon());
    }
    std::string Title() const override { return Localize(TitleKey(Key())); }
    std::string Description() const override {
        return Localize(DescriptionKey(Key()), _withinLevel ? Message.SecondaryTarget : Message.Target);
    }

    void HandleLevelStarted() override {
        // The form that counts over all levels does not use SecondaryProgress, so it is left
        // alone.
        if (_withinLevel) {
            Message.SecondaryProgress = 0;
        }
    }

protected:
    // The derived class's factory decides the form from the type's prefix, and it stays fixed for
    // the wrapper's life.
    MadeOnBoardQuestWrapper(Quest& quest, bool withinLevel) : QuestWrapper(quest), _withinLevel(withinLevel) {}

    virtual std::string KindIcon() const = 0;
    virtual std::string KindKey() const = 0;

    bool WithinLevel() const { return _withinLevel; }

    /// One more of the kind has been made.
    void CountOne() {
        if (_withinLevel) {
            AddWithinLevel(1);
        } else {
            ++Message.Progress;
        }
    }

private:
    // A rocket quest gives "CREATE_ROCKET", and its level form "LEVEL_CREATE_ROCKET".
    std::string Key() const { return Concat(_withinLevel ? "LEVEL_" : "", KindKey()); }

    bool _withinLevel;
};

struct SlotKind {
    // What follows "Create" or "LevelCreate" in the quest's type.
    std::string_view type;
    SpecialSlotType kind;
    /// The art and the strings' key after "quest_" and "QUEST:TITLE:"; the level form puts "level_" and "LEVEL_" first.
    std::string_view icon;
    std::string_view key;
};

// "Blaster" is listed as Row alone, because the handler turns a column into a row before it
// compares.
constexpr SlotKind kSlotKinds[] = {{"Cross", SpecialSlotType::Cross, "create_cross", "CREATE_CROSS"},
                                   {"Rainbow", SpecialSlotType::Rainbow, "create_rainbow", "CREATE_RAINBOW"},
                                   {"Blaster", SpecialSlotType::Row, "create_blaster", "CREATE_BLASTER"},
                                   {"Rocket", SpecialSlotType::Rocket, "create_rocket", "CREATE_ROCKET"}};

/// Counts the special slots of one kind, in all or within one level.
class CreateSpecialSlotQuestWrapper : public MadeOnBoardQuestWrapper {
public:
    CreateSpecialSlotQuestWrapper(Quest& quest, const SlotKind& kind, bool withinLevel)
        : MadeOnBoardQuestWrapper(quest, withinLevel), _type(kind) {}

    static WrapperPtr Create(Quest& quest) { return Find(quest, "Create", false); }
    static WrapperPtr CreateWithinLevel(Quest& quest) { return Find(quest, "LevelCreate", true); }

    /// The level form is not dealt on the new engine, whose special slots differ.
    bool Eligible() const override { return !WithinLevel() || !NewEngine(); }

    void HandleSpecialSlotCreated(SpecialSlotType slotType) override {
        // A column counts as a row.
        if (slotType == SpecialSlotType::Column) {
            slotType = SpecialSlotType::Row;
        }
        if (slotType == _type.kind) {
            CountOne();
        }
    }

protected:
    std::string KindIcon() const override { return std::string(_type.icon); }
    std::string KindKey() const override { return std::string(_type.key); }

private:
    static WrapperPtr Find(Quest& quest, std::string_view prefix, bool withinLevel) {
        for (const SlotKind& kind : kSlotKinds) {
            // The whole type must match, so "CreateBlaster" is found here, while
            // "CreateBlasterTile" falls through to the special tile quests.
            if (quest.Type == Concat(prefix, kind.type)) {
                return std::make_shared<CreateSpecialSlotQuestWrapper>(quest, kind, withinLevel);
            }
        }
        return nullptr;
    }

    // Refers into kSlotKinds, which lives as long as the program, so the reference cannot outlast
    // its entry.
    const SlotKind& _type;
};

struct TileKind {
    std::string_view type;
    SpecialTileType kind;
};

// Several names may count the same tile: "Dynamite" and "BombTile" both mean Bomb, while "Bomb"
// means SquareBomb. Each name must differ from those in kSlotKinds, since the slot factories are
// asked first.
constexpr TileKind kTileKinds[] = {
    {"BlasterTile", SpecialTileType::RowBlaster}, {"RainbowTile", SpecialTileType::TypeDestroyer},
    {"Dynamite", SpecialTileType::Bomb},          {"BombTile", SpecialTileType::Bomb},
    {"Bomb", SpecialTileType::SquareBomb},        {"RocketTile", SpecialTileType::Rocket},
    {"Tnt", SpecialTileType::LargeBomb},          {"Jumbo", SpecialTileType::Jumbo}};

/// The picture after "quest_" and the strings' key of a kind of special tile, which depend on the theme and engine.
struct TileLook {
    std::string icon;
    std::string key;
};

// Worked out at each call and not stored, so a cached wrapper follows a change of theme or engine.
// Picture and strings may depend on different things: for TypeDestroyer the engine picks the
// picture and the theme picks the strings.
TileLook LookOf(SpecialTileType kind) {
    const bool newEngine = NewEngine();
    const std::string arctic = newEngine ? "_arctic" : "";
    switch (kind) {
    case SpecialTileType::RowBlaster: return {"create_blaster" + arctic, "CREATE_BLASTER"};
    case SpecialTileType::TypeDestroyer:
        return {"create_rainbow" + arctic, PuzzleConfig::IsArctic() ? "CREATE_RAINBOW_ARCTIC" : "CREATE_RAINBOW"};
    case SpecialTileType::Bomb:
        // The garden theme is asked before the engine, so it shows the plain bomb on either
        // engine.
        if (PuzzleConfig::IsGarden()) {
            return {"create_bomb", "CREATE_BOMB"};
        }
        return newEngine ? TileLook{"create_bomb_arctic", "CREATE_BOMB"}
                         : TileLook{"create_dynamite", "CREATE_DYNAMITE"};
    case SpecialTileType::SquareBomb: return {"create_bomb", "CREATE_BOMB"};
    case SpecialTileType::Rocket:
        return {"create_rocket" + arctic, PuzzleConfig::IsArctic() ? "CREATE_ROCKET_ARCTIC" : "CREATE_ROCKET"};
    case SpecialTileType::LargeBomb: return {"create_tnt", "CREATE_TNT"};
    case SpecialTileType::Jumbo: return {"create_jumbo", "CREATE_JUMBO"};
    // Kinds that kTileKinds does not list have no look of their own. A kind added there needs a
    // case here, or its picture and strings are left without a name.
    default: return {};
    }
}

/// Counts the special tiles of one kind, in all or within one level.
class CreateSpecialTileQuestWrapper : public MadeOnBoardQuestWrapper {
public:
    CreateSpecialTileQuestWrapper(Quest& quest, SpecialTileType kind, bool withinLevel)
        : MadeOnBoardQuestWrapper(quest, withinLevel), _type(kind) {}

    static WrapperPtr Create(Quest& quest) { return Find(quest, "Create", false); }
    static WrapperPtr CreateWithinLevel(Quest& quest) { return Find(quest, "LevelCreate", true); }

    void HandleSpecialTileCreated(SpecialTileType tileType) override {
        // A column blaster counts as a row blaster.
        if (tileType == SpecialTileType::ColumnBlaster) {
            tileType = SpecialTileType::RowBlaster;
        }
        if (tileType == _type) {
            CountOne();
        }
    }

protected:
    std::string KindIcon() const override { return LookOf(_type).icon; }
    std::string KindKey() const override { return LookOf(_type).key; }

private:
    static WrapperPtr Find(Quest& quest, std::string_view prefix, bool withinLevel) {
        for (const TileKind& kind : kTileKinds) {
            if (quest.Type == Concat(prefix, kind.type)) {
                return std::make_shared<CreateSpecialTileQuestWrapper>(quest, kind.kind, withinLevel);
            }
        }
        return nullptr;
    }

    // Compared with the tile after a column blaster has become a row blaster, so ColumnBlaster
    // must not be stored here.
    SpecialTileType _type;
};

/// The quests whose type names them exactly, with a picture "featureArt/Quests/{kIcon}" and the strings of `kKey`,
/// whose description says "a level" or "{0} levels".
template <class Self>
class NamedQuestWrapper : public QuestWrapper {
public:
    using QuestWrapper::QuestWrapper;

    // `Self` must supply `kType`, `kIcon` and `kKey` as static members. The comparison is exact,
    // so "HardWinCount" does not match "WinCount".
    static WrapperPtr Create(Quest& quest) {
        return quest.Type == Self::kType ? std::make_shared<Self>(quest) : nullptr;
    }

    std::string IconPath() const override { return Concat(kIconFolder, Self::kIcon); }
    std::string Title() const override { return Localize(TitleKey(Self::kKey)); }
    // A type whose text needs another number, or no plural form, overrides this.
    std::string Description() const override { return CountDescription(Self::kKey, Message.Target); }
};

class ChargeRainbowQuestWrapper : public NamedQuestWrapper<ChargeRainbowQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "ChargeRainbow";
    static constexpr std::string_view kIcon = "quest_charge_rainbow";
    static constexpr std::string_view kKey = "CHARGE_RAINBOW";

    // One string serves every target, so there is no "_PLURAL" key for this type.
    std::string Description() const override { return Localize(DescriptionKey(kKey), Message.Target); }

    void HandleRainbowCharged() override { ++Message.Progress; }
};

// Counts charges within one level, so the text shows SecondaryTarget, and Progress goes to 1 when
// a level reaches it.
class LevelChargeRainbowQuestWrapper : public NamedQuestWrapper<LevelChargeRainbowQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "LevelChargeRainbow";
    static constexpr std::string_view kIcon = "quest_level_charge_rainbow";
    static constexpr std::string_view kKey = "LEVEL_CHARGE_RAINBOW";

    std::string Description() const override { return Localize(DescriptionKey(kKey), Message.SecondaryTarget); }

    void HandleLevelStarted() override { Message.SecondaryProgress = 0; }
    void HandleRainbowCharged() override { AddWithinLevel(1); }
};

class WinCountQuestWrapper : public NamedQuestWrapper<WinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "WinCount";
    static constexpr std::string_view kIcon = "quest_win_count";
    static constexpr std::string_view kKey = "WIN_COUNT";

    // Every win counts, whatever its difficulty, attempt or moves left.
    void HandleLevelWon(bool, int, int) override { ++Message.Progress; }
};

class HardWinCountQuestWrapper : public NamedQuestWrapper<HardWinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "HardWinCount";
    static constexpr std::string_view kIcon = "quest_hard_win_count";
    static constexpr std::string_view kKey = "HARD_WIN_COUNT";

    // An ordinary win adds 0, so the progress stays and no toast can follow.
    void HandleLevelWon(bool hard, int, int) override { Message.Progress += hard ? 1 : 0; }
};

class FirstAttemptWinCountQuestWrapper : public NamedQuestWrapper<FirstAttemptWinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "FirstAttemptWinCount";
    static constexpr std::string_view kIcon = "quest_first_attempt_win_count";
    static constexpr std::string_view kKey = "FIRST_ATTEMPT_WIN_COUNT";

    // Attempts are numbered from 0, so 0 is the first try.
    void HandleLevelWon(bool, int attemptNumber, int) override { Message.Progress += attemptNumber == 0 ? 1 : 0; }
};

// Counts wins with enough moves to spare: Target is the number of wins, SecondaryTarget the moves
// that must be left.
class MovesRemainingWinCountQuestWrapper : public NamedQuestWrapper<MovesRemainingWinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "MovesRemainingWinCount";
    static constexpr std::string_view kIcon = "quest_moves_remaining_win_count";
    static constexpr std::string_view kKey = "MOVES_REMAINING_WIN_COUNT";

    std::string Description() const override {
        // The text for one win has a single number, the moves; the plural one takes the wins first
        // and the moves second, so its placeholders must keep that order.
        if (Message.Target < 2) {
            return Localize(DescriptionKey(kKey), Message.SecondaryTarget);
        }
        return Localize(DescriptionKey("MOVES_REMAINING_WIN_COUNT_PLURAL"), Message.Target, Message.SecondaryTarget);
    }

    void HandleLevelWon(bool, int, int movesRemaining) override {
        if (movesRemaining >= Message.SecondaryTarget) {
            ++Message.Progress;
        }
        // The best result is kept for short wins too. With SecondaryTarget 5, a win with 4 moves
        // left adds no progress but can raise the maximum to 4, and one with 7 left does both.
        Message.MaxSecondaryProgress = std::max(Message.MaxSecondaryProgress, movesRemaining);
    }
};

// One class serves two types, boosts chosen before a level and those used during it; the flag set
// at creation picks the picture, the strings and the deeds that count.
class UseBoostQuestWrapper : public QuestWrapper {
public:
    UseBoostQuestWrapper(Quest& quest, bool preGame) : QuestWrapper(quest), _pregame(preGame) {}

    static WrapperPtr Create(Quest& quest) {
        if (quest.Type == "UsePreGameBoost" || quest.Type == "UseInGameBoost") {
            return std::make_shared<UseBoostQuestWrapper>(quest, quest.Type == "UsePreGameBoost");
        }
        return nullptr;
    }

    std::string IconPath() const override {
        return Concat(kIconFolder, _pregame ? "use_pre_game_boost" : "quest_use_in_game_boost");
    }
    std::string Title() const override {
        return Localize(TitleKey(_pregame ? "USE_PRE_GAME_BOOST" : "USE_IN_GAME_BOOST"));
    }
    std::string Description() const override {
        const std::string key = Format("QUEST:DESCRIPTION:USE_{0}_GAME_BOOST{1}", _pregame ? "PRE" : "IN",
                                       Message.Target < 2 ? "" : "_PLURAL");
        // The target is passed for the singular text as well, unlike in CountDescription.
        return Localize(key, Message.Target);
    }

    // Both flags must agree: a boost used in play leaves a "UsePreGameBoost" quest where it was.
    void HandleBoostUsed(bool preGame) override { Message.Progress += preGame == _pregame ? 1 : 0; }

private:
    bool _pregame;
};

class CompleteCellQuestWrapper : public NamedQuestWrapper<CompleteCellQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "CompleteCell";
    static constexpr std::string_view kIcon = "quest_complete_cell";
    static constexpr std::string_view kKey = "COMPLETE_CELL";

    // StepWithToast queues the toast itself, here only while the quest can be seen.
    void HandleCellCompleted() override { StepWithToast(true); }
};

// Overrides no handler, so this class does not move the quest's progress itself.
class FreeGiftQuestWrapper : public NamedQuestWrapper<FreeGiftQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "FreeGift";
    static constexpr std::string_view kIcon = "quest_free_gift";
    static constexpr std::string_view kKey = "FREE_GIFT";

    std::string Description() const override { return Localize(DescriptionKey(kKey)); }
};

class BuyGemsQuestWrapper : public NamedQuestWrapper<BuyGemsQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "BuyGems";
    static constexpr std::string_view kIcon = "quest_buy_gems";
    static constexpr std::string_view kKey = "BUY_GEMS";

    /// The layouts from the second on sell gems without a break in the text.
    std::string Description() const override {
        return Localize(DescriptionKey(Gates::Mode() <= PortraitMode::V1 ? "BUY_GEMS" : "BUY_GEMS_NO_BREAK"));
    }

    // False asks for the toast even when the quest is hidden at that moment.
    void HandleBuyGems() override { StepWithToast(false); }
};

/// A type that this client does not know: never shown, and moved by nothing.
class UnknownQuestWrapper : public QuestWrapper {
public:
    using QuestWrapper::QuestWrapper;

    static WrapperPtr Create(Quest& quest) {
        // Logged when a record is resolved, not at each use, because the wrapper is then cached.
        Log::Warning(Concat("Instantiated UnknownQuestWrapper for ", quest.Type));
        return std::make_shared<UnknownQuestWrapper>(quest);
    }

    std::string IconPath() const override { return {}; }
    std::string Title() const override { return {}; }
    std::string Description() const override { return {}; }
    // This also hides the quest in the queries on records, so claiming one of these pays nothing.
    bool Visible() const override { return false; }
};

using Factory = WrapperPtr (*)(Quest&);

// Asked from first to last, and the first factory that returns a wrapper wins. A new type needs
// its entry here, and its factory must return null for every type that is not its own, or it would
// hide the entries after it.
constexpr Factory kStandardTypes[] = {&CreateDailyTuningQuestWrapper,
                                      &CollectColorQuestWrapper::Create,
                                      &LevelCollectColorQuestWrapper::Create,
                                      &CreateSpecialSlotQuestWrapper::Create,
                                      &CreateSpecialTileQuestWrapper::Create,
                                      &CreateSpecialSlotQuestWrapper::CreateWithinLevel,
                                      &CreateSpecialTileQuestWrapper::CreateWithinLevel,
                                      &ChargeRainbowQuestWrapper::Create,
                                      &LevelChargeRainbowQuestWrapper::Create,
                                      &WinCountQuestWrapper::Create,
                                      &HardWinCountQuestWrapper::Create,
                                      &FirstAttemptWinCountQuestWrapper::Create,
                                      &MovesRemainingWinCountQuestWrapper::Create,
                                      &UseBoostQuestWrapper::Create,
                                      &CompleteCellQuestWrapper::Create,
                                      &FreeGiftQuestWrapper::Create,
                                      &BuyGemsQuestWrapper::Create};

// Contributed kinds come first, so one of them can take over a type that the standard table also
// knows. The unknown wrapper at the end accepts anything, so the result is not null.
WrapperPtr Resolve(Quest& quest) {
    for (const auto& kind : Contributions<QuestWrapperKinds>::All()) {
        if (WrapperPtr wrapper = kind.entry.create(quest)) {
            return wrapper;
        }
    }
    for (Factory create : kStandardTypes) {
        if (WrapperPtr wrapper = create(quest)) {
            return wrapper;
        }
    }
    return UnknownQuestWrapper::Create(quest);
}

} // namespace

std::vector<std::string>& RequestedQuestToasts() {
    return *requestedToasts;
}

QuestWrapper& WrapperOf(UserQuestProgressMessage& quest) {
    // The cache sits in the record itself. Type must therefore be set before the first call,
    // because a later change of it would not bring another wrapper.
    std::shared_ptr<QuestWrapper>& cached = quest._wrapper.wrapper;
    if (!cached) {
        cached = Resolve(quest);
    }
    return *cached;
}

QuestWrapper& WrapperOf(const UserQuestProgressMessage& quest) {
    // A wrapper changes its record only when it hears of a deed, which nobody asks of a record read as const.
    return WrapperOf(const_cast<UserQuestProgressMessage&>(quest));
}

void QuestWrapper::ShowToastIfCompleted(int previousProgress) {
    // Only the step that crosses the target counts: with a target of 5, going from 4 to 6 queues a
    // toast, and going from 5 to 6 does not. Visible() here is the wrapper's own answer and does
    // not look at the quest's dates.
    if (Message._visible && Visible() && previousProgress < Message.Target && Message.Target <= Message.Progress) {
        requestedToasts->push_back(Message.Id);
    }
}

// For deeds that add one step and announce each step, not just the last. With a target of 3, the
// steps from 0, 1 and 2 each queue a toast, and a step from 3 still counts but queues none.
void QuestWrapper::StepWithToast(bool onlyWhileVisible) {
    // Taken before the increase, so LevelStartProgress holds the value from before this step until
    // the next level start stores a new one.
    Message.LevelStartProgress = Message.Progress;
    const int before = Message.Progress++;
    if (before < Message.Target && (!onlyWhileVisible || (Message._visible && Visible()))) {
        requestedToasts->push_back(Message.Id);
    }
}

void QuestWrapper::AddWithinLevel(int amount) {
    Message.SecondaryProgress += amount;
    if (Message.SecondaryProgress >= Message.SecondaryTarget) {
        // Set and not added, so passing the target again, in this level or a later one, leaves it
        // at 1. With SecondaryTarget 30, a count of 25 and 8 more gives 33, and Progress becomes
        // 1.
        Message.Progress = 1;
    }
    // Comes after the increase, so that the maximum includes this step: 33 in that case. It
    // outlives the reset at the next level start.
    Message.MaxSecondaryProgress = std::max(Message.MaxSecondaryProgress, Message.SecondaryProgress);
}

void QuestWrapper::UpdateProgress_ColoredTilesCollected(TileColor color, int count) {
    // Read before the handler runs, since the handler overwrites Progress and the crossing could
    // not be seen afterwards. The other deeds below follow the same order.
    const int before = Message.Progress;
    HandleColoredTilesCollected(color, count);
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_SpecialSlotCreated(SpecialSlotType slotType) {
    const int before = Message.Progress;
    // The kind is passed on as it came; treating a column as a row is left to the handler, so each
    // type decides for itself.
    HandleSpecialSlotCreated(slotType);
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_SpecialTileCreated(SpecialTileType tileType) {
    const int before = Message.Progress;
    HandleSpecialTileCreated(tileType);
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_RainbowCharged() {
    const int before = Message.Progress;
    // One charge may move Progress directly or only the count within the level; the toast check
    // works for both because it compares Progress alone.
    HandleRainbowCharged();
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_BoostUsed(bool preGame) {
    const int before = Message.Progress;
    HandleBoostUsed(preGame);
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_LevelStarted() {
    // This is the value that RollBackLevelProgress returns to, so it is stored before the handler
    // can change anything. No toast is checked, as a start completes nothing.
    Message.LevelStartProgress = Message.Progress;
    HandleLevelStarted();
}

} // namespace velmora
