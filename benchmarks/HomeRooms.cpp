/*
 * Adds the rooms to the player's state, then times single switches between them by the wall clock
 * while the driver steps the game. Both functions return only once the home has stopped loading,
 * so a switch starts from a settled room.
 */
#include "HomeRooms.h"

#include "app/App.h"
#include "driver/Driver.h"
#include "engine/graphics/Graphics.h"
#include "home/HomeController.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace velmora {

Ref<HomeController> HoldSwitchedRooms(Driver& driver) {
    for (const int64_t id : kSwitchedRooms) {
        // A room already held keeps its entry, so a repeated call adds nothing.
        if (!App::State()->user->expansions.contains(id)) {
            const auto held = App::State()->user->expansions[id] = New<UserExpansionMessage>();
            held->id = id;
        }
    }
    const Ref<HomeController> home = HomeController::Instance();
    // Back from a level, the home comes in a few frames after the state says so, and builds its room again.
    driver.WaitUntil([&] { return home->IsActiveAndEnabled() && home->Loaded() && !home->Loading(); }, "the room");
    return home;
}

double SwitchRoom(Driver& driver, HomeController& home, int64_t room, bool draws) {
    const auto start = std::chrono::steady_clock::now();
    home.SwitchToExpansion(room, false, nullptr, false, {}, true);
    driver.WaitUntil([&] { return home.Loaded() && home.ActiveExpansionID() == room; }, "the room");
    if (draws) {
        benchmark::DoNotOptimize(Graphics::CaptureScreen());
    }
    // Read before the wait below, so loading that goes on after the room counts as built stays out
    // of the result.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    driver.WaitUntil([&] { return !home.Loading(); }, "the build to settle");
    return took.count();
}

} // namespace velmora
