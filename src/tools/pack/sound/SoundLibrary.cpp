/*
 * Turns the XML of voices and sounds into scores ready to render. AddVoice fills the library, and
 * must have run for each voice that a sound names before ReadScore or Fingerprint meets that
 * sound. ReadScore sets the timing from the tempo and lets AddNotes turn each part's words into
 * notes. Those notes point to the voices in the library, which must therefore stay alive as long
 * as the score is in use.
 */
#include "tools/pack/sound/SoundLibrary.h"

#include "engine/core/Strings.h"

namespace velmora {

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kDefaultStep = 0.09f;
// Shared by `<Play>` and the sound itself, since a sound with a voice is also read as a part.
constexpr std::string_view kPlayAttributes = "voice notes at step length gain pan transpose strum repeat";

// ReadLayer both reads and permits attributes from this table, so a number added here needs no
// other change there.
constexpr std::pair<std::string_view, float VoiceLayer::*> kLayerNumbers[] = {
    {"ratio", &VoiceLayer::ratio},       {"gain", &VoiceLayer::gain},
    {"delay", &VoiceLayer::delay},       {"attack", &VoiceLayer::attack},
    {"swell", &VoiceLayer::swell},       {"decay", &VoiceLayer::decay},
    {"release", &VoiceLayer::release},   {"bend", &VoiceLayer::bend},
    {"bendTime", &VoiceLayer::bendTime}, {"slide", &VoiceLayer::slide},
    {"vibrato", &VoiceLayer::vibrato},   {"tremolo", &VoiceLayer::tremolo},
    {"rate", &VoiceLayer::rate},         {"fm", &VoiceLayer::fm},
    {"fmRatio", &VoiceLayer::fmRatio},   {"fmDecay", &VoiceLayer::fmDecay},
    {"grains", &VoiceLayer::grains},     {"cutoff", &VoiceLayer::cutoff},
    {"sweep", &VoiceLayer::sweep},       {"resonance", &VoiceLayer::resonance},
};

// The fallback is tested as well, so a computed one must also be above 0.
float Positive(const Node& node, std::string_view attribute, float fallback) {
    const float value = node.Get(attribute, fallback);
    if (value <= 0) {
        node.Fail(Concat(attribute, " must be above 0"));
    }
    return value;
}

/// "C4" is 60; "F#5" and "Bb3" are written so.
float ReadPitch(const Node& node, std::string_view name) {
    // A letter's place is its number of semitones above C, with dots for the black keys: E is 4, F
    // is 5, B is 11.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const size_t degree = name.empty() ? kOctave.npos : kOctave.find(name[0]);
    const int accidental = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
    const std::optional<int> octave = degree == kOctave.npos ? std::nullopt : ParseInt(name.substr(accidental ? 2 : 1));
    if (!octave) {
        node.Fail(Concat("\"", name, "\" is no note; write C4, F#5 or Bb3"));
    }
    // "F#5" is 6 * 12 + 5 + 1 = 78 and "Bb3" is 4 * 12 + 11 - 1 = 58.
    return static_cast<float>((*octave + 1) * static_cast<int>(kOctave.size()) + static_cast<int>(degree) + accidental);
}

VoiceLayer ReadLayer(const Node& node) {
    VoiceLayer layer;
    std::string known = "wave filter";
    for (const auto& [name, member] : kLayerNumbers) {
        // An attribute that is not written keeps the layer's own default.
        layer.*member = node.Get(name, layer.*member);
        known += Concat(" ", name);
    }
    node.AllowOnly(known);
    // The fallback of 1 means that only written values are tested; the layer's defaults are not.
    for (const std::string_view divisor : {"ratio", "bendTime", "fmDecay", "cutoff", "resonance"}) {
        Positive(node, divisor, 1);
    }
    if (std::min({layer.delay, layer.attack, layer.release}) < 0) {
        node.Fail("a time cannot be negative");
    }
    layer.wave = node.Get("wave", layer.wave);
    layer.filter = node.Get("filter", layer.filter);
    return layer;
}

/// One word of `notes`: "C4+E4:2@0.5" is a chord two steps long at half strength.
struct Word {
    // Empty for a rest.
    std::vector<float> pitches;
    float steps = 1;
    float strength = 1;
};

// Cuts the mark and its number off the text and returns the number, or 1 when the mark is absent.
float TakeSuffix(const Node& node, std::string& text, char mark) {
    const size_t at = text.find(mark);
    if (at == text.npos) {
        return 1;
    }
    const std::optional<float> number = ParseFloat(text.substr(at + 1));
    if (!number || *number <= 0) {
        node.Fail(Concat("\"", text, "\" needs a number above 0 after its ", mark));
    }
    text.resize(at);
    return *number;
}

Word ReadWord(const Node& node, std::string text, const Voice& voice) {
    Word word;
    word.strength = TakeSuffix(node, text, '@');
    word.steps = TakeSuffix(node, text, ':');
    // "-" is a rest: it has no pitches but still takes up its steps.
    if (text != "-") {
        for (const std::string& name : Split(text, '+')) {
            // "x" stands for the voice's own note. The transposition, in semitones, applies to it
            // as well.
            word.pitches.push_back((name == "x" ? voice.note : ReadPitch(node, name)) + node.Get("transpose", 0.f));
        }
    }
    return word;
}

/// Turns beats into seconds. Swing holds back the second half of each beat.
struct Pulse {
    float beat;
    float swing;

