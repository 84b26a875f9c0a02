/*
 * Answers, from the kind of special or swap alone, whether a breakable block takes the hit, and
 * picks out two kinds of match for callers to treat apart. It holds no state, and a match that is
 * null or has no activating special counts as neither kind.
 */
#include "puzzle/tiles/blocks/BreakableHits.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/BonusType.h"
#include "puzzle/matching/Match.h"

namespace velmora {

namespace {

void LogOutOfRange(std::string_view parameter, int value) {
    Log::Error("Specified argument was out of the range of valid values. Parameter name: {0}, actual value: {1}",
               parameter, value);
}

} // namespace

bool BreakableHits::AffectedBySpecialTileType(SpecialTileType type) {
    using enum SpecialTileType;
    const auto& names = EnumTableOf(type).Entries();
    // The enum's own table is searched because a number cast to the type may lie in range and
    // still have no name.
    const bool named = std::ranges::any_of(names, [type](const auto& entry) { return entry.value == int(type); });
    if (!named || static_cast<int>(type) > static_cast<int>(BoardBomb)) {
        LogOutOfRange("specialTileType", static_cast<int>(type));
        return false;
    }
    return type != TypeDestroyer && type != TypePainter;
}

bool BreakableHits::AffectedBySpecialSwapType(SpecialSwapType type) {
    using enum SpecialSwapType;
    // Only the range is checked here. A swap added after SpecialPlusTypePainter would be logged
    // and refused until this bound is moved.
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(SpecialPlusTypePainter)) {
        LogOutOfRange("specialSwapType", static_cast<int>(type));
        return false;
    }
    // TypeDestroyerPlusTypePainter is left out of this list on purpose of its own test below: it
    // does hit.
    return !ContainsItem(std::array{TypeDestroyer, BombOrBlasterPlusTypeDestroyer, BombPlusTypeDestroyer,
                                    BlasterPlusTypeDestroyer, RocketPlusTypeDestroyer, TypePainter,
                                    SpecialPlusTypePainter},
                         type);
}

bool BreakableHits::IsTileRemover(const Match* match) {
    return match && match->activatingSpecial && match->activatingSpecial->bonusType == BonusType::TileRemover;
}

bool BreakableHits::IsTypeDestroyerPlusTypePainter(const Match* match) {
    return match && match->activatingSpecial &&
           match->activatingSpecial->specialSwapType == SpecialSwapType::TypeDestroyerPlusTypePainter;
}

} // namespace velmora
