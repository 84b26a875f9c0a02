#pragma once

#include <string_view>

namespace velmora {

/// The tests of country and language that decide who qualifies.
namespace ExperimentUtil {

/// By the device's locale.
bool IsCountryCode(std::string_view code);
/// By the game's language.
bool IsEN();
/// These five also ask for English.
bool IsCA();
bool IsUS();
bool IsAU();
bool IsNZ();
bool IsGB();
bool IsBR();

} // namespace ExperimentUtil

} // namespace velmora
