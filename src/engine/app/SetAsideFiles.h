#pragma once

#include <string>
#include <vector>

/// The files of the data folder that were damaged and set aside at start-up, kept in the preferences until the game has
/// told the player of them, even in a later run.
namespace velmora::SetAsideFiles {

/// What became of a file that could not be used.
enum class Outcome {
    /// Nothing of it could be kept: a new one began.
    Lost,
    /// What it held lives on: copied into the new file, or taken from the game's own copy of it.
    Kept,
};

struct Note {
    /// The file's name in the data folder, and the name it was set aside as.
    std::string file;
    std::string aside;
    Outcome outcome = Outcome::Lost;
};

/// Noted and written at once, as what made the note may be followed by a kill.
void Add(const Note& note);
std::vector<Note> Pending();
/// The player has been told.
void Forget();

} // namespace velmora::SetAsideFiles
