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
    int layers;
    int drawn = 0;
    int nextOther = 0;
    Ptr<Texture> picture;
    Ptr<RenderTexture> target;
    Bitmap pixels;
    std::array<std::vector<double>, kMostLayers + 1> milliseconds;
    /// The calling thread's own time in each floor held against.
    std::vector<double> serialMilliseconds;
};

RasteriserFloor::RasteriserFloor(int layers) : _parts(std::make_unique<Parts>()) {
    _parts->layers = std::clamp(layers, 0, kMostLayers);
    _parts->picture = New<Texture>(LayerPicture());
    _parts->picture->SetFilter(TextureFilter::Mipmapped);
    const Vec2 size = Screen::Size();
    _parts->target = New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    // Unmeasured, as the benchmarks' first frames are: the first of each floor uploads the picture and has the
    // rasteriser compile its variant of the shader.
    for (int layers = 0; layers <= kMostLayers; ++layers) {
        Draw(layers);
    }
}

RasteriserFloor::~RasteriserFloor() = default;

void RasteriserFloor::DrawNext() {
    Parts& parts = *_parts;
    const double serialBegin = ThreadMilliseconds();
    Time(parts.layers);
    parts.serialMilliseconds.push_back(ThreadMilliseconds() - serialBegin);
    if (++parts.drawn % kOthersEvery == 0) {
        Time(parts.nextOther);
        parts.nextOther = (parts.nextOther + 1) % (kMostLayers + 1);
    }
}

void RasteriserFloor::Time(int layers) {
    const auto begin = std::chrono::steady_clock::now();
    Draw(layers);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
    _parts->milliseconds[static_cast<size_t>(layers)].push_back(spent.count());
}

void RasteriserFloor::Draw(int layers) {
    Parts& parts = *_parts;
    const Vec2 size = parts.target->Size();
    DrawList list(glm::ortho(0.f, size.x, 0.f, size.y, -kDepthRange, kDepthRange));
    std::vector<Vertex> quads;
    for (int layer = 0; layer < layers; ++layer) {
        // Each layer a little apart from the last, so that no two read the same texels at the same place.
        const float shift = 0.01f * static_cast<float>(layer);
        AppendQuad(quads, {0, 0, size.x, size.y}, {shift, shift, 1, 1});
    }
    if (!quads.empty()) {
        list.AddQuads({.texture = parts.picture.Get()}, quads);
    }
    parts.target->BeginDrawing();
    DrawPass pass({0, 0, size.x, size.y});
    pass.ClearColor(Color::Black());
    pass.Draw(list);
    parts.target->EndDrawing();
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
    const std::vector<double>& held = parts.milliseconds[static_cast<size_t>(parts.layers)];
    if (held.empty() || frameMilliseconds.empty()) {
        return;
    }
    const MomentRatios ratios = RatiosAtTheirMoments(frameMilliseconds, held);
    const double floorMedian = Percentile(held, 0.5);
    const double floorP99 = Percentile(held, 0.99);
    state.counters["floorLayers"] = parts.layers;
    state.counters["floorMs"] = floorMedian;
    state.counters["floorP99Ms"] = floorP99;
    state.counters["medianRatio"] = ratios.median;
    state.counters["p99Ratio"] = ratios.p99;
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
    out << "# layers " << _parts->layers << ", rasteriser threads " << RasteriserThreads()
        << "; each line a frame's ms and its floor's\n";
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
