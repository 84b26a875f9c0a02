#include "engine/net/SignatureV4.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const SignatureV4::Credentials kExampleKeys{.accessKeyId = "AKIDEXAMPLE",
                                            .secretAccessKey = "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY",
                                            .region = "us-east-1",
                                            .service = "service"};

TEST(SignatureV4, SignsThePublishedPlainGetAsItsTestSuiteDoes) {
    const SignatureV4::Request request{
        .method = "GET",
        .canonicalUri = "/",
        .headers = {{"Host", "example.amazonaws.com"}, {"X-Amz-Date", "20150830T123600Z"}},
        .payloadHash = SignatureV4::HashHex({})};

    EXPECT_EQ(SignatureV4::CanonicalRequest(request),
              "GET\n/\n\nhost:example.amazonaws.com\nx-amz-date:20150830T123600Z\n\nhost;x-amz-date\n"
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(SignatureV4::AuthorizationHeader(request, "20150830T123600Z", kExampleKeys),
              "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request,"
              "SignedHeaders=host;x-amz-date,"
              "Signature=5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31");
}

TEST(SignatureV4, SignsAnUploadWithAllFiveHeadersInNameOrder) {
    const std::string bodyHash = SignatureV4::HashHex(AsBytes("hello"));
    const SignatureV4::Request request{.method = "PUT",
                                       .canonicalUri = "/dovotools/velmora/device_screenshots/a.png",
                                       .headers = {{"x-amz-acl", "public-read"},
                                                   {"x-amz-date", "20240102T030405Z"},
                                                   {"x-amz-content-sha256", bodyHash},
                                                   {"Content-Type", "image/png"},
                                                   {"Host", "storage.example"}},
                                       .payloadHash = bodyHash};
    const SignatureV4::Credentials keys{.accessKeyId = "AKIAIOSFODNN7EXAMPLE",
                                        .secretAccessKey = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY",
                                        .region = "us-west-1",
                                        .service = "s3"};

    EXPECT_EQ(bodyHash, "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824");
    EXPECT_EQ(SignatureV4::SignedHeaders(request), "content-type;host;x-amz-acl;x-amz-content-sha256;x-amz-date");
    EXPECT_EQ(SignatureV4::CredentialScope("20240102", keys), "20240102/us-west-1/s3/aws4_request");
    EXPECT_EQ(SignatureV4::Signature(request, "20240102T030405Z", keys),
              "b7f2b02d3dac12b2d276f37337fbd397e7b2df93d7758eb5b7877fec7caec54a");
}

TEST(SignatureV4, DatesARequestInUtcWithTheScopeDateItsFirstEightCharacters) {
    // One second before midnight and midnight itself: the scope's day follows the header's.
    EXPECT_EQ(SignatureV4::AmzDate(1704153599), "20240101T235959Z");
    EXPECT_EQ(SignatureV4::AmzDate(1704153600), "20240102T000000Z");
}

} // namespace
} // namespace velmora
