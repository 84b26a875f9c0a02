#include "messages/sweepstakes/ClaimEmailAddress.h"

namespace velmora {

bool IsValidClaimEmail(std::string_view email) {
    if (email.empty() || email.size() > kMaxClaimEmailLength) {
        return false;
    }
    // Angle brackets would close the address where mail puts it between them; the rest split it in two.
    if (email.find_first_of(" \t\r\n<>") != std::string_view::npos) {
        return false;
    }
    // The domain follows the last "@": a quoted local part may hold one of its own.
    const size_t at = email.rfind('@');
    return at != std::string_view::npos && at > 0 && email.find('.', at + 1) != std::string_view::npos;
}

} // namespace velmora
