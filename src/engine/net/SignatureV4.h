#pragma once

#include "engine/core/Bytes.h"

#include <map>

/// The object store's request signing: a canonical request hashed, a string to sign, and a key derived from the secret
/// through the date, region and service. The client signs with it and the local storage endpoint checks with it, so
/// both agree by construction. Safe on any thread.
namespace velmora::SignatureV4 {

inline constexpr char kAlgorithm[] = "AWS4-HMAC-SHA256";
inline constexpr char kTerminator[] = "aws4_request";

/// What one signature is made of. The headers are sorted by name; their names are lower-cased when signed, their values
/// are signed as they stand.
struct Request {
    std::string method;
    /// The resource path, as sent.
    std::string canonicalUri;
    std::string canonicalQuery;
    std::map<std::string, std::string> headers;
    /// The hexadecimal SHA-256 of the body.
    std::string payloadHash;
};

struct Credentials {
    std::string accessKeyId;
    std::string secretAccessKey;
    std::string region;
    std::string service;
};

/// SHA-256 as 64 lower-case hexadecimal digits.
std::string HashHex(ByteView bytes);
Bytes Hmac(ByteView key, std::string_view message);

std::string CanonicalRequest(const Request& request);
/// The names of the signed headers, lower-cased and joined by ";".
std::string SignedHeaders(const Request& request);
/// "yyyyMMdd/region/service/aws4_request".
std::string CredentialScope(std::string_view date, const Credentials& credentials);
/// `amzDate` is the request's "yyyyMMddTHHmmssZ"; the scope's date is its first eight characters.
std::string StringToSign(const Request& request, std::string_view amzDate, const Credentials& credentials);
Bytes SigningKey(std::string_view date, const Credentials& credentials);
/// The signature of the request, as 64 lower-case hexadecimal digits.
std::string Signature(const Request& request, std::string_view amzDate, const Credentials& credentials);
/// The whole value of the "Authorization" header.
std::string AuthorizationHeader(const Request& request, std::string_view amzDate, const Credentials& credentials);
/// "yyyyMMddTHHmmssZ" of a moment in Unix seconds, in UTC.
std::string AmzDate(int64_t unixSeconds);

} // namespace velmora::SignatureV4
