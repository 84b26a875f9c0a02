#include "backend/ObjectStore.h"

#include "engine/app/Application.h"
#include "engine/net/SignatureV4.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::backend {
namespace {

constexpr int64_t kNow = 1704164645; // 20240102T030405Z
const ObjectStore::Keys kKeys{.accessKeyId = "AKIAVELMORATESTKEY01",
                              .secretAccessKey = "c2VjcmV0LWtleS1mb3ItdGhlLWxvY2FsLXN0b3Jl"};

/// A PUT signed as the game signs one, with what a test changes applied after the signing.
HttpRequest SignedPut(const std::string& body, const std::string& secret = kKeys.secretAccessKey) {
    const std::string amzDate = SignatureV4::AmzDate(kNow);
    const std::string hash = SignatureV4::HashHex(AsBytes(body));
    const SignatureV4::Request signedPart{.method = "PUT",
                                          .canonicalUri = "/tools/room.png",
                                          .headers = {{"Content-Type", "image/png"},
                                                      {"Host", "127.0.0.1:9000"},
                                                      {"x-amz-acl", "public-read"},
                                                      {"x-amz-content-sha256", hash},
                                                      {"x-amz-date", amzDate}},
                                          .payloadHash = hash};
    const SignatureV4::Credentials credentials{
        .accessKeyId = kKeys.accessKeyId, .secretAccessKey = secret, .region = "us-west-1", .service = "s3"};
    HttpRequest request{.method = "PUT", .path = "/tools/room.png", .host = "127.0.0.1:9000", .body = body};
    for (const auto& [name, value] : signedPart.headers) {
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        request.headers.emplace_back(lower, value);
    }
    request.headers.emplace_back("authorization", SignatureV4::AuthorizationHeader(signedPart, amzDate, credentials));
    return request;
}

void SetHeader(HttpRequest& request, const std::string& name, const std::string& value) {
    for (auto& header : request.headers) {
        if (header.first == name) {
            header.second = value;
        }
    }
}

TEST(ObjectStore, TakesOnlyAPutSignedWithItsOwnKeyForThisBodyAndTime) {
    Database database(Application::DataPath() / "store.sqlite");
    database.ExecuteScript(ObjectStore::kSchema);
    const ObjectStore store(database, kKeys);

    struct Case {
        const char* what;
        std::function<void(HttpRequest&)> change;
        int64_t now = kNow;
        const char* refusal = "";
    };
    const Case cases[] = {
        {"as signed", [](HttpRequest&) {}},
        {"another body", [](HttpRequest& r) { r.body = "other"; }, kNow, "the body does not match its hash"},
        {"another path", [](HttpRequest& r) { r.path = "/tools/other.png"; }, kNow, "the signature does not match"},
        {"another type", [](HttpRequest& r) { SetHeader(r, "content-type", "text/html"); }, kNow,
         "the signature does not match"},
        {"unsigned", [](HttpRequest& r) { SetHeader(r, "authorization", ""); }, kNow, "the request is not signed"},
        {"sent long ago", [](HttpRequest&) {}, kNow + 3600, "the request's time is too far from the store's"},
        {"wrong secret", [](HttpRequest& r) { r = SignedPut(r.body, "bm90LXRoZS1zZWNyZXQ="); }, kNow,
         "the signature does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request = SignedPut("picture");
        c.change(request);
        EXPECT_EQ(store.CheckSignature(request, c.now), c.refusal);
    }
    EXPECT_EQ(ObjectStore(database, {}).CheckSignature(SignedPut("picture"), kNow),
              "this store takes no signed writes");
}

TEST(ObjectStore, StoresAnAcceptedPutAndAnswersItsTagToAHeadButRefusesUnsignedWritesOutsideThePublicFolders) {
    Database database(Application::DataPath() / "store.sqlite");
    database.ExecuteScript(ObjectStore::kSchema);
    ObjectStore store(database, kKeys);

    const HttpReply stored = store.Serve(SignedPut("picture"), kNow);
    EXPECT_EQ(stored.status, HttpStatus::Ok);
    EXPECT_TRUE(stored.body.empty());
    const HttpReply head = store.Serve({.method = "HEAD", .path = "/tools/room.png"}, kNow);
    EXPECT_EQ(head.status, HttpStatus::Ok);
    EXPECT_EQ(head.headers, stored.headers);
    EXPECT_EQ(store.Serve({.method = "HEAD", .path = "/tools/none.png"}, kNow).status, HttpStatus::NotFound);

    EXPECT_EQ(store.Serve({.method = "PUT", .path = "/tools/x.png", .body = "x"}, kNow).status, HttpStatus::Forbidden);
    EXPECT_EQ(store.Serve({.method = "PUT", .path = "/vl_ss/7/x.jpg", .body = "x"}, kNow).status, HttpStatus::Ok);
    EXPECT_EQ(store.Serve({.method = "PUT", .path = "/vl_ss/../tools/x.png", .body = "x"}, kNow).status,
              HttpStatus::Forbidden);
}

} // namespace
} // namespace velmora::backend
