#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Stands in for a profanity filter: named word lists, each of a culture, asked whether a text holds one of their
/// words anywhere, in any case. The lists are short, of the words that a family game would refuse in a name or a chat.
class ProfanityFilter {
public:
    struct Source {
        std::string name;
        /// Such as "en-US"; empty for a list of every culture.
        std::string culture;
        std::vector<std::string> words;
    };

    static const ProfanityFilter& Shared();

    explicit ProfanityFilter(std::vector<Source> sources);

    /// With every check and every source.
    bool ContainsProfanity(std::string_view text) const;

    const std::vector<Source>& Sources() const { return _sources; }

private:
    std::vector<Source> _sources;
};

} // namespace velmora
