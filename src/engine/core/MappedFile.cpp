#include "engine/core/MappedFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora {
namespace {

/// Fonts are opened by whichever thread first lays out a text that needs them.
struct LiveMappings {
    std::mutex guard;
    std::vector<ByteView> mapped;
};

LiveMappings& Live() {
    static LiveMappings live;
    return live;
}

/// One mapping of /proc/self/smaps, as far as handing its pages back needs.
struct ProgramMapping {
    uintptr_t begin = 0;
    uintptr_t end = 0;
    bool unwritable = false;
    bool regularFile = false;
    int64_t residentKilobytes = 0;
    int64_t writtenKilobytes = 0;

    /// A page that was written (relocated data, or anything made writable since) exists only in the process: dropping
    /// it would bring back the file's bytes in its place. A mapping qualifies only when none of its pages was.
    bool CanHandBack() const { return unwritable && regularFile && residentKilobytes > 0 && writtenKilobytes == 0; }
};

/// "begin-end rights offset device inode path", the path absent for anonymous memory.
bool ReadMappingLine(const std::string& line, ProgramMapping& mapping) {
    char* after = nullptr;
    mapping = {};
    mapping.begin = std::strtoull(line.c_str(), &after, 16);
    if (after == line.c_str() || *after != '-') {
        return false;
    }
    mapping.end = std::strtoull(after + 1, &after, 16);
    if (*after != ' ' || line.size() < static_cast<size_t>(after - line.c_str()) + 5) {
        return false;
    }
    const char* rights = after + 1;
    mapping.unwritable = rights[1] != 'w';
    const size_t path = line.find(" /");
    if (path != std::string::npos) {
        const std::string_view file = std::string_view(line).substr(path + 1);
        // Devices and memory files are not pages of a file on disk, and a deleted file's may be all there is of it.
        mapping.regularFile =
            !file.starts_with("/dev/") && !file.starts_with("/memfd:") && !file.ends_with("(deleted)");
    }
    return true;
}

/// The system maps a block of its cache of this size whole when the mapping's addresses line up with the file's.
constexpr uintptr_t kLargeBlock = 2 << 20;

} // namespace

ByteView MappedFile::MapByThePage(int descriptor, size_t size) {
    if (size == 0) {
        return {};
    }
    const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Room for the file and for moving its start to one page past a boundary, taken and then given back around it.
    const size_t reserved = size + 2 * kLargeBlock;
    void* room = mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) {
        return {};
    }
    const auto roomStart = reinterpret_cast<uintptr_t>(room);
    const uintptr_t start = (roomStart + kLargeBlock - 1) / kLargeBlock * kLargeBlock + pageSize;
    void* memory = mmap(reinterpret_cast<void*>(start), size, PROT_READ, MAP_PRIVATE | MAP_FIXED, descriptor, 0);
    if (memory == MAP_FAILED) {
        munmap(room, reserved);
        return {};
    }
    const uintptr_t end = (start + size + pageSize - 1) / pageSize * pageSize;
    munmap(room, start - roomStart);
    munmap(reinterpret_cast<void*>(end), roomStart + reserved - end);
    return ByteView(static_cast<const uint8_t*>(memory), size);
}

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    const off_t size = lseek(descriptor, 0, SEEK_END);
    const ByteView mapped = MapByThePage(descriptor, static_cast<size_t>(std::max<off_t>(size, 0)));
    close(descriptor);
    if (mapped.empty()) {
        return nullptr;
    }
    return std::unique_ptr<MappedFile>(new MappedFile(mapped));
}

MappedFile::MappedFile(ByteView bytes) : _bytes(bytes) {
    const std::lock_guard lock(Live().guard);
    Live().mapped.push_back(_bytes);
}

MappedFile::~MappedFile() {
    {
        const std::lock_guard lock(Live().guard);
        std::erase_if(Live().mapped, [this](ByteView mapped) { return mapped.data() == _bytes.data(); });
    }
    munmap(const_cast<uint8_t*>(_bytes.data()), _bytes.size());
}

void MappedFile::HandBackAllPages() {
    const std::lock_guard lock(Live().guard);
    for (ByteView mapped : Live().mapped) {
        // The mapping is read-only and private to nothing written, so dropping its pages loses nothing.
        madvise(const_cast<uint8_t*>(mapped.data()), mapped.size(), MADV_DONTNEED);
    }
}

void MappedFile::HandBackUnwrittenProgramPages() {
    std::vector<ProgramMapping> mappings;
    {
        std::ifstream maps("/proc/self/smaps");
        ProgramMapping mapping;
        bool reading = false;
        for (std::string line; std::getline(maps, line);) {
            ProgramMapping next;
            if (ReadMappingLine(line, next)) {
                if (reading && mapping.CanHandBack()) {
                    mappings.push_back(mapping);
                }
                mapping = next;
                reading = true;
            } else if (line.starts_with("Rss:")) {
                mapping.residentKilobytes = std::atoll(line.c_str() + 4);
            } else if (line.starts_with("Anonymous:")) {
                mapping.writtenKilobytes = std::atoll(line.c_str() + 10);
            }
        }
        if (reading && mapping.CanHandBack()) {
            mappings.push_back(mapping);
        }
    }
    // Read whole before any is handed back: the file lists the mappings as they stand while it is read.
    for (const ProgramMapping& mapping : mappings) {
        madvise(reinterpret_cast<void*>(mapping.begin), mapping.end - mapping.begin, MADV_DONTNEED);
    }
}

} // namespace velmora
