/*
 * Keeps uploaded files as rows of one table and decides who may write them. A request that Handles
 * claims goes to Serve, which checks the path and passes it to Put or Head. Put judges a write
 * either by a signature made with the store's key or, when none is offered, by the signed-in
 * player's folder, ownership and quota. Both checks answer with a reason, empty for success, which
 * Refuse turns into an error reply.
 */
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

// Keeps empty parts, so callers can rely on the count: "a;;b" gives three parts, and an empty text
// gives one empty part.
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
    // The parts must stand in this order with bare commas between them; a space after a comma
    // hides the next mark, and the header is refused.
    if (parts.size() != 3 || !parts[0].starts_with(kCredentialMark) || !parts[1].starts_with(kSignedHeadersMark) ||
        !parts[2].starts_with(kSignatureMark)) {
        return std::nullopt;
    }
    const std::vector<std::string> scope = SplitOn(std::string_view(parts[0]).substr(kCredentialMark.size()), '/');
    // The scope is key id, date, region, service and terminator. A key id that holds a "/" would
    // make a sixth part and be refused.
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
    // Reads a fixed run of digits. The length check above keeps every index in range, and with at
    // most four digits the value cannot overflow.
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
    // A leap second, 60, is let through and counts as the first second of the next minute.
    if (!date.ok() || *hours > 23 || *minutes > 59 || *seconds > 60) {
        return std::nullopt;
    }
    // Days since 1970 plus the time of day: "19700102T000001Z" gives 1 * 86400 + 1 = 86401.
    return std::chrono::sys_days(date).time_since_epoch().count() * 86400 + *hours * 3600 + *minutes * 60 + *seconds;
}

// The comparison takes as long wherever the texts first differ, so its timing does not tell how
// much of a signature was right. Only a difference in length ends it early.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

HttpReply Refuse(HttpStatus status, std::string_view code, std::string_view reason) {
    Log::Info("The object store refused a request: {0}", reason);
    return {.status = status,
            .contentType = "application/xml",
            .body = Concat("<Error><Code>", code, "</Code><Message>", reason, "</Message></Error>")};
}

/// The players' folder that holds the path, and whether the path must name its player; nothing outside them.
std::optional<bool> PlayersFolderOf(std::string_view path) {
    if (path.find("/../") != std::string_view::npos) {
        return std::nullopt;
    }
    for (const auto& [folder, namesPlayer] : ObjectStore::kPlayersFolders) {
        // The path must go on after the folder, so "/vl_ss/" alone is no object.
        if (path.starts_with(folder) && path.size() > folder.size()) {
            return namesPlayer;
        }
    }
    return std::nullopt;
}

/// The game names a room's picture "…_u<account>.jpg", after the id that the server gave the player.
bool NamesPlayer(std::string_view path, AccountId player) {
    // The "_u" before the number keeps ids apart that end alike: "_u142.jpg" does not end with
    // "_u42.jpg".
    return path.ends_with(Concat("_u", player, ".jpg"));
}

int64_t FirstNumber(Rows rows) {
    return rows.Next() ? rows.Integer(0) : 0;
}

} // namespace

bool ObjectStore::Handles(const HttpRequest& request) {
    return (request.method == "PUT" || request.method == "HEAD") && !request.path.starts_with("/api/");
}

HttpReply ObjectStore::Serve(const HttpRequest& request, int64_t now, std::optional<AccountId> player) {
    // Refuses "" and "/" by length first, so front() is never asked of an empty path.
    if (request.path.size() < 2 || request.path.size() > kMaxPathLength || request.path.front() != '/') {
        return Refuse(HttpStatus::BadRequest, "InvalidURI", "The object's path cannot be used");
    }
    // Whatever is not a PUT is answered as a HEAD, so callers ask Handles first.
    return request.method == "PUT" ? Put(request, now, player) : Head(request);
}

void ObjectStore::Expire(int64_t now) {
    // Age alone decides, whoever wrote the object. Writing a path again renews its time, and an
    // object exactly as old as the limit stays.
    _database.Execute("DELETE FROM uploaded_objects WHERE stored < ?", now - _quota.keptSeconds);
}

