#include "hud/HUDLayout.h"
#include "hud/HUDRails.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"

#include "config/player/PlayerCells.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/graphics/Camera.h"
#include "engine/text/Text.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/CellMessage.h"
#include "support/GameFixture.h"
#include "support/NewFeatureIcon.h"
#include "tools/debug/DebugLevels.h"
#include "ui/behaviours/SpotlightShade.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The most icons that one column of icons shrunk as far as a finger allows holds above an upright phone's task list.
constexpr size_t kOneColumnOfTappableIcons = 5;
/// The most icons that one column holds on a phone on its side, shrunk as far as a rail there goes.
constexpr size_t kOneColumnOnItsSide = 4;
/// The least gap that shows between what two icons draw: a 64th of an inch.
constexpr float kIconsApartInches = 1.0f / 64;
/// The least a finger can hit reliably: 44 points of 1/163 of an inch.
constexpr float kSmallestTargetInches = 44.0f / 163;
/// The smallest that the game draws a text, in the units of the HUD's canvas: no text that fits itself to its box goes
/// below it.
constexpr float kSmallestTextSize = 14;
/// More icons than either rail holds at any shape, as when one with something to collect shows past a full rail.
constexpr int kFullRail = 7;
constexpr Vec2 kIconSize{128, 140};
/// Noon on the Friday that the week's races start, beside the boards, the survival streak and the offers.
constexpr int64_t kNoonOfFriday1January2027 = 1'798'804'800;

/// Who plays, and on what.
struct Seat {
    const char* name;
    DeviceShape device;
    int level;
    /// A racer plays the landscape layout, which turns a phone on its side once the HUD is up.
    bool racer;
};

class HUDLayoutTest : public GameFixture {
protected:
    void LaunchAs(const Seat& player) {
        LaunchOptions options = DefaultOptions();
        options.device = player.device;
        options.dataFolder /= player.name;
        if (player.racer) {
            for (const char* experiment : {"EXPERIMENT_797", "EXPERIMENT_798", "EXPERIMENT_800", "EXPERIMENT_802"}) {
                options.settings.emplace(experiment, "2");
            }
        }
        Launch(options);
        if (player.level > 1) {
            DebugLevels::SetLevel(player.level);
        }
        HUD()->Layout().UpdateBottomMenuHUD();
        HUD()->Rooms().UpdateRoomTaskListButton();
        driver.Advance(1);
    }

    static Ref<HUDView> HUD() { return HomeController::Instance()->HUD(); }

    /// A new player on the local backend on a day of the tournament's first round, who plays `lines`.
    void PlayOnTheTournamentsDay(const char* folder, std::initializer_list<const char*> lines) {
        LaunchOptions options = DefaultOptions();
        options.dataFolder /= folder;
        options.backend = "local";
        options.now = 1'798'772'400;
        Launch(options);
        for (const char* line : lines) {
            driver.Run(line);
        }
    }

    static Rect Bounds(const GameObject& object) {
        return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
    }

