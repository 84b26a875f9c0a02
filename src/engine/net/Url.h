#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The pieces of an absolute address.
struct Url {
    std::string scheme; ///< In lower case.
    std::string host;
    std::string port; ///< Empty when the address names none.
    std::string path;
    std::string query; ///< Without the "?".

    /// Gives nothing for a text that is not an absolute address with a host.
    static std::optional<Url> Parse(const std::string& address);

    /// Makes a text safe as a form or query value: a space becomes "+", reserved bytes become "%xx".
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);

    std::string PathAndQuery() const;
    /// The scheme, host and port, the port written out even when the address leaves it to the scheme: two addresses
    /// of one origin give the same text.
    std::string Origin() const;
    /// The origin of an address; empty for one that has no host, such as a file's.
    static std::string OriginOf(const std::string& address);
};

} // namespace velmora
