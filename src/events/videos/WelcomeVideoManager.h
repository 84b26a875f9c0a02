#pragma once

#include <string>

namespace velmora {

/// The one-off welcome video offered by the home's message icon. It is switched off: nothing asks for its icon, and
/// the player never qualifies. What remains keeps the player's progress through it as flags in the saved state.
class WelcomeVideoManager {
public:
    enum State : int { DownloadedVideo = 2, StartedVideo = 4, CompletedVideo = 8 };

    static constexpr const char* kVideoPath = "/files/common/welcome/welcome_general_v1.mp4";
    static constexpr int kMigratedExperiment = 609;

    static WelcomeVideoManager& Instance();

    /// The video's address: the content network's root (the setting "contentNetworkRoot") and its path.
    static std::string DefaultPath();

    bool ShouldShowIcon() const { return false; }
    bool IsQualified() const { return false; }
    int CurrentState() const;
    void SetCurrentState(int state);
    bool HasDownloadedVideo() const { return (CurrentState() & DownloadedVideo) != 0; }
    bool HasStartedVideo() const { return (CurrentState() & StartedVideo) != 0; }
    bool HasFinishedVideo() const { return (CurrentState() & CompletedVideo) != 0; }
    std::string VideoPath() const { return DefaultPath(); }
    bool IsVideoDownloaded() const;

    void DownloadVideoIfNeeded();
    /// Only once the file is here: the dialog, and the file deleted after it.
    void ShowVideo();
    void OnIconTapped();
    /// The flags that experiment 609 kept, for a player who has them.
    void MigrateVideoStateFromExperiment();

private:
    void AddFlag(State flag) { SetCurrentState(CurrentState() | flag); }

    bool _downloading = false;
};

} // namespace velmora
