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
    /// What each floor held against took, and when it began, in ms since the first began.
    std::vector<DrawClocks> heldClocks;
    std::vector<double> heldAt;
    double firstAt = 0;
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
    TimeHeld();
    if (++parts.drawn % kOthersEvery == 0) {
        Time(parts.nextOther);
        parts.nextOther = (parts.nextOther + 1) % (kMostLayers + 1);
    }
}

void RasteriserFloor::TimeHeld() {
    Parts& parts = *_parts;
    const DrawClocks begin = DrawClocks::Now();
    Draw(parts.heldPasses);
    const DrawClocks spent = DrawClocks::Now() - begin;
    parts.firstAt = parts.heldAt.empty() ? begin.wall : parts.firstAt;
    parts.heldAt.push_back(begin.wall - parts.firstAt);
    parts.heldClocks.push_back(spent);
    if (parts.held.passes == 1) {
        parts.milliseconds[static_cast<size_t>(parts.held.layers)].push_back(spent.wall);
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

namespace {

std::vector<double> WallTimes(const std::vector<DrawClocks>& draws) {
    std::vector<double> times;
    for (const DrawClocks& draw : draws) {
        times.push_back(draw.wall);
    }
    return times;
}

std::vector<double> ProcessTimes(const std::vector<DrawClocks>& draws) {
    std::vector<double> times;
    for (const DrawClocks& draw : draws) {
        times.push_back(draw.process);
    }
    return times;
}

/// The median of the cores that the draws kept busy, each its process time over its wall time.
double MedianCores(const std::vector<DrawClocks>& draws) {
    std::vector<double> cores;
    for (const DrawClocks& draw : draws) {
        cores.push_back(draw.wall > 0 ? draw.process / draw.wall : 0);
    }
    return Percentile(cores, 0.5);
}

double Milliseconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return Milliseconds(now);
}

} // namespace

void RasteriserFloor::Report(benchmark::State& state, const std::vector<DrawClocks>& frames) const {
    const Parts& parts = *_parts;
    for (int layers = 0; layers <= kMostLayers; ++layers) {
        const std::vector<double>& times = parts.milliseconds[static_cast<size_t>(layers)];
        if (!times.empty()) {
            state.counters[Concat("floor", layers, "Ms")] = Percentile(times, 0.5);
        }
    }
    if (parts.heldClocks.empty() || frames.empty()) {
        return;
    }
    const std::vector<double> frameMilliseconds = WallTimes(frames);
    const std::vector<double> held = WallTimes(parts.heldClocks);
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
    std::vector<double> serial;
    for (const DrawClocks& frame : frames) {
        serial.push_back(frame.thread);
    }
    state.counters["serialMs"] = Percentile(serial, 0.5);
    std::vector<double> floorSerial;
    for (const DrawClocks& floor : parts.heldClocks) {
        floorSerial.push_back(floor.thread);
    }
    state.counters["floorSerialMs"] = Percentile(floorSerial, 0.5);
    const std::vector<double> frameCpu = ProcessTimes(frames);
    const std::vector<double> floorCpu = ProcessTimes(parts.heldClocks);
    const MomentRatios cpuRatios = RatiosAtTheirMoments(frameCpu, floorCpu);
    state.counters["cpuMs"] = Percentile(frameCpu, 0.5);
    state.counters["floorCpuMs"] = Percentile(floorCpu, 0.5);
    state.counters["cpuRatio"] = cpuRatios.median;
    state.counters["cpuP99Ratio"] = cpuRatios.p99;
    state.counters["cores"] = MedianCores(frames);
    state.counters["floorCores"] = MedianCores(parts.heldClocks);
    state.counters["rasteriserThreads"] = RasteriserThreads();
    WriteFrameTimes(frames);
}

void RasteriserFloor::WriteFrameTimes(const std::vector<DrawClocks>& frames) const {
    const char* folder = std::getenv("VELMORA_FRAME_TIMES");
    if (!folder || !*folder) {
        return;
    }
    const Parts& parts = *_parts;
    static int written = 0;
    std::ofstream out(Files::Path(folder) / Concat("frames-", getpid(), "-", ++written, ".txt"));
    out << "# layers " << parts.held.layers << " in " << parts.held.passes << " passes, rasteriser threads "
        << RasteriserThreads()
        << "; each line a frame's floor's start in ms since the first floor's, then in ms the frame's wall time and "
           "its floor's, the calling thread's time in each, and the process's in each\n";
    for (size_t frame = 0; frame < frames.size() && frame < parts.heldClocks.size(); ++frame) {
        const DrawClocks& drawn = frames[frame];
        const DrawClocks& floor = parts.heldClocks[frame];
        out << parts.heldAt[frame] << " " << drawn.wall << " " << floor.wall << " " << drawn.thread << " "
            << floor.thread << " " << drawn.process << " " << floor.process << "\n";
    }
}

DrawClocks DrawClocks::Now() {
    return {.wall = Read(CLOCK_MONOTONIC),
            .thread = Read(CLOCK_THREAD_CPUTIME_ID),
            .process = Read(CLOCK_PROCESS_CPUTIME_ID)};
}

DrawClocks DrawClocks::operator-(const DrawClocks& earlier) const {
    return {.wall = wall - earlier.wall, .thread = thread - earlier.thread, .process = process - earlier.process};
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
