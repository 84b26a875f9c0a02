#include "lte/LTEManager.h"

#include "messages/puzzle/PuzzleMessage.h"

namespace velmora {

namespace {

Global<LTEManager> instance;

} // namespace

LTEManager& LTEManager::Instance() {
    return *instance;
}

Ptr<LTE> LTEManager::ActiveLTE() const {
    return nullptr;
}

Ptr<LTE> LTEManager::GetLTE(int64_t /*id*/) const {
    return nullptr;
}

Ptr<LTE> LTEManager::LTEForExpansion(int64_t) const {
    return nullptr;
}

void LTEManager::AddUserLTE(const Ptr<LTE>&, bool) {}

std::vector<Ptr<UserLTEReplacementMessage>> LTEManager::GetPart1Replacements() const {
    return {};
}

Ptr<LTE> GetLTE(const PuzzleMessage& puzzle) {
    return puzzle.lteID >= 1 ? LTEManager::Instance().GetLTE(puzzle.lteID) : nullptr;
}

// TODO(lte): at a win, the event's user record counts the level, and the levels won without a ticket.

} // namespace velmora
