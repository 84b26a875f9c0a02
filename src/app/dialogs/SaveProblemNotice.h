#pragma once

#include <string_view>
#include <system_error>

namespace velmora {

/// Tells the player, once a run, that progress cannot be saved and why, and that the built-in backend could not open
/// its file (a folder that takes no writes is told once, as the save's problem); and once, at the first start that
/// reaches home, that a save that could not be read was set aside, or another file of the data folder (waiting, for the
/// save, for the first login, which may bring the player back). It waits for the game's screen.
class SaveProblemNotice {
public:
    /// The key of the string that says why a save failed, in the player's words.
    static std::string_view ReasonKey(std::error_code error);

    void Update();
    void OnLoginComplete() { _loginComplete = true; }
    /// The backend's copy of the player came back, so nothing set aside was lost.
    void OnUserReplaced();

private:
    bool _loginComplete = false;
    bool _problemTold = false;
    bool _setAsideTold = false;
    bool _backendTold = false;
    bool _filesTold = false;
};

} // namespace velmora
