#include "engine/graphics/DrawOrder.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

/// Compared member by member; the lesser is drawn first.
struct Rank {
    bool translucent = true;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    int queue = Material::kTransparentQueue;
    float depth = 0;
    /// Groups have negative ages, so that one never ties with a renderer.
    int age = 0;

    auto operator<=>(const Rank&) const = default;
};

struct Ranked {
    Renderer* renderer;
    /// Its groups from the outermost in, then its own rank.
    std::vector<Rank> ranks;
};

class Ranker {
public:
    explicit Ranker(const Camera* camera) : _view(camera ? camera->ViewMatrix() : Mat4(1)) {
        const std::vector<SortingGroup*> groups = SortingGroup::AllEnabled();
        int age = -static_cast<int>(groups.size());
        for (const SortingGroup* group : groups) {
            _groups[group->GetGameObject()] = {
                .layer = group->sortingLayer, .order = group->sortingOrder, .depth = -Distance(*group), .age = age++};
        }
    }

    std::vector<Rank> RanksOf(const Renderer& renderer, int age) const {
        const Ptr<Material>& material = renderer.SharedMaterial();
        const int queue = material ? material->RenderQueue() : Material::kTransparentQueue;
        if (queue <= Material::kLastOpaqueQueue) {
            // Near first, so that hidden pixels fail the depth test before they are shaded.
            return {{.translucent = false, .queue = queue, .depth = Distance(renderer), .age = age}};
        }
        std::vector<Rank> ranks = GroupsAbove(renderer);
        ranks.push_back({true, renderer.GetSortingLayer(), renderer.SortingOrder(), queue, -Distance(renderer), age});
        return ranks;
    }

private:
    float Distance(const Component& component) const {
        const float distance = (_view * Vec4(component.GetTransform()->Position(), 1)).z;
        return std::isnan(distance) ? 0 : distance;
    }

    std::vector<Rank> GroupsAbove(const Renderer& renderer) const {
        std::vector<Rank> ranks;
        if (_groups.empty()) {
            return ranks;
        }
        for (const GameObject* at = renderer.GetGameObject(); at; at = at->ParentObject()) {
            if (const auto group = _groups.find(at); group != _groups.end()) {
                ranks.insert(ranks.begin(), group->second);
            }
        }
        return ranks;
    }

    Mat4 _view;
    std::unordered_map<const GameObject*, Rank> _groups;
};

bool IsDrawnBy(const Renderer& renderer, const Camera* camera, const std::optional<Frustum>& seen) {
    if (!camera) {
        return renderer.IsOverlay();
    }
    if (renderer.IsOverlay() || !renderer.IsVisibleTo(*camera)) {
        return false;
    }
    // What lies outside the camera's view would cost its vertices for nothing: on a software rasteriser they are
    // worked out on the calling thread.
    return !renderer.DrawsWithinBounds() || seen->Overlaps(renderer.WorldBounds());
}

} // namespace

std::vector<Renderer*> RenderersInDrawOrder(const Camera* camera) {
    const Ranker ranker(camera);
    std::optional<Frustum> seen;
    if (camera) {
        seen.emplace(camera->CullingMatrix());
    }
    std::vector<Ranked> ranked;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (IsDrawnBy(*renderer, camera, seen)) {
            ranked.push_back({renderer, ranker.RanksOf(*renderer, static_cast<int>(ranked.size()))});
        }
    }
    std::ranges::sort(ranked, std::less(), &Ranked::ranks);

    std::vector<Renderer*> renderers;
    for (const Ranked& entry : ranked) {
        renderers.push_back(entry.renderer);
    }
    return renderers;
}

} // namespace velmora
