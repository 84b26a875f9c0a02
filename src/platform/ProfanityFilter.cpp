/*
 * Looks for listed words in a text by plain substring search. The words are lowered once, on
 * construction, and the text once per question, so the comparison itself can be byte for byte.
 */
#include "platform/ProfanityFilter.h"

#include "engine/text/Unicode.h"

namespace velmora {

ProfanityFilter::ProfanityFilter(std::vector<Source> sources) : _sources(std::move(sources)) {
    for (Source& source : _sources) {
        for (std::string& word : source.words) {
            word = Unicode::ToLower(word);
        }
    }
}

const ProfanityFilter& ProfanityFilter::Shared() {
    // Built on the first call, which the language makes thread-safe, and shared afterwards.
    // Spellings with and without accents are separate entries because the search compares them as
    // different text.
    static const ProfanityFilter filter({
        {"english", "en-US", {"fuck", "shit", "bitch", "cunt", "asshole", "bastard", "dickhead", "wanker", "slut"}},
        {"german", "de-DE", {"scheisse", "scheiße", "arschloch", "fotze", "wichser"}},
        {"spanish", "es-ES", {"mierda", "cabron", "cabrón", "gilipollas"}},
        {"french", "fr-FR", {"merde", "putain", "connard", "salope", "encule", "enculé"}},
        {"italian", "it-IT", {"cazzo", "stronzo", "vaffanculo"}},
        {"portuguese", "pt-BR", {"caralho", "porra", "merda", "buceta"}},
    });
    return filter;
}

bool ProfanityFilter::ContainsProfanity(std::string_view text) const {
    const std::string folded = Unicode::ToLower(text);
    for (const Source& source : _sources) {
        for (const std::string& word : source.words) {
            // An empty word is skipped because find would report it in every text. Word boundaries
            // do not matter: "Putains" becomes "putains" and matches "putain".
            if (!word.empty() && folded.find(word) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

} // namespace velmora
