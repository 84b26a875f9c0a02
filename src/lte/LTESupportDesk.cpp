#include "app/bridges/SupportDeskFacts.h"
#include "core/collections/Contributions.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"

// What the support desk is told of the limited-time rooms.

namespace velmora {

namespace {

/// The running limited-time room's name, as the content names it; empty while none runs.
std::string ActiveRoomName() {
    const Ptr<LTE> lte = LTEManager::Instance().ActiveLTERoom();
    const Ptr<ExpansionMessage> room = lte ? lte->Expansion() : nullptr;
    return room ? room->name : "";
}

CONTRIBUTE(SupportDeskFacts, 100, "lte", {.value = &ActiveRoomName});

} // namespace

} // namespace velmora
