/*
 * Merges what an object's components ask for into one size, and lays out the trees that were
 * marked. Marking climbs through the arranging groups to the root and queues it once. Flushing
 * works in rounds: it rebuilds the queued roots, then lets groups that only need to move their
 * children do so, and repeats while either step has queued more.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/layout/LayoutRoles.h"

namespace velmora {

namespace {

/// Controllers that keep resizing each other are left for the next frame after this many rounds.
constexpr int kMaxRounds = 32;

/// Keeps the value of the highest rank, and the largest among equals.
struct RankedSize {
    float value = LayoutSizes::kUnset;
    LayoutRank rank = LayoutRank::Graphic;

    void Offer(float offered, LayoutRank offeredRank) {
        // Negative means unset and never replaces a value. After 80 from a group, 60 from another
        // group changes nothing, but 50 from an element wins by rank.
        if (offered < 0 || offeredRank < rank || (offeredRank == rank && offered <= value)) {
            return;
        }
        value = offered;
        rank = offeredRank;
    }
};

// Null when nothing arranges the object, which makes it the root of its own layout tree.
LayoutGroup* ArrangingGroup(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    LayoutGroup* group = parent ? LayoutRoles::Of(*parent).Group() : nullptr;
    return group && !LayoutElement::IsIgnored(rect) ? group : nullptr;
}

void ArrangeTree(RectTransform& rect, int axis) {
    LayoutGroup* group = LayoutRoles::Of(rect).Group();
    if (!group) {
        return;
    }
    const std::vector<RectTransform*> children = group->LayoutChildren();
    // Parents go first, because a nested group places its children within the size it was just
    // given.
    group->Arrange(children, axis);
    for (RectTransform* child : children) {
        ArrangeTree(*child, axis);
    }
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* above = transform.Parent().Get(); above; above = above->Parent().Get()) {
        ++depth;
    }
    return depth;
}

} // namespace

/// The roots of the layout trees that wait to be rebuilt.
class LayoutQueue {
public:
    void Add(RectTransform& root) {
        // The flag stands for a place in the queue and is cleared only after the rebuild.
        if (root._layoutQueued) {
            return;
        }
        root._layoutQueued = true;
        _roots.emplace_back(&root);
    }

    void AddRearranging(LayoutGroup& group) {
        const Ref<LayoutGroup> added = &group;
        if (std::ranges::find(_rearranging, added) == _rearranging.end()) {
            _rearranging.push_back(added);
        }
    }

    void Flush() {
        // A call from inside a rebuild returns at once; what it marked is left to the outer loop's
        // next round.
        if (_flushing) {
            return;
        }
        _flushing = true;
        for (int round = 0; round < kMaxRounds && (!_roots.empty() || !_rearranging.empty()); ++round) {
            for (const Ref<RectTransform>& root : TakeOutermostFirst()) {
                if (root) {
                    Rebuild(*root);
                }
            }
            // After the rebuilds, so that a group rebuilt in this round moves its children from what it just kept.
            for (const Ref<LayoutGroup>& group : std::exchange(_rearranging, {})) {
                if (group && group->IsActiveAndEnabled()) {
                    Guarded([&] { group->Rearrange(); });
                }
            }
        }
        _flushing = false;
    }

private:
    std::vector<Ref<RectTransform>> TakeOutermostFirst() {
        // Taking the whole list lets marks made during the round collect in a fresh one.
        std::vector<Ref<RectTransform>> roots = std::exchange(_roots, {});
        std::erase_if(roots, [](const Ref<RectTransform>& root) { return !root; });
        // An outer tree may resize an inner root, so the inner one is laid out after it.
        std::ranges::stable_sort(roots, {}, [](const Ref<RectTransform>& root) { return Depth(*root); });
        return roots;
    }

    /// The root stays marked meanwhile, so that the sizes it sets do not queue it again.
    static void Rebuild(RectTransform& root) {
        Guarded([&] {
            // The object may have come under a group since it was queued; marking again then
            // passes the work up to the new root.
            if (ArrangingGroup(root)) {
                Layout::MarkForRebuild(root);
            } else {
                // The whole tree is settled across before anything is done down, since heights
                // such as a flexible grid's depend on widths.
                for (int axis : {kHorizontal, kVertical}) {
                    Layout::Fit(root, axis);
                    ArrangeTree(root, axis);
                }
            }
        });
        root._layoutQueued = false;
    }

    std::vector<Ref<RectTransform>> _roots;
    std::vector<Ref<LayoutGroup>> _rearranging;
    bool _flushing = false;
};

namespace {
Global<LayoutQueue> queue;
}

LayoutSizes Layout::Measure(RectTransform& rect, int axis) {
    RankedSize min, preferred, flexible;
    const auto offer = [&](const LayoutSizes& sizes, LayoutRank rank) {
        min.Offer(sizes.min, rank);
        preferred.Offer(sizes.preferred, rank);
        flexible.Offer(sizes.flexible, rank);
    };

    LayoutSizes own = rect.OwnSizes(axis);
    // A size on the rectangle itself shuts out graphics and groups, whose minimum could otherwise
    // still raise the preferred size below. Only an element can override it.
    const bool fixed = own.preferred >= 0;
    if (fixed) {
        own.flexible = std::max(own.flexible, 0.0f);
    }
    offer(own, LayoutRank::Rect);

    LayoutRoles::Of(rect).ForEachElement([&](ILayoutElement& element) {
        const LayoutRank rank = element.GetLayoutRank();
        if (!fixed || rank > LayoutRank::Rect) {
            offer(element.Measure(axis), rank);
        }
    });

    // A minimum of a lower rank gives way to a preferred size of a higher one.
    if (preferred.value >= 0 && preferred.rank > min.rank) {
        // A group's minimum of 80 under an element's preferred 50 becomes 50.
        min.value = std::min(min.value, preferred.value);
    }
    // A minimum of 120 lifts a preferred 100 to 120. Skipping 0 keeps an unset preferred size
    // unset.
    if (min.value > 0) {
        preferred.value = std::max(preferred.value, min.value);
    }
    return {std::max(min.value, 0.0f), preferred.value, flexible.value};
}

void Layout::Fit(RectTransform& rect, int axis) {
    LayoutRoles::Of(rect).ForEachFitter([axis](ILayoutFitter& fitter) { fitter.Fit(axis); });
}

// Leaves the object at this width with its tree arranged across; an unset height comes back as 0.
float Layout::PreferredHeightAt(RectTransform& rect, float width) {
    rect.SetSizeOnAxis(kHorizontal, width);
    Fit(rect, kHorizontal);
    ArrangeTree(rect, kHorizontal);
    return std::max(Measure(rect, kVertical).preferred, 0.0f);
}

void Layout::MarkForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (ArrangingGroup(*root)) {
        root = root->ParentRect();
    }
    if (LayoutRoles::Of(*root).Fitter()) {
        queue->Add(*root);
    }
}

void Layout::MarkForRearranging(LayoutGroup& group) {
    queue->AddRearranging(group);
}

void Layout::ForceRebuild(RectTransform& rect) {
    MarkForRebuild(rect);
    // During a flush this does nothing, so the object is then only marked, not yet laid out on
    // return.
    Flush();
}

void Layout::Flush() {
    queue->Flush();
}

} // namespace velmora
