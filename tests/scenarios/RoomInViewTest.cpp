#include "config/player/PlayerCells.h"
#include "config/player/PlayerWallet.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "home/HomeCells.h"
#include "home/HomeDecurseViews.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/decurse/RoomOnScreen.h"
#include "home/decurse/SingleDragActionView.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "support/NewPlayerHome.h"
#include "support/Rects.h"

namespace velmora::test {
namespace {

constexpr int64_t kRooms[] = {kParlour, kKitchen, kBedroom, kBathroom, kLibrary, kConservatory, kGarden};
/// The least share of the screen's height that a new floor shows above the option list.
constexpr float kFloorShownAbove = 0.1f;
/// The panel's rim, in the canvas's units, inside which the option cards stand.
constexpr float kPanelRim = 18;

float Area(const Rect& rect) {
    return std::max(0.0f, rect.width) * std::max(0.0f, rect.height);
}

/// The room's box round an object's renderers, shown or not.
std::optional<Bounds> BoxOf(const GameObject& object) {
    std::optional<Bounds> joined;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(true)) {
        const Bounds bounds = renderer->WorldBounds();
        joined = joined
                     ? Bounds::FromMinMax(glm::min(joined->Min(), bounds.Min()), glm::max(joined->Max(), bounds.Max()))
                     : bounds;
    }
    return joined;
}

/// The real game at home, walked through every room's cells in their order, each cell done as soon as its icon shows.
class RoomInView : public NewPlayerHome {
protected:
    /// Runs `atEach` with each cell of each room whose icon shows, at both screen shapes.
    template <typename AtEach>
    void ForEachOffer(AtEach&& atEach) {
        OnEachShape([&](DeviceShape shape) {
            SkipHomeIntroductions(driver);
            for (const int64_t room : kRooms) {
                SCOPED_TRACE(room);
                driver.Run(Concat("visit ", room));
                SkipStoryIfShowing(driver);
                driver.Advance(1);
                for (Ref<CellBehaviour> cell = NextOffer(); cell; cell = NextOffer()) {
                    atEach(shape, cell);
                    Home().DecurseViews().DeactivateDecurseView(true);
                    UserCells().SetCellOption(cell->Cell()->id, 1, false);
                    UserCells().RefreshPhase(room);
                    Home().RoomCells().RefreshCells();
                    driver.Advance(1);
                }
            }
        });
    }

    static Ref<CellBehaviour> NextOffer() {
        for (const Ref<CellBehaviour>& cell : Home().RoomCells().Cells()) {
            if (cell->CTAShowing() && !Completed(*cell->Cell())) {
                return cell;
            }
        }
        return nullptr;
    }

    static Rect ScreenOf(const Ref<Transform>& part) { return RectUtility::ScreenBounds(*part.As<RectTransform>()); }

    /// A player with coins at `shape`, who has done `room`'s cells before `cell` and just bought it: the option list's
    /// sheet on screen, once the camera has framed the cell for it.
    Rect OpenOptionList(DeviceShape shape, int64_t room, int64_t cell) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.dataFolder /= Concat(EnumName(shape), cell);
        Launch(options);
        SkipHomeIntroductions(driver);
        UserWallet().SetCoins(100000);
        driver.Run(Concat("visit ", room));
        SkipStoryIfShowing(driver);
        for (int64_t id = CellMessage::IdInExpansion(room, 1); id < cell; ++id) {
            UserCells().SetCellOption(id, 1, false);
        }
        UserCells().RefreshPhase(room);
        Home().RoomCells().RefreshCells();
        driver.Advance(1);
        driver.Run(Concat("cell ", cell));
        driver.Advance(1);
        EXPECT_TRUE(Home().DecurseViews().ActiveDecurseView());
        if (!Home().DecurseViews().ActiveDecurseView()) {
            return {};
        }
        Home().DecurseViews().ActiveDecurseView()->Cursed()->Decurse(false);
        driver.Advance(3);
        const Ref<GameObject> sheet = Driver::Find("CellOptionListView/Sheet");
        EXPECT_TRUE(sheet);
        return sheet ? ScreenOf(sheet->GetTransform()) : Rect{};
    }
};

