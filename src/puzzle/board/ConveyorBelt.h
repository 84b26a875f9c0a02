#pragma once

#include "engine/scene/GameObject.h"
#include "puzzle/board/Slot.h"

namespace velmora {

// TODO(obstacles): the sections' objects, and moving the tiles.

class ConveyorBeltSectionMessage;

/// One cell of a conveyor belt.
class ConveyorBeltSection : public Component {
public:
    static Ref<ConveyorBeltSection> CreateOnSlot(const Ptr<ConveyorBeltSectionMessage>&, const Ref<Slot>& slot) {
        return GameObject::Create("ConveyerBeltSection", slot->GetTransform())->AddComponent<ConveyorBeltSection>();
    }
    void SetupGameObjects(bool /*isPortal*/, bool /*isStartPortal*/) {}
};

/// A belt that carries its tiles one section on after every move.
class ConveyorBelt : public Object {
public:
    void AddSection(const Ref<ConveyorBeltSection>& section) { _sections.push_back(section); }
    void StartMoving(PuzzleBoard&) {}
    bool IsMoving(const PuzzleBoard&) const { return false; }

private:
    std::vector<Ref<ConveyorBeltSection>> _sections;
};

} // namespace velmora
