#include "quests/QuestWrapper.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "quests/QuestQueries.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;
using WrapperPtr = std::shared_ptr<QuestWrapper>;

Global<std::vector<std::string>> requestedToasts;

/// The colour at the end of a type such as "CollectColor3", or nothing when the rest is no number.
std::optional<TileColor> ColorAfter(std::string_view prefix, const std::string& type) {
    if (!type.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::optional<int32_t> color = ParseInt(std::string_view(type).substr(prefix.size()));
    if (!color) {
        return std::nullopt;
    }
    return TileColor(*color);
}

class CollectColorQuestWrapper : public QuestWrapper {
public:
    CollectColorQuestWrapper(Quest& quest, TileColor color) : QuestWrapper(quest), _color(color) {}

    static WrapperPtr Create(Quest& quest) {
        const std::optional<TileColor> color = ColorAfter("CollectColor", quest.Type);
        return color ? std::make_shared<CollectColorQuestWrapper>(quest, *color) : nullptr;
    }

    void HandleColoredTilesCollected(TileColor color, int count) override {
        if (color == _color) {
            Message.Progress += count;
        }
    }

private:
    TileColor _color;
};

class LevelCollectColorQuestWrapper : public QuestWrapper {
public:
    LevelCollectColorQuestWrapper(Quest& quest, TileColor color) : QuestWrapper(quest), _color(color) {}

    static WrapperPtr Create(Quest& quest) {
        const std::optional<TileColor> color = ColorAfter("LevelCollectColor", quest.Type);
        return color ? std::make_shared<LevelCollectColorQuestWrapper>(quest, *color) : nullptr;
    }

    void HandleLevelStarted() override { Message.SecondaryProgress = 0; }
    void HandleColoredTilesCollected(TileColor color, int count) override {
        if (color == _color) {
            AddWithinLevel(count);
        }
    }

private:
    TileColor _color;
};

struct SlotKind {
    std::string_view type;
    SpecialSlotType kind;
};

constexpr SlotKind kSlotKinds[] = {{"CreateCross", SpecialSlotType::Cross},
                                   {"CreateRainbow", SpecialSlotType::Rainbow},
                                   {"CreateBlaster", SpecialSlotType::Row},
                                   {"CreateRocket", SpecialSlotType::Rocket}};

class CreateSpecialSlotQuestWrapper : public QuestWrapper {
public:
    CreateSpecialSlotQuestWrapper(Quest& quest, const SlotKind& kind) : QuestWrapper(quest), _kind(kind) {}

    static WrapperPtr Create(Quest& quest) {
        for (const SlotKind& kind : kSlotKinds) {
            if (quest.Type == kind.type) {
                return std::make_shared<CreateSpecialSlotQuestWrapper>(quest, kind);
            }
        }
        return nullptr;
    }

    void HandleSpecialSlotCreated(SpecialSlotType slotType) override {
        // A column counts as a row.
        if (slotType == SpecialSlotType::Column) {
            slotType = SpecialSlotType::Row;
        }
        if (slotType == _kind.kind) {
            ++Message.Progress;
        }
    }

private:
    const SlotKind& _kind;
};

struct TileKind {
    std::string_view type;
    SpecialTileType kind;
};

constexpr TileKind kTileKinds[] = {
    {"CreateBlasterTile", SpecialTileType::RowBlaster}, {"CreateRainbowTile", SpecialTileType::TypeDestroyer},
    {"CreateDynamite", SpecialTileType::Bomb},          {"CreateBombTile", SpecialTileType::Bomb},
    {"CreateBomb", SpecialTileType::SquareBomb},        {"CreateRocketTile", SpecialTileType::Rocket},
    {"CreateTnt", SpecialTileType::LargeBomb},          {"CreateJumbo", SpecialTileType::Jumbo}};

class CreateSpecialTileQuestWrapper : public QuestWrapper {
public:
    CreateSpecialTileQuestWrapper(Quest& quest, const TileKind& kind) : QuestWrapper(quest), _kind(kind) {}

    static WrapperPtr Create(Quest& quest) {
        for (const TileKind& kind : kTileKinds) {
            if (quest.Type == kind.type) {
                return std::make_shared<CreateSpecialTileQuestWrapper>(quest, kind);
            }
        }
        return nullptr;
    }

    void HandleSpecialTileCreated(SpecialTileType tileType) override {
        // A column blaster counts as a row blaster.
        if (tileType == SpecialTileType::ColumnBlaster) {
            tileType = SpecialTileType::RowBlaster;
        }
        if (tileType == _kind.kind) {
            ++Message.Progress;
        }
    }

private:
    const TileKind& _kind;
};

/// The quests whose type names them exactly.
template <class Self>
class NamedQuestWrapper : public QuestWrapper {
public:
    using QuestWrapper::QuestWrapper;

    static WrapperPtr Create(Quest& quest) {
        return quest.Type == Self::kType ? std::make_shared<Self>(quest) : nullptr;
    }
};

class ChargeRainbowQuestWrapper : public NamedQuestWrapper<ChargeRainbowQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "ChargeRainbow";

    void HandleRainbowCharged() override { ++Message.Progress; }
};