    /// Tops up both rails with icons that show until each holds more than it has a place for, with the blueprint
    /// button that a room's plan brings up under the right one.
    static void FillRails() {
        FindRecursively(HUD()->GetGameObject(), "BluePrint")->SetActive(true);
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            EXPECT_GT(kFullRail, HUDRails::RailCapacity(name == std::string_view(HUDView::kRightRailName)));
            const Ref<GameObject> rail = Driver::Find(name);
            for (int icon = static_cast<int>(Icons(*rail).size()); icon < kFullRail; ++icon) {
                GameObject::Create<RectTransform>(Concat("Icon", icon), rail->GetTransform())
                    ->GetComponent<RectTransform>()
                    ->SetSize(kIconSize);
            }
        }
    }

    static std::vector<Ref<GameObject>> Icons(const GameObject& rail) {
        std::vector<Ref<GameObject>> icons;
        for (const Ptr<GameObject>& icon : rail.ChildObjects()) {
            if (icon->ActiveInHierarchy() && !icon->GetComponent<RectTransform>()->IgnoresLayout()) {
                icons.emplace_back(icon);
            }
        }
        return icons;
    }

    /// Every icon on the rails is on the screen and covers no button, counter, bar or other icon; answers how many
    /// there are.
    static size_t ExpectRailsClear() {
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        std::vector<std::pair<std::string, Rect>> placed = Obstacles();
        const size_t buttons = placed.size();
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            for (const Ref<GameObject>& icon : Icons(*Driver::Find(name))) {
                const Rect bounds = DrawnBounds(*icon);
                const std::string label = Concat(name, "/", icon->Name());
                EXPECT_EQ(bounds.Intersection(screen), bounds) << label << " leaves the screen";
                for (size_t other = 0; other < placed.size(); ++other) {
                    EXPECT_FALSE(bounds.Overlaps(placed[other].second))
                        << label << " covers " << placed[other].first << (other < buttons ? "" : ", another icon");
                    // A time pill that runs into the icon under it or beside it reads as that icon's.
                    EXPECT_TRUE(other < buttons ||
                                Apart(bounds, placed[other].second) >= kIconsApartInches * Screen::Dpi())
                        << label << " touches " << placed[other].first;
                }
                placed.emplace_back(label, bounds);
            }
        }
        return placed.size() - buttons;
    }

    /// How far apart two rectangles stand, along the way they are apart.
    static float Apart(const Rect& a, const Rect& b) {
        return std::max({b.x - a.XMax(), a.x - b.XMax(), b.y - a.YMax(), a.y - b.YMax()});
    }

    /// Each rail keeps to its own half of the screen, so that the room between them stays in view.
    static void ExpectRailsOnTheirOwnHalves() {
        const float middle = Screen::Size().x / 2;
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            const bool right = name == std::string_view(HUDView::kRightRailName);
            for (const Ref<GameObject>& icon : Icons(*Driver::Find(name))) {
                const Rect bounds = DrawnBounds(*icon);
                EXPECT_TRUE(right ? bounds.x >= middle : bounds.XMax() <= middle)
                    << name << "/" << icon->Name() << " reaches across the middle of the screen";
            }
        }
    }

    /// Every icon on the rails takes a press at its middle, and anywhere within half a finger of it across and up and
    /// down, however far its rail shrinks it: a finger that lands a little off the drawn icon still presses it, and no
    /// neighbour's.
    static void ExpectRailsTappable() {
        const float half = kSmallestTargetInches * Screen::Dpi() / 2;
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            for (const Ref<GameObject>& icon : Icons(*Driver::Find(name))) {
                const std::string label = Concat(name, "/", icon->Name());
                EXPECT_TRUE(Driver::CanBeTapped(*icon)) << label << " takes no press";
                const Ref<Button> button = icon->GetComponentInChildren<Button>();
                ASSERT_TRUE(button) << label;
                const Vec2 middle = Bounds(*button->GetGameObject()).Center();
                for (const Vec2& off : {Vec2(-half, 0), Vec2(half, 0), Vec2(0, -half), Vec2(0, half)}) {
                    // At the screen's edge the finger covers the edge.
                    const Vec2 spot = glm::clamp(middle + off, screen.Min(), screen.Max() - Vec2(1));
                    const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(spot).gameObject;
                    EXPECT_TRUE(hit && hit->GetTransform()->IsChildOf(button->GetTransform()))
                        << label << " misses a press " << off.x << ", " << off.y << " from its middle"
                        << (hit ? Concat(", which lands on ", PathOf(*hit)) : std::string());
                }
            }
        }
    }

    static std::string PathOf(const GameObject& object) {
        std::string path = object.Name();
        for (Ref<Transform> up = object.GetTransform()->Parent(); up; up = up->Parent()) {
            path = Concat(up->GetGameObject()->Name(), "/", path);
        }
        return path;
    }

    /// Every text that an icon on the rails shows, its timer's and its badge's too, is drawn at least as large as the
    /// smallest that the game draws a text anywhere, at the size the rail shrinks it to.
    static void ExpectRailTextsReadable() {
        const auto* hud = HUD()->GetGameObject()->GetComponent<RectTransform>().Get();
        const float hudScale = Bounds(*HUD()->GetGameObject()).height / hud->GetRect().height;
        for (const char* name : {HUDView::kLeftRailName, HUDView::kRightRailName}) {
            for (const Ref<GameObject>& icon : Icons(*Driver::Find(name))) {
                for (const Ref<velmora::Text>& text : icon->GetComponentsInChildren<velmora::Text>()) {
                    const Rect own = text->GetRectTransform().GetRect();
                    if (text->GetText().empty() || own.height <= 0 || InTutorial(*text, *icon) ||
                        Bounds(*text->GetGameObject()).height <= 0) {
                        continue;
                    }
                    const float scale = Bounds(*text->GetGameObject()).height / own.height / hudScale;
                    EXPECT_GE(text->GetLayout().FontSize() * scale, kSmallestTextSize - 0.01f)
                        << name << "/" << icon->Name() << "'s \"" << text->GetText() << "\" is too small to read, at "
                        << text->GetLayout().FontSize() * scale;
                }
            }
        }
    }

    /// A rail's second column stands over the room, so a rail keeps one column along its edge: always on a screen on
    /// its side, which is short and wide, and upright when the rail is only a little too tall for one.
    static void ExpectOneColumn(std::initializer_list<const char*> rails) {
        for (const char* name : rails) {
            const std::vector<Ref<GameObject>> icons = Icons(*Driver::Find(name));
            for (const Ref<GameObject>& icon : icons) {
                EXPECT_NEAR(Bounds(*icon).Center().x, Bounds(*icons.front()).Center().x, 1)
                    << name << "/" << icon->Name() << " stands in a second column";
            }
        }
    }

    /// What an icon draws, its badges and labels too, leaving out any see-through glow that spills around it, and its
    /// tutorial: the spotlight's shade and the note that points at it from over the room.
    static Rect DrawnBounds(const GameObject& icon) {
        Rect drawn = Bounds(icon);
        for (const Ref<Graphic>& graphic : icon.GetComponentsInChildren<Graphic>()) {
            const Rect bounds = Bounds(*graphic->GetGameObject());
            if (bounds.width > 0 && bounds.height > 0 && graphic->GetColor().a >= 1 && !InTutorial(*graphic, icon)) {
                drawn = Rect::FromMinMax(glm::min(drawn.Min(), bounds.Min()), glm::max(drawn.Max(), bounds.Max()));
            }
        }
        return drawn;
    }

    static bool InTutorial(const Graphic& graphic, const GameObject& icon) {
        for (Ref<Transform> up = graphic.GetTransform(); up && up.Get() != icon.GetTransform(); up = up->Parent()) {
            const GameObject& object = *up->GetGameObject();
            if (object.Name() == "FTUE" || object.GetComponent<SpotlightShade>()) {
                return true;
            }
        }
        return false;
    }

    /// The buttons, the counters and the bar that no icon may cover, by name.
    static std::vector<std::pair<std::string, Rect>> Obstacles() {
        std::vector<std::pair<std::string, Rect>> found;
        for (const char* path :
             {"Counters", "Settings", "Rooms", "RoomButton", "BluePrint", "PlayLevel", "BottomMenuHUDView/Bar/Tabs"}) {
            if (const Ref<GameObject> object = Driver::Find(path); object && object->ActiveInHierarchy()) {
                // A button's count on its shoulder is as much in the way as the button.
                found.emplace_back(path, DrawnBounds(*object));
            }
        }
        return found;
    }
};