    // The delay grows up to the middle of a beat and shrinks again, so whole beats stay in place.
    // With swing 0.2, beat 1.5 moves to 1.6, which is 0.8 seconds when a beat lasts 0.5.
    float TimeOf(float beats) const {
        const float within = beats - std::floor(beats);
        return (beats + swing * std::min(within, 1 - within)) * beat;
    }
};

void AddNotes(Score& score, const Node& play, const Voice& voice, const Pulse& pulse) {
    const float step = Positive(play, "step", kDefaultStep);
    // Lengths are written in beats. Without one, a written step serves as the length; failing
    // that, the voice's length in seconds is divided by the beat and multiplied back, so the tempo
    // does not alter it.
    const float length = Positive(play, "length", play.Has("step") ? step : voice.length / pulse.beat) * pulse.beat;
    // Bar lines are only there for the reader. Without `notes`, the part plays the voice's own
    // note once a round.
    const std::vector<std::string> words = SplitWords(ReplaceAll(play.Text("notes", "x"), "|", " "));
    const float strum = play.Get("strum", 0.f);
    // Set outside the loop, so each repeat goes on where the last one ended.
    float beats = play.Get("at", 0.f);
    if (beats < 0 || strum < 0) {
        play.Fail("a time cannot be negative");
    }
    for (int round = 0; round < play.Get("repeat", 1); ++round) {
        for (const std::string& text : words) {
            const Word word = ReadWord(play, text, voice);
            float time = pulse.TimeOf(beats);
            for (const float pitch : word.pitches) {
                score.notes.push_back({&voice, time, pitch, length * word.steps, play.Get("gain", 1.f) * word.strength,
                                       play.Get("pan", 0.f)});
                // Strum is in seconds and spreads the notes of one chord: 0.03 starts three notes
                // at 0, 0.03 and 0.06. It does not delay the next word.
                time += strum;
            }
            // Position is counted in even beats; swing is applied only when a time is worked out,
            // so it does not add up.
            beats += step * word.steps;
        }
    }
}

/// A sound that names a voice is its own first part.
std::vector<const Node*> PartsOf(const Node& sound) {
    // The pointers lead into the sound's own tree and are valid only as long as it is.
    std::vector<const Node*> parts;
    if (sound.Has("voice")) {
        parts.push_back(&sound);
    }
    for (const Ptr<Node>& child : sound.children) {
        if (child->name != "Play") {
            child->Fail("a sound holds only <Play>");
        }
        child->AllowOnly(kPlayAttributes);
        parts.push_back(child.Get());
    }
    return parts;
}

} // namespace

void SoundLibrary::AddVoice(const Ptr<Node>& node) {
    node->AllowOnly("name note length");
    Voice voice;
    voice.note = node->Has("note") ? ReadPitch(*node, node->Text("note")) : voice.note;
    voice.length = Positive(*node, "length", voice.length);
    for (const Ptr<Node>& child : node->children) {
        if (child->name != "Layer") {
            child->Fail("a voice holds only <Layer>");
        }
        voice.layers.push_back(ReadLayer(*child));
    }
    // An existing voice is not replaced; a second one of that name is a fault. The node is kept
    // beside the voice for Fingerprint.
    if (!_voices.try_emplace(node->Require("name"), Entry{std::move(voice), node}).second) {
        node->Fail(Concat("there is a voice \"", node->Text("name"), "\" already"));
    }
}

const SoundLibrary::Entry& SoundLibrary::VoiceOf(const Node& play) const {
    const auto found = _voices.find(play.Require("voice"));
    if (found == _voices.end()) {
        play.Fail(Concat("unknown voice \"", play.Text("voice"), "\""));
    }
    return found->second;
}

Score SoundLibrary::ReadScore(const Node& sound) const {
    sound.AllowOnly(Concat("name path aliases tempo swing loop reverb room echo echoTime level ", kPlayAttributes));
    // Tempo is in beats a minute: 120 makes a beat 0.5 seconds. Without one a beat is a second, so
    // times can be written in seconds.
    const Pulse pulse{kSecondsPerMinute / Positive(sound, "tempo", kSecondsPerMinute), sound.Get("swing", 0.f)};
    Score score;
    score.loop = sound.Get("loop", 0.f) * pulse.beat;
    score.reverb = sound.Get("reverb", score.reverb);
    score.room = Positive(sound, "room", score.room);
    score.echo = sound.Get("echo", score.echo);
    // The echo's time is in beats, like the loop, and its default is scaled too; the room stays in
    // seconds.
    score.echoTime = Positive(sound, "echoTime", score.echoTime) * pulse.beat;
    score.level = Positive(sound, "level", score.level);
    for (const Node* part : PartsOf(sound)) {
        AddNotes(score, *part, VoiceOf(*part).voice, pulse);
    }
    // Reached when there are no parts, or when they hold nothing but rests.
    if (score.notes.empty()) {
        sound.Fail("this sound plays nothing");
    }
    return score;
}

// Includes the XML of the voices used, so that a changed voice changes the text of every sound
// that plays it.
std::string SoundLibrary::Fingerprint(const Node& sound) const {
    std::string text = sound.ToXml();
    for (const Node* part : PartsOf(sound)) {
        text += VoiceOf(*part).node->ToXml();
    }
    return text;
}

} // namespace velmora
