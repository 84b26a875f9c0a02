#pragma once

#include <cstdint>

namespace velmora::test {

/// The content's rooms, in the order a player meets them.
constexpr int64_t kParlour = 462;
constexpr int64_t kKitchen = 463;
constexpr int64_t kBedroom = 464;
constexpr int64_t kBathroom = 465;
constexpr int64_t kLibrary = 466;
constexpr int64_t kConservatory = 467;
constexpr int64_t kGarden = 468;

} // namespace velmora::test
