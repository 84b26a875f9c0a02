/*
 * Brings the downloaded content in line with what the login reply names and what the running game
 * asks for. Both entry points lead to ProcessRemoteContextPaths, which plans a batch, drops it if
 * nothing would change, and requests the files not yet downloaded. Each file is stored as it
 * arrives, but GameState is told to switch to the new paths only once the whole batch is present.
 * The content version in the saved state ties these steps together: a change of it abandons the
 * running batch.
 */
#include "app/backend/RemoteContextDownloader.h"

#include "app/backend/BackendAddress.h"
#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/AccountReplies.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/telemetry/TelemetrySpan.h"

namespace velmora {
namespace {

constexpr char kDownloadSpan[] = "DownloadRemoteContext";

bool HasPath(const std::vector<std::string>& paths, const std::string& path) {
    return std::ranges::find(paths, path) != paths.end();
}

void StoreDownload(int batchVersion, const WebRequest& request) {
    // A login may change the version while a file is on its way: one requested for version 12 is
    // reported and not stored once the state says 13.
    if (!request.Data().empty() && batchVersion == Tracker::State()->remoteContextVersion) {
        GameState::Instance().SaveRemoteContextBytes(request.GetUrl(), request.Data());
    } else {
        Breadcrumbs::ReportError("DownloadRemoteContext failed: " + request.GetUrl());
    }
}

/// A reply names content only on the content's own hosts: an address elsewhere, or of a file on this machine, is not
/// fetched.
bool IsContentAddress(const std::string& address) {
    const std::string origin = Url::OriginOf(address);
    // An address without an origin is refused first, as it would otherwise match a root that has
    // none either.
    return !origin.empty() && (origin == Url::OriginOf(BackendAddress::RemoteContextRoot()) ||
                               origin == Url::OriginOf(BackendAddress::ContentNetworkRoot()));
}

std::vector<std::string> ContentAddresses(std::vector<std::string> paths) {
    std::erase_if(paths, [](const std::string& path) {
        if (IsContentAddress(path)) {
            return false;
        }
        Log::Warning("A content address outside the content's hosts is ignored: {0}", path);
        return true;
    });
    return paths;
}

} // namespace

RemoteContextDownloader::Paths RemoteContextDownloader::Batch::AllPaths() const {
    Paths paths = remotePaths;
    paths.insert(paths.end(), runtimePaths.begin(), runtimePaths.end());
    return paths;
}

void RemoteContextDownloader::ProcessRemoteContext(const LoginResponseJson& reply) {
    AppStateMessage& state = *Tracker::State();
    // The new version is stored before anything else, because the planning below and the callbacks
    // of earlier requests both read it from the state.
    if (std::exchange(state.remoteContextVersion, reply.remoteContextVersion) != reply.remoteContextVersion) {
        _processingRemotePaths.reset();
        _processingRuntimeContextPaths.clear();
        _remoteContextRequestHelper->StopRequests();
        // A fresh helper starts without the old version's requests, which NeedsWork would
        // otherwise compare with the new batch.
        _remoteContextRequestHelper = New<WebRequestHelper>();
    }
    Paths remotePaths = reply.remoteContextPaths;
    // The single path counts only when the list is empty. If both are empty, an empty list is
    // passed on, which means no remote content, whereas an absent one makes PlanBatch fall back on
    // the saved paths.
    if (remotePaths.empty() && !Unicode::IsBlank(reply.remoteContextPath)) {
        remotePaths = {reply.remoteContextPath};
    }
    ProcessRemoteContextPaths(ContentAddresses(std::move(remotePaths)));
}

void RemoteContextDownloader::LoadRuntimeContextPath(const std::string& path) {
    if (HasPath(Tracker::State()->partialRemotePaths, path) || HasPath(_processingRuntimeContextPaths, path)) {
        return;
    }
    _processingRuntimeContextPaths.push_back(path);
    // Passing the remote paths in progress keeps them in the new plan. With none in progress, the
    // saved ones are used.
    ProcessRemoteContextPaths(_processingRemotePaths);
}

bool RemoteContextDownloader::IsProcessingRemotePaths() const {
    return (_processingRemotePaths && !_processingRemotePaths->empty()) || !_processingRuntimeContextPaths.empty();
}

RemoteContextDownloader::Batch RemoteContextDownloader::PlanBatch(const std::optional<Paths>& remotePaths) const {
    const AppStateMessage& state = *Tracker::State();
    Batch batch{remotePaths.value_or(state.remoteContextPaths), {}, state.remoteContextVersion};
    // Room files wait until their content version is the loaded one.
    if (state.remoteContextVersion != state.lastLoadedRemoteContextVersion) {
        return batch;
    }
    batch.runtimePaths = _processingRuntimeContextPaths;
    // The plan must name the files already in use as well, since it replaces the saved list: a
    // pending c with a and b saved gives c, a, b.
    for (const std::string& path : state.partialRemotePaths) {
        if (!HasPath(batch.runtimePaths, path)) {
            batch.runtimePaths.push_back(path);
        }
    }
    return batch;
}

bool RemoteContextDownloader::NeedsWork(const Batch& batch) const {
    GameState& game = GameState::Instance();
    const AppStateMessage& state = *Tracker::State();
    // A plan equal to the saved state needs nothing, whatever is being requested.
    if (!game.HaveRemoteContextPathsChanged(batch.remotePaths, state.remoteContextPaths) &&
        !game.HaveRemoteContextPathsChanged(batch.runtimePaths, state.partialRemotePaths)) {
        return false;
    }
    const Paths paths = batch.AllPaths();
    // The same files in another order are already on their way and are not requested twice. An
    // empty plan that differs from the saved state still counts as work, though it would match an
    // empty list of requests.
    return paths.empty() || !std::ranges::is_permutation(paths, _remoteContextRequestHelper->CurrentPaths());
}

void RemoteContextDownloader::LogNewPaths(const Batch& batch) const {
    for (const std::string& path : batch.remotePaths) {
        if (!_processingRemotePaths || !HasPath(*_processingRemotePaths, path)) {
            Log::Info("Received Remote Path: " + path);
        }
    }
    for (const std::string& path : batch.runtimePaths) {
        if (!_remoteContextRequestHelper->ContainsRequest(path) &&
            !HasPath(Tracker::State()->partialRemotePaths, path)) {
            Log::Info("Loading Runtime Path: " + path);
        }
    }
}

void RemoteContextDownloader::ProcessRemoteContextPaths(const std::optional<Paths>& remotePaths) {
    const Batch batch = PlanBatch(remotePaths);
    if (AppConfig::DEBUG_IGNORE_REMOTE_CONTEXT() || !NeedsWork(batch)) {
        return;
    }
    // Must come before the assignment below, as it compares the batch with the paths of the
    // previous one.
    LogNewPaths(batch);
    _processingRemotePaths = batch.remotePaths;
    // A batch that starts while another is running shares its span.
    if (!TelemetrySpan::GetSpan(kDownloadSpan)) {
        TelemetrySpan::StartSpan(kDownloadSpan, TelemetrySpan::kAppStart);
    }

    for (const std::string& path : batch.AllPaths()) {
        if (!GameState::IsFileDownloaded(path)) {
            _remoteContextRequestHelper->Get(path, std::bind_front(StoreDownload, batch.version), nullptr);
        }
    }
    _remoteContextRequestHelper->SendRequests(
        Bind(this, [this, batch](bool allSuccess) { OnBatchComplete(batch, allSuccess); }));
}

void RemoteContextDownloader::OnBatchComplete(const Batch& batch, bool allSuccess) {
    // Cleared on failure too, so that the same paths can be asked for again:
    // LoadRuntimeContextPath ignores a path that is still listed here.
    _processingRemotePaths.reset();
    _processingRuntimeContextPaths.clear();
    // A file that arrived damaged is not kept. Going on without it would delete the content that is in use.
    if (!allSuccess || !std::ranges::all_of(batch.AllPaths(), &GameState::IsFileDownloaded)) {
        return TelemetrySpan::EndSpanFailure(kDownloadSpan);
    }
    CoroutineHelper::StartCoroutine(
        GameState::Instance().UpdateRemoteContextPaths(batch.remotePaths, batch.runtimePaths, batch.version));
    TelemetrySpan::EndSpanSuccess(kDownloadSpan);
}

} // namespace velmora
