#pragma once

#include "engine/core/Math.h"
#include "messages/sweepstakes/ClaimEmailAddress.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class ClaimInstructionsMessage;

/// Turns the rules page that the backend serves into rich text: nested lists become indented bullets, paragraphs
/// blank lines, and centred titles centred lines.
std::string ConvertRulesHtml(std::string_view html);

/// The claim deadline as "March 09, 2026, 04:00 PM Pacific Time", in the offset that the backend wrote it with.
std::string FormattedExpirationTime(const ClaimInstructionsMessage& claim);

/// The claim's text with its header, deadline, support id and red filled in. What the player typed and the backend
/// returned (the address) shows literally.
std::string BuildClaimText(const ClaimInstructionsMessage& claim, std::string_view supportId, Color red, int64_t now);

} // namespace velmora
