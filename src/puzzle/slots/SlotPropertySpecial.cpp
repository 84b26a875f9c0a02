/*
 * Decides whether a match gets through to the power-up on a cell, and lays new power-ups down.
 * Setup builds the effect from the type in the message; once the effect has fired, MarkRemovable
 * raises the flag that ShouldBeRemoved reports. Create serves new power-ups and also a replacement
 * that has waited for this one to fire.
 */
#include "puzzle/slots/SlotPropertySpecial.h"

#include "core/extensions/ListExtensions.h"
#include "engine/scene/GameObject.h"
#include "puzzle/animations/creation/BoardAnimationSlotCreations.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyFactory.h"
#include "puzzle/specials/SpecialSlots.h"
#include "puzzle/specials/SpecialTileDescriptor.h"

namespace velmora {

namespace {

constexpr float kPaintModeScale = 0.9f;

// Types outside these cases give null, and Create then plays neither clip nor sound for them.
Ref<BoardAnimationBasic> CreationAnimation(const Ptr<SpecialTileDescriptor>& descriptor) {
    using enum SpecialSlotType;
    switch (descriptor->specialSlotType) {
    case Plus:
    case Row:
    case Column:
    case Rocket: return BoardAnimationSlotPlusCreation::Create(descriptor);
    case Cross: return BoardAnimationSlotCrossCreation::Create(descriptor);
    case Rainbow: return BoardAnimationSlotRainbowCreation::Create(descriptor);
    case Bomb: return BoardAnimationSlotBombCreation::Create(descriptor);
    default: return nullptr;
    }
}

} // namespace

void SlotPropertySpecial::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    SlotPropertyWithMessage::SetupWithMessage(msg);
    specialTile = SpecialSlot::Create(message->specialType);
    toBeDestroyed = false;
}

bool SlotPropertySpecial::UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) {
    if (BlockedByWall(slot, match->activatingSpecial)) {
        return false;
    }
    // The order of the tests matters: a chained or trapped cell answers true before the tray and
    // the tile are looked at, so a cage around a Plastic tile still gives true.
    if (slot->HasProperty(SlotPropertyType::Chain) || slot->IsTrapped()) {
        return true;
    }
    if (slot->HasProperty(SlotPropertyType::Tray)) {
        return false;
    }
    using enum TilePropertyType;
    static constexpr std::array kSolidTiles = {Breakable, Splitter, Spreadable, SpreadablePlus, Plastic};
    // An empty cell gives true. A tile of one of the listed types gives false.
    return !slot->HasTile() || !ContainsItem(kSolidTiles, slot->GetTile()->Type());
}

void SlotPropertySpecial::MarkRemovable() {
    // The exchange empties the field before Create runs, so a second call lays down nothing more.
    if (const Ptr<SpecialTileDescriptor> replacement = std::exchange(ReplacementDescriptorAfterApply, nullptr)) {
        Create(replacement);
    }
    toBeDestroyed = true;
}

void SlotPropertySpecial::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    const Ref<Slot> slot = descriptor->slot;
    if (!slot) {
        return;
    }
    const auto settings = New<SlotPropertySpecialMessage>();
    settings->specialType = descriptor->specialSlotType;
    const Ref<SlotProperty> property =
        SlotPropertyFactory::SlotPropertyForProtobufMessage(SlotPropertyType::Special, settings);
    if (!property) {
        return;
    }
    slot->AddProperty(SlotPropertyType::Special, property);
    // The power-up is already on the cell here, so a type without a clip still stays there, in
    // silence.
    if (const Ref<BoardAnimationBasic> animation = CreationAnimation(descriptor)) {
        LevelAnimations::OfLevel().AddBlockingAnimation(animation);
        if (descriptor->specialSlotType == SpecialSlotType::Rainbow) {
            PlayBoardSound("sound/sfx/sfx_rainbow_create/sfx_rainbow_create.wav", "rainbow_create");
        } else {
            PlayBoardSound("sound/sfx/sfx_specialpiece_create/sfx_specialpiece_create.wav", "specialpiece_create");
        }
    }
    // The removing state starts a wrapped or jumbo descriptor's own merge, since it also makes those without a slot.
    if (LevelGame().IsPaintMode()) {
        property->GetTransform()->SetLocalScale(Vec3(kPaintModeScale));
    }
}

DESCRIBE(SlotPropertySpecial) {}

} // namespace velmora