TEST_F(HUDLayoutTest, FullRailsStayOnTheScreenClearOfTheButtonsTheBarTheCountersAndEachOther) {
    const Seat players[] = {
        {"new-phone", DeviceShape::Phone, 1, false},     {"new-tablet", DeviceShape::Tablet, 1, false},
        {"sixty-phone", DeviceShape::Phone, 60, false},  {"racer-phone", DeviceShape::Phone, 60, true},
        {"racer-tablet", DeviceShape::Tablet, 60, true},
    };
    for (const Seat& player : players) {
        SCOPED_TRACE(player.name);
        LaunchAs(player);
        FillRails();
        HUD()->Layout().LayOutRails();
        driver.Advance(1);
        EXPECT_EQ(ExpectRailsClear(), 2u * kFullRail);
    }
}

/// Every shape the game is played at: a phone upright and on its side, a tablet either way, and the races' landscape
/// layout, which turns a phone on its side once the HUD is up.
struct Shape {
    const char* name;
    DeviceShape device;
    /// The portrait layout's setting; null leaves the device's own.
    const char* portraitMode;
    bool racer;
    /// The player turns the device upright once the home is up.
    bool turnedUpright;
};

constexpr Shape kEveryShape[] = {
    {"upright-phone", DeviceShape::Phone, nullptr, false, false},
    {"phone-on-its-side", DeviceShape::Phone, "2", false, false},
    {"phone-on-its-side-classic", DeviceShape::Phone, "1", false, false},
    {"tablet", DeviceShape::Tablet, nullptr, false, false},
    {"upright-tablet", DeviceShape::Tablet, nullptr, false, true},
    {"racer-phone", DeviceShape::Phone, nullptr, true, false},
    {"racer-tablet", DeviceShape::Tablet, nullptr, true, false},
};

class HUDLayoutEveryTabTest : public HUDLayoutTest {
protected:
    void LaunchAt(const Shape& shape) {
        LaunchOptions options = DefaultOptions();
        options.device = shape.device;
        options.dataFolder /= Concat("every-tab-", shape.name);
        if (shape.portraitMode) {
            options.settings.emplace("DEBUG_PORTRAIT_MODE", shape.portraitMode);
        }
        if (shape.racer) {
            for (const char* experiment : {"EXPERIMENT_797", "EXPERIMENT_798", "EXPERIMENT_800", "EXPERIMENT_802"}) {
                options.settings.emplace(experiment, "2");
            }
        }
        Launch(options);
        DebugLevels::SetLevel(60);
        HUD()->Layout().UpdateBottomMenuHUD();
        HUD()->Rooms().UpdateRoomTaskListButton();
        if (shape.turnedUpright) {
            Screen::SetAutorotateTo(ScreenOrientation::Portrait, true);
            Screen::SetOrientation(ScreenOrientation::Portrait);
        }
        driver.Advance(2);
    }

