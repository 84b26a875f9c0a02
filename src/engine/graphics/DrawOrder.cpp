#include "engine/graphics/DrawOrder.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <span>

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

/// A renderer's ranks: those of its groups from the outermost in, then its own, kept in one store for all the
/// renderers of a camera, so that ranking a renderer allocates nothing of its own.
struct Ranked {
    Renderer* renderer;
    uint32_t firstRank;
    uint32_t rankCount;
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

    /// Adds the renderer's ranks to the store.
    Ranked Add(Renderer& renderer, int age) {
        const auto first = static_cast<uint32_t>(_ranks.size());
        const Ptr<Material>& material = renderer.SharedMaterial();
        const int queue = material ? material->RenderQueue() : Material::kTransparentQueue;
        if (queue <= Material::kLastOpaqueQueue) {
            // Near first, so that hidden pixels fail the depth test before they are shaded.
            _ranks.push_back({.translucent = false, .queue = queue, .depth = Distance(renderer), .age = age});
        } else {
            AddGroupsAbove(renderer);
            _ranks.push_back(
                {true, renderer.GetSortingLayer(), renderer.SortingOrder(), queue, -Distance(renderer), age});
        }
        return {&renderer, first, static_cast<uint32_t>(_ranks.size()) - first};
    }

    /// Whether `a` is drawn before `b`: their ranks compared member by member, the outermost first.
    bool Before(const Ranked& a, const Ranked& b) const {
        const auto ranksOf = [this](const Ranked& ranked) {
            return std::span(_ranks).subspan(ranked.firstRank, ranked.rankCount);
        };
        return std::ranges::lexicographical_compare(ranksOf(a), ranksOf(b));
    }

private:
    float Distance(const Component& component) const {
        const float distance = (_view * Vec4(component.GetTransform()->Position(), 1)).z;
        return std::isnan(distance) ? 0 : distance;
    }

    void AddGroupsAbove(const Renderer& renderer) {
        if (_groups.empty()) {
            return;
        }
        const size_t first = _ranks.size();
        for (const GameObject* at = renderer.GetGameObject(); at; at = at->ParentObject()) {
            if (const auto group = _groups.find(at); group != _groups.end()) {
                _ranks.push_back(group->second);
            }
        }
        std::reverse(_ranks.begin() + static_cast<std::ptrdiff_t>(first), _ranks.end());
    }

    Mat4 _view;
    std::unordered_map<const GameObject*, Rank> _groups;
    std::vector<Rank> _ranks;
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
    Ranker ranker(camera);
    std::optional<Frustum> seen;
    if (camera) {
        seen.emplace(camera->CullingMatrix());
    }
    std::vector<Ranked> ranked;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (IsDrawnBy(*renderer, camera, seen)) {
            ranked.push_back(ranker.Add(*renderer, static_cast<int>(ranked.size())));
        }
    }
    // No two renderers rank alike, as each has an age of its own, so the order is the same whatever the sort.
    std::ranges::sort(ranked, [&](const Ranked& a, const Ranked& b) { return ranker.Before(a, b); });

    std::vector<Renderer*> renderers;
    renderers.reserve(ranked.size());
    for (const Ranked& entry : ranked) {
        renderers.push_back(entry.renderer);
    }
    return renderers;
}

} // namespace velmora
