/*
 * Stores the notes as text under a single preference, one line per note with tabs between file,
 * aside name and outcome. `Add` appends, `Pending` parses the lines back in order, and `Forget`
 * drops them all.
 */
#include "engine/app/SetAsideFiles.h"

#include "engine/app/Preferences.h"
#include "engine/core/Strings.h"

namespace velmora::SetAsideFiles {
namespace {

constexpr char kKey[] = "setAsideFiles";
constexpr char kFieldSeparator = '\t';
constexpr char kNoteSeparator = '\n';

} // namespace

void Add(const Note& note) {
    std::string notes = Preferences::GetString(kKey);
    const char* outcome = note.outcome == Outcome::Kept ? "kept" : "lost";
    // `Pending` splits on these same separators and compares the same "kept", so they must change
    // together.
    notes += Concat(note.file, "\t", note.aside, "\t", outcome, "\n");
    Preferences::SetString(kKey, notes);
    Preferences::Save();
}

std::vector<Note> Pending() {
    std::vector<Note> notes;
    for (const std::string& line : Split(Preferences::GetString(kKey), kNoteSeparator)) {
        const std::vector<std::string> fields = Split(line, kFieldSeparator);
        // Skips whatever is not a whole note, such as an empty piece after the final newline.
        if (fields.size() == 3) {
            notes.push_back({fields[0], fields[1], fields[2] == "kept" ? Outcome::Kept : Outcome::Lost});
        }
    }
    return notes;
}

void Forget() {
    if (Preferences::HasKey(kKey)) {
        Preferences::DeleteKey(kKey);
        Preferences::Save();
    }
}

} // namespace velmora::SetAsideFiles