    static std::vector<Ref<BottomMenuHudButtonView>> Tabs() {
        std::vector<Ref<BottomMenuHudButtonView>> tabs;
        for (const Ptr<GameObject>& child : Driver::Find("BottomMenuHUDView/Bar/Tabs")->ChildObjects()) {
            if (const Ref<BottomMenuHudButtonView> tab = child->GetComponent<BottomMenuHudButtonView>()) {
                tabs.push_back(tab);
            }
        }
        return tabs;
    }

    /// Every tab that the menu and the features have, each with a badge of the widest count, as a player past every
    /// feature's level may see them.
    static size_t ShowEveryTab() {
        const std::vector<Ref<BottomMenuHudButtonView>> tabs = Tabs();
        for (const Ref<BottomMenuHudButtonView>& tab : tabs) {
            tab->GetGameObject()->SetActive(true);
            tab->SetBadgeText("9+");
        }
        return tabs.size();
    }

    /// Each tab stands whole in the dock, clear of the others, and large enough to tap.
    static void ExpectTabsWholeAndApart() {
        const Rect dock = Bounds(*Driver::Find("BottomMenuHUDView/Bar/Tabs"));
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        EXPECT_EQ(dock.Intersection(screen), dock) << "the dock leaves the screen";
        std::vector<std::pair<std::string, Rect>> placed;
        for (const Ref<BottomMenuHudButtonView>& tab : Tabs()) {
            if (!tab->GetGameObject()->ActiveSelf()) {
                continue;
            }
            const std::string name = tab->GetGameObject()->Name();
            const Rect bounds = Bounds(*tab->GetGameObject());
            EXPECT_EQ(bounds.Intersection(dock), bounds) << name << " stands out of the dock";
            EXPECT_GE(std::min(bounds.width, bounds.height), kSmallestTargetInches * Screen::Dpi())
                << name << " is too small to tap";
            // The badge stood over the top of the disc, hiding half of its icon and the head of the teams' people; at
            // the disc's shoulder it covers a corner.
            const Ref<Transform> on = tab->GetTransform()->Find("On");
            const Rect icon = Bounds(*tab->GetTransform()
                                          ->Find(on->GetGameObject()->ActiveSelf() ? "On/Rect/Icon" : "Off/Rect/Icon")
                                          ->GetGameObject());
            const Rect covered = icon.Intersection(Bounds(*tab->GetTransform()->Find("Badge")->GetGameObject()));
            EXPECT_LE(covered.width * covered.height, icon.width * icon.height / 5)
                << name << "'s badge covers its icon";
            const Rect drawn = DrawnBounds(*tab->GetGameObject());
            for (const auto& [other, otherBounds] : placed) {
                EXPECT_FALSE(drawn.Overlaps(otherBounds)) << name << " covers " << other;
            }
            placed.emplace_back(name, drawn);
        }
    }

    /// The HUD's buttons, the counters and the dock stand clear of each other.
    static void ExpectButtonsApart() {
        std::vector<std::pair<std::string, Rect>> pieces = Obstacles();
        if (const Ref<GameObject> rooms = Driver::Find("Rooms")) {
            std::erase_if(pieces, [](const auto& piece) { return piece.first == "Rooms"; });
            for (const Ptr<GameObject>& button : rooms->ChildObjects()) {
                if (button->ActiveInHierarchy()) {
                    pieces.emplace_back(button->Name(), DrawnBounds(*button));
                }
            }
        }
        for (size_t one = 0; one < pieces.size(); ++one) {
            for (size_t other = one + 1; other < pieces.size(); ++other) {
                EXPECT_FALSE(pieces[one].second.Overlaps(pieces[other].second))
                    << pieces[one].first << " covers " << pieces[other].first;
            }
        }
    }
};

TEST_F(HUDLayoutEveryTabTest, EveryTabFitsBesideFullRailsAndTheButtonsAtEveryShape) {
    for (const Shape& shape : kEveryShape) {
        SCOPED_TRACE(shape.name);
        LaunchAt(shape);
        FillRails();
        const size_t every = ShowEveryTab();
        ASSERT_GE(every, 8u) << "the menu's own tabs, the features' and the events'";
        // Every tab packs the dock; six fit it as the template spaces them, off the middle on a screen on its side.
        for (const size_t shown : {every, size_t{6}}) {
            SCOPED_TRACE(Concat(shown, " tabs"));
            const std::vector<Ref<BottomMenuHudButtonView>> tabs = Tabs();
            for (size_t tab = shown; tab < tabs.size(); ++tab) {
                tabs[tab]->GetGameObject()->SetActive(false);
            }
            HUD()->Layout().LayOutRails();
            ExpectTabsWholeAndApart();
            ExpectButtonsApart();
            EXPECT_EQ(ExpectRailsClear(), 2u * kFullRail);
        }
    }
}

