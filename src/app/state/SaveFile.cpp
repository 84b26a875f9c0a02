/*
 * Reads and writes the saved state under one lock, and uses the snapshots' numbers to drop writes
 * that come too late.
 */
#include "app/state/SaveFile.h"

#include "engine/app/Application.h"

namespace velmora {

SaveFile::SaveFile() : _cache((Application::DataPath() / "appState3001.pb").string(), true) {}

Ptr<AppStateMessage> SaveFile::Read() {
    std::lock_guard lock(_cacheWritingLock);
    const bool existed = _cache.CacheExists();
    Ptr<AppStateMessage> state = _cache.ReadFromCache();
    _keepsUnreadable = existed && !state && SetAsidePath().empty();
    return state;
}

std::error_code SaveFile::Write(const Snapshot& snapshot) {
    std::lock_guard lock(_cacheWritingLock);
    if (_keepsUnreadable) {
        return std::make_error_code(std::errc::permission_denied);
    }
    // If snapshot 5 is on disk when 4 gets the lock, 4 is dropped and reported as success.
    if (snapshot.number <= _lastWritten) {
        return {};
    }
    const std::error_code error = _cache.TryWriteToCacheWithBytes(snapshot.bytes);
    if (!error) {
        _lastWritten = snapshot.number;
    }
    return error;
}

} // namespace velmora
