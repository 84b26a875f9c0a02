#pragma once

#include "FrameRatios.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace velmora {

/// The floor that a drawn benchmark's frames are held against: as many full-screen layers as the fill its passes draw,
/// in as many passes as it draws pictures, each pass a picture cleared and drawn as the frame's are, so that the floor
/// hands the rasteriser's threads as many pictures as the frame does.
struct FloorShape {
    int layers = 0;
    int passes = 1;
};

/// The clocks a draw is timed by, in ms: the wall's, the calling thread's own time and the whole process's, the
/// rasteriser's threads included. Read before and after a draw, their difference is what it took of each: where the
/// wall's time says what a player waits, the process's says what the draw cost the machine, which does not depend on
/// how many cores the machine had free for it.
struct DrawClocks {
    double wall = 0;
    double thread = 0;
    double process = 0;

    static DrawClocks Now();
    DrawClocks operator-(const DrawClocks& earlier) const;
};

/// What a drawn frame cannot beat on this machine's rasteriser, measured beside the frame: the screen's picture at
/// its size cleared and read back, with none to eight full-screen layers of a mipmapped picture blended between,
/// through the engine's own draw passes and shaders. A drawn benchmark draws one floor after each of its frames, so
/// that the two meet the same load, and gives its times as ratios to the floor of as many layers as its own passes
/// draw: a ratio says what the game costs, where a time says as much about what else the machine is doing.
class RasteriserFloor {
public:
    /// Enough for a dialog over the home, whose pictures reach seven and a half screens.
    static constexpr int kMostLayers = 8;

    /// At the screen's size, once a picture has been drawn. `held` is the floor that the benchmark's frames are held
    /// against, drawn after every frame; every fourth frame also draws one of the others, from none to eight layers in
    /// turn, each in one pass.
    explicit RasteriserFloor(FloorShape held);
    ~RasteriserFloor();

    /// Draws and reads back the floor held against, and now and then another, timed as the game's frames are.
    void DrawNext();

    /// Sets the floor's counters beside the frames' own, `frames` in the order drawn, one for each `DrawNext`:
    /// `medianRatio` and `p99Ratio` (the frames' wall time against the floors of their moments,
    /// `RatiosAtTheirMoments`), `framesP99Ratio` (the p99 of the frames' ratios alone), `floorMs` and `floorP99Ms` (the
    /// median and p99 of the floor held against), `floorLayers` and `floorPasses` (its shape),
    /// `medianOfRunsRatio` and `p99OfRunsRatio` (the frames' median and p99 over those two, whatever moments they came
    /// from), `floor0Ms` to `floor8Ms` (the median of each floor), `frames` and `floorFrames` (how many draws each
    /// figure is over), `serialMs` and `floorSerialMs` (the median of the calling thread's own time in a frame and in a
    /// floor held against) and
    /// `rasteriserThreads`. Beside them, the same for the process's time: `cpuMs` and `floorCpuMs` (the frames' and the
    /// floors' medians), `cpuRatio` and `cpuP99Ratio` (as `medianRatio` and `p99Ratio`), and `cores` and `floorCores`
    /// (the median of each draw's process time over its wall time: how many cores it kept busy).
    /// `VELMORA_FRAME_TIMES=FOLDER` also writes each frame's clocks beside its floor's there, a file a report.
    void Report(benchmark::State& state, const std::vector<DrawClocks>& frames) const;

private:
    /// Draws the floor held against and keeps its time.
    void TimeHeld();
    /// Draws a floor of that many layers in one pass and keeps its time.
    void Time(int layers);
    /// Draws and reads back a floor whose passes draw those layers each.
    void Draw(const std::vector<int>& layersOfPasses);
    void WriteFrameTimes(const std::vector<DrawClocks>& frames) const;

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

/// How many threads the software rasteriser runs in this process: 0 when it rasterises on the calling thread, or
/// when nothing has been drawn.
int RasteriserThreads();

} // namespace velmora