/// On a screen on its side the blueprint button stood in the foot row beside the dock, where the first level's hint
/// under the play button hid half of it.
TEST_F(HUDLayoutTest, TheFirstLevelsHintUnderThePlayButtonHidesNoButtonAtAnyShape) {
    struct Shape {
        const char* name;
        DeviceShape device;
        const char* portraitMode;
    };
    for (const Shape& shape :
         {Shape{"phone", DeviceShape::Phone, nullptr}, Shape{"tablet", DeviceShape::Tablet, nullptr},
          Shape{"phone-on-its-side", DeviceShape::Phone, "2"}}) {
        SCOPED_TRACE(shape.name);
        LaunchOptions options = DefaultOptions();
        options.device = shape.device;
        options.dataFolder /= shape.name;
        if (shape.portraitMode) {
            options.settings.emplace("DEBUG_PORTRAIT_MODE", shape.portraitMode);
        }
        Launch(options);
        HUD()->Rooms().UpdateRoomTaskListButton();
        driver.Advance(1);
        FindRecursively(HUD()->GetGameObject(), "BluePrint")->SetActive(true);
        FindRecursively(HUD()->GetGameObject(), "PlayTutorial")->SetActive(true);
        HUD()->Layout().LayOutRails();
        const Rect hint = Bounds(*Driver::Find("PlayTutorial/Tooltip"));
        ASSERT_GT(hint.width, 0);
        for (const auto& [name, bounds] : Obstacles()) {
            EXPECT_FALSE(hint.Overlaps(bounds)) << "the hint covers " << name;
        }
    }
}

// On a screen on its side the blueprint button keeps clear of the first level's hint. The level's dialog puts the hint
// away while it is up, and the button slid across the foot row under the dialog and back after it.
TEST_F(HUDLayoutTest, TheBlueprintButtonStaysPutWhileTheFirstLevelsDialogComesAndGoes) {
    OnEachShape([&](DeviceShape) {
        UserCells().CompleteCell(HomeController::Instance()->ActiveExpansionID() * 1000 + 2, true, 1);
        HomeController::Instance()->Refresh(true, true);
        driver.Advance(1);
        ASSERT_EQ(PlayerLevel(), 1);
        ASSERT_TRUE(Driver::Shown("BluePrint"));
        ASSERT_TRUE(Driver::Shown("PlayTutorial/Tooltip"));
        const Vec2 rest = Bounds(*Driver::Find("BluePrint")).Min();
        // The first frame, if any, at which the button stood elsewhere.
        const auto framesPut = [&](int frames) -> std::optional<std::pair<int, Vec2>> {
            for (int frame = 0; frame < frames; ++frame) {
                driver.Step();
                const Vec2 at = Bounds(*Driver::Find("BluePrint")).Min();
                if (Driver::Shown("BluePrint") && glm::distance(at, rest) > 0.5f) {
                    return std::pair(frame, at);
                }
            }
            return std::nullopt;
        };
        PressPlay(driver);
        EXPECT_EQ(framesPut(45), std::nullopt) << "while the dialog comes in, from " << rest.x << " " << rest.y;
        ASSERT_TRUE(Driver::Find("LevelStartDialogLandscape"));
        driver.Back();
        EXPECT_EQ(framesPut(45), std::nullopt) << "while the dialog goes, from " << rest.x << " " << rest.y;
        EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape"));
        EXPECT_TRUE(Driver::Shown("BluePrint"));
    });
}

TEST_F(HUDLayoutTest, EveryTurnOfTheScreenLaysTheRoomButtonsAndTheRailsOutAgain) {
    LaunchAs({"turning-phone", DeviceShape::Phone, 60, false});
    FillRails();
    const auto roomButtons = [] {
        std::vector<Rect> buttons;
        for (const Ptr<GameObject>& button : Driver::Find("Rooms")->ChildObjects()) {
            if (button->ActiveInHierarchy()) {
                buttons.push_back(Bounds(*button));
            }
        }
        return buttons;
    };
    for (const ScreenOrientation turn : {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}) {
        SCOPED_TRACE(EnumName(turn));
        // As a player turns a device that lets the game follow it either way.
        Screen::SetAutorotateTo(turn, true);
        Screen::SetOrientation(turn);
        driver.Advance(2);
        const bool upright = turn == ScreenOrientation::Portrait;
        ASSERT_EQ(Screen::Size().x < Screen::Size().y, upright);
        const std::vector<Rect> buttons = roomButtons();
        ASSERT_EQ(buttons.size(), 2u);
        if (upright) {
            EXPECT_NEAR(buttons[0].Center().x, buttons[1].Center().x, 1) << "one above the other";
            EXPECT_GT(buttons[0].y, buttons[1].YMax());
        } else {
            EXPECT_NEAR(buttons[0].YMax(), buttons[1].YMax(), 4) << "side by side along the foot";
            EXPECT_LE(buttons[0].XMax(), buttons[1].x);
        }
        EXPECT_EQ(ExpectRailsClear(), 2u * kFullRail);
    }
}

