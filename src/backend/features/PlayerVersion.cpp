/*
 * Turns a comma-separated version text into numbers and ranks two copies of a player by them.
 * Malformed text yields no version; in a comparison, unequal milestones decide before details or
 * revision are looked at.
 */
#include "backend/features/PlayerVersion.h"

#include "engine/core/Strings.h"

namespace velmora::backend {
namespace {

enum Column { SupportVersion = 2, CreditedGems, Level, Resets = 6, Cells, Attempts, Revision, ColumnCount };

} // namespace

std::optional<PlayerVersion> PlayerVersion::Parse(std::string_view text) {
    if (!text.starts_with("v2,")) {
        return std::nullopt;
    }
    // Without its "v" the text starts with "2" as column 0; columns 1 and 5 must parse too, though
    // nothing reads them.
    std::vector<int64_t> values;
    for (const std::string& piece : Split(text.substr(1), ',')) {
        const std::optional<int64_t> value = ParseInt64(piece);
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    if (values.size() != ColumnCount) {
        return std::nullopt;
    }

    PlayerVersion version;
    version._milestones = {values[SupportVersion], values[CreditedGems], values[Level]};
    version._details = {values[Resets], values[Cells], values[Attempts]};
    version._revision = values[Revision];
    return version;
}

bool PlayerVersion::IsBehind(const PlayerVersion& other) const {
    if (_milestones != other._milestones) {
        return _milestones < other._milestones;
    }
    // Arrays compare left to right, so details {1, 9, 0} rank below {2, 0, 0}. Equal revisions are
    // never behind.
    return _revision < other._revision && _details <= other._details;
}

} // namespace velmora::backend