std::string ObjectStore::CheckSignature(const HttpRequest& request, int64_t now) const {
    // Comes before any computation, because anyone could make a signature that matches an empty
    // secret.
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
    // The scope's date is part of what the signing key is derived from, so it must be the day of
    // the request's own time.
    if (!sent || amzDate.substr(0, 8) != authorization->date) {
        return "the request's date is missing or does not match its scope";
    }
    // Limits how long a signed request stays usable, in both directions: 900 seconds apart passes,
    // 901 does not.
    if (std::abs(*sent - now) > kAllowedClockSkew) {
        return "the request's time is too far from the store's";
    }
    const std::string payloadHash = request.Header("x-amz-content-sha256");
    // The signature covers this header, not the body itself, so hashing the body here is what ties
    // the two together.
    if (payloadHash != SignatureV4::HashHex(AsBytes(request.body))) {
        return "the body does not match its hash";
    }
    SignatureV4::Request signedRequest{.method = request.method,
                                       .canonicalUri = request.path,
                                       .canonicalQuery = request.query,
                                       .payloadHash = payloadHash};
    // Only the headers that the sender listed enter the computation. Names are compared exactly,
    // case included.
    for (const std::string& name : authorization->signedHeaders) {
        const auto found = std::ranges::find(request.headers, name, &std::pair<std::string, std::string>::first);
        if (found == request.headers.end()) {
            return Concat("the signed header ", name, " is missing");
        }
        signedRequest.headers.emplace(name, found->second);
    }
    // The date and the body's hash enter the signature whether listed or not; the host does so
    // only when listed.
    if (!signedRequest.headers.contains("host")) {
        return "the host is not signed";
    }
    const SignatureV4::Credentials credentials{.accessKeyId = _keys.accessKeyId,
                                               .secretAccessKey = _keys.secretAccessKey,
                                               .region = _keys.region,
                                               .service = kService};
    // Recomputed with the store's own secret from the request as received, so a changed method,
    // path, query or listed header gives another result.
    if (!SameText(SignatureV4::Signature(signedRequest, amzDate, credentials), authorization->signature)) {
        return "the signature does not match";
    }
    return {};
}

std::string ObjectStore::CheckPlayersWrite(const HttpRequest& request, AccountId player) {
    const std::optional<bool> namesPlayer = PlayersFolderOf(request.path);
    // An empty answer means no players' folder, while false means a folder whose paths need not
    // name the player; the two must be tested apart.
    if (!namesPlayer) {
        return "a player writes only in the players' folders";
    }
    if (*namesPlayer && !NamesPlayer(request.path, player)) {
        return "the path is not the player's";
    }
    // In a folder whose paths name nobody, this is what keeps one player from replacing another's
    // object.
    Rows owner = _database.Query("SELECT account FROM uploaded_objects WHERE path = ?", request.path);
    if (owner.Next() && owner.Integer(0) != player) {
        return "the object is another's";
    }
    const auto size = static_cast<int64_t>(request.body.size());
    if (size > _quota.objectBytes) {
        return "the object is larger than an upload may be";
    }
    // Leaves out the object that this write replaces. With 14 MiB elsewhere and 2 MiB at this
    // path, a new 2 MiB body makes 16 MiB and still fits the default quota; counting the old one
    // would make 18.
    const int64_t players = FirstNumber(_database.Query("SELECT COALESCE(SUM(size), 0) FROM uploaded_objects "
                                                        "WHERE account = ? AND path <> ?",
                                                        player, request.path));
    if (players + size > _quota.playerBytes) {
        return "the player's uploads are full";
    }
    // Objects without an account, written with the store's key, do not count towards the players'
    // total.
    const int64_t all = FirstNumber(_database.Query("SELECT COALESCE(SUM(size), 0) FROM uploaded_objects WHERE "
                                                    "account IS NOT NULL AND path <> ?",
                                                    request.path));
    if (all + size > _quota.storeBytes) {
        return "the store's uploads are full";
    }
    return {};
}

HttpReply ObjectStore::Put(const HttpRequest& request, int64_t now, std::optional<AccountId> player) {
    // A request that offers a signature stands or falls by it: a bad one is refused even when the
    // request also carries a valid session.
    const bool keySigned = request.Header("authorization").starts_with(SignatureV4::kAlgorithm);
    if (keySigned) {
        if (const std::string problem = CheckSignature(request, now); !problem.empty()) {
            return Refuse(HttpStatus::Forbidden, "SignatureDoesNotMatch", problem);
        }
    } else if (!player) {
        return Refuse(HttpStatus::Forbidden, "AccessDenied", "the request is not signed");
    } else if (const std::string problem = CheckPlayersWrite(request, *player); !problem.empty()) {
        return Refuse(HttpStatus::Forbidden, "AccessDenied", problem);
    }
    // Stored with its quotes, so that a later HEAD gives the same tag as this reply.
    const std::string etag = Concat("\"", Digest::ToHex(Digest::Md5(AsBytes(request.body))), "\"");
    const std::string contentType = request.Header("content-type");
    // Zero becomes NULL in the statement below, since the column refers to an account. Without a
    // signature the player is known to be set, as the branch above refused the rest.
    const int64_t owner = keySigned ? 0 : *player;
    // Replaces the whole row, owner and time included, so a key-signed write over a player's
    // object leaves it without an owner and out of their quota.
    _database.Execute("INSERT OR REPLACE INTO uploaded_objects(path, account, contentType, etag, size, stored, body) "
                      "VALUES(?, NULLIF(?, 0), ?, ?, ?, ?, ?)",
                      request.path, owner, contentType, etag, static_cast<int64_t>(request.body.size()), now,
                      AsBytes(request.body));
    return {.headers = {{"ETag", etag}}};
}

// Answers from the stored type and tag without loading the body; an unknown path gives a plain
// 404.
HttpReply ObjectStore::Head(const HttpRequest& request) {
    Rows rows = _database.Query("SELECT contentType, etag FROM uploaded_objects WHERE path = ?", request.path);
    if (!rows.Next()) {
        return {.status = HttpStatus::NotFound};
    }
    return {.contentType = rows.Text(0), .headers = {{"ETag", rows.Text(1)}}};
}

} // namespace velmora::backend