/// Who plays in everything at once, and how: a phone upright in the new portrait layout, a phone on its side with the
/// portrait layout off and in its first version, and a tablet, each in a language with long words or another script;
/// with the icons that each then shows on the right rail: the boards, the races, the survival streak, the offers and
/// the piggy bank, as many as the rail holds.
struct Crowd {
    const char* name;
    DeviceShape device;
    int portraitMode;
    const char* locale;
    int level;
    size_t rightIcons;
    /// The right rail holds its icons in one column; on a screen on its side the left one does too.
    bool oneColumn;
    /// Icons of a feature that comes later, put on the left rail after the others.
    int newIcons = 0;
};

void PrintTo(const Crowd& player, std::ostream* out) {
    *out << player.name;
}

class HUDLayoutCrowdTest : public HUDLayoutTest, public testing::WithParamInterface<Crowd> {};

TEST_P(HUDLayoutCrowdTest, APlayerInEveryEventSeesEachIconWholeAndClearOfTheButtons) {
    const Crowd& player = GetParam();
    LaunchOptions options = DefaultOptions();
    options.device = player.device;
    options.dataFolder /= Concat("crowd-", player.name);
    options.backend = "local";
    options.now = kNoonOfFriday1January2027;
    options.locale = player.locale;
    options.settings.emplace("DEBUG_PORTRAIT_MODE", Concat(player.portraitMode));
    for (const char* experiment : {"EXPERIMENT_798", "EXPERIMENT_800", "EXPERIMENT_802"}) {
        options.settings.emplace(experiment, "2");
    }
    Launch(options);
    // The week's schedule comes in from the backend after the home.
    driver.Run("advance 5");
    driver.Run(Concat("player ", player.level));
    if (player.portraitMode != 10) {
        driver.Run("leaderboard total_wins join");
        driver.Run("leaderboard infinite_energy_boost join");
    }
    driver.Run(Concat("level ", player.level));
    driver.Run("win");
    driver.Run("popups");
    for (int icon = 0; icon < player.newIcons; ++icon) {
        AddNewFeatureIcon(Driver::Find(HUDView::kLeftRailName), Concat("NewFeatureIcon", icon));
    }
    HUD()->Layout().LayOutRails();
    driver.Advance(1);
    const std::vector<std::string> right = HUD()->Rails().ShownIcons(true);
    const std::vector<std::string> left = HUD()->Rails().ShownIcons(false);
    ASSERT_GE(right.size(), player.rightIcons);
    // Whatever else the left rail holds, the events that this player is in show there.
    for (const char* icon : {"ChainRewardsHUDIcon(Clone)", "LTEHUDIcon(Clone)", "RewardedVideoHUDIcon(Clone)"}) {
        EXPECT_EQ(std::ranges::count(left, icon), 1) << icon << " is not on the left rail";
    }
    // The matches open at 60.
    EXPECT_EQ(std::ranges::count(left, "PVPHUDIcon(Clone)"), player.level >= 60 ? 1 : 0);
    EXPECT_EQ(ExpectRailsClear(), right.size() + left.size() + static_cast<size_t>(player.newIcons));
    ExpectRailsOnTheirOwnHalves();
    ExpectRailsTappable();
    ExpectRailTextsReadable();
    // Past what one column holds, whichever feature's icon takes it there, the left rail stands in two.
    const bool leftFitsOneColumn = left.size() + static_cast<size_t>(player.newIcons) <= kOneColumnOnItsSide;
    if (player.oneColumn && Screen::Size().x > Screen::Size().y && leftFitsOneColumn) {
        ExpectOneColumn({HUDView::kLeftRailName, HUDView::kRightRailName});
    } else if (player.oneColumn) {
        ExpectOneColumn({HUDView::kRightRailName});
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryShape, HUDLayoutCrowdTest,
                         testing::Values(Crowd{"upright", DeviceShape::Phone, 10, "de_DE", 70, 5, false},
                                         // The season pass's time pill is wider than its icon, so that its column
                                         // reaches over the play button.
                                         Crowd{"upright_longest_words", DeviceShape::Phone, 10, "it_IT", 70, 5, false},
                                         // One column is a few points too tall above the blueprint button, and a second
                                         // would stand over the room.
                                         Crowd{"upright_at_45", DeviceShape::Phone, 10, "en_US", 45, 5, true},
                                         Crowd{"side", DeviceShape::Phone, 1, "fr_FR", 70, 5, true},
                                         Crowd{"side_first_portrait", DeviceShape::Phone, 2, "ja_JP", 70, 5, true},
                                         // A feature to come puts a fifth icon on the left, which one column on its
                                         // side cannot hold: the rail stands in two, each icon clear of the others'
                                         // badges and pills.
                                         Crowd{"side_with_a_new_feature", DeviceShape::Phone, 1, "fr_FR", 70, 5, true,
                                               1},
                                         Crowd{"tablet", DeviceShape::Tablet, 0, "pt_BR", 70, 5, true}),
                         [](const auto& test) { return std::string(test.param.name); });

/// On the tournament's day, with the season pass running, the right rail held five icons of higher priorities than the
/// piggy bank's, which was simply not shown, with 503 gems in it above its 400 minimum, in every room and across
/// restarts, and no other way to the bank.
TEST_F(HUDLayoutTest, AFullRailLetsALowerPriorityWaitButNeverAnIconWithSomethingToCollect) {
    constexpr int64_t kTournamentDay = 1'798'772'400;
    constexpr const char* kPiggyBank = "PiggyBankHUDButton(Clone)";
    for (const DeviceShape device : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(device));
        LaunchOptions options = DefaultOptions();
        options.device = device;
        options.dataFolder /= Concat("full-rail-", EnumName(device));
        options.backend = "local";
        options.now = kTournamentDay;
        Launch(options);
        for (const char* line : {"player 250", "finish 462", "popups", "tournament enter", "pass start"}) {
            driver.Run(line);
        }
        struct Bank {
            int gems;
            bool collectable;
        };
        for (const Bank bank : {Bank{120, false}, Bank{503, true}}) {
            SCOPED_TRACE(Concat(bank.gems, " gems"));
            driver.Run(Concat("piggy ", bank.gems));
            HUD()->Rails().UpdateEventHUD();
            driver.Run("popups");
            driver.Advance(3);
            const std::vector<std::string> right = HUD()->Rails().ShownIcons(true);
            ASSERT_EQ(right.size(), static_cast<size_t>(HUDRails::RailCapacity(true))) << "the rail is full";
            EXPECT_EQ(std::ranges::count(right, kPiggyBank), bank.collectable ? 1 : 0)
                << "a bank under its minimum waits for a place; one that can be broken open never does";
            EXPECT_EQ(ExpectRailsClear(), right.size() + HUD()->Rails().ShownIcons(false).size());
            ExpectRailsOnTheirOwnHalves();
            ExpectRailsTappable();
            ExpectRailTextsReadable();
        }
        LaunchOptions again = options;
        again.now = kTournamentDay + 60;
        Launch(again);
        driver.Run("popups");
        EXPECT_EQ(std::ranges::count(HUD()->Rails().ShownIcons(true), kPiggyBank), 1) << "after a restart";
    }
}