TEST_F(RoomInView, TheDragCardHidesLittleOfTheRoomAndNextToNothingOfThePieceOnOffer) {
    float hidden = 0;
    float worst = 0;
    float offeredHidden = 0;
    int openings = 0;
    int onTheBed = 0;
    ForEachOffer([&](DeviceShape shape, const Ref<CellBehaviour>& cell) {
        driver.Run(Concat("cell ", cell->Cell()->id));
        driver.Advance(1);
        const Ptr<DecurseViewController> dialog = Home().DecurseViews().ActiveDecurseView();
        ASSERT_TRUE(dialog && dialog->View()) << cell->Cell()->id;
        const Ref<SingleDragActionView> view = dialog->View();
        const Rect card = ScreenOf(view->GetTransform()->Find("Follow/Panel"));
        const Rect ring = ScreenOf(view->DropTarget());
        EXPECT_FALSE(card.Overlaps(ring)) << "the card leaves the ring clear, cell " << cell->Cell()->id;
        EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.XMax() <= Screen::Size().x && card.YMax() <= Screen::Size().y)
            << "the card lies wholly on the screen, cell " << cell->Cell()->id;
        EXPECT_TRUE(ring.x >= 0 && ring.y >= 0 && ring.XMax() <= Screen::Size().x && ring.YMax() <= Screen::Size().y)
            << "the ring lies wholly on the screen, cell " << cell->Cell()->id;
        const float all = RoomOnScreen::Hidden(RoomOnScreen::Pieces(cell, 1), card);
        std::vector<RoomOnScreen::Piece> offered;
        float offeredArea = 0;
        for (const Rect& piece : RoomOnScreen::PiecesOf(*cell)) {
            offered.push_back({piece, 1});
            offeredArea += piece.width * piece.height;
        }
        const float own = RoomOnScreen::Hidden(offered, card);
        // Boxes on screen, which hold some of the wall or floor around a piece: a quarter of one is a corner of it.
        EXPECT_LE(own, 0.25f * offeredArea) << "the card hides little of the piece on offer, cell " << cell->Cell()->id;
        if (shape == DeviceShape::Tablet && cell->Cell()->expansionID == kBedroom) {
            const auto bed = RoomOnScreen::PiecesOf(*Cell(CellMessage::IdInExpansion(kBedroom, 4)));
            onTheBed += std::ranges::any_of(bed, [&](const Rect& piece) { return piece.Overlaps(card); }) ? 1 : 0;
        }
        hidden += all;
        worst = std::max(worst, all);
        offeredHidden += own;
        ++openings;
    });
    std::cout << openings << " openings: furniture hidden " << RoundToInt(hidden / 1000) << " thousand px², the worst "
              << RoundToInt(worst / 1000) << ", the piece on offer " << RoundToInt(offeredHidden / 1000) << '\n';
    EXPECT_EQ(onTheBed, 0) << "no card of the bedroom rests on its bed on the tablet";
    EXPECT_EQ(openings, 132) << "every cell of the seven rooms opened at both shapes";
    // Before the card chose its place, the same openings hid 7,393 thousand px² of furniture, 231 at worst, and 367 of
    // the pieces on offer; six of the bedroom's cards rested on its bed on the tablet.
    EXPECT_LT(hidden, 2.5e6f);
    EXPECT_LT(offeredHidden, 4e4f);
}

TEST_F(RoomInView, AnIconStandsOverItsCellWhereverItShowsWholeClearOfTheHUD) {
    ForEachOffer([&](DeviceShape, const Ref<CellBehaviour>& cell) {
        for (const Ref<CellBehaviour>& other : Home().RoomCells().Cells()) {
            if (other != cell && other->CTAShowing()) {
                // Touching along an edge is as close as two may come.
                const Rect both = cell->CTA()->ScreenRect().Intersection(other->CTA()->ScreenRect());
                EXPECT_LT(both.width * both.height, 4.0f)
                    << "the icons of cells " << cell->Cell()->id << " and " << other->Cell()->id << " stand apart";
            }
        }
        const Vec2 size = Screen::Size();
        const Vec2 anchor(Home().GetHomeCamera()->WorldToScreenPoint(cell->CTA()->Anchor()));
        if (!Rect{size.x / 4, size.y / 4, size.x / 2, size.y / 2}.Contains(anchor)) {
            return;
        }
        const Rect icon = cell->CTA()->ScreenRect();
        EXPECT_NEAR(icon.Center().x, anchor.x, icon.width / 4)
            << "cell " << cell->Cell()->id << " lies in the middle of the screen";
        EXPECT_LT(std::abs(icon.Center().y - anchor.y), icon.height * 1.5f)
            << "only another icon moves it, and only off that icon, cell " << cell->Cell()->id;
    });
}

