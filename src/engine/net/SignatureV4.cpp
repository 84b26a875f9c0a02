/*
 * Builds a request signature in stages: the canonical request is hashed into the string to sign,
 * which is then signed with a key derived for one date, region and service. AuthorizationHeader
 * runs the whole chain and puts the result beside the credential and the header names. The
 * functions depend on their arguments alone and share no state.
 */
#include "engine/net/SignatureV4.h"

#include "engine/core/Format.h"
#include "engine/crypto/Digest.h"

#include <chrono>
#include <fmt/chrono.h>
#include <fmt/format.h>

namespace velmora::SignatureV4 {

namespace {

constexpr size_t kDateLength = 8;

std::string Lower(std::string text) {
    for (char& c : text) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

std::string HashHex(ByteView bytes) {
    return Digest::ToHex(Digest::Sha256(bytes));
}

Bytes Hmac(ByteView key, std::string_view message) {
    return Digest::HmacSha256(key, AsBytes(message));
}

std::string SignedHeaders(const Request& request) {
    std::string names;
    // Walks the same map in the same order as CanonicalRequest, so the names listed match the
    // header lines signed.
    for (const auto& [name, value] : request.headers) {
        if (!names.empty()) {
            names += ';';
        }
        names += Lower(name);
    }
    return names;
}

std::string CanonicalRequest(const Request& request) {
    std::string headers;
    for (const auto& [name, value] : request.headers) {
        // Each header ends its own line, and the format below adds another break, so a blank line
        // parts the headers from the list of names. The signature depends on it.
        headers += fmt::format("{}:{}\n", Lower(name), value);
    }
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, request.canonicalUri, request.canonicalQuery, headers,
                       SignedHeaders(request), request.payloadHash);
}

std::string CredentialScope(std::string_view date, const Credentials& credentials) {
    return fmt::format("{}/{}/{}/{}", date, credentials.region, credentials.service, kTerminator);
}

std::string StringToSign(const Request& request, std::string_view amzDate, const Credentials& credentials) {
    // The scope's date is cut from the same timestamp, so the two cannot disagree.
    return fmt::format("{}\n{}\n{}\n{}", kAlgorithm, amzDate,
                       CredentialScope(amzDate.substr(0, kDateLength), credentials),
                       HashHex(AsBytes(CanonicalRequest(request))));
}

Bytes SigningKey(std::string_view date, const Credentials& credentials) {
    // Each result is the key of the next step, so the order of date, region, service and
    // terminator is fixed. The steps pass on raw bytes; hexadecimal digits here would give another
    // key.
    const Bytes secret = ToBytes(Concat("AWS4", credentials.secretAccessKey));
    const Bytes dateKey = Hmac(secret, date);
    const Bytes regionKey = Hmac(dateKey, credentials.region);
    const Bytes serviceKey = Hmac(regionKey, credentials.service);
    return Hmac(serviceKey, kTerminator);
}

std::string Signature(const Request& request, std::string_view amzDate, const Credentials& credentials) {
    const Bytes key = SigningKey(amzDate.substr(0, kDateLength), credentials);
    // Only this last result becomes hexadecimal.
    return Digest::ToHex(Hmac(key, StringToSign(request, amzDate, credentials)));
}

std::string AuthorizationHeader(const Request& request, std::string_view amzDate, const Credentials& credentials) {
    return fmt::format("{} Credential={}/{},SignedHeaders={},Signature={}", kAlgorithm, credentials.accessKeyId,
                       CredentialScope(amzDate.substr(0, kDateLength), credentials), SignedHeaders(request),
                       Signature(request, amzDate, credentials));
}

std::string AmzDate(int64_t unixSeconds) {
    // A time point in whole seconds makes the seconds print without a fraction.
    const std::chrono::sys_seconds moment{std::chrono::seconds(unixSeconds)};
    return fmt::format("{:%Y%m%dT%H%M%SZ}", moment);
}

} // namespace velmora::SignatureV4
