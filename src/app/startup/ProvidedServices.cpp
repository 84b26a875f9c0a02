#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "profile/ProfileManager.h"

namespace velmora {

// The services of the core that features find through `Locate<T>()` rather than by name.
PROVIDE_SERVICE(Tracker, &Tracker::Instance);
PROVIDE_SERVICE(WebSocketManager, &WebSocketManager::Instance);
PROVIDE_SERVICE(LocalizationManager, &LocalizationManager::Instance);
PROVIDE_SERVICE(ProfileManager, &ProfileManager::Instance);

} // namespace velmora
