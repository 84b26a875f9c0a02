/*
 * Stores what each tutorial step waits for and what it shows, and works out how a whole tutorial
 * is repeated and copied. Two tables link an action type or a component type to the pointer that
 * holds its message, and the getters and setters look the type up there. An action has one current
 * type, while a step's components form an ordered list of types with the messages kept beside it.
 * The field lists then number the members for protobuf.
 */
#include "messages/puzzle/TutorialMessage.h"

#include "messages/base/Fields.h"
#include "messages/puzzle/SettingsField.h"

namespace velmora {

namespace {

using ActionField = SettingsField<TutorialActionMessage, TutorialActionType>;
using ComponentField = SettingsField<TutorialComponentsMessage, TutorialComponentType>;

// Dialog and PreBossToss have no entry because they carry no settings; GetAction returns null for
// them.
constexpr ActionField kActionFields[] = {
    ActionField::Of<&TutorialActionMessage::swap>(TutorialActionType::Swap),
    ActionField::Of<&TutorialActionMessage::selectBoost>(TutorialActionType::SelectBoost),
    ActionField::Of<&TutorialActionMessage::useBoostOnSlot>(TutorialActionType::UseBoostOnSlot),
    ActionField::Of<&TutorialActionMessage::tap>(TutorialActionType::Tap),
};

constexpr ComponentField kComponentFields[] = {
    ComponentField::Of<&TutorialComponentsMessage::arrow>(TutorialComponentType::Arrow),
    ComponentField::Of<&TutorialComponentsMessage::dialog>(TutorialComponentType::Dialog),
    ComponentField::Of<&TutorialComponentsMessage::spotlight>(TutorialComponentType::Spotlight),
};

constexpr int kUsualRepeats = 2;

} // namespace

Ptr<ProtobufMessage> TutorialActionMessage::GetAction() const {
    const ActionField* field = ActionField::Find(kActionFields, actionType);
    return field ? field->get(*this) : nullptr;
}

void TutorialActionMessage::SetAction(TutorialActionType type, const Ptr<ProtobufMessage>& message) {
    actionType = type;
    // For a type without an entry only actionType changes and the message is ignored. Messages of
    // earlier types are not cleared here, but GetAction looks up the current type alone.
    if (const ActionField* field = ActionField::Find(kActionFields, type)) {
        field->set(*this, message);
    }
}

OrderedMap<TutorialComponentType, Ptr<ProtobufMessage>> TutorialComponentsMessage::Components() const {
    OrderedMap<TutorialComponentType, Ptr<ProtobufMessage>> components;
    for (TutorialComponentType type : types) {
        const ComponentField* field = ComponentField::Find(kComponentFields, type);
        // A type without an entry, such as None, still gets a key with a null message, so callers
        // must expect null. A type listed twice just writes the same key again.
        components[type] = field ? field->get(*this) : nullptr;
    }
    return components;
}

void TutorialComponentsMessage::Add(TutorialComponentType type, const Ptr<ProtobufMessage>& msg) {
    if (const ComponentField* field = ComponentField::Find(kComponentFields, type)) {
        field->set(*this, msg);
    }
    // Keeps each type in the list once, at its first place. Adding Arrow, Dialog and Arrow again
    // leaves Arrow, Dialog, with the arrow set from the last call.
    if (std::ranges::find(types, type) == types.end()) {
        types.push_back(type);
    }
}

int TutorialMessage::MaxRepeats() const {
    // The size test comes first, so an empty tutorial never reaches front(). With two steps of
    // which the first selects a boost the result is 0; with that step alone it is 2. When there
    // are several steps, the first one and its action must not be null.
    const bool teachesBoost = steps.size() > 1 && steps.front()->action->actionType == TutorialActionType::SelectBoost;
    return teachesBoost ? 0 : kUsualRepeats;
}

Ptr<TutorialMessage> TutorialMessage::Copy() const {
    // Copies the list but not the steps it points at: adding a step to the copy leaves the source
    // alone, while editing a step changes both.
    auto copy = New<TutorialMessage>(*this);
    copy->disableEndGameBonus = false;
    copy->ensureItemId = 0;
    copy->ensureItemQuantity = 0;
    return copy;
}

RECORD_FIELDS(TutorialActionSwapMessage) {
    PROTO(1, slot1X);
    PROTO(2, slot1Y);
    PROTO(3, slot2X);
    PROTO(4, slot2Y);
}

RECORD_FIELDS(TutorialActionSelectBoostMessage) {
    PROTO(1, bonusType);
}

RECORD_FIELDS(TutorialActionUseBoostOnSlotMessage) {
    PROTO(1, slotX);
    PROTO(2, slotY);
    PROTO(3, slots);
}

RECORD_FIELDS(TutorialActionTapMessage) {
    // A cell is read across both lists: x of 3, 4 and y of 5, 6 mean the cells (3, 5) and (4, 6).
    PROTO(1, x);
    PROTO(2, y);
    PROTO(3, swapAllowed);
}

RECORD_FIELDS(TutorialActionMessage) {
    PROTO(1, actionType);
    PROTO(2, swap);
    PROTO(3, selectBoost);
    PROTO(4, useBoostOnSlot);
    PROTO(5, tap);
}

// The position part that arrow, dialog and spotlight each hold as their field 1.
RECORD_FIELDS(TutorialComponentMessage) {
    PROTO(1, portraitX);
    PROTO(2, portraitY);
    PROTO(3, landscapeX);
    PROTO(4, landscapeY);
}

RECORD_FIELDS(TutorialComponentArrowMessage) {
    PROTO(1, component);
    PROTO(2, portraitDirection);
    PROTO(3, landscapeDirection);
}

RECORD_FIELDS(TutorialComponentDialogMessage) {
    PROTO(1, component);
    PROTO(2, text);
    PROTO(3, localizationKey);
}

RECORD_FIELDS(TutorialComponentSpotlightMessage) {
    PROTO(1, component);
    PROTO(2, portraitWidth);
    PROTO(3, portraitHeight);
    PROTO(4, landscapeWidth);
    PROTO(5, landscapeHeight);
}

RECORD_FIELDS(TutorialComponentsMessage) {
    // Stored beside the messages because they alone could not give the order, nor a type that has
    // no message.
    PROTO(1, types);
    PROTO(2, arrow);
    PROTO(3, dialog);
    PROTO(4, spotlight);
}

RECORD_FIELDS(TutorialStepMessage) {
    PROTO(1, action);
    PROTO(2, components);
    PROTO(3, delay);
    PROTO(4, slotsToHighlight);
    PROTO(5, slotPropertiesToHighlight);
    PROTO(6, tilePropertiesToHighlight);
    PROTO(7, grayOutBoard);
    PROTO(8, highlightTargeting);
}

RECORD_FIELDS(TutorialMessage) {
    PROTO(1, steps);
    PROTO(2, seed);
    PROTO(3, disablePauseButton);
    PROTO(4, disableReplayButton);
    PROTO(5, disableEndGameBonus);
    PROTO(6, disabledSpecialTileTypes);
    PROTO(7, immediateHint);
    PROTO(8, disabledBoostTypes);
    PROTO(9, ensureItemId);
    PROTO(10, ensureItemQuantity);
}

} // namespace velmora
