#include "engine/app/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int kColumns = 20;
constexpr int kRows = 25;
constexpr int kSide = 64;

Ptr<Sprite> NewAtlasSprite(int index) {
    return New<Sprite>(Sprite::Layout{Vec2(kSide)}, [index] {
        return Atlas::Place("benchmark", Concat(index), kSide, kSide, [] {
            Texture picture(kSide, kSide);
            picture.Fill(Color::White().WithAlpha(0.5f));
            return picture.Pixels();
        });
    });
}

/// Covers a phone's screen about four times over. Answers the last sprite.
Ref<SpriteRenderer> FillScreen() {
    GameObject::Create()->AddComponent<Camera>();
    Ref<SpriteRenderer> renderer;
    for (int i = 0; i < kColumns * kRows; ++i) {
        renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
        renderer->SetSprite(NewAtlasSprite(i));
        renderer->GetTransform()->SetPosition(
            {(i % kColumns - kColumns / 2) * 0.27f, (i / kColumns - kRows / 2) * 0.4f, 1});
    }
    return renderer;
}

/// With the argument 1, every frame also shows a sprite that is not in the atlas yet.
void DrawAndReadBack500Sprites(benchmark::State& state) {
    Engine::Start({.dataFolder = std::filesystem::temp_directory_path() / "velmora-benchmarks", .backend = "off"});
    const Ref<SpriteRenderer> last = FillScreen();
    Graphics::CaptureScreen();
    int nextSprite = kColumns * kRows;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            last->SetSprite(NewAtlasSprite(nextSprite++));
        }
        benchmark::DoNotOptimize(Graphics::CaptureScreen());
    }
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    state.SetLabel(Graphics::DeviceName());
    Engine::Shutdown();
}

BENCHMARK(DrawAndReadBack500Sprites)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
