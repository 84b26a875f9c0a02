/*
 * Times two scene costs: a frame step over 2,000 components that each set their object's position,
 * and the instantiation of a template of 100 objects.
 */
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Drifter : Component {
    void Update() override { GetTransform()->SetLocalPosition({Time::Now(), 0, 0}); }
};

void FrameWith2000Components(benchmark::State& state) {
    Ref<GameObject> root = GameObject::Create();
    for (int i = 0; i < 2000; ++i) {
        GameObject::Create("Drifter", root->GetTransform())->AddComponent<Drifter>();
    }
    for (auto _ : state) {
        FrameLoop::Step(kFrame);
    }
    DestroyImmediate(root);
}
BENCHMARK(FrameWith2000Components)->Unit(benchmark::kMillisecond);

void InstantiateTemplateOf100Objects(benchmark::State& state) {
    std::string xml = "<Rect>";
    // Ninety-nine children and the root Rect make the 100 objects; the first child is placed at "1
    // 0".
    for (int i = 1; i < 100; ++i) {
        xml += Concat(R"(<Rect name="Item" size="40 40" pos=")", i, R"( 0"><c:Image color="#F80"/></Rect>)");
    }
    Ptr<Template> source = Template::FromXml(xml + "</Rect>");
    for (auto _ : state) {
        Ref<GameObject> copy = Instantiate(source);
        // Removing the copy and stepping a frame stay out of the time, and copies do not pile up
        // across iterations.
        state.PauseTiming();
        DestroyImmediate(copy);
        FrameLoop::Step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplateOf100Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