/// On a phone on its side in the tournament's room, a veteran's left rail wrapped at full size into a second row that
/// lay over the room's gauge panel: it wraps at the size that one column would have shrunk its icons to.
TEST_F(HUDLayoutTest, OnItsSideInTheTournamentsRoomTheLeftRailStaysClearOfTheRoomsPanel) {
    PlayOnTheTournamentsDay("tournament-side",
                            {"player 250", "finish 462", "tutorial VIPIntro", "popups", "tournament enter",
                             "tournament start", "advance 5", "popups", "turn side", "advance 3"});
    const Ref<GameObject> widgets = Driver::Find("FeatureWidgets");
    ASSERT_TRUE(widgets && widgets->GetTransform()->ChildCount() > 0) << "the room's panel";
    const Rect panel = DrawnBounds(*widgets->GetTransform()->GetChild(0)->GetGameObject());
    const std::vector<Ref<GameObject>> left = Icons(*Driver::Find(HUDView::kLeftRailName));
    ASSERT_GE(left.size(), 5u);
    for (const Ref<GameObject>& icon : left) {
        EXPECT_FALSE(DrawnBounds(*icon).Overlaps(panel)) << icon->Name() << " lies over the room's panel";
    }
}

/// Upright in the tournament's room, whose panel stands over the play button, a veteran's left rail was too tall for
/// one column and wrapped at full size into three, which lay over the room's cells and drove their markers off them
/// into the rest of the room: it wraps at the size that one column would have shrunk its icons to, and the room's
/// cells stay in sight, each marker whole and taking its own tap.
TEST_F(HUDLayoutTest, UprightInTheTournamentsRoomTheWrappedLeftRailLeavesTheRoomsCellsInSight) {
    PlayOnTheTournamentsDay("tournament-upright",
                            {"player 250", "finish 462", "tutorial VIPIntro", "tutorial SurvivalStreakHUDIcon",
                             "tutorial SurvivalStreak", "tutorial GDTIntro", "tutorial GDTReqView",
                             "tutorial GDTPlayLevel", "tutorial GDTHUDIcon", "popups", "tournament enter", "advance 5",
                             "tournament start", "popups", "tournament currency 100", "popups", "advance 3"});
    ASSERT_TRUE(Driver::Find("FeatureWidgets")->GetTransform()->ChildCount() > 0) << "the room's panel";
    const std::vector<Ref<GameObject>> left = Icons(*Driver::Find(HUDView::kLeftRailName));
    ASSERT_GT(left.size(), kOneColumnOfTappableIcons) << "a rail that must wrap";
    EXPECT_EQ(ExpectRailsClear(), left.size() + HUD()->Rails().ShownIcons(true).size());
    for (const Ref<GameObject>& icon : left) {
        EXPECT_GE(Bounds(*icon).width, kSmallestTargetInches * Screen::Dpi()) << icon->Name() << " is too small to tap";
    }
    const Ref<Camera> camera = HomeController::Instance()->GetHomeCamera();
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    int markers = 0;
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        if (!cell->CTAShowing()) {
            continue;
        }
        const std::string name = Concat("cell ", cell->Cell()->id);
        const Vec2 spot(camera->WorldToScreenPoint(cell->CTA()->Anchor()));
        for (const Ref<GameObject>& icon : left) {
            EXPECT_FALSE(DrawnBounds(*icon).Contains(spot)) << icon->Name() << " lies over " << name;
        }
        if (!screen.Contains(spot)) {
            continue;
        }
        ++markers;
        const Rect marker = cell->CTA()->ScreenRect();
        EXPECT_EQ(marker.Intersection(screen), marker) << "the marker of " << name << " is not whole on the screen";
        const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(marker.Center()).gameObject;
        EXPECT_TRUE(hit && hit->GetTransform()->IsChildOf(cell->CTA()->GetTransform()))
            << "the marker of " << name << " does not take its own tap";
    }
    EXPECT_GE(markers, 5) << "the room's markers";
}

