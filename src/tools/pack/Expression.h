#pragma once

#include <map>
#include <string>

namespace velmora {

/// The variables that an element of content can see.
struct Scope {
    /// The value of `${unset}`. An attribute that comes out holding it is left out.
    static constexpr std::string_view kUnset = "\x01";

    const std::string* Find(std::string_view name) const;

    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> variables;
};

// docs/content.md lists the operators and functions. Both throw std::invalid_argument.
bool EvaluateTest(std::string_view expression, const Scope& scope);
/// Replaces each "${expression}".
std::string Substitute(std::string_view text, const Scope& scope);

} // namespace velmora