TEST_F(RoomInView, TheOptionListFramesThePieceBeingChosenAboveItsSheetWithItsCardsInsideThePanel) {
    int openings = 0;
    ForEachOffer([&](DeviceShape, const Ref<CellBehaviour>& cell) {
        const int64_t id = cell->Cell()->id;
        UserWallet().SetCoins(100000);
        driver.Run(Concat("cell ", id));
        driver.Advance(1);
        ASSERT_TRUE(Home().DecurseViews().ActiveDecurseView()) << id;
        Home().DecurseViews().ActiveDecurseView()->Cursed()->Decurse(false);
        driver.Advance(2);
        const Ref<GameObject> list = Driver::Find("CellOptionListView");
        ASSERT_TRUE(list && list->GetComponent<CellOptionListView>()->Controller()) << id;
        ++openings;
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        // The ribbon with the cell's name stands out above the sheet.
        const Ref<Transform> sheet = Driver::Find("CellOptionListView/Sheet")->GetTransform();
        float top = ScreenOf(sheet).YMax();
        for (const Ref<Transform>& part : sheet->Children()) {
            top = std::max(top, ScreenOf(part).YMax());
        }
        // A wall runs out past the camera, where its box has no place on the screen; it fills the room above the sheet.
        const Rect piece = RoomOnScreen::ScreenBox(*cell->GetActiveObject());
        if (Area(piece) <= 0) {
        } else if (Area(piece.Intersection(screen)) <= RoomOnScreen::kSurfaceShare * Area(screen)) {
            EXPECT_GE(Area(piece.Intersection(screen)), 0.9f * Area(piece)) << "the piece shows whole, cell " << id;
            const Rect below{0, 0, screen.width, top};
            EXPECT_LE(Area(piece.Intersection(below)), 0.15f * Area(piece))
                << "the piece stands above the sheet, cell " << id;
        } else {
            const Rect above{0, top, screen.width, screen.height - top};
            EXPECT_GE(piece.Intersection(above).height, 0.3f * above.height)
                << "the surface fills a good part of the room above the sheet, cell " << id;
        }
        const Ref<RectTransform> panelRect =
            Driver::Find("CellOptionListView/Sheet/Panel")->GetComponent<RectTransform>();
        const Rect panel = ScreenOf(panelRect->GetTransform());
        EXPECT_TRUE(Inside(panel, screen)) << "the panel lies wholly on the screen, cell " << id;
        const float rim = kPanelRim * panel.width / panelRect->GetRect().width;
        const Rect inside{panel.x + rim, panel.y + rim, panel.width - 2 * rim, panel.height - 2 * rim};
        for (const Ref<CellOptionView>& option : list->GetComponent<CellOptionListView>()->Options()) {
            for (const Ref<Transform>& part :
                 {option->GetTransform()->Find("Card"), option->GetTransform()->Find("Card/Selected")}) {
                if (part && part->GetGameObject()->ActiveInHierarchy()) {
                    EXPECT_TRUE(Inside(ScreenOf(part), inside))
                        << part->GetGameObject()->Name() << " of option " << option->Id
                        << " stands inside the panel, cell " << id;
                }
            }
        }
        list->GetComponent<CellOptionListView>()->Controller()->Hide(true);
        driver.Advance(1);
    });
    EXPECT_EQ(openings, 132) << "every cell of the seven rooms opened at both shapes";
}

/// The sofa's icon used to float on the painting behind it, and the coffee table's on the sofa's back. A wall that runs
/// out past the camera has no box on screen, and holds its icon anyway.
TEST_F(RoomInView, ACellsIconStandsOnItsOwnPiece) {
    ForEachOffer([&](DeviceShape shape, const Ref<CellBehaviour>& cell) {
        const std::vector<Ref<GameObject>>& options = cell->NewItems();
        const std::optional<Bounds> box = options.empty() || !options.front() ? std::nullopt : BoxOf(*options.front());
        ASSERT_TRUE(box) << cell->Cell()->id;
        const Ref<Camera> camera = Home().GetHomeCamera();
        const std::optional<Rect> piece = camera->ScreenRectOf(*box);
        const Vec2 anchor(camera->WorldToScreenPoint(cell->CTA()->Anchor()));
        EXPECT_TRUE(!piece || piece->Contains(anchor))
            << "the icon of cell " << cell->Cell()->id << " stands on its own piece on the " << EnumName(shape);
    });
}

