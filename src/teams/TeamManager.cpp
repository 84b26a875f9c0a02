#include "teams/TeamManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"

namespace velmora {

namespace {

Global<TeamManager> instance;

} // namespace

TeamManager& TeamManager::Instance() {
    return *instance;
}

bool TeamManager::IsEligibleForPreview() const {
    return App::User().Level() >= PreviewLevel;
}

} // namespace velmora
