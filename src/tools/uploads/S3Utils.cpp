/*
 * Sends files to S3 storage with signed PUT requests and keeps the bodies of failed uploads for
 * another try. Upload builds and signs the request, waits for it frame by frame and, on failure,
 * has AddFailedUpload write the body to the data folder and add a record to a list mirrored in
 * Preferences. RetryFailedUploads loads that list once, then works through it at intervals,
 * sending the bodies through Upload again. The loading has to come before a new failure is stored,
 * because StoreFailedUploads replaces the whole saved list with the one in memory.
 */
#include "tools/uploads/S3Utils.h"

#include "app/backend/WWWUtils.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/net/SignatureV4.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "messages/base/Json.h"

namespace velmora {

namespace {

constexpr char kEndpointSetting[] = "storageEndpoint";
constexpr char kRegionSetting[] = "storageRegion";
constexpr char kAccessKeySetting[] = "storageAccessKeyId";
constexpr char kSecretSetting[] = "storageSecretAccessKey";
constexpr char kDefaultRegion[] = "us-west-1";
constexpr char kService[] = "s3";

// The working copy of the retry list. Each change to it is followed by StoreFailedUploads, except
// while loading, so that the saved list matches.
Global<std::vector<FailedUpload>> failedUploads;

SignatureV4::Credentials CredentialsFromSettings() {
    return {.accessKeyId = Settings::Text(kAccessKeySetting),
            .secretAccessKey = Settings::Text(kSecretSetting),
            .region = Settings::Text(kRegionSetting, kDefaultRegion),
            .service = kService};
}

/// The endpoint's host as the signature names it: the address without its scheme and path.
std::string EndpointHost() {
    std::string host = Settings::Text(kEndpointSetting);
    // The three characters of the separator go with the scheme: for an https endpoint find gives
    // 5, so 8 characters are erased. A port stays, as it belongs to the host that is signed.
    if (const size_t scheme = host.find("://"); scheme != std::string::npos) {
        host.erase(0, scheme + 3);
    }
    // Without a slash, find gives npos and substr keeps the whole text.
    return host.substr(0, host.find('/'));
}

/// A version 4 identifier in its 36-character form.
std::string NewGuid() {
    std::string hex = SecureRandom::NextHex(16);
    // Position 12 opens the third group and holds the version digit; position 16 opens the fourth
    // and holds the variant, which must be 8, 9, a or b.
    hex[12] = '4';
    hex[16] = "89ab"[SecureRandom::NextBelow(4)];
    return Concat(hex.substr(0, 8), "-", hex.substr(8, 4), "-", hex.substr(12, 4), "-", hex.substr(16, 4), "-",
                  hex.substr(20));
}

// Gives an empty text for success, which is what Upload tests. Any reply body counts as a failure,
// whatever the status code, and is checked first because it says more than the code does. S3
// answers a plain successful PUT with no body.
std::string ClassifyFailure(const WebRequest& request) {
    if (!request.Data().empty()) {
        return Concat("Response: ", request.Text());
    }
    if (request.GetResult() == WebRequest::Result::ConnectionError) {
        return Concat("Upload failed: ", request.Error());
    }
    if (request.GetResult() == WebRequest::Result::ProtocolError || request.ResponseCode() >= 400) {
        return Concat("Upload failed: HTTP ", request.ResponseCode());
    }
    return {};
}

} // namespace

// Adds https only when the setting names no scheme. A slash at the end of the setting is kept, so
// the setting should have none when the resource begins with one.
std::string S3Utils::kBaseS3Url() {
    const std::string endpoint = Settings::Text(kEndpointSetting);
    return endpoint.find("://") == std::string::npos ? Concat("https://", endpoint) : endpoint;
}

bool S3Utils::IsConfigured() {
    const SignatureV4::Credentials credentials = CredentialsFromSettings();
    // The host is tested rather than the base address, which is never empty because of the added
    // scheme. The region needs no test, as it has a default.
    return !EndpointHost().empty() && !credentials.accessKeyId.empty() && !credentials.secretAccessKey.empty();
}

const std::vector<FailedUpload>& S3Utils::FailedUploads() {
    return *failedUploads;
}

// Accepts only a file directly in the data folder. Normalising first resolves dots in the path: a
// name in a subfolder fails, and so does one that climbs out with two dots. The comparison works
// on the text of the paths and does not touch the disk.
bool S3Utils::IsInDataFolder(const std::string& path) {
    const Files::Path file = Files::Path(path).lexically_normal();
    const Files::Path folder = Application::DataPath().lexically_normal();
    return file.is_absolute() && file.has_filename() && file.parent_path() == folder;
}

std::string S3Utils::GetHashSha256(ByteView bytes) {
    return SignatureV4::HashHex(bytes);
}

Bytes S3Utils::GetHmacSha256(ByteView key, const std::string& message) {
    return SignatureV4::Hmac(key, message);
}

// A version 4 key is derived from the secret, date, region and service, so it is good for that one
// day, region and service.
Bytes S3Utils::GetSignatureKey(const std::string& date) {
    return SignatureV4::SigningKey(date, CredentialsFromSettings());
}

std::string S3Utils::GetAmazonAuthenticationHeader(const std::string& method, const std::string& canonicalURI,
                                                   const std::map<std::string, std::string>& sortedHeaders) {
    // Looks names up exactly as written, in lower case here; a missing header gives an empty text
    // and no error.
    const auto found = [&](const char* name) {
        const auto entry = sortedHeaders.find(name);
        return entry == sortedHeaders.end() ? std::string() : entry->second;
    };
    // The hash and date are taken from the headers themselves, so the signed values cannot differ
    // from the ones sent.
    const SignatureV4::Request request{.method = method,
                                       .canonicalUri = canonicalURI,
                                       .headers = sortedHeaders,
                                       .payloadHash = found("x-amz-content-sha256")};
    return SignatureV4::AuthorizationHeader(request, found("x-amz-date"), CredentialsFromSettings());
}

Routine S3Utils::Upload(std::string resource, Bytes bytes, std::string contentType, Action<std::string> failureCallback,
                        Action<> successCallback) {
    // For an empty payload or resource neither callback runs; the caller sees only that the
    // routine has ended.
    if (bytes.empty()) {
        Log::Info("Payload Empty");
        co_return;
    }
    if (resource.empty()) {
        Log::Info("Resource empty");
        co_return;
    }
    if (!IsConfigured()) {
        // Nothing is sent and nothing is kept: without an endpoint there is nowhere to retry either.
        Log::Info("Uploads are not configured; {0} is not sent", resource);
        failureCallback.InvokeIfSet("Upload failed: no storage endpoint is configured");
        co_return;
    }
    // The resource is both the end of the address and the path that is signed, so it must begin
    // with a slash and match the path of the request exactly.
    const std::string url = Concat(kBaseS3Url(), resource);
    Log::Info("Uploading to {0}", url);
    const auto request = WebRequest::Put(url, bytes);
    // Ordered by name, which is also the order in which they are set and signed.
    std::map<std::string, std::string> headers{{"x-amz-acl", "public-read"},
                                               {"x-amz-date", SignatureV4::AmzDate(Clock::UnixSeconds())},
                                               {"x-amz-content-sha256", GetHashSha256(bytes)},
                                               {"Content-Type", contentType}};
    for (const auto& [name, value] : headers) {
        request->SetRequestHeader(name, value);
    }
    // The HTTP client sends Host from the address; the entry makes it part of the signature.
    headers.emplace("Host", EndpointHost());
    // Signing comes last: a signed header that is added or changed afterwards would make the
    // signature wrong.
    request->SetRequestHeader("Authorization", GetAmazonAuthenticationHeader("PUT", resource, headers));
    request->SetTimeout(kUploadTimeout);
    co_yield NextFrame();
    request->Send();
    while (!request->IsDone()) {
        co_yield NextFrame();
    }
    const std::string failure = ClassifyFailure(*request);
    if (failure.empty()) {
        successCallback.InvokeIfSet();
        co_return;
    }
    Log::Error("{0}", failure);
    // The body is put aside before the callback runs, so the callback already finds the failure in
    // FailedUploads if the file could be written.
    AddFailedUpload(resource, bytes, contentType);
    failureCallback.InvokeIfSet(failure);
}

Routine S3Utils::GetEntityTag(std::string resource, Action<std::string> successCallback,
                              Action<std::string> errorCallback) {
    // Only the endpoint is needed, not the keys: no credentials are used here, and Upload marks
    // its objects as publicly readable.
    if (EndpointHost().empty()) {
        errorCallback.InvokeIfSet("no storage endpoint is configured");
        co_return;
    }
    co_yield WWWUtils::Head(
        Concat(kBaseS3Url(), resource),
        [successCallback](const WebRequest& reply) { successCallback.InvokeIfSet(reply.GetResponseHeader("etag")); },
        [errorCallback](const WebRequest& reply) { errorCallback.InvokeIfSet(reply.FailureText()); });
}

void S3Utils::AddFailedUpload(const std::string& remotePath, ByteView bytes, const std::string& contentType) {
    // A fresh name for each failure keeps two failed uploads of the same resource from overwriting
    // each other's body.
    const std::string localFilePath = (Application::DataPath() / NewGuid()).string();
    // The file is written before the record is added, so no record is made for a body that was not
    // kept.
    if (!Files::Write(localFilePath, bytes)) {
        Log::Error("The body of {0} could not be kept for a retry in {1}", remotePath, localFilePath);
        return;
    }
    failedUploads->push_back({remotePath, localFilePath, contentType});
    StoreFailedUploads();
}

void S3Utils::StoreFailedUploads() {
    Json::Array records;
    for (const FailedUpload& upload : *failedUploads) {
        records.push_back(Json::Object({{"remotePath", upload.remotePath},
                                        {"localFilePath", upload.localFilePath},
                                        {"contentType", upload.contentType}}));
    }
    Preferences::SetString(kFailedUploadsKey, Json(std::move(records)).ToString());
}

void S3Utils::LoadFailedUploads() {
    failedUploads->clear();
    const std::string stored = Preferences::GetString(kFailedUploadsKey);
    if (stored.empty()) {
        return;
    }
    try {
        const Json list = Json::Parse(stored);
        if (!list.IsArray()) {
            throw JsonError("not a list");
        }
        for (const Json& record : list.Elements()) {
            failedUploads->push_back({record["remotePath"].To<std::string>(), record["localFilePath"].To<std::string>(),
                                      record["contentType"].To<std::string>()});
        }
    } catch (const JsonError&) {
        Log::Info("Failed Upload list json seems to be corrupted: {0}", stored);
        // The list is taken whole or not at all: if the third record is bad, the two already added
        // are removed again.
        failedUploads->clear();
    }
}

Routine S3Utils::RetryPass() {
    // Works on a copy, because Upload adds a record to the list when it fails, which could
    // invalidate a loop over the list itself. New records therefore wait for the next pass.
    const std::vector<FailedUpload> snapshot = *failedUploads;
    for (const FailedUpload& upload : snapshot) {
        if (!IsInDataFolder(upload.localFilePath)) {
            // Only this class writes these records, always into the data folder; anything else is not read or deleted.
            Log::Error("The failed upload {0} names a file outside the data folder; it is dropped", upload.remotePath);
            std::erase(*failedUploads, upload);
            StoreFailedUploads();
            continue;
        }
        const std::optional<Bytes> bytes = Files::Read(upload.localFilePath);
        if (!bytes) {
            // Nothing can bring the body back, so the record goes; otherwise it would be reported every pass for ever.
            Log::Error("File {0} does not exist for re-uploading! How was this deleted?!", upload.localFilePath);
            std::erase(*failedUploads, upload);
            StoreFailedUploads();
            continue;
        }
        // A failed attempt has kept a fresh record and file at the end of the list already.
        co_yield Upload(upload.remotePath, *bytes, upload.contentType);
        // The old file and record go only after the attempt has ended, so an app closed in the
        // middle of an upload still has both at the next start.
        Files::Remove(upload.localFilePath);
        // Erased by value, not by position, since the list may have changed while the upload was
        // waiting.
        std::erase(*failedUploads, upload);
        StoreFailedUploads();
    }
}

Routine S3Utils::RetryFailedUploads() {
    LoadFailedUploads();
    while (true) {
        // Without this check, Upload would return without sending or keeping anything, and
        // RetryPass would then delete the stored body.
        if (IsConfigured()) {
            co_yield RetryPass();
        }
        // The wait starts when a pass has ended, so passes of this routine never overlap, however
        // long one takes.
        co_yield WaitForSecondsRealtime(kRetryInterval);
    }
}

} // namespace velmora
