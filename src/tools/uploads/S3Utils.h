#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Routine.h"

#include <map>

namespace velmora {

/// One signed upload that failed: its body waits in a file of the data folder for the next retry.
struct FailedUpload {
    std::string remotePath;
    std::string localFilePath;
    std::string contentType;

    bool operator==(const FailedUpload&) const = default;
};

/// Writes files to the object store with signed PUTs and reads an object's entity tag with a plain HEAD. Every signed
/// write that fails is kept, its body in a file of the data folder and its record in a stored list, which
/// `RetryFailedUploads` works off from every launch. The endpoint, its region and the two credentials are settings,
/// empty by default; without them nothing is sent. Main thread only; the caller runs each routine to its end.
class S3Utils {
public:
    static constexpr char kContentTypePng[] = "image/png";
    static constexpr char kContentTypeBinary[] = "binary/octet-stream";
    static constexpr int kUploadTimeout = 180;
    static constexpr char kFailedUploadsKey[] = "S3_FailedUploads";
    static constexpr float kRetryInterval = 60;

    /// The settings of the endpoint: "storageEndpoint" (a host, or an address with its scheme), "storageRegion",
    /// "storageAccessKeyId" and "storageSecretAccessKey"; also from VELMORA_ and the name in the environment.
    static std::string kBaseS3Url();
    static bool IsConfigured();

    static Routine Upload(std::string resource, Bytes bytes, std::string contentType,
                          Action<std::string> failureCallback = {}, Action<> successCallback = {});
    /// The "etag" header as the store sends it, quotes included. Any failure, a missing object too, reaches only the
    /// error callback.
    static Routine GetEntityTag(std::string resource, Action<std::string> successCallback,
                                Action<std::string> errorCallback = {});
    /// Never ends by itself: a pass over the stored list, then a minute's wait, and again.
    static Routine RetryFailedUploads();

    static std::string GetAmazonAuthenticationHeader(const std::string& method, const std::string& canonicalURI,
                                                     const std::map<std::string, std::string>& sortedHeaders);
    static std::string GetHashSha256(ByteView bytes);
    static Bytes GetSignatureKey(const std::string& date);
    static Bytes GetHmacSha256(ByteView key, const std::string& message);

    /// The list as it is now, in order.
    static const std::vector<FailedUpload>& FailedUploads();
    /// Whether a stored path names a file directly in the data folder, the only place a kept body is written.
    static bool IsInDataFolder(const std::string& path);

private:
    static void AddFailedUpload(const std::string& remotePath, ByteView bytes, const std::string& contentType);
    static void LoadFailedUploads();
    static void StoreFailedUploads();
    static Routine RetryPass();
};

} // namespace velmora
