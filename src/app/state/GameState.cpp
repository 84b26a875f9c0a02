#include "app/state/GameState.h"

#include "config/game/AppConfig.h"
#include "messages/app/AppStateMessage.h"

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

std::string GameState::Version() {
    return AppConfig::VERSION();
}

// TODO(app-start): everything below answers as if nothing were ever loaded or stored.

bool GameState::IsInitialized() {
    return IsInstantiated() && Instance().State;
}

Ptr<UserStateMessage> GameState::CreateUser() {
    return New<UserStateMessage>();
}

void GameState::UpdateUser(const Ptr<UserStateMessage>& newUser, bool) {
    State->user = newUser;
}

void GameState::ConvertOldPuzzleEngineToNewRewards(bool) {}

void GameState::Save(bool) {}

bool GameState::IsDeletedUser() {
    return false;
}

bool GameState::IsPendingDeletion() {
    return false;
}

void GameState::HandleAccountDeletion(bool, bool, const std::string&) {}

bool GameState::IsFileDownloaded(const std::string&) {
    return false;
}

bool GameState::HaveRemoteContextPathsChanged(const std::vector<std::string>&, const std::vector<std::string>&) const {
    return false;
}

void GameState::SaveRemoteContextBytes(const std::string&, ByteView) {}

Routine GameState::UpdateRemoteContextPaths(std::vector<std::string>, std::vector<std::string>, int) {
    co_return;
}

void GameState::RebuildContext(bool) {}

} // namespace velmora
