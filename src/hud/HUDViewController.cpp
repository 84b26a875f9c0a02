#include "hud/HUDViewController.h"

#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

void HUDViewController::ShowView() {
    ViewManagerExtensions::FindOrCreate<RootView>(ViewManager::Main(), "home/HUD",
                                                  [](Ref<RootView> hud) { hud->ReplaceRoot(); });
}

} // namespace velmora
