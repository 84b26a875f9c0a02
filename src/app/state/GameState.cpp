#include "app/state/GameState.h"

namespace velmora {

namespace {

Global<GameState> instance;

} // namespace

GameState& GameState::Instance() {
    return *instance;
}

bool GameState::IsInstantiated() {
    return instance.Exists();
}

void GameState::RebuildContext(bool) {}

} // namespace velmora
