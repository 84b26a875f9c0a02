#pragma once

#include "engine/scene/Component.h"
#include "messages/puzzle/SlotMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// One cell of a conveyor belt, on an object under its slot's.
class ConveyorBeltSection : public Component {
    DESCRIBED(ConveyorBeltSection, Component)

public:
    static constexpr const char* kAssetPathRoot = "puzzle/slots/conveyor_belt/";

    static Ref<ConveyorBeltSection> CreateOnSlot(const Ptr<ConveyorBeltSectionMessage>& sectionMessage,
                                                 const Ref<Slot>& slot);
    /// The belt under the cell, and a hatch at either end of a belt that is not a ring.
    void SetupGameObjects(bool isPortal, bool isStartPortal);

    /// Empty for a direction that has no hatch.
    static std::string PortalPrefabName(ConveyorBeltDirection direction, bool isStart);
    /// Throws for a direction that has no picture.
    static std::string SectionMaterialName(ConveyorBeltDirection direction);

    /// Shared with the level.
    Ptr<ConveyorBeltSectionMessage> message;
};

/// A belt that carries its tiles one section on after every move; the last section's tile wraps round to the first.
class ConveyorBelt : public Object {
public:
    void AddSection(const Ref<ConveyorBeltSection>& section) { _sections.push_back(section); }
    void StartMoving(PuzzleBoard& board);
    /// While a tile on a section has yet to arrive.
    bool IsMoving(const PuzzleBoard& board) const;

private:
    std::vector<Ref<ConveyorBeltSection>> _sections;
};

} // namespace velmora
