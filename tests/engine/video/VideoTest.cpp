/*
 * Runs the content builder as a separate process, loads the films it makes, and checks decoded
 * pictures, player state and reports at chosen moments of simulated time. The fixture builds a
 * small project into the test's data folder and restarts the engine on the result, so its tests
 * find the film by its asset path. Other tests write a clip encoded in memory to a file, intact or
 * damaged at known byte offsets, and open it by path. Listeners go on before a player is prepared
 * or played, because its reports can come during that call.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestEngine.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/wait.h>

// The content build draws a small film of the test's own (tests/engine/video/film-test): red for half a second, then
// blue, ten pictures a second for a second, with a beep.

namespace velmora::test {
namespace {

constexpr std::string_view kProbe = "films/probe";
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// Runs the content build on a project beside the tests, or elsewhere; its exit status, and what it wrote.
std::pair<int, std::string> BuildContent(const Files::Path& project, const Files::Path& into,
                                         std::optional<Files::Path> cache = std::nullopt) {
    // The builder's error stream joins its output, so a failed build can be explained and its
    // messages searched. A relative `project` is taken from the program's folder; an absolute one
    // replaces that folder in the join, so a project copied elsewhere can be built too. Without a
    // `cache` the build keeps its own under `into`; a caller passes one to share what an earlier
    // build left.
    const std::string command =
        Format("ASAN_OPTIONS=detect_leaks=0 '{0}/velmora-content' --project '{1}' --output '{2}/content' --cache "
               "'{3}' 2>&1",
               Files::ProgramFolder().string(), (Files::ProgramFolder() / project).string(), into.string(),
               cache.value_or(into / "cache").string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // Read to the end before closing: a builder with much to say would otherwise block on a full
    // pipe, or fail when it writes to a closed one.
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, read);
    }
    const int status = pclose(pipe);
    // A builder ended by a signal has no exit status and gives -1, which no normal exit can give.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Each channel may differ by just under 0.1, about 25 steps of 255, because JPEG does not give
// back exact colours. Alpha is not compared.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
}

/// A clip file of green pictures of 32 by 16, two a second, to be damaged.
Bytes SmallClip(int frames = 4) {
    Bitmap picture(32, 16);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Four bytes to a pixel: red, green, blue, alpha.
            std::memcpy(picture.At(x, y), std::array<uint8_t, 4>{0, 255, 0, 255}.data(), 4);
        }
    }
    // The picture is encoded once and copied, so all entries have the same bytes and size. The
    // default 4 pictures at 2 a second last 2 seconds, which is why the tests advance by 2.2 to
    // pass the end.
    std::vector<Bytes> pictures(static_cast<size_t>(frames), picture.EncodeJpeg());
    return VideoClip::Encode(32, 16, 2, "", pictures);
}

class Films : public testing::Test {
protected:
    void SetUp() override {
        const auto [status, output] = BuildContent("film-test", folder);
        // A fatal failure here ends the set-up before the restart, and the test's body does not
        // run.
        ASSERT_EQ(status, 0) << output;
        LaunchOptions options = DefaultOptions();
        options.contentFolder = folder / "content";
        Restart(options);
    }

    static Ref<VideoPlayer> Player(std::string_view clip = kProbe) {
        const Ref<VideoPlayer> player = GameObject::Create("Film")->AddComponent<VideoPlayer>();
        player->SetClip(std::string(clip));
        return player;
    }

    /// The player's reports, as they come.
    static std::shared_ptr<std::vector<std::string>> Listen(VideoPlayer& player) {
        // Each listener holds a share of the list, so it outlives this call whether the player or
        // the test goes first. Call this before `Prepare` or `Play`, or the first report is
        // missed.
        auto heard = std::make_shared<std::vector<std::string>>();
        player.prepareCompleted.AddListener([heard] { heard->push_back("prepared"); });
        player.errorReceived.AddListener([heard](const std::string& reason) { heard->push_back("error: " + reason); });
        player.loopPointReached.AddListener([heard] { heard->push_back("end"); });
        return heard;
    }

    // A copy taken when the fixture is constructed, before `SetUp` restarts the engine, so the
    // build, the restart and the test's own files agree on one place.
    const Files::Path folder = Engine::Options().dataFolder;
};

TEST_F(Films, TheContentBuildDrawsTheTemplateAtTheFilmsSizeAndRateWithItsSound) {
    const Ptr<VideoClip> clip = Assets::Load<VideoClip>(kProbe);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Width(), 64);
    EXPECT_EQ(clip->Height(), 48);
    EXPECT_EQ(clip->FramesPerSecond(), 10);
    EXPECT_EQ(clip->FrameCount(), 10);
    EXPECT_EQ(clip->Sound(), AudioClip::PathOf("sfx_probe"));
    // The colour changes at 0.5 seconds, which is picture 5. Pictures 3 and 7 stand clear of the
    // change, and 0 and 9 are the first and the last.
    for (const auto& [frame, color] : {std::pair(0L, kRed), {3L, kRed}, {7L, kBlue}, {9L, kBlue}}) {
        Bitmap picture;
        ASSERT_TRUE(clip->DecodeFrame(frame, picture)) << frame;
        EXPECT_TRUE(Near(Texture(picture).GetPixel(32, 24), color)) << "picture " << frame;
    }
}

// The cache keeps the films of earlier builds, but not past a change to what they show.
TEST_F(Films, AChangedTemplateIsFilmedAgain) {
    // The template is edited in a copy, so the project that the other tests build from stays as it
    // is.
    const Files::Path project = folder / "changed";
    std::filesystem::copy(Files::ProgramFolder() / "film-test", project, std::filesystem::copy_options::recursive);
    const Files::Path probe = project / "content/templates/films/Probe.xml";
    ASSERT_TRUE(
        Files::WriteUnflushed(probe, AsBytes(ReplaceAll(Files::ReadText(probe).value(), "#0000FF", "#00FF00"))));
    // The cache is the one `SetUp` filled with the blue film. Were that film reused in spite of
    // the edit, picture 9 would still be blue.
    const auto [status, output] = BuildContent(project, folder / "rebuilt", folder / "cache");
    ASSERT_EQ(status, 0) << output;
    const Ptr<Package> rebuilt = Package::Open(folder / "rebuilt/content" / Package::kResourcesFile);
    ASSERT_TRUE(rebuilt);
    // The package is named because the engine still runs on the content from `SetUp`, which has a
    // film at the same path.
    const Ptr<VideoClip> clip = Assets::Load<VideoClip>(kProbe, rebuilt);
    Bitmap picture;
    ASSERT_TRUE(clip && clip->DecodeFrame(9, picture));
    EXPECT_TRUE(Near(Texture(picture).GetPixel(32, 24), Color{0, 1, 0}));
}

TEST(FilmFaults, AFilmOfAnUnknownTemplateOrSoundIsAContentErrorAtItsLine) {
    const auto [status, output] = BuildContent("film-faults", Engine::Options().dataFolder);
    EXPECT_NE(status, 0);
    // Both messages are looked for in the output of one run, so the builder has to go on past the
    // first fault.
    EXPECT_NE(output.find("content/films/faults.xml:2: there is no template \"films/Nowhere\""), std::string::npos)
        << output;
    EXPECT_NE(output.find("content/films/faults.xml:3: there is no sound \"sfx_nowhere\""), std::string::npos)
        << output;
}

TEST_F(Films, APlayerFollowsRealTimeToTheEndWhereTheLastPictureStaysOrLoopsWhenAsked) {
    const Ref<VideoPlayer> player = Player();
    const auto heard = Listen(*player);
    player->Prepare();
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(player->Frame(), 0) << "preparing reads the first picture";
    EXPECT_EQ(player->Width(), 64);
    EXPECT_DOUBLE_EQ(player->Length(), 1);
    player->Play();
    // 0.55 seconds at 10 pictures a second is 5.5 pictures, so picture 5 shows; the half keeps a
    // small error in time from changing the answer.
    Advance(0.55);
    EXPECT_NEAR(player->Time(), 0.55, 0.02);
    EXPECT_EQ(player->Frame(), 5);
    Advance(0.5);
    EXPECT_EQ(*heard, (std::vector<std::string>{"prepared", "end"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 9) << "the last picture stays";
    // More time after the end must not report the end again.
    Advance(0.5);
    EXPECT_EQ(heard->size(), 2u);

    const Ref<VideoPlayer> looping = Player();
    looping->SetLooping(true);
    const auto passes = Listen(*looping);
    looping->Play();
    // 2.35 seconds pass the end at 1 and at 2 and leave 0.35 of the third pass, which is picture
    // 3. The film is prepared once, by `Play` itself, and not again for each pass.
    Advance(2.35);
    EXPECT_EQ(*passes, (std::vector<std::string>{"prepared", "end", "end"}));
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->Time(), 0.35, 0.03);
    EXPECT_EQ(looping->Frame(), 3);
}

TEST_F(Films, PausingKeepsThePlaceAndThePictureAndTheSoundFollows) {
    const Ref<VideoPlayer> player = Player();
    const Ref<AudioSource> audio = player->GetGameObject()->AddComponent<AudioSource>();
    player->SetTargetAudioSource(0, audio);
    player->SetDirectAudioVolume(0, 0.4f);
    player->Play();
    // No time has passed since `Play`, so the call itself must hand the clip to the source and
    // start it.
    ASSERT_TRUE(audio->Clip());
    EXPECT_EQ(Assets::PathOf(*audio->Clip()), AudioClip::PathOf("sfx_probe"));
    EXPECT_TRUE(audio->IsPlaying());
    EXPECT_FLOAT_EQ(audio->Volume(), 0.4f);

    Advance(0.35);
    player->Pause();
    // Taken after the pause, so the comparison a second later can be exact.
    const double at = player->Time();
    EXPECT_TRUE(player->IsPaused());
    EXPECT_FALSE(audio->IsPlaying());
    Advance(1);
    EXPECT_EQ(player->Time(), at);
    EXPECT_EQ(player->Frame(), 3);
    player->Play();
    EXPECT_TRUE(audio->IsPlaying());
    Advance(0.2);
    EXPECT_NEAR(player->Time(), at + 0.2, 0.02) << "it goes on from where it was";

    player->GetGameObject()->SetActive(false);
    EXPECT_TRUE(player->IsPaused()) << "switching it off pauses it";
    player->GetGameObject()->SetActive(true);
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(audio->IsPlaying());

    // A track switched off plays no sound.
    const Ref<VideoPlayer> silent = Player();
    const Ref<AudioSource> unused = silent->GetGameObject()->AddComponent<AudioSource>();
    silent->SetTargetAudioSource(0, unused);
    // Set before `Play`, which is where a source is given its clip; the source staying without one
    // shows the track was skipped.
    silent->EnableAudioTrack(0, false);
    silent->Play();
    EXPECT_FALSE(unused->Clip());
}

TEST_F(Films, APlayerPlaysOnWakeAndReadsAClipFile) {
    const Files::Path file = folder / "small.clip";
    ASSERT_TRUE(Files::WriteUnflushed(file, SmallClip()));
    const Ref<GameObject> object = GameObject::Create("File");
    // The object is off while the player is set up, so it wakes with its file and its flag already
    // in place.
    object->SetActive(false);
    const Ref<VideoPlayer> player = object->AddComponent<VideoPlayer>();
    player->SetUrl(file.string());
    player->SetPlayOnAwake(true);
    EXPECT_EQ(player->ClipSize(), glm::ivec2(32, 16));
    object->SetActive(true);
    StepFrames();
    EXPECT_TRUE(player->IsPlaying());
    Advance(2.2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 3);
}

// Files come from downloads: whatever is in them gives an error, and never a crash or a player that says it is ready.
TEST_F(Films, ADamagedOrForeignFileGivesAnErrorAndStaysUnprepared) {
    const Bytes good = SmallClip();
    // Gives a fresh copy of the good clip with four bytes at `at` replaced, lowest byte first: 1
    // << 30 is written as 0, 0, 0, 0x40. Each case so has a single fault.
    auto with = [&](size_t at, uint32_t value) {
        Bytes bytes = good;
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        return bytes;
    };
    // Byte offsets into what `VideoClip::Encode` writes. The table has 8 bytes for each picture,
    // its offset and then its size. A change to that layout must be made here too, or the cases
    // damage other fields than they name.
    constexpr size_t kWidth = 12;
    constexpr size_t kRate = 20;
    constexpr size_t kCount = 24;
    constexpr size_t kTable = 32;
    // The last picture's start, where its format's marker stands.
    Bytes badPicture = good;
    const size_t last = kTable + 3 * 8;
    // Puts the offset together from its lowest byte up. The cast keeps the shift by 24 from
    // overflowing a signed int.
    const uint32_t lastOffset = badPicture[last] | badPicture[last + 1] << 8 | badPicture[last + 2] << 16 |
                                static_cast<uint32_t>(badPicture[last + 3]) << 24;
    // The table and the file's length stay valid, so the clip opens and plays, and the fault shows
    // when picture 3 is decoded.
    std::fill_n(badPicture.begin() + lastOffset, 16, 0);
    // The good clip's table runs from byte 32 to 64. Cut at 44 it holds one and a half of its four
    // entries, and a count of 5 asks for an entry beyond it. An offset of 4 lies within the file
    // but not among the pictures, so a check against the file's length alone would miss it.
    const std::pair<std::string, Bytes> cases[] = {
        {"an mp4", Bytes{0, 0, 0, 0x20, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm'}},
        {"nothing", {}},
        {"the header cut", Bytes(good.begin(), good.begin() + 20)},
        {"the table cut", Bytes(good.begin(), good.begin() + kTable + 12)},
        {"the pictures cut", Bytes(good.begin(), good.end() - 10)},
        {"no width", with(kWidth, 0)},
        {"a huge width", with(kWidth, 1u << 30)},
        {"no rate", with(kRate, 0)},
        {"no frames", with(kCount, 0)},
        {"a huge count", with(kCount, 0xffffffff)},
        {"a count past the table", with(kCount, 5)},
        {"an offset past the end", with(kTable, static_cast<uint32_t>(good.size()))},
        {"an offset into the header", with(kTable, 4)},
        {"a size past the end", with(kTable + 4, static_cast<uint32_t>(good.size()))},
    };
    for (const auto& [name, bytes] : cases) {
        const Files::Path file = folder / "damaged.clip";
        ASSERT_TRUE(Files::WriteUnflushed(file, bytes));
        const Ref<GameObject> object = GameObject::Create(name);
        const Ref<VideoPlayer> player = object->AddComponent<VideoPlayer>();
        player->SetUrl(file.string());
        const auto heard = Listen(*player);
        player->Play();
        StepFrames();
        // Exactly one report: no "prepared" before the error, and no repeat in the frames after
        // it. Stopping here on an empty list also keeps `front` valid.
        ASSERT_EQ(heard->size(), 1u) << name;
        EXPECT_TRUE(heard->front().starts_with("error: ")) << name << ": " << heard->front();
        EXPECT_FALSE(player->IsPrepared()) << name;
        EXPECT_FALSE(player->IsPlaying()) << name;
    }
    EXPECT_TRUE(Logged("A video cannot be played"));

    // A picture that does not decode keeps the one before it on show. Pictures are decoded only where they can be
    // drawn.
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Files::Path file = folder / "bad-picture.clip";
    ASSERT_TRUE(Files::WriteUnflushed(file, badPicture));
    const Ref<VideoPlayer> player = GameObject::Create("Bad picture")->AddComponent<VideoPlayer>();
    player->SetUrl(file.string());
    player->SetTargetTexture(New<RenderTexture>(32, 16, 0));
    player->Play();
    Advance(2.2);
    // The place follows the time and not the decoding, so the player counts picture 3 while the
    // target still shows the green of picture 2.
    EXPECT_EQ(player->Frame(), 3);
    EXPECT_TRUE(Logged("Picture 3 of a clip is damaged"));
    EXPECT_TRUE(Near(Texture(player->TargetTexture()->Pixels()).GetPixel(16, 8), Color{0, 1, 0}));
}

} // namespace
} // namespace velmora::test
