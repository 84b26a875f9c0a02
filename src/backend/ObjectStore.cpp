#include "backend/ObjectStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/crypto/Digest.h"
#include "engine/net/SignatureV4.h"

#include <chrono>
#include <openssl/crypto.h>

namespace velmora::backend {

namespace {

constexpr std::string_view kCredentialMark = "Credential=";
constexpr std::string_view kSignedHeadersMark = "SignedHeaders=";
constexpr std::string_view kSignatureMark = "Signature=";
constexpr char kService[] = "s3";

struct Authorization {
    std::string accessKeyId;
    std::string date;
    std::string region;
    std::string service;
    std::vector<std::string> signedHeaders;
    std::string signature;
};

std::vector<std::string> SplitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::optional<Authorization> ParseAuthorization(std::string_view header) {
    const std::string prefix = Concat(SignatureV4::kAlgorithm, " ");
    if (!header.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::vector<std::string> parts = SplitOn(header.substr(prefix.size()), ',');
    if (parts.size() != 3 || !parts[0].starts_with(kCredentialMark) || !parts[1].starts_with(kSignedHeadersMark) ||
        !parts[2].starts_with(kSignatureMark)) {
        return std::nullopt;
    }
    const std::vector<std::string> scope = SplitOn(std::string_view(parts[0]).substr(kCredentialMark.size()), '/');
    if (scope.size() != 5 || scope[4] != SignatureV4::kTerminator) {
        return std::nullopt;
    }
    return Authorization{.accessKeyId = scope[0],
                         .date = scope[1],
                         .region = scope[2],
                         .service = scope[3],
                         .signedHeaders = SplitOn(std::string_view(parts[1]).substr(kSignedHeadersMark.size()), ';'),
                         .signature = parts[2].substr(kSignatureMark.size())};
}

/// Unix seconds of a "yyyyMMddTHHmmssZ" text; nothing for any other text.
std::optional<int64_t> ParseAmzDate(const std::string& text) {
    if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z') {
        return std::nullopt;
    }
    const auto number = [&](size_t start, size_t length) -> std::optional<int> {
        int value = 0;
        for (size_t i = start; i < start + length; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4), month = number(4, 2), day = number(6, 2);
    const auto hours = number(9, 2), minutes = number(11, 2), seconds = number(13, 2);
    if (!year || !month || !day || !hours || !minutes || !seconds) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *hours > 23 || *minutes > 59 || *seconds > 60) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date).time_since_epoch().count() * 86400 + *hours * 3600 + *minutes * 60 + *seconds;
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

HttpReply Refuse(HttpStatus status, std::string_view code, std::string_view reason) {
    Log::Info("The object store refused a request: {0}", reason);
    return {.status = status,
            .contentType = "application/xml",
            .body = Concat("<Error><Code>", code, "</Code><Message>", reason, "</Message></Error>")};
}

bool IsPublicFolder(std::string_view path) {
    return std::ranges::any_of(ObjectStore::kPublicFolders, [&](std::string_view folder) {
        return path.starts_with(folder) && path.find("/../") == std::string_view::npos;
    });
}

} // namespace

bool ObjectStore::Handles(const HttpRequest& request) {
    return (request.method == "PUT" || request.method == "HEAD") && !request.path.starts_with("/api/");
}

HttpReply ObjectStore::Serve(const HttpRequest& request, int64_t now) {
    if (request.path.size() < 2 || request.path.size() > kMaxPathLength || request.path.front() != '/') {
        return Refuse(HttpStatus::BadRequest, "InvalidURI", "The object's path cannot be used");
    }
    return request.method == "PUT" ? Put(request, now) : Head(request);
}

std::string ObjectStore::CheckSignature(const HttpRequest& request, int64_t now) const {
    if (_keys.accessKeyId.empty() || _keys.secretAccessKey.empty()) {
        return "this store takes no signed writes";
    }
    const std::optional<Authorization> authorization = ParseAuthorization(request.Header("authorization"));
    if (!authorization) {
        return "the request is not signed";
    }
    if (!SameText(authorization->accessKeyId, _keys.accessKeyId)) {
        return "the access key is not known";
    }
    if (authorization->region != _keys.region || authorization->service != kService) {
        return "the signature is for another region or service";
    }
    const std::string amzDate = request.Header("x-amz-date");
    const std::optional<int64_t> sent = ParseAmzDate(amzDate);
    if (!sent || amzDate.substr(0, 8) != authorization->date) {
        return "the request's date is missing or does not match its scope";
    }
    if (std::abs(*sent - now) > kAllowedClockSkew) {
        return "the request's time is too far from the store's";
    }
    const std::string payloadHash = request.Header("x-amz-content-sha256");
    if (payloadHash != SignatureV4::HashHex(AsBytes(request.body))) {
        return "the body does not match its hash";
    }
    SignatureV4::Request signedRequest{.method = request.method,
                                       .canonicalUri = request.path,
                                       .canonicalQuery = request.query,
                                       .payloadHash = payloadHash};
    for (const std::string& name : authorization->signedHeaders) {
        const auto found = std::ranges::find(request.headers, name, &std::pair<std::string, std::string>::first);
        if (found == request.headers.end()) {
            return Concat("the signed header ", name, " is missing");
        }
        signedRequest.headers.emplace(name, found->second);
    }
    if (!signedRequest.headers.contains("host")) {
        return "the host is not signed";
    }
    const SignatureV4::Credentials credentials{.accessKeyId = _keys.accessKeyId,
                                               .secretAccessKey = _keys.secretAccessKey,
                                               .region = _keys.region,
                                               .service = kService};
    if (!SameText(SignatureV4::Signature(signedRequest, amzDate, credentials), authorization->signature)) {
        return "the signature does not match";
    }
    return {};
}

HttpReply ObjectStore::Put(const HttpRequest& request, int64_t now) {
    const bool signedRequest = !request.Header("authorization").empty();
    if (!signedRequest && !IsPublicFolder(request.path)) {
        return Refuse(HttpStatus::Forbidden, "AccessDenied", "the request is not signed");
    }
    if (signedRequest) {
        if (const std::string problem = CheckSignature(request, now); !problem.empty()) {
            return Refuse(HttpStatus::Forbidden, "SignatureDoesNotMatch", problem);
        }
    }
    const std::string etag = Concat("\"", Digest::ToHex(Digest::Md5(AsBytes(request.body))), "\"");
    std::string contentType = request.Header("content-type");
    _database.Execute("INSERT OR REPLACE INTO storedObjects(path, contentType, etag, body) VALUES(?, ?, ?, ?)",
                      request.path, contentType, etag, AsBytes(request.body));
    return {.headers = {{"ETag", etag}}};
}

HttpReply ObjectStore::Head(const HttpRequest& request) {
    Rows rows =
        _database.Query("SELECT contentType, etag, length(body) FROM storedObjects WHERE path = ?", request.path);
    if (!rows.Next()) {
        return {.status = HttpStatus::NotFound};
    }
    return {.contentType = rows.Text(0), .headers = {{"ETag", rows.Text(1)}}};
}

} // namespace velmora::backend