/// A veteran has every feature's icon: at 60 five on the left, the most that one column holds above the task list
/// once shrunk as far as a finger allows; at 250 a sixth, which no column of tappable icons holds, so that the rail
/// stands in two even columns.
TEST_F(HUDLayoutTest, AVeteranOnAnUprightPhoneSeesTheLeftRailWholeAndClearOfTheTaskList) {
    struct Veteran {
        int level;
        size_t leftIcons;
        size_t columns;
    };
    for (const Veteran& veteran : {Veteran{60, 5, 1}, Veteran{250, 6, 2}}) {
        SCOPED_TRACE(Concat("level ", veteran.level));
        LaunchOptions options = DefaultOptions();
        options.dataFolder /= Concat("veteran-", veteran.level);
        options.backend = "local";
        options.now = kNoonOfFriday1January2027;
        Launch(options);
        driver.Run("advance 5");
        driver.Run(Concat("player ", veteran.level));
        // The VIP introduction leads to its note at the play button, which holds the other introductions, the
        // matches' among them, until a level is played.
        driver.Run("tutorial VIPIntro");
        driver.Run("popups");
        const std::vector<Ref<GameObject>> left = Icons(*Driver::Find(HUDView::kLeftRailName));
        ASSERT_GE(left.size(), veteran.leftIcons);
        EXPECT_EQ(ExpectRailsClear(), left.size() + HUD()->Rails().ShownIcons(true).size());
        ExpectRailsOnTheirOwnHalves();
        std::vector<float> columns;
        for (const Ref<GameObject>& icon : left) {
            const float x = Bounds(*icon).Center().x;
            if (std::ranges::none_of(columns, [x](float column) { return std::abs(column - x) < 1; })) {
                columns.push_back(x);
            }
        }
        // Any icon past the most that one column holds, the veteran's own or another feature's, takes the rail to two.
        EXPECT_EQ(columns.size(), left.size() > kOneColumnOfTappableIcons ? 2u : veteran.columns);
        for (const Ref<GameObject>& icon : left) {
            EXPECT_GE(Bounds(*icon).width, kSmallestTargetInches * Screen::Dpi())
                << icon->Name() << " is too small to tap";
        }
    }
}

} // namespace
} // namespace velmora::test
