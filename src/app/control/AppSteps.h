#pragma once

namespace velmora {

/// What features do at the app's own moments (a login, the first sync, the experiments, a pause, a replaced player, a
/// turn of the home's layout), each in the order of its key.
struct AppSteps {
    struct Entry {
        /// Before a login, when there is a session already.
        void (*loggingIn)() = nullptr;
        /// After each attempt to log in, whether or not it succeeded.
        void (*loggedIn)() = nullptr;
        /// After each successful login or sync with the backend.
        void (*synced)() = nullptr;
        /// Once, at the first sync, when the socket starts: its listeners join it here.
        void (*realtimeStarted)() = nullptr;
        /// Each time the experiments are updated: `online` after a sync, else from what the device knows.
        void (*enrollInExperiments)(bool online) = nullptr;
        void (*paused)(bool pause) = nullptr;
        /// The saved player was replaced by another.
        void (*userReplaced)() = nullptr;
        /// The home has taken the other layout, as a phone turned on its side or back does, before it is laid out
        /// anew: what only one of the layouts has room for opens or closes here.
        void (*layoutTurned)() = nullptr;
    };

    static void LoggingIn();
    static void LoggedIn();
    static void Synced();
    static void RealtimeStarted();
    static void EnrollInExperiments(bool online);
    static void Paused(bool pause);
    static void UserReplaced();
    static void LayoutTurned();
};

} // namespace velmora
