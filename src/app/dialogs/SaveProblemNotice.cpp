/*
 * Turns failures of saving, set-aside files and a built-in backend that did not open into message
 * dialogs for the player. Update does the work: each call returns at once unless the game is at
 * home, then checks the kinds of news in turn, with a flag for each so that none is repeated. The
 * helpers build the text, and those for set-aside files also clear the record they have just told
 * of. The login callbacks decide whether the news of a set-aside save is told or dropped.
 */
#include "app/dialogs/SaveProblemNotice.h"

#include "app/backend/BackendAddress.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "app/state/GameState.h"
#include "engine/app/SetAsideFiles.h"
#include "engine/core/Files.h"
#include "ui/dialogs/MessageViewController.h"

#include <utility>
#include <vector>

namespace velmora {

namespace {

struct Reason {
    std::errc error;
    std::string_view key;
};

// Several errors share one explanation, since the player can do the same about them:
// file_too_large reads as a full disk, for example. An error that is not listed, such as
// timed_out, falls through to SAVE_PROBLEM:OTHER.
constexpr Reason kReasons[] = {
    {std::errc::no_space_on_device, "SAVE_PROBLEM:DISK_FULL"},
    {std::errc::file_too_large, "SAVE_PROBLEM:DISK_FULL"},
    {std::errc::read_only_file_system, "SAVE_PROBLEM:READ_ONLY"},
    {std::errc::permission_denied, "SAVE_PROBLEM:READ_ONLY"},
    {std::errc::operation_not_permitted, "SAVE_PROBLEM:READ_ONLY"},
    {std::errc::not_a_directory, "SAVE_PROBLEM:NOT_A_FOLDER"},
    {std::errc::file_exists, "SAVE_PROBLEM:NOT_A_FOLDER"},
    {std::errc::no_such_file_or_directory, "SAVE_PROBLEM:NOT_A_FOLDER"},
};

void TellOfProblem(std::error_code error) {
    MessageViewController::Present(
        {.header = Localize("SAVE_PROBLEM:HEADER"),
         .message = Localize("SAVE_PROBLEM:BODY", Localize(SaveProblemNotice::ReasonKey(error)))});
}

void TellOfSetAside() {
    // Only the file's name is shown, not its path. It has to be read before ForgetSetAsideSave
    // below clears the record.
    const std::string file = Files::Path(GameState::Instance().SetAsideSave()).filename().string();
    std::string message = Localize("SAVE_SET_ASIDE:BODY", file);
    if (!BackendAddress::IsOff()) {
        message += "\n\n" + Localize("SAVE_SET_ASIDE:ONLINE");
    }
    MessageViewController::Present({.header = Localize("SAVE_SET_ASIDE:HEADER"), .message = message});
    GameState::ForgetSetAsideSave();
}

/// What became of a file set aside, in the player's words, by the file and its outcome.
std::string_view OutcomeKey(const SetAsideFiles::Note& note) {
    const bool kept = note.outcome == SetAsideFiles::Outcome::Kept;
    if (note.file == BackendAddress::kBuiltInFile) {
        return kept ? "FILE_SET_ASIDE:SERVER_KEPT" : "FILE_SET_ASIDE:SERVER_LOST";
    }
    // Every file other than the backend's gets the ID wording, so a new kind of set-aside file
    // needs its own branch above.
    return kept ? "FILE_SET_ASIDE:ID_KEPT" : "FILE_SET_ASIDE:ID_LOST";
}

void TellOfSetAsideFiles(const std::vector<SetAsideFiles::Note>& notes) {
    std::string message;
    // All the notes go into one dialog, a paragraph each: two notes give two paragraphs with one
    // blank line between them.
    for (const SetAsideFiles::Note& note : notes) {
        if (!message.empty()) {
            message += "\n\n";
        }
        // An empty aside means there is no name of a copy to give, so the text names the original
        // file alone.
        message += note.aside.empty() ? Localize("FILE_SET_ASIDE:REPLACED", note.file)
                                      : Localize("FILE_SET_ASIDE:BODY", note.file, note.aside);
        message += " " + Localize(OutcomeKey(note));
    }
    MessageViewController::Present({.header = Localize("FILE_SET_ASIDE:HEADER"), .message = message});
    SetAsideFiles::Forget();
}

void TellOfBackendProblem() {
    MessageViewController::Present({.header = Localize("LOCAL_SERVER_PROBLEM:HEADER"),
                                    .message = Localize("LOCAL_SERVER_PROBLEM:BODY", BackendAddress::kBuiltInFile)});
}

/// At home, and past the title screen, the news interrupts nothing.
bool IsAtHome() {
    // The order matters: both singletons are known to exist before ApplicationController::Instance
    // is asked for its state, and Update relies on this check before it touches GameState.
    return GameState::IsInitialized() && ApplicationController::IsInstantiated() &&
           ApplicationController::Instance().State() == ApplicationControllerState::Home &&
           !PreGameLoginScreenView::Instance();
}

} // namespace

std::string_view SaveProblemNotice::ReasonKey(std::error_code error) {
    for (const Reason& reason : kReasons) {
        // Comparing an error_code with an errc goes through the error's category, so a system's
        // own code matches when it maps to the same generic condition.
        if (error == reason.error) {
            return reason.key;
        }
    }
    return "SAVE_PROBLEM:OTHER";
}

void SaveProblemNotice::Update() {
    // No flag is set on this path, so news that arrives during a puzzle or the login waits for a
    // later call.
    if (!IsAtHome()) {
        return;
    }
    const GameState& state = GameState::Instance();
    // The flag is set only once the message is shown. Until the login completes the condition is
    // simply tried again on the next call.
    if (!_setAsideTold && _loginComplete && !state.SetAsideSave().empty()) {
        _setAsideTold = true;
        TellOfSetAside();
    }
    if (!_filesTold) {
        // Set before looking, so the pending files are read a single time, on the first call at
        // home. The save's problem below is different: it is checked on each call until one turns
        // up.
        _filesTold = true;
        if (const std::vector<SetAsideFiles::Note> notes = SetAsideFiles::Pending(); !notes.empty()) {
            TellOfSetAsideFiles(notes);
        }
    }
    if (!_problemTold && state.SaveProblem()) {
        _problemTold = true;
        TellOfProblem(state.SaveProblem());
    }
    if (!_backendTold && BackendAddress::BuiltInFailed()) {
        _backendTold = true;
        // A folder that takes no writes is the save's problem as much as the backend's: it is told once, as itself.
        if (const std::error_code folder = BackendAddress::BuiltInProblem(); !folder) {
            TellOfBackendProblem();
        } else if (!std::exchange(_problemTold, true)) {
            TellOfProblem(folder);
        }
    }
}

void SaveProblemNotice::OnUserReplaced() {
    // Set even when nothing has been told yet, so an Update after the login stays silent about a
    // save the player no longer needs.
    _setAsideTold = true;
    GameState::ForgetSetAsideSave();
}

} // namespace velmora
