/*
 * Calls the features at the app's moments. Each public function passes Run the matching member of
 * Entry, and Run goes through the contributions in their order.
 */
#include "app/control/AppSteps.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

template <class Function, class... Args>
void Run(Function AppSteps::Entry::* step, Args... args) {
    for (const auto& item : Contributions<AppSteps>::All()) {
        // Steps default to null, so a feature fills in just the moments it needs and is passed
        // over at the others.
        if (item.entry.*step) {
            (item.entry.*step)(args...);
        }
    }
}

} // namespace

void AppSteps::LoggingIn() {
    Run(&Entry::loggingIn);
}

void AppSteps::LoggedIn() {
    Run(&Entry::loggedIn);
}

void AppSteps::Synced() {
    Run(&Entry::synced);
}

void AppSteps::RealtimeStarted() {
    Run(&Entry::realtimeStarted);
}

void AppSteps::EnrollInExperiments(bool online) {
    Run(&Entry::enrollInExperiments, online);
}

void AppSteps::Paused(bool pause) {
    Run(&Entry::paused, pause);
}

void AppSteps::UserReplaced() {
    Run(&Entry::userReplaced);
}

void AppSteps::LayoutTurned() {
    Run(&Entry::layoutTurned);
}

} // namespace velmora
