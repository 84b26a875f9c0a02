/*
 * Sorts the process's resident pages into four disjoint sums by walking the kernel's mapping list,
 * in which a header line picks the sum that the `Rss:` line after it adds to. The allocator's and
 * the renderer's own counts are then set beside those sums, and all six go out as benchmark
 * counters.
 */
#include "MemoryParts.h"

#include "engine/assets/Package.h"
#include "engine/graphics/Texture.h"

#include <cctype>
#include <fstream>
#include <malloc.h>

namespace velmora {

namespace {

constexpr double kKilobytesAMegabyte = 1024;

/// A mapping's first line: its addresses, its rights, its offset, its device and inode, and its file if it has one.
bool IsMappingLine(const std::string& line) {
    // Attribute names can also begin with a hex digit, as `AnonHugePages:` does, but their colon
    // comes before any space.
    return !line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(' ') < line.find(':');
}

std::string FileOf(const std::string& line) {
    size_t field = 0;
    size_t at = 0;
    while (field < 5 && at < line.size()) {
        at = line.find(' ', at);
        if (at == std::string::npos) {
            return {};
        }
        // Without a file, nothing follows the inode, so this gives npos and the result is empty.
        at = line.find_first_not_of(' ', at);
        ++field;
    }
    return at == std::string::npos ? std::string() : line.substr(at);
}

} // namespace

MemoryParts MemoryParts::Now() {
    MemoryParts parts;
    std::ifstream maps("/proc/self/smaps");
    double* part = nullptr;
    const std::string package = "/" + std::string(Package::kResourcesFile);
    for (std::string line; std::getline(maps, line);) {
        if (IsMappingLine(line)) {
            const std::string file = FileOf(line);
            // `[heap]` must be tested before the bracket test, which would count it as anonymous.
            part = file == "[heap]"                        ? &parts.heap
                   : file.empty() || file.starts_with("[") ? &parts.anonymous
                   : file.ends_with(package)               ? &parts.package
                                                           : &parts.code;
        } else if (part && line.starts_with("Rss:")) {
            *part += static_cast<double>(std::atoll(line.c_str() + 4)) / kKilobytesAMegabyte;
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    // Can exceed `heap`, since blocks that malloc maps separately are resident under `anonymous`.
    parts.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / (kKilobytesAMegabyte * kKilobytesAMegabyte);
    // Overlaps the mapping sums, so it must not be added to them.
    parts.textures = static_cast<double>(Texture::TallyOnGpu().bytes) / (kKilobytesAMegabyte * kKilobytesAMegabyte);
    return parts;
}

// A repeated `name` overwrites the earlier reading's counters.
void MemoryParts::Report(benchmark::State& state, const std::string& name) const {
    state.counters[name + "heapMb"] = heap;
    state.counters[name + "heapInUseMb"] = heapInUse;
    state.counters[name + "anonymousMb"] = anonymous;
    state.counters[name + "packageMb"] = package;
    state.counters[name + "codeMb"] = code;
    state.counters[name + "texturesMb"] = textures;
}

} // namespace velmora
