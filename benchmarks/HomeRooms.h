#pragma once

#include "engine/core/Ref.h"

#include <cstdint>

namespace velmora {

class Driver;
class HomeController;

/// The two rooms that the benchmarks switch between: the parlour and the kitchen.
constexpr int64_t kSwitchedRooms[] = {462, 463};

/// Gives the player both rooms and waits for the home to show its room built.
Ref<HomeController> HoldSwitchedRooms(Driver& driver);

/// Asks for another room at home and waits until it is built; with `draws`, until its first frame is drawn and read
/// back as a window would show it. Seconds of real time until then, the frames before it stepped as fast as they go.
double SwitchRoom(Driver& driver, HomeController& home, int64_t room, bool draws);

} // namespace velmora
