#pragma once

#include "app/dialogs/SaveProblemNotice.h"
#include "core/events/Singleton.h"

namespace velmora {

class ConsentChain;

/// Keeps the player safe for the whole run: logs in, saves every 30 s, syncs with the backend every 195 s and when the
/// app pauses or quits, and finishes pending purchases.
class AppController : public Singleton<AppController> {
    DESCRIBED(AppController, Component)

public:
    /// Only the first call does anything.
    static void Init() { CreateInstanceIfNeeded(); }
    static void TryLogin(Action<bool> callback = {});
    /// What follows every successful login or sync.
    static void OnServerSync();
    static void UpdateExperiments();
    static void UpdateExperimentsOffline();
    static void UpdateMediationNetworks();
    /// For after an account transfer: its one button ends the game.
    static void ShowRestartAppDialog();

    /// Neither calls back when nothing is pending.
    static void CheckPendingPurchases(Action<> callback = {});
    static void CheckPendingFreeGifts(Action<> callback = {});
    /// Shows what a finished purchase has brought.
    static void HandlePurchase(bool success, const std::string& productId, const std::string& errorMessage,
                               const std::string& origin);

    /// Sends the player to the backend now. A feature calls it after a change that matters.
    void SaveNow() { SaveInternal(false, {}); }
    /// `SaveNow` while the app controller runs; nothing before it starts.
    static void SaveNowIfRunning() {
        if (IsInstantiated()) {
            Instance().SaveNow();
        }
    }
    /// Writes the player's file on the next frame, instead of at the next local save, for a step that a kill in
    /// between must not undo.
    void SaveLocallySoon() { _nextSaveLocal = 0; }
    void SaveNowWithHandler(Action<bool> handler) { SaveInternal(false, std::move(handler)); }
    /// The same, with the file written before it returns.
    void SaveSync() { SaveInternal(true, {}); }
    void SaveIfNeeded();

    void RequestPushToken();
    static bool PushMessagingInitialized();

    void OnApplicationPause(bool pause) override;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    bool OnQuitRequested();
    void OnUserReplaced();
    void OnRemoteContextUpdated();

    void OnLoginComplete(bool success);
    void SaveInternal(bool sync, Action<bool> handler);
    void OnSyncFailed();

    Ref<ConsentChain> _consentChain;
    /// Unix seconds.
    int64_t _nextSaveLocal = 0;
    int64_t _nextSaveRemote = 0;
    int64_t _retryBackoff = 0;
    SaveProblemNotice _saveProblemNotice;
    bool _firstSync = true;
    bool _isQuitting = false;
};

} // namespace velmora
