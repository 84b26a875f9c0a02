#include "DrawnFrames.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "render/pipeline/RenderSystem.h"

#include <cstdlib>

namespace velmora {

namespace {

constexpr double kFrame = 1.0 / 60;

/// `VELMORA_COUNTED_FRAMES=N` draws N frames a run, spread over the run's motion, so that an instruction count
/// (callgrind) covers a few frames of the same path; a timed run leaves it unset.
int CountedFrames(int framesARun) {
    const char* value = std::getenv("VELMORA_COUNTED_FRAMES");
    const int counted = value ? std::atoi(value) : 0;
    return counted > 0 ? std::min(counted, framesARun) : framesARun;
}

/// `VELMORA_SAVED_FRAMES=FOLDER` keeps each drawn frame there as frame-N.png, to compare what two builds draw.
void SaveFrame(const Bitmap& picture, int frame) {
    static const char* folder = std::getenv("VELMORA_SAVED_FRAMES");
    if (folder && *folder) {
        (void)Files::Write(Files::Path(folder) / Concat("frame-", frame, ".png"), picture.EncodePng());
    }
}

} // namespace

const Bitmap& StepAndDraw() {
    FrameLoop::Step(kFrame);
    return Graphics::CaptureScreen();
}

void DrawFrames(benchmark::State& state, int framesARun, FloorShape held, const std::function<void(int frame)>& move) {
    RasteriserFloor floor(held);
    const int drawn = CountedFrames(framesARun);
    std::vector<DrawClocks> frames;
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        double taken = 0;
        for (int i = 0; i < drawn; ++i, ++frame) {
            const DrawClocks begin = DrawClocks::Now();
            move(frame * framesARun / drawn);
            RenderSystem::Instance().RestartAutoPause();
            const Bitmap& picture = StepAndDraw();
            const DrawClocks spent = DrawClocks::Now() - begin;
            frames.push_back(spent);
            SaveFrame(picture, frame);
            milliseconds.push_back(spent.wall);
            taken += spent.wall;
            floor.DrawNext();
        }
        state.SetIterationTime(taken / 1000);
    }
    state.counters["medianMs"] = Percentile(milliseconds, 0.5);
    state.counters["p99Ms"] = Percentile(milliseconds, 0.99);
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Graphics::Statistics().triangles;
    floor.Report(state, frames);
    state.SetLabel(Graphics::DeviceName());
}

} // namespace velmora
