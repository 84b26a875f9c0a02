#include "home/HomeController.h"

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

Global<Ref<HomeController>> instance;

} // namespace

Ref<HomeController> HomeController::Instance() {
    return *instance;
}

void HomeController::Awake() {
    *instance = this;
}

void HomeController::SetActive(bool active) {
    _root->SetActive(active);
    if (active && !_loaded) {
        Setup(false, false);
    }
}

Routine HomeController::LoadingCompleted() {
    while (!_loaded) {
        co_yield NextFrame();
    }
    co_yield WaitForEndOfFrame();
}

DESCRIBE(HomeController) {
    FIELD(_root);
}

} // namespace velmora
