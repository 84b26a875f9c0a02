/*
 * Holds an exclusive `flock` on the folder itself for as long as the object lives, so no lock file
 * is left behind.
 */
#include "platform/DataFolderLock.h"

#include "engine/core/Format.h"
#include "platform/PlatformFaults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {

DataFolderLock::DataFolderLock(const Files::Path& folder)
    : _file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // A file system without locks is no reason to refuse to play.
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(_file);
        throw PlatformError(Concat("another copy of the game is using ", folder.string(),
                                   "; close it, or choose another folder with --data-dir"));
    }
}

DataFolderLock::~DataFolderLock() {
    if (_file >= 0) {
        // Closing the descriptor releases the lock.
        close(_file);
    }
}

} // namespace velmora