class LevelChargeRainbowQuestWrapper : public NamedQuestWrapper<LevelChargeRainbowQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "LevelChargeRainbow";

    void HandleLevelStarted() override { Message.SecondaryProgress = 0; }
    void HandleRainbowCharged() override { AddWithinLevel(1); }
};

class WinCountQuestWrapper : public NamedQuestWrapper<WinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "WinCount";

    void HandleLevelWon(bool, int, int) override { ++Message.Progress; }
};

class HardWinCountQuestWrapper : public NamedQuestWrapper<HardWinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "HardWinCount";

    void HandleLevelWon(bool hard, int, int) override { Message.Progress += hard ? 1 : 0; }
};

class FirstAttemptWinCountQuestWrapper : public NamedQuestWrapper<FirstAttemptWinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "FirstAttemptWinCount";

    void HandleLevelWon(bool, int attemptNumber, int) override { Message.Progress += attemptNumber == 0 ? 1 : 0; }
};

class MovesRemainingWinCountQuestWrapper : public NamedQuestWrapper<MovesRemainingWinCountQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "MovesRemainingWinCount";

    void HandleLevelWon(bool, int, int movesRemaining) override {
        if (movesRemaining >= Message.SecondaryTarget) {
            ++Message.Progress;
        }
        Message.MaxSecondaryProgress = std::max(Message.MaxSecondaryProgress, movesRemaining);
    }
};

class UseBoostQuestWrapper : public QuestWrapper {
public:
    UseBoostQuestWrapper(Quest& quest, bool preGame) : QuestWrapper(quest), _pregame(preGame) {}

    static WrapperPtr Create(Quest& quest) {
        if (quest.Type == "UsePreGameBoost" || quest.Type == "UseInGameBoost") {
            return std::make_shared<UseBoostQuestWrapper>(quest, quest.Type == "UsePreGameBoost");
        }
        return nullptr;
    }

    void HandleBoostUsed(bool preGame) override { Message.Progress += preGame == _pregame ? 1 : 0; }

private:
    bool _pregame;
};

class CompleteCellQuestWrapper : public NamedQuestWrapper<CompleteCellQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "CompleteCell";

    void HandleCellCompleted() override { StepWithToast(true); }
};

class FreeGiftQuestWrapper : public NamedQuestWrapper<FreeGiftQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "FreeGift";
};

class BuyGemsQuestWrapper : public NamedQuestWrapper<BuyGemsQuestWrapper> {
public:
    using NamedQuestWrapper::NamedQuestWrapper;
    static constexpr std::string_view kType = "BuyGems";

    void HandleBuyGems() override { StepWithToast(false); }
};

/// A type that this client does not know: never shown, and moved by nothing.
class UnknownQuestWrapper : public QuestWrapper {
public:
    using QuestWrapper::QuestWrapper;

    static WrapperPtr Create(Quest& quest) {
        Log::Warning(Concat("Instantiated UnknownQuestWrapper for ", quest.Type));
        return std::make_shared<UnknownQuestWrapper>(quest);
    }

    bool Visible() const override { return false; }
};

using Factory = WrapperPtr (*)(Quest&);

constexpr Factory kStandardTypes[] = {&CollectColorQuestWrapper::Create,
                                      &LevelCollectColorQuestWrapper::Create,
                                      &CreateSpecialSlotQuestWrapper::Create,
                                      &CreateSpecialTileQuestWrapper::Create,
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

WrapperPtr Resolve(Quest& quest) {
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
    std::shared_ptr<QuestWrapper>& cached = quest._wrapper.wrapper;
    if (!cached) {
        cached = Resolve(quest);
    }
    return *cached;
}

void QuestWrapper::ShowToastIfCompleted(int previousProgress) {
    if (Message._visible && Visible() && previousProgress < Message.Target && Message.Target <= Message.Progress) {
        requestedToasts->push_back(Message.Id);
    }
}

void QuestWrapper::StepWithToast(bool onlyWhileVisible) {
    Message.LevelStartProgress = Message.Progress;
    const int before = Message.Progress++;
    if (before < Message.Target && (!onlyWhileVisible || (Message._visible && Visible()))) {
        requestedToasts->push_back(Message.Id);
    }
}

void QuestWrapper::AddWithinLevel(int amount) {
    Message.SecondaryProgress += amount;
    if (Message.SecondaryProgress >= Message.SecondaryTarget) {
        Message.Progress = 1;
    }
    Message.MaxSecondaryProgress = std::max(Message.MaxSecondaryProgress, Message.SecondaryProgress);
}

void QuestWrapper::UpdateProgress_ColoredTilesCollected(TileColor color, int count) {
    const int before = Message.Progress;
    HandleColoredTilesCollected(color, count);
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_SpecialSlotCreated(SpecialSlotType slotType) {
    const int before = Message.Progress;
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
    HandleRainbowCharged();
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_BoostUsed(bool preGame) {
    const int before = Message.Progress;
    HandleBoostUsed(preGame);
    ShowToastIfCompleted(before);
}

void QuestWrapper::UpdateProgress_LevelStarted() {
    Message.LevelStartProgress = Message.Progress;
    HandleLevelStarted();
}

} // namespace velmora
