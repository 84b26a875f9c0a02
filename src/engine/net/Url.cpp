/*
 * Splits addresses with libcurl's URL parser and puts the parts together again as an origin or a
 * request target. Escape and Unescape work on single values in the form style, where a space
 * travels as a plus sign, and each undoes the other.
 */
#include "engine/net/Url.h"

#include "engine/crypto/Digest.h"

#include <curl/curl.h>

#include <charconv>
#include <memory>

namespace velmora {
namespace {

constexpr std::string_view kReservedCharacters = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr int kHexBase = 16;
constexpr size_t kEscapeDigits = 2;

// A part that the address lacks comes back empty. With no flags a port is given only if the
// address names one. The text is libcurl's own allocation, so it is copied and then released with
// curl_free.
std::string Piece(CURLU* handle, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(handle, which, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string piece = text;
    curl_free(text);
    return piece;
}

// The byte is unsigned, so those of multi-byte UTF-8 characters lie above '~' and are escaped. A
// space passes here because Escape deals with it first.
bool NeedsEscape(uint8_t byte) {
    return byte < ' ' || byte > '~' || kReservedCharacters.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::optional<char> ReadEscapedByte(std::string_view digits) {
    uint8_t byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, kHexBase).ptr;
    // Both digits must have been read: "4G" and a lone "4" stop after one and give nothing.
    if (end != digits.data() + kEscapeDigits) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

} // namespace

std::optional<Url> Url::Parse(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    // The flag admits schemes that libcurl itself cannot transfer. An address without a scheme is
    // refused.
    if (curl_url_set(handle.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url{.scheme = Piece(handle.get(), CURLUPART_SCHEME),
            .host = Piece(handle.get(), CURLUPART_HOST),
            .port = Piece(handle.get(), CURLUPART_PORT),
            .path = Piece(handle.get(), CURLUPART_PATH),
            .query = Piece(handle.get(), CURLUPART_QUERY)};
    // An address with a path but no host, as file addresses often are, does not count as parsed.
    if (url.host.empty()) {
        return std::nullopt;
    }
    return url;
}

std::string Url::Origin() const {
    constexpr std::pair<std::string_view, std::string_view> kDefaultPorts[] = {
        {"http", "80"}, {"https", "443"}, {"ws", "80"}, {"wss", "443"}};
    std::string shownPort = port;
    for (const auto& [knownScheme, defaultPort] : kDefaultPorts) {
        if (shownPort.empty() && scheme == knownScheme) {
            shownPort = defaultPort;
        }
    }
    std::string lowerHost = host;
    std::ranges::transform(lowerHost, lowerHost.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme + "://" + lowerHost + ":" + shownPort;
}

std::string Url::OriginOf(const std::string& address) {
    const std::optional<Url> url = Parse(address);
    // Addresses that cannot be parsed share the empty origin, so two of them compare as equal.
    return url ? url->Origin() : std::string();
}

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        // A real plus sign is among the reserved characters and gets a percent escape, so "a+b c"
        // becomes "a%2bb+c" and Unescape can tell the two apart.
        if (character == ' ') {
            escaped += '+';
        } else if (NeedsEscape(byte)) {
            escaped += '%' + Digest::ToHex({&byte, 1});
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A percent sign without two hexadecimal digits after it stays as it is: "%41%4" gives
        // "A%4". At the end of the text the slice is empty, which counts as no escape.
        const auto escaped = text[i] == '%' ? ReadEscapedByte(text.substr(i + 1, kEscapeDigits)) : std::nullopt;
        if (escaped) {
            plain += *escaped;
            i += kEscapeDigits;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string Url::PathAndQuery() const {
    return query.empty() ? path : path + '?' + query;
}

} // namespace velmora
