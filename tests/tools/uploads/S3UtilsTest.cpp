/*
 * Sends uploads from the game to a backend running inside the test, and follows what becomes of
 * those that fail. Each test starts the game with storage settings, starts the retry routine and
 * uploads through S3Utils. It then compares the stored object's entity tag, the list of failed
 * uploads, its JSON in the preferences and the body files on disk. The backend belongs to the
 * fixture and lives through game restarts, so a test can relaunch with another key against the
 * same store.
 */
#include "tools/uploads/S3Utils.h"

#include "backend/Backend.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/crypto/Digest.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The game and the backend share this key id in every configured launch, so a wrong key in these
// tests differs by its secret alone.
constexpr char kKeyId[] = "AKIAVELMORATESTKEY01";
constexpr char kSecret[] = "c2WlsdT9CQsjyR8ke6WrhVqkSSlkK7DwOQS2a1Gs";
constexpr char kResource[] = "/dovotools/velmora/device_screenshots/room.png";

/// The game's uploads against the local backend's object store, which checks every signature.
class S3UtilsTest : public testing::Test {
protected:
    void SetUp() override { LaunchWith(kSecret); }

    // Restarts the game with its storage settings pointing at the backend's port. With configured
    // false the settings are left out altogether, and the secret is ignored.
    void LaunchWith(const std::string& secret, bool configured = true) {
        LaunchOptions options = test::DefaultOptions();
        if (configured) {
            options.settings = {{"storageEndpoint", Concat("http://127.0.0.1:", backend.Port())},
                                {"storageAccessKeyId", kKeyId},
                                {"storageSecretAccessKey", secret}};
        }
        test::Restart(options);
    }

    // Steps frames until the routine ends or the time is up. ASSERT_TRUE needs a function
    // returning void and leaves only this one, which is why the helpers below pass their results
    // through shared holders.
    static void Run(const Routine& routine, double seconds = 10) {
        RoutineScheduler::Start(routine);
        ASSERT_TRUE(test::StepUntil([&] { return routine.IsDone(); }, seconds));
    }

    // Both members keep these initial values when neither callback is called, which tells a silent
    // refusal from a failure.
    struct Outcome {
        std::optional<std::string> failure;
        bool succeeded = false;
    };

    Outcome UploadNow(const std::string& resource, const std::string& body) {
        const auto outcome = New<Outcome>();
        Run(S3Utils::Upload(
            resource, ToBytes(body), S3Utils::kContentTypePng,
            [outcome](std::string failure) { outcome->failure = failure; }, [outcome] { outcome->succeeded = true; }));
        return *outcome;
    }

    // Stays empty when the callback brings no tag, which the tests take to mean that nothing is
    // stored at that path.
    std::optional<std::string> EntityTag(const std::string& resource) {
        const auto tag = New<std::optional<std::string>>();
        Run(S3Utils::GetEntityTag(resource, [tag](std::string value) { *tag = value; }));
        return *tag;
    }

    // Declared before the backend, whose initialiser reads it; members are built in the order of
    // their declaration. Both are ready before SetUp asks the backend for its port.
    const Files::Path folder = Application::DataPath();
    backend::Backend backend{{.databaseFile = folder / "server.sqlite",
                              .contentFolder = folder / "remote",
                              .storageKeys = {.accessKeyId = kKeyId, .secretAccessKey = kSecret}}};
};

TEST_F(S3UtilsTest, ASignedUploadIsStoredAndItsEntityTagRead) {
    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    const Outcome outcome = UploadNow(kResource, "picture");

    EXPECT_TRUE(outcome.succeeded);
    EXPECT_FALSE(outcome.failure);
    // The tag is the MD5 of the body in hex, with the double quotes as part of the value.
    EXPECT_EQ(EntityTag(kResource), Concat("\"", Digest::ToHex(Digest::Md5(AsBytes("picture"))), "\""));
    EXPECT_TRUE(S3Utils::FailedUploads().empty());
}

TEST_F(S3UtilsTest, AnUploadWithTheWrongKeyIsRefusedAndKeptUntilARetryWithTheRightKeyStoresIt) {
    // The key id is still the one the backend knows, so the request fails on its signature and not
    // on an unknown key.
    LaunchWith("bm90LXRoZS1zZWNyZXQtb2YtdGhpcy1zdG9yZS0w");
    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    const Outcome refused = UploadNow(kResource, "picture");

    ASSERT_TRUE(refused.failure);
    EXPECT_TRUE(refused.failure->starts_with("Response: ")) << *refused.failure;
    EXPECT_NE(refused.failure->find("SignatureDoesNotMatch"), std::string::npos);
    ASSERT_EQ(S3Utils::FailedUploads().size(), 1U);
    const FailedUpload kept = S3Utils::FailedUploads()[0];
    EXPECT_TRUE(S3Utils::IsInDataFolder(kept.localFilePath));
    EXPECT_EQ(Files::Path(kept.localFilePath).filename().string().size(), 36U);
    EXPECT_EQ(Files::ReadText(kept.localFilePath), "picture");
    // The text is compared whole, so the names of the fields, their order and the lack of spaces
    // are all part of what is checked.
    EXPECT_EQ(Preferences::GetString(S3Utils::kFailedUploadsKey),
              Concat(R"([{"remotePath":")", kResource, R"(","localFilePath":")", kept.localFilePath,
                     R"(","contentType":"image/png"}])"));
    EXPECT_FALSE(EntityTag(kResource));

    // The record and its body file must outlive this restart, as the retry has nothing else to
    // send from.
    LaunchWith(kSecret);
    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    ASSERT_TRUE(test::StepUntil([] { return S3Utils::FailedUploads().empty(); }, 1));

    EXPECT_TRUE(EntityTag(kResource));
    EXPECT_TRUE(S3Utils::FailedUploads().empty());
    // Once the upload is stored its body file goes too, and the list is saved as an empty array
    // and not as empty text.
    EXPECT_FALSE(Files::Exists(kept.localFilePath));
    EXPECT_EQ(Preferences::GetString(S3Utils::kFailedUploadsKey), "[]");
}

