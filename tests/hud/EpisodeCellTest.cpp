/*
 * Opens the career room list and inspects its cells, first for where each progress bar lies on its
 * card and then for how French room names are written. Both tests wait for the view to exist
 * before reading its cells, and both count the cells that matter, so that a list with nothing to
 * check fails instead of passing.
 */
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Driver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Strings.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RegularEpisodeCellView.h"
#include "messages/content/ExpansionMessage.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {
namespace {

using EpisodeCell = GameFixture;

TEST_F(EpisodeCell, EveryRoomsProgressStaysOnItsCardLargeOrSmallAtEveryShape) {
    OnEveryShape([&](DeviceShape, bool) {
        EpisodeView::Present(0, EpisodeViewState::Career);
        driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                         "the room list");
        driver.Advance(0.5);
        const Ref<EpisodeView> view = ViewManager::Main()->GetViewComponent<EpisodeView>();
        int small = 0;
        for (const Ref<EpisodeCellView>& cell : view->Cells()) {
            const Ref<Transform> card = FindRecursively(Ref<Transform>(cell->GetTransform()), "Card");
            const Ref<Transform> meter = FindRecursively(Ref<Transform>(cell->GetTransform()), "Meter", true);
            // A cell without both parts has nothing to compare. It is skipped before the count
            // below, so only measured cells are counted.
            if (!card || !meter) {
                continue;
            }
            small += cell != view->SelectedCell() ? 1 : 0;
            const auto bounds = [](const Ref<Transform>& part) {
                return RectUtility::ScreenBounds(*part->GetGameObject()->GetComponent<RectTransform>());
            };
            const Rect outer = bounds(card);
            const Rect bar = bounds(meter);
            // Only the horizontal extent is compared: on a card from 100 to 300, a bar from 110 to
            // 290 passes and one ending at 310 fails.
            EXPECT_TRUE(bar.x >= outer.x && bar.XMax() <= outer.XMax())
                << cell->Expansion()->id << ": the bar spans " << bar.x << " to " << bar.XMax() << ", its card "
                << outer.x << " to " << outer.XMax();
        }
        EXPECT_GT(small, 0) << "the rooms beside the chosen one are measured too";
    });
}

TEST_F(EpisodeCell, ARoomsNameIsWrittenInCapitalsAccentsAndAll) {
    // The locale goes in with the launch options, so the game starts in French before the list is
    // built.
    LaunchOptions options = DefaultOptions();
    options.locale = "fr_FR";
    Launch(options);
    EpisodeView::Present(0, EpisodeViewState::Career);
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the room list");
    int accented = 0;
    for (const Ref<EpisodeCellView>& cell : ViewManager::Main()->GetViewComponent<EpisodeView>()->Cells()) {
        // The cast gives null for any other kind of cell, which is passed over.
        const auto* room = dynamic_cast<const RegularEpisodeCellView*>(cell.Get());
        if (!room) {
            continue;
        }
        const std::string name = room->ExpansionName();
        // These are strings rather than chars because each accented letter takes two bytes in
        // UTF-8, and "é" and "É" share the first one.
        for (const char* small : {"é", "è", "ê", "à", "ç", "ô", "û", "î"}) {
            EXPECT_EQ(name.find(small), std::string::npos) << name;
        }
        // A room adds at most 1, even if its name holds both letters. Without this count, names
        // that had no accents would satisfy the loop above.
        accented += name.find("É") != std::string::npos || name.find("È") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(accented, 0) << "the French rooms' names hold accents to write in capitals";
}

} // namespace
} // namespace velmora::test
