#pragma once

#include "messages/puzzle/BonusType.h"
#include "messages/puzzle/SlotMessage.h"

namespace velmora {

NAMED_ENUM(TutorialActionType, Dialog, Swap, SelectBoost, UseBoostOnSlot, PreBossToss, Tap);
NAMED_ENUM(TutorialComponentType, None, Arrow, Dialog, Spotlight);

class TutorialActionSwapMessage : public ProtobufMessage {
    RECORD(TutorialActionSwapMessage);

    int slot1X = 0;
    int slot1Y = 0;
    int slot2X = 0;
    int slot2Y = 0;
};

class TutorialActionSelectBoostMessage : public ProtobufMessage {
    RECORD(TutorialActionSelectBoostMessage);

    BonusType bonusType = BonusType::None;
};

class TutorialActionUseBoostOnSlotMessage : public ProtobufMessage {
    RECORD(TutorialActionUseBoostOnSlotMessage);

    int slotX = 0;
    int slotY = 0;
    /// Further cells that are accepted.
    std::vector<Ptr<PuzzlePointMessage>> slots;
};

/// Cells paired by position; the first is the one to tap.
class TutorialActionTapMessage : public ProtobufMessage {
    RECORD(TutorialActionTapMessage);

    std::vector<int> x;
    std::vector<int> y;
    /// Swapping the first cell with one of the others also completes the step.
    bool swapAllowed = false;
};

/// What a tutorial step waits for.
class TutorialActionMessage : public ProtobufMessage {
    RECORD(TutorialActionMessage);

    /// The settings of `actionType`, if it has any.
    Ptr<ProtobufMessage> GetAction() const;
    void SetAction(TutorialActionType type, const Ptr<ProtobufMessage>& message);

    TutorialActionType actionType = TutorialActionType::Dialog;
    Ptr<TutorialActionSwapMessage> swap;
    Ptr<TutorialActionSelectBoostMessage> selectBoost;
    Ptr<TutorialActionUseBoostOnSlotMessage> useBoostOnSlot;
    Ptr<TutorialActionTapMessage> tap;
};

class TutorialComponentMessage : public ProtobufMessage {
    RECORD(TutorialComponentMessage);

    float portraitX = 0;
    float portraitY = 0;
    float landscapeX = 0;
    float landscapeY = 0;
};

class TutorialComponentArrowMessage : public ProtobufMessage {
    RECORD(TutorialComponentArrowMessage);

    Ptr<TutorialComponentMessage> component = New<TutorialComponentMessage>();
    int portraitDirection = 0;
    int landscapeDirection = 0;
};

class TutorialComponentDialogMessage : public ProtobufMessage {
    RECORD(TutorialComponentDialogMessage);

    Ptr<TutorialComponentMessage> component = New<TutorialComponentMessage>();
    /// Shown when there is no key.
    std::string text;
    std::string localizationKey;
};

class TutorialComponentSpotlightMessage : public ProtobufMessage {
    RECORD(TutorialComponentSpotlightMessage);

    Ptr<TutorialComponentMessage> component = New<TutorialComponentMessage>();
    int portraitWidth = 0;
    int portraitHeight = 0;
    int landscapeWidth = 0;
    int landscapeHeight = 0;
};

/// What a tutorial step shows.
class TutorialComponentsMessage : public ProtobufMessage {
    RECORD(TutorialComponentsMessage);

    /// Each listed type once, in order, with its message or none.
    OrderedMap<TutorialComponentType, Ptr<ProtobufMessage>> Components() const;
    void Add(TutorialComponentType type, const Ptr<ProtobufMessage>& msg);

    std::vector<TutorialComponentType> types;
    Ptr<TutorialComponentArrowMessage> arrow;
    Ptr<TutorialComponentDialogMessage> dialog;
    Ptr<TutorialComponentSpotlightMessage> spotlight;
};

class TutorialStepMessage : public ProtobufMessage {
    RECORD(TutorialStepMessage);

    Ptr<TutorialActionMessage> action = New<TutorialActionMessage>();
    Ptr<TutorialComponentsMessage> components = New<TutorialComponentsMessage>();
    float delay = 0;
    std::vector<Ptr<PuzzlePointMessage>> slotsToHighlight;
    std::vector<SlotPropertyType> slotPropertiesToHighlight;
    std::vector<TilePropertyType> tilePropertiesToHighlight;
    bool grayOutBoard = false;
    bool highlightTargeting = false;
};

/// A level's scripted tutorial.
class TutorialMessage : public ProtobufMessage {
    RECORD(TutorialMessage);

    /// How often the tutorial is shown again when its level is replayed.
    int MaxRepeats() const;
    /// Shares the steps, and drops `disableEndGameBonus` and the ensured item.
    Ptr<TutorialMessage> Copy() const;

    std::vector<Ptr<TutorialStepMessage>> steps;
    /// Replaces the level's seed, unless 0.
    int seed = 0;
    bool disablePauseButton = false;
    bool disableReplayButton = false;
    bool disableEndGameBonus = false;
    std::vector<SpecialTileType> disabledSpecialTileTypes;
    bool immediateHint = false;
    std::vector<BonusType> disabledBoostTypes;
    /// A boost of which the player is given enough to hold `ensureItemQuantity`.
    int ensureItemId = 0;
    int ensureItemQuantity = 0;
};

} // namespace velmora
