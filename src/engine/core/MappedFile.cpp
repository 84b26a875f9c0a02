#include "engine/core/MappedFile.h"

#include <algorithm>
#include <mutex>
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

} // namespace

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    const off_t size = lseek(descriptor, 0, SEEK_END);
    void* memory =
        size > 0 ? mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    close(descriptor);
    if (memory == MAP_FAILED) {
        return nullptr;
    }
    return std::unique_ptr<MappedFile>(
        new MappedFile(ByteView(static_cast<const uint8_t*>(memory), static_cast<size_t>(size))));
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

} // namespace velmora
