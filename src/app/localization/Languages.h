/*
 * Pairs each language code with the culture that formats its numbers and prices, for the culture
 * lookup and for the check on string files.
 */
#pragma once

#include <array>
#include <string_view>

namespace velmora {

struct Language {
    // Lower case with an underscore, as in "pt_br". Lookups compare it exactly, so a code must be
    // spelled the same here and in the prefix table.
    std::string_view code;
    /// Writes its numbers and prices.
    std::string_view culture;
};

/// The languages that the game speaks, English first.
inline constexpr std::array<Language, 10> kLanguages{{{"en", "en-US"},
                                                      {"de", "de-DE"},
                                                      {"es", "es-ES"},
                                                      {"fr", "fr-FR"},
                                                      {"it", "it-IT"},
                                                      {"ja", "ja-JP"},
                                                      {"ko", "ko-KR"},
                                                      {"pt_br", "pt-BR"},
                                                      {"zh_hant", "zh-TW"},
                                                      {"zh_hans", "zh-CN"}}};

} // namespace velmora
