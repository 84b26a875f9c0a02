/*
 * Checks the synthesizer that turns sound descriptions in XML into samples. A fixture holds a
 * library with one voice, and tests either read a score to compare its notes or render it and
 * measure the left channel.
 */
#include "tools/pack/sound/SoundLibrary.h"

namespace velmora {
namespace {

class SoundTest : public testing::Test {
protected:
    // The voice's own note is A4, which a sound plays when it names no other.
    SoundTest() { library.AddVoice(Xml(R"(<Voice name="tone" note="A4"><Layer/></Voice>)")); }

    static Ptr<Node> Xml(std::string_view text) { return Node::ParseXml(text, "sounds.xml"); }
    Samples Render(std::string_view sound) const { return RenderScore(library.ReadScore(*Xml(sound))).left; }

    static float LargestJump(const Samples& samples) {
        // Starts with the step from the last sample back to the first, so a click at a loop's seam
        // counts as well. The samples must not be empty.
        float largest = std::abs(samples.front() - samples.back());
        for (size_t i = 1; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        }
        return largest;
    }

    SoundLibrary library;
};

TEST_F(SoundTest, NotesFollowTheirStepsRestsAndRepeats) {
    // At tempo 120 a beat lasts 0.5 s, so at="2" is 1 s. The chord takes two steps until 2 s, the
    // rest one, Bb3 sounds at 2.5 s and x, the voice's own note 69, at 3 s. The bar line takes no
    // time, and the repeat begins at 3.5 s.
    const Score score = library.ReadScore(*Xml(R"(
        <Sound tempo="120"><Play voice="tone" at="2" step="1" repeat="2" notes="C4+F#4:2@0.5 - | Bb3 x"/></Sound>)"));
    std::vector<std::array<float, 4>> notes;
    for (const ScoreNote& note : score.notes) {
        notes.push_back({note.time, note.note, note.length, note.gain});
    }
    ASSERT_EQ(notes.size(), 8U);
    notes.resize(5);
    EXPECT_EQ(notes,
              (decltype(notes){
                  {1, 60, 1, 0.5f}, {1, 66, 1, 0.5f}, {2.5f, 58, 0.5f, 1}, {3, 69, 0.5f, 1}, {3.5f, 60, 1, 0.5f}}));
}

TEST_F(SoundTest, AToneIsInTuneAsLoudAsAnyOtherAndHasNoClick) {
    const Samples tone = Render(R"(<Sound voice="tone" length="2" gain="0.01" reverb="0"/>)");
    int rises = 0;
    // Counts upward zero crossings over exactly one second from the middle, which gives the
    // frequency in hertz.
    for (size_t i = kSynthRate / 2; i < kSynthRate * 3 / 2; ++i) {
        rises += tone[i - 1] < 0 && tone[i] >= 0;
    }
    EXPECT_NEAR(rises, 440, 1);
    // Gains of 0.01 and 9 must give the same peak, since the result is brought to a common
    // loudness.
    EXPECT_NEAR(std::ranges::max(tone), std::ranges::max(Render(R"(<Sound voice="tone" gain="9" reverb="0"/>)")), 0.01);
    EXPECT_LT(LargestJump(tone), 0.02f);
}

TEST_F(SoundTest, ALoopHasItsExactLengthAndCarriesItsTailToItsStart) {
    // Two beats at this tempo are 1 s. The note runs from 0.75 s to 1.25 s, so its last quarter
    // second has to be mixed into the start.
    const Samples loop = Render(R"(<Sound voice="tone" tempo="120" loop="2" at="1.5" length="1"/>)");
    EXPECT_EQ(loop.size(), size_t{kSynthRate});
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 200), 0.1f);
    EXPECT_LT(LargestJump(loop), 0.03f);
}

TEST_F(SoundTest, AChangedVoiceChangesTheFingerprint) {
    SoundLibrary changed;
    changed.AddVoice(Xml(R"(<Voice name="tone" note="A4"><Layer decay="1"/></Voice>)"));
    const Ptr<Node> sound = Xml(R"(<Sound><Play voice="tone"/></Sound>)");
    // The sound is the same for both libraries; just the voice it uses differs.
    EXPECT_NE(library.Fingerprint(*sound), changed.Fingerprint(*sound));
}

TEST_F(SoundTest, FaultsAreContentErrors) {
    // In order: an unknown voice, a note name that does not exist, a zero length, nothing but a
    // rest, a start before zero and an unknown field.
    for (const char* fields : {R"(voice="nope")", R"(voice="tone" notes="H4")", R"(voice="tone" notes="C4:0")",
                               R"(voice="tone" notes="-")", R"(voice="tone" at="-1")", R"(voice="tone" volume="1")"}) {
        EXPECT_THROW(Render(Concat("<Sound ", fields, "/>")), ContentError) << fields;
    }
}

} // namespace
} // namespace velmora
