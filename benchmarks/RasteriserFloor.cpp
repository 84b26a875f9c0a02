#include "RasteriserFloor.h"

#include "engine/app/Screen.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/DrawPass.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <unistd.h>

namespace velmora {

namespace {

/// As large as a page of the content's atlases, so that a layer samples its mipmaps as the game's pictures do.
constexpr int kPictureSide = 1024;
constexpr float kDepthRange = 10000;

/// A half-transparent picture, so that every layer's pixels are blended with what lies under them.
Bitmap LayerPicture() {
    Bitmap pixels(kPictureSide, kPictureSide);
    for (int y = 0; y < kPictureSide; ++y) {
        uint8_t* pixel = pixels.At(0, y);
        for (int x = 0; x < kPictureSide; ++x, pixel += 4) {
            const int alpha = 96 + (x ^ y) % 128;
            // Premultiplied, as the content's pictures are.
            pixel[0] = static_cast<uint8_t>(alpha * x / kPictureSide);
            pixel[1] = static_cast<uint8_t>(alpha * y / kPictureSide);
            pixel[2] = static_cast<uint8_t>(alpha / 2);
            pixel[3] = static_cast<uint8_t>(alpha);
        }
    }
    return pixels;
}

/// Every frame is followed by the floor it is held against, so that the floor's p99 is over as many draws as the
/// frames' own; every fourth also by one of the others, from none to eight layers in turn, which are only shown.
constexpr int kOthersEvery = 4;

} // namespace

struct RasteriserFloor::Parts {
    FloorShape held;
    /// The layers that each pass of the floor held against draws.
    std::vector<int> heldPasses;
    int drawn = 0;
    int nextOther = 0;
    Ptr<Texture> picture;
    /// The picture read back, which every floor's last pass draws, and the one that the passes before draw in turn
    /// with it.
    Ptr<RenderTexture> target;
    Ptr<RenderTexture> spare;
    Bitmap pixels;
    /// The floors of one pass, by their layers; with the floor held against among them when it is of one pass.
    std::array<std::vector<double>, kMostLayers + 1> milliseconds;
    std::vector<double> heldMilliseconds;
    /// The calling thread's own time in each floor held against.
    std::vector<double> serialMilliseconds;
};

RasteriserFloor::RasteriserFloor(FloorShape held) : _parts(std::make_unique<Parts>()) {
    _parts->held = {std::clamp(held.layers, 0, kMostLayers), std::max(held.passes, 1)};
    _parts->heldPasses = LayersOfPasses(_parts->held.layers, _parts->held.passes);
    _parts->picture = New<Texture>(LayerPicture());
    _parts->picture->SetFilter(TextureFilter::Mipmapped);
    const Vec2 size = Screen::Size();
    _parts->target = New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    _parts->spare = New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    // Unmeasured, as the benchmarks' first frames are: the first of each floor uploads the picture and has the
    // rasteriser compile its variant of the shader.
    for (int layers = 0; layers <= kMostLayers; ++layers) {
        Draw({layers});
    }
    Draw(_parts->heldPasses);
}

RasteriserFloor::~RasteriserFloor() = default;

void RasteriserFloor::DrawNext() {
    Parts& parts = *_parts;
    const double serialBegin = ThreadMilliseconds();
    TimeHeld();
    parts.serialMilliseconds.push_back(ThreadMilliseconds() - serialBegin);
    if (++parts.drawn % kOthersEvery == 0) {
        Time(parts.nextOther);
        parts.nextOther = (parts.nextOther + 1) % (kMostLayers + 1);
    }
}

void RasteriserFloor::TimeHeld() {
    Parts& parts = *_parts;
    const auto begin = std::chrono::steady_clock::now();
    Draw(parts.heldPasses);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
    parts.heldMilliseconds.push_back(spent.count());
    if (parts.held.passes == 1) {
        parts.milliseconds[static_cast<size_t>(parts.held.layers)].push_back(spent.count());
    }
}

void RasteriserFloor::Time(int layers) {
    const auto begin = std::chrono::steady_clock::now();
    Draw({layers});
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
    _parts->milliseconds[static_cast<size_t>(layers)].push_back(spent.count());
}

void RasteriserFloor::Draw(const std::vector<int>& layersOfPasses) {
    Parts& parts = *_parts;
    const Vec2 size = parts.target->Size();
    const size_t passes = layersOfPasses.size();
    for (size_t pass = 0; pass < passes; ++pass) {
        DrawList list(glm::ortho(0.f, size.x, 0.f, size.y, -kDepthRange, kDepthRange));
        std::vector<Vertex> quads;
        for (int layer = 0; layer < layersOfPasses[pass]; ++layer) {
            // Each layer a little apart from the last, so that no two read the same texels at the same place.
            const float shift = 0.01f * static_cast<float>(layer);
            AppendQuad(quads, {0, 0, size.x, size.y}, {shift, shift, 1, 1});
        }
        if (!quads.empty()) {
            list.AddQuads({.texture = parts.picture.Get()}, quads);
        }
        // As a frame's passes do, each clears and draws a picture other than the last one's, whose binding hands what
        // the last drew to the rasteriser's threads; the last pass draws the picture read back.
        RenderTexture& into = (passes - 1 - pass) % 2 == 0 ? *parts.target : *parts.spare;
        into.BeginDrawing();
        DrawPass drawing({0, 0, size.x, size.y});
        drawing.ClearColor(Color::Black());
        drawing.Draw(list);
        into.EndDrawing();
    }
    parts.target->ReadPixels(parts.pixels);
    benchmark::DoNotOptimize(parts.pixels.At(0, 0));
}

void RasteriserFloor::Report(benchmark::State& state, const std::vector<double>& frameMilliseconds) const {
    const Parts& parts = *_parts;
    for (int layers = 0; layers <= kMostLayers; ++layers) {
        const std::vector<double>& times = parts.milliseconds[static_cast<size_t>(layers)];
        if (!times.empty()) {
            state.counters[Concat("floor", layers, "Ms")] = Percentile(times, 0.5);
        }
    }
    const std::vector<double>& held = parts.heldMilliseconds;
    if (held.empty() || frameMilliseconds.empty()) {
        return;
    }
    const MomentRatios ratios = RatiosAtTheirMoments(frameMilliseconds, held);
    const double floorMedian = Percentile(held, 0.5);
    const double floorP99 = Percentile(held, 0.99);
    state.counters["floorLayers"] = parts.held.layers;
    state.counters["floorPasses"] = parts.held.passes;
    state.counters["floorMs"] = floorMedian;
    state.counters["floorP99Ms"] = floorP99;
    state.counters["medianRatio"] = ratios.median;
    state.counters["p99Ratio"] = ratios.p99;
    state.counters["framesP99Ratio"] = ratios.framesP99;
    // As the ratios were taken before the frames met the floors of their moments: shown beside them, so that a run
    // says what the pairing changes.
    state.counters["medianOfRunsRatio"] = Percentile(frameMilliseconds, 0.5) / floorMedian;
    state.counters["p99OfRunsRatio"] = Percentile(frameMilliseconds, 0.99) / floorP99;
    state.counters["frames"] = static_cast<double>(frameMilliseconds.size());
    state.counters["floorFrames"] = static_cast<double>(held.size());
    state.counters["floorSerialMs"] = Percentile(parts.serialMilliseconds, 0.5);
    state.counters["rasteriserThreads"] = RasteriserThreads();
    WriteFrameTimes(frameMilliseconds, held);
}

void RasteriserFloor::WriteFrameTimes(const std::vector<double>& frameMilliseconds,
                                      const std::vector<double>& held) const {
    const char* folder = std::getenv("VELMORA_FRAME_TIMES");
    if (!folder || !*folder) {
        return;
    }
    static int written = 0;
    std::ofstream out(Files::Path(folder) / Concat("frames-", getpid(), "-", ++written, ".txt"));
    out << "# layers " << _parts->held.layers << " in " << _parts->held.passes << " passes, rasteriser threads "
        << RasteriserThreads() << "; each line a frame's ms and its floor's\n";
    for (size_t frame = 0; frame < frameMilliseconds.size() && frame < held.size(); ++frame) {
        out << frameMilliseconds[frame] << " " << held[frame] << "\n";
    }
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

int RasteriserThreads() {
    int threads = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        // The rasteriser names its threads after itself and their number.
        threads += name.starts_with("llvmpipe") ? 1 : 0;
    }
    return threads;
}

} // namespace velmora
