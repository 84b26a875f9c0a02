#pragma once

#include <benchmark/benchmark.h>
#include <string>

namespace velmora {

/// The process's resident memory by where it lies, read from the system's list of its mappings, in MB: what a figure
/// of the whole cannot tell apart.
struct MemoryParts {
    /// The C library's heap, and what it has in use of it and of its own large blocks.
    double heap = 0;
    double heapInUse = 0;
    /// Memory of no file: the rasteriser's copies of the pictures, its compiled shaders, the large blocks and stacks.
    double anonymous = 0;
    /// Pages of the content's package that the system lends the process from its cache, and takes back when it
    /// needs them.
    double package = 0;
    /// The program's and its libraries' code and data.
    double code = 0;
    /// What the renderer's textures have on the GPU, by its own count (`Texture::TallyOnGpu`): on the software
    /// rasteriser, most of the anonymous memory.
    double textures = 0;

    static MemoryParts Now();
    /// Sets `NAMEheapMb`, `NAMEheapInUseMb`, `NAMEanonymousMb`, `NAMEpackageMb`, `NAMEcodeMb` and `NAMEtexturesMb`.
    void Report(benchmark::State& state, const std::string& name) const;
};

} // namespace velmora
