#include "app/state/SaveFile.h"

#include "engine/app/Application.h"

namespace velmora {

SaveFile::SaveFile() : _cache((Application::DataPath() / "appState3001.pb").string(), true) {}

Ptr<AppStateMessage> SaveFile::Read() {
    std::lock_guard lock(_cacheWritingLock);
    return _cache.ReadFromCache();
}

void SaveFile::Write(const Snapshot& snapshot) {
    std::lock_guard lock(_cacheWritingLock);
    if (snapshot.number > _lastWritten && _cache.WriteToCacheWithBytes(snapshot.bytes)) {
        _lastWritten = snapshot.number;
    }
}

} // namespace velmora
