/*
 * Drives an object store through two ways of being allowed to write: a PUT signed with the store's
 * key, and an unsigned PUT to a player folder on behalf of a signed-in account. Requests are built
 * in memory and handed straight to the store with an explicit time, so the age checks and expiry
 * need no waiting. Both paths work on a SQLite database that must hold the account tables as well
 * as the store's own before a store is used. In the quota test the writes accumulate, so the order
 * of its cases is part of what it checks.
 */
#include "backend/ObjectStore.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/net/SignatureV4.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::backend {
namespace {

constexpr int64_t kNow = 1704164645; // 20240102T030405Z
const ObjectStore::Keys kKeys{.accessKeyId = "AKIAVELMORATESTKEY01",
                              .secretAccessKey = "c2WlsdT9CQsjyR8ke6WrhVqkSSlkK7DwOQS2a1Gs"};

/// A PUT signed as the game signs one, with what a test changes applied after the signing.
HttpRequest SignedPut(const std::string& body, const std::string& secret = kKeys.secretAccessKey) {
    const std::string amzDate = SignatureV4::AmzDate(kNow);
    const std::string hash = SignatureV4::HashHex(AsBytes(body));
    // Signature V4 signs headers sorted by lower-case name, and this list is already in that
    // order. Keep it so when adding one.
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
    // The request carries the same values that were signed, so changing one afterwards breaks the
    // signature. Names are lowered because SetHeader compares them exactly.
    for (const auto& [name, value] : signedPart.headers) {
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        request.headers.emplace_back(lower, value);
    }
    // Added last, since the signature covers the other headers and cannot cover itself.
    request.headers.emplace_back("authorization", SignatureV4::AuthorizationHeader(signedPart, amzDate, credentials));
    return request;
}

// Replaces the value of a header that is already there. A name that is absent, or written in
// another case, changes nothing, and the test would then send the request as signed.
void SetHeader(HttpRequest& request, const std::string& name, const std::string& value) {
    for (auto& header : request.headers) {
        if (header.first == name) {
            header.second = value;
        }
    }
}

/// A store's tables beside those of the accounts that its players' uploads belong to.
Database StoreDatabase() {
    Database database(Application::DataPath() / "store.sqlite");
    database.ExecuteScript(Accounts::kSchema);
    database.ExecuteScript(ObjectStore::kSchema);
    return database;
}

AccountId NewAccount(Database& database) {
    return Accounts(database).Create(kNow, "127.0.0.1");
}

TEST(ObjectStore, TakesOnlyAPutSignedWithItsOwnKeyForThisBodyAndTime) {
    Database database = StoreDatabase();
    const ObjectStore store(database, kKeys);

    struct Case {
        const char* what;
        std::function<void(HttpRequest&)> change;
        int64_t now = kNow;
        // Empty means the signature is accepted; otherwise this is the exact text CheckSignature
        // returns.
        const char* refusal = "";
    };
    // Each change spoils one thing. Another body leaves the old hash in x-amz-content-sha256, so
    // the hash check refuses it, while another path or type keeps body and hash in agreement and
    // is caught by the signature. The wrong secret needs a complete new signing.
    const Case cases[] = {
        {"as signed", [](HttpRequest&) {}},
        {"another body", [](HttpRequest& r) { r.body = "other"; }, kNow, "the body does not match its hash"},
        {"another path", [](HttpRequest& r) { r.path = "/tools/other.png"; }, kNow, "the signature does not match"},
        {"another type", [](HttpRequest& r) { SetHeader(r, "content-type", "text/html"); }, kNow,
         "the signature does not match"},
        {"unsigned", [](HttpRequest& r) { SetHeader(r, "authorization", ""); }, kNow, "the request is not signed"},
        {"sent long ago", [](HttpRequest&) {}, kNow + 3600, "the request's time is too far from the store's"},
        {"wrong secret", [](HttpRequest& r) { r = SignedPut(r.body, "bm12ULXnMG4wNCGsPNR="); }, kNow,
         "the signature does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request = SignedPut("picture");
        c.change(request);
        EXPECT_EQ(store.CheckSignature(request, c.now), c.refusal);
    }
    // A store without keys refuses even a request that is correctly signed with kKeys.
    EXPECT_EQ(ObjectStore(database, {}).CheckSignature(SignedPut("picture"), kNow),
              "this store takes no signed writes");
}

TEST(ObjectStore, StoresAnAcceptedPutAndAnswersItsTagToAHeadButRefusesUnsignedWritesOutsideThePublicFolders) {
    Database database = StoreDatabase();
    ObjectStore store(database, kKeys);

    const HttpReply stored = store.Serve(SignedPut("picture"), kNow);
    EXPECT_EQ(stored.status, HttpStatus::Ok);
    EXPECT_TRUE(stored.body.empty());
    const HttpReply head = store.Serve({.method = "HEAD", .path = "/tools/room.png"}, kNow);
    EXPECT_EQ(head.status, HttpStatus::Ok);
    // The HEAD carries no signature, yet must return the same headers as the PUT did, tag
    // included.
    EXPECT_EQ(head.headers, stored.headers);
    EXPECT_EQ(store.Serve({.method = "HEAD", .path = "/tools/none.png"}, kNow).status, HttpStatus::NotFound);

    EXPECT_EQ(store.Serve({.method = "PUT", .path = "/tools/x.png", .body = "x"}, kNow).status, HttpStatus::Forbidden);
}

// Anyone could once fill the players' database through the public folders, with no quota and nothing ever removed.
TEST(ObjectStore, APlayersFolderTakesOnlyASignedInPlayersOwnPicturesWithinTheirQuotaAndLetsThemGoInTime) {
    Database database = StoreDatabase();
    ObjectStore store(database, kKeys, {.objectBytes = 10, .playerBytes = 25, .storeBytes = 40, .keptSeconds = 100});
    const AccountId ann = NewAccount(database);
    const AccountId ben = NewAccount(database);
    const AccountId cy = NewAccount(database);
    // The number after the last "u" names the owner, so the store can tell whose picture a path
    // is.
    const auto picture = [](AccountId player, int number) {
        return Concat("/vl_ss/7/", number, "_phone_u", player, ".jpg");
    };
    // Sends no headers at all, so only the path, the player and the quotas can decide the outcome.
    const auto put = [&](std::string path, std::optional<AccountId> player, std::string body = "0123456789",
                         int64_t now = kNow) {
        return store.Serve({.method = "PUT", .path = std::move(path), .body = std::move(body)}, now, player).status;
    };
    struct Case {
        const char* what;
        std::string path;
        std::optional<AccountId> player;
        std::string body = "0123456789";
        HttpStatus status = HttpStatus::Forbidden;
    };
    // The bytes add up from case to case. Ann's second write to picture 1 replaces the first, so
    // she holds 10, then 20 with picture 2; a third would make 30, over her 25. Ben's device test
    // brings the store to 30 and Cy's 8 bytes to 38. Ben's last 3 would make 41, over the store's
    // 40, though he himself would hold only 13. Refused writes must add nothing.
    const Case cases[] = {
        {"without a session", picture(ann, 1), std::nullopt},
        {"a device test without a session", "/vl/deviceTests/t1/x.jpg", std::nullopt},
        {"another's path", picture(ben, 1), ann},
        {"a path that names nobody", "/vl_ss/7/1_phone_.jpg", ann},
        {"outside the folders", "/tools/x.png", ann},
        {"the folder itself", "/vl_ss/", ann},
        {"out of the folder", "/vl_ss/../tools/x_u1.jpg", ann},
        {"too large", picture(ann, 1), ann, "0123456789A"},
        {"the player's own", picture(ann, 1), ann, "0123456789", HttpStatus::Ok},
        {"again", picture(ann, 1), ann, "9876543210", HttpStatus::Ok},
        {"a second", picture(ann, 2), ann, "0123456789", HttpStatus::Ok},
        {"beyond the player's quota", picture(ann, 3), ann},
        {"a device test", "/vl/deviceTests/t1/x.jpg", ben, "0123456789", HttpStatus::Ok},
        {"another's device test", "/vl/deviceTests/t1/x.jpg", cy},
        {"a third player's, within the store's quota", picture(cy, 1), cy, "01234567", HttpStatus::Ok},
        {"beyond the store's quota", picture(ben, 1), ben, "012"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(put(c.path, c.player, c.body), c.status) << c.what;
    }
    // The tag must belong to the body written last, 9876543210, not to the one it replaced.
    EXPECT_EQ(store.Serve({.method = "HEAD", .path = picture(ann, 1)}, kNow).headers,
              (std::vector<std::pair<std::string, std::string>>{{"ETag", "\"e388c1c5df4933fa01f6da9f92595589\""}}));

    // The limit is exclusive: an object exactly 100 seconds old is kept, so the store still holds
    // 38 bytes and Ben's 3 do not fit.
    store.Expire(kNow + 100);
    EXPECT_EQ(put(picture(ben, 1), ben, "012", kNow + 100), HttpStatus::Forbidden) << "nothing old enough yet";
    store.Expire(kNow + 101);
    EXPECT_EQ(store.Serve({.method = "HEAD", .path = picture(ann, 1)}, kNow + 101).status, HttpStatus::NotFound);
    // The same write that was refused a second earlier now fits, which shows that expiry gives
    // back the quota as well as removing the pictures.
    EXPECT_EQ(put(picture(ben, 1), ben, "012", kNow + 101), HttpStatus::Ok);
}

} // namespace
} // namespace velmora::backend
