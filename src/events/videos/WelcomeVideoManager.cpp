/*
 * Drives one video through download, showing and removal, and records how far the player got as
 * bit flags in the user message. The flags are added with OR, so a step already recorded stays
 * when the next one comes. With no user loaded the state reads as 0 and writes are dropped.
 */
#include "events/videos/WelcomeVideoManager.h"

#include "app/App.h"
#include "app/backend/BackendAddress.h"
#include "app/content/OfflineFileManager.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "events/videos/PromoVideoView.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

namespace {

Global<WelcomeVideoManager> instance;

} // namespace

WelcomeVideoManager& WelcomeVideoManager::Instance() {
    return *instance;
}

std::string WelcomeVideoManager::DefaultPath() {
    return BackendAddress::ContentNetworkRoot() + kVideoPath;
}

int WelcomeVideoManager::CurrentState() const {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? user->welcomeVideoState : 0;
}

// Replaces the whole number; a single step goes through `AddFlag`, which turns 2 with
// `StartedVideo` into 6.
void WelcomeVideoManager::SetCurrentState(int state) {
    if (const Ptr<UserStateMessage> user = App::User().User()) {
        user->welcomeVideoState = state;
        App::User().SaveSoon();
    }
}

bool WelcomeVideoManager::IsVideoDownloaded() const {
    return OfflineFileManager::Instance().IsFileDownloaded(DefaultPath());
}

void WelcomeVideoManager::DownloadVideoIfNeeded() {
    if (_downloading) {
        return;
    }
    if (IsVideoDownloaded()) {
        AddFlag(DownloadedVideo);
    }
    // Holds off further calls until the callback clears it, which it does on failure too (an empty
    // path), so a later call can try again.
    _downloading = true;
    OfflineFileManager::Instance().DownloadFile(DefaultPath(), [this](std::string localPath) {
        _downloading = false;
        if (!localPath.empty()) {
            AddFlag(DownloadedVideo);
        }
    });
}

void WelcomeVideoManager::ShowVideo() {
    if (!IsVideoDownloaded()) {
        return;
    }
    AddFlag(StartedVideo);
    // The result is ignored: a tap that closes the dialog counts as completion just as the video's
    // end does.
    PromoVideoView::Present(DefaultPath(), [this](bool) {
        AddFlag(CompletedVideo);
        Files::Remove(GameState::GetCachedPath(DefaultPath()));
    });
}

void WelcomeVideoManager::OnIconTapped() {
    if (!HasStartedVideo()) {
        ShowVideo();
    }
}

void WelcomeVideoManager::MigrateVideoStateFromExperiment() {
    const Ptr<UserStateMessage> user = App::User().User();
    // The empty iterator only gives both branches one type; `!user` is tested first, so it is
    // never compared.
    const auto found = user ? user->experiments.find(kMigratedExperiment) : decltype(user->experiments.end()){};
    if (!user || found == user->experiments.end() || !found->second) {
        return;
    }
    // Text that is no number leaves the state alone; a number overwrites the flags already there.
    if (const std::optional<int> state = ParseInt(found->second->v7)) {
        SetCurrentState(*state);
    }
}

} // namespace velmora
