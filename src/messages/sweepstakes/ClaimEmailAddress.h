#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

/// The longest address that mail systems carry, in bytes.
inline constexpr size_t kMaxClaimEmailLength = 254;

/// An address that a winner may send for a claim, by the one rule that the game's form and the backend share: a
/// local part, an "@", a domain with a "." in it, no spaces, tabs, line breaks or angle brackets, and at most
/// `kMaxClaimEmailLength` bytes. Everything else that a real address may hold (plus tags, quotes, letters of any
/// script) passes.
bool IsValidClaimEmail(std::string_view email);

} // namespace velmora
