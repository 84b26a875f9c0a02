#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Builds slot properties from their settings.
namespace SlotPropertyFactory {

/// A property on an object of its own, ready for Slot::AddProperty. Absent for a type without a class, for glass
/// without layers outside Arctic, and when the template that carries the component is missing.
Ref<SlotProperty> SlotPropertyForProtobufMessage(SlotPropertyType type, const Ptr<ProtobufMessage>& msg);

} // namespace SlotPropertyFactory

} // namespace velmora
