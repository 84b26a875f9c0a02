#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <memory>

namespace velmora {

/// A file mapped read-only into memory, for a reader that keeps pointers into it. The system lends the process the
/// pages of its cache that reading the file touched, and leaves them there; they can be handed back whenever the
/// reader is done for a while, and what is read again comes back from the cache.
class MappedFile {
public:
    /// Absent when the file cannot be opened or is empty.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    ByteView Bytes() const { return _bytes; }
    /// Maps `size` bytes of an open file read-only, to be unmapped with `munmap`; empty when it cannot. The mapping
    /// starts a page past a boundary of the system's large blocks, so that a touch brings in the few pages around it
    /// rather than the whole block of 2 MB that the cache holds a file written in one piece in: a read of a small
    /// entry in the middle of the content's package otherwise took 2 MB of the process's memory.
    static ByteView MapByThePage(int descriptor, size_t size);
    /// Hands back the pages of every file mapped through this class; any thread may call it, and readers may go on
    /// reading meanwhile.
    static void HandBackAllPages();
    /// Hands back the pages of the program's and its libraries' files that nothing has written (their code and
    /// read-only data): start-up code, or a compiler that the rasteriser ran once, would otherwise stay in the process
    /// for good. What runs again comes back from the system's cache at its first touch.
    static void HandBackUnwrittenProgramPages();

private:
    explicit MappedFile(ByteView bytes);

    ByteView _bytes;
};

} // namespace velmora
