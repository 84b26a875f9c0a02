/*
 * Registers core managers with the service locator, so that features can reach them by type
 * without including their headers' owners directly. Each entry hands over the address of an
 * Instance function, not an object, and a further service needs its own line here.
 */
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "hud/RewardsQueue.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileManager.h"
#include "services/audio/AudioController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

// The services of the core that features find through `Locate<T>()` rather than by name.
PROVIDE_SERVICE(Tracker, &Tracker::Instance);
PROVIDE_SERVICE(WebSocketManager, &WebSocketManager::Instance);
PROVIDE_SERVICE(LocalizationManager, &LocalizationManager::Instance);
PROVIDE_SERVICE(ProfileManager, &ProfileManager::Instance);
PROVIDE_SERVICE(AvatarManager, &AvatarManager::Instance);
PROVIDE_SERVICE(RewardsQueue, &RewardsQueue::Instance);
PROVIDE_SERVICE(AudioController, &AudioController::Instance);
PROVIDE_SERVICE(AppController, &AppController::Instance);
PROVIDE_SERVICE(ViewPresentationManager, &ViewPresentationManager::Instance);

} // namespace velmora