TEST_F(S3UtilsTest, AFailedRetryLeavesOneFreshRecordAtTheEndOfTheList) {
    LaunchWith("bm90LXRoZS1zZWNyZXQtb2YtdGhpcy1zdG9yZS0w");
    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    UploadNow(kResource, "picture");
    const FailedUpload first = S3Utils::FailedUploads().at(0);

    // Moves just past the interval, so that the next retry is due.
    test::Advance(S3Utils::kRetryInterval + 1);
    // The key is still wrong, so the retry is refused as well. The old record gives way to a new
    // one with a body file of its own, and the wait ends when the first entry differs.
    ASSERT_TRUE(test::StepUntil([&] { return S3Utils::FailedUploads().at(0) != first; }));

    ASSERT_EQ(S3Utils::FailedUploads().size(), 1U);
    EXPECT_NE(S3Utils::FailedUploads()[0].localFilePath, first.localFilePath);
    EXPECT_FALSE(Files::Exists(first.localFilePath));
    EXPECT_EQ(Files::ReadText(S3Utils::FailedUploads()[0].localFilePath), "picture");
}

TEST_F(S3UtilsTest, RecordsWhoseBodyIsGoneOrLiesOutsideTheDataFolderAreDroppedWithoutTouchingTheFile) {
    // The parent of the data folder is outside it, so the retry must neither send nor delete this
    // file.
    const Files::Path outside = folder.parent_path() / "not-ours.txt";
    ASSERT_TRUE(Files::WriteText(outside, "keep me"));
    // Two records are planted as if kept from an earlier run: /a names a file that was never
    // written, /b one that exists but lies outside the data folder.
    Preferences::SetString(S3Utils::kFailedUploadsKey,
                           Concat(R"([{"remotePath":"/a","localFilePath":")", (folder / "gone").string(),
                                  R"(","contentType":"image/png"},)", R"({"remotePath":"/b","localFilePath":")",
                                  outside.string(), R"(","contentType":"image/png"}])"));

    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    test::StepFrames(5);

    EXPECT_TRUE(S3Utils::FailedUploads().empty());
    EXPECT_EQ(Preferences::GetString(S3Utils::kFailedUploadsKey), "[]");
    EXPECT_EQ(Files::ReadText(outside), "keep me");
    EXPECT_TRUE(test::Logged("does not exist for re-uploading! How was this deleted?!"));
    EXPECT_FALSE(EntityTag("/b"));
    Files::Remove(outside);
}

TEST_F(S3UtilsTest, ACorruptedListIsLoggedAndTheRoutineStartsEmpty) {
    // The text breaks off inside an object, so it cannot be parsed. The log must quote it in full.
    Preferences::SetString(S3Utils::kFailedUploadsKey, "[{not json");
    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    test::StepFrames(2);

    EXPECT_TRUE(S3Utils::FailedUploads().empty());
    EXPECT_TRUE(test::Logged("Failed Upload list json seems to be corrupted: [{not json"));
}

TEST_F(S3UtilsTest, WithoutSettingsNothingIsSentOrKept) {
    LaunchWith("", false);
    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    const Outcome outcome = UploadNow(kResource, "picture");

    EXPECT_FALSE(outcome.succeeded);
    // The caller still hears of the failure, but no record is kept and the preference stays
    // unwritten, unlike the "[]" left by a list that has been emptied.
    EXPECT_TRUE(outcome.failure);
    EXPECT_TRUE(S3Utils::FailedUploads().empty());
    EXPECT_TRUE(Preferences::GetString(S3Utils::kFailedUploadsKey).empty());
}

TEST_F(S3UtilsTest, EmptyBodiesAndPathsAreNeitherSentNorCalledBack) {
    RoutineScheduler::Start(S3Utils::RetryFailedUploads());
    // Run still requires the routine to end, so a refused upload finishes quietly and does not
    // hang.
    EXPECT_FALSE(UploadNow(kResource, "").failure);
    EXPECT_FALSE(UploadNow("", "picture").failure);
    EXPECT_TRUE(test::Logged("Payload Empty"));
    EXPECT_TRUE(test::Logged("Resource empty"));
    EXPECT_TRUE(S3Utils::FailedUploads().empty());
}

} // namespace
} // namespace velmora
