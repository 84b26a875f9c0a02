#include "RasteriserFloor.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>
#include <optional>

namespace velmora {
namespace {

constexpr int kColumns = 20;
constexpr int kRows = 25;
constexpr int kSide = 64;
/// The sprites cover the screen about four times over, at half opacity; they are held against three layers, as the
/// puzzle's frame is, so that the two ratios say what the engine's drawing of pictures costs against the game's.
constexpr int kFloorLayers = 3;
/// Frames a run: twenty rounds of the floor's, so that each of its floors is drawn twenty times at least.
constexpr int kFrames = 280;

Ptr<Sprite> NewAtlasSprite(int index) {
    return New<Sprite>(Sprite::Layout{Vec2(kSide)}, [index] {
        return Atlas::Place("benchmark", Concat(index), kSide, kSide, [] {
            Texture picture(kSide, kSide);
            picture.Fill(Color::White().WithAlpha(0.5f));
            return picture.Pixels();
        });
    });
}

/// Covers a phone's screen about four times over, seen by `camera`. Answers the last sprite.
Ref<SpriteRenderer> FillScreen(Ref<Camera>& camera) {
    camera = GameObject::Create()->AddComponent<Camera>();
    Ref<SpriteRenderer> renderer;
    for (int i = 0; i < kColumns * kRows; ++i) {
        renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
        renderer->SetSprite(NewAtlasSprite(i));
        renderer->GetTransform()->SetPosition(
            {(i % kColumns - kColumns / 2) * 0.27f, (i / kColumns - kRows / 2) * 0.4f, 1});
    }
    return renderer;
}

/// A camera's step between two frames, far less than a pixel: every sprite moves, so that each picture is drawn whole
/// rather than kept from the one before, and fills the same pixels.
constexpr float kCameraStep = 0.0001f;

/// With the argument 1, every frame also shows a sprite that is not in the atlas yet. Each frame is followed by a
/// floor, outside its time.
void DrawAndReadBack500Sprites(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-drawing-benchmark-");
    Engine::Start({.dataFolder = folder.Path(), .backend = "off"});
    Ref<Camera> camera;
    const Ref<SpriteRenderer> last = FillScreen(camera);
    Graphics::CaptureScreen();
    std::optional<RasteriserFloor> floor(std::in_place, FloorShape{kFloorLayers});
    int nextSprite = kColumns * kRows;
    std::vector<DrawClocks> frames;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const DrawClocks begin = DrawClocks::Now();
        camera->GetTransform()->SetPosition({frames.size() % 2 == 0 ? kCameraStep : 0.0f, 0, 0});
        if (state.range(0) == 1) {
            last->SetSprite(NewAtlasSprite(nextSprite++));
        }
        benchmark::DoNotOptimize(Graphics::CaptureScreen());
        const DrawClocks spent = DrawClocks::Now() - begin;
        state.SetIterationTime(spent.wall / 1000);
        milliseconds.push_back(spent.wall);
        frames.push_back(spent);
        floor->DrawNext();
    }
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    state.counters["medianMs"] = Percentile(milliseconds, 0.5);
    state.counters["p99Ms"] = Percentile(milliseconds, 0.99);
    floor->Report(state, frames);
    floor.reset();
    state.SetLabel(Graphics::DeviceName());
    Engine::Shutdown();
}

BENCHMARK(DrawAndReadBack500Sprites)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