TEST_F(RoomInView, TheOptionListLeavesThePieceBeingChosenInView) {
    struct Case {
        DeviceShape shape;
        int64_t room;
        int64_t cell;
        float mostHidden;
    };
    // The tablet's bed and the phone's low coffee table, which the list used to cover all but whole.
    for (const Case& c :
         {Case{DeviceShape::Tablet, kBedroom, 464004, 0.3f}, Case{DeviceShape::Phone, kParlour, 462008, 0.1f}}) {
        SCOPED_TRACE(c.cell);
        const Rect list = OpenOptionList(c.shape, c.room, c.cell);
        float area = 0;
        std::vector<RoomOnScreen::Piece> piece;
        for (const Rect& rect : RoomOnScreen::PiecesOf(*Cell(c.cell))) {
            piece.push_back({rect, 1});
            area += rect.width * rect.height;
        }
        ASSERT_GT(area, 0) << "the piece shows";
        EXPECT_LE(RoomOnScreen::Hidden(piece, list), c.mostHidden * area);
    }
}

/// A floor fills too much of the screen to keep clear of; the list used to hide all of it but a sliver under the wall.
TEST_F(RoomInView, TheOptionListLeavesANewFloorInViewAboveIt) {
    for (const auto& [room, cell] : {std::pair{kParlour, int64_t{462003}}, std::pair{kKitchen, int64_t{463003}}}) {
        SCOPED_TRACE(cell);
        const Rect list = OpenOptionList(DeviceShape::Phone, room, cell);
        const Ref<GameObject> floor = Cell(cell)->GetActiveObject();
        ASSERT_TRUE(floor);
        const Ref<MeshRenderer> renderer = floor->GetComponentInChildren<MeshRenderer>();
        ASSERT_TRUE(renderer);
        // The floor runs back to the wall: the middle of its far edge is as high as it shows.
        const Bounds bounds = renderer->WorldBounds();
        const Vec3 farEdge(bounds.center.x, bounds.Max().y, bounds.Max().z);
        const float screenTop = static_cast<float>(Screen::Height());
        const float farEdgeY = std::min(Home().GetHomeCamera()->WorldToScreenPoint(farEdge).y, screenTop);
        EXPECT_GT(farEdgeY - (list.y + list.height), kFloorShownAbove * screenTop);
    }
}

/// The parlour's rug is wider than a phone's screen above the sheet, and lies to one side of the room: the camera kept
/// its heading, and the rug stood half off the screen's right edge while the floor beside it lay bare.
TEST_F(RoomInView, ARugTooWideForAPhoneComesToTheMiddleAboveTheSheet) {
    constexpr int64_t kRug = 462004;
    const Rect list = OpenOptionList(DeviceShape::Phone, kParlour, kRug);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Rect& rect : RoomOnScreen::PiecesOf(*Cell(kRug))) {
        low = glm::min(low, Vec2(rect.x, rect.y));
        high = glm::max(high, Vec2(rect.XMax(), rect.YMax()));
    }
    ASSERT_TRUE(high.x > low.x && high.y > low.y) << "the rug shows";
    const Rect rug{low.x, low.y, high.x - low.x, high.y - low.y};
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    EXPECT_GE(Area(rug.Intersection(screen)), 0.85f * Area(rug)) << "the rug shows nearly whole";
    EXPECT_NEAR(rug.Center().x, screen.Center().x, 0.1f * screen.width) << "the rug stands in the middle";
    EXPECT_GT(rug.y, list.YMax() - 0.1f * rug.height) << "the rug stands above the sheet";
}

/// The walls run out past the camera on both sides, and the camera used to tip up to their top edge there: the room
/// above the sheet showed the ceiling's beams over a strip of wall.
TEST_F(RoomInView, NewWallsFillTheRoomAboveTheSheetWithLittleOfTheCeiling) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        for (const int64_t room : {kParlour, kKitchen, kBedroom, kBathroom, kLibrary, kConservatory}) {
            const int64_t cell = CellMessage::IdInExpansion(room, 2);
            SCOPED_TRACE(Concat(EnumName(shape), " ", cell));
            const Rect list = OpenOptionList(shape, room, cell);
            Ref<GameObject> walls;
            for (const Ref<GameObject>& option : Cell(cell)->NewItems()) {
                walls = option && option->ActiveInHierarchy() ? option : walls;
            }
            const Ref<Transform> back = walls ? walls->GetTransform()->Find("Back") : Ref<Transform>();
            ASSERT_TRUE(back) << "the cell is the room's walls";
            const Rect wall = RoomOnScreen::ScreenBox(*back->GetGameObject());
            const float top = list.YMax();
            const float above = static_cast<float>(Screen::Height()) - top;
            EXPECT_GT(wall.YMax(), top + 0.75f * above) << "the back wall reaches near the top of the screen";
            EXPECT_LT(wall.y, top + 0.25f * above) << "and down to the sheet";
        }
    }
}

} // namespace
} // namespace velmora::test
