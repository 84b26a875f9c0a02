#pragma once

#include "core/extensions/GameObjectExtensions.h"
#include "driver/Driver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velmora::test {

/// Where a row stands in its board's visible area (such as "PVPLeaderboardView/List/Viewport"), in the area's units.
inline Rect InTheList(const GameObject& row, std::string_view viewport) {
    return RectUtility::BoundsIn(*row.GetComponent<RectTransform>(),
                                 *Driver::Find(viewport)->GetComponent<RectTransform>());
}

/// The player's own row of a board that lists them far below the rows shown is pinned in sight at the list's foot, and
/// its shield hides the rows that scroll under it, below its card and beside its rounded corners.
inline void ExpectPinnedAtTheFoot(const GameObject& own, std::string_view viewport) {
    const Rect visible = Driver::Find(viewport)->GetComponent<RectTransform>()->GetRect();
    const Rect shown = InTheList(own, viewport);
    EXPECT_NEAR(shown.y, visible.y, 0.5) << "the row stands at the list's foot";
    EXPECT_LE(shown.YMax(), visible.YMax());
    const Ref<Transform> part = FindRecursively(Ref<Transform>(own.GetTransform()), "Shield");
    ASSERT_TRUE(part) << "the row hides the rows that scroll under it";
    const Rect shield = InTheList(*part->GetGameObject(), viewport);
    EXPECT_LE(shield.y, visible.y) << "no sliver of the rows under it shows below its card";
    EXPECT_LE(shield.x, visible.x);
    EXPECT_GE(shield.XMax(), visible.XMax()) << "nor beside its rounded corners";
}

/// The player's own row near the top of a board stands under `first` with the list's gap, and moves with the list's
/// `rows` as they are scrolled, like the others.
inline void ExpectToScrollWithTheList(Driver& driver, const GameObject& own, const GameObject& first,
                                      const GameObject& rows, std::string_view viewport) {
    constexpr float kGap = 8;
    constexpr float kScroll = 40;
    const Rect before = InTheList(own, viewport);
    EXPECT_NEAR(InTheList(first, viewport).y - before.YMax(), kGap, 0.5) << "the row follows the first";

    RectTransform& content = *rows.GetComponent<RectTransform>();
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, kScroll));
    driver.Advance(0.1);
    EXPECT_NEAR(InTheList(own, viewport).y, before.y + kScroll, 0.5) << "the row went up with the list";
    EXPECT_NEAR(InTheList(first, viewport).y - InTheList(own, viewport).YMax(), kGap, 0.5);
}

} // namespace velmora::test
