#include "driver/Gallery.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "driver/HomeDriver.h"
#include "engine/animation/Animator.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "messages/content/ExpansionMessage.h"
#include "puzzle/animations/IBoardAnimation.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/screen/PuzzleView.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

#include <cmath>
#include <ostream>

namespace velmora {

namespace {

constexpr char kPuzzle[] = "puzzle/Game";
/// The trigger that brings in a screen whose parts wait out of sight.
constexpr char kEntrance[] = "Enter";
constexpr double kSettleSeconds = 0.4;
constexpr float kThumbnailHeight = 480;
constexpr int kSheetColumns = 6;
constexpr int kSheetGap = 8;
/// The prefix that shows the rooms rather than templates.
constexpr std::string_view kRoomsPrefix = "rooms";
/// The name that the kit gives a dialog's or a page's title.
constexpr std::string_view kTitleName = "Title";
/// Shrunk further to fit, a title reads smaller than the titles of the dialogs around it.
constexpr float kTitleShrinkFloor = 0.8f;

/// A pixel of rounding either way is no cut.
constexpr float kCutTolerance = 1;
/// Fainter than this, a graphic is a glow or a shade that may spill.
constexpr float kSolidAlpha = 0.5f;

/// The board's animations and its HUD report to the game controller.
bool NeedsPuzzle(std::string_view path) {
    const Ptr<Template> source = Assets::Load<Template>(path);
    if (!source || LevelSceneExists()) {
        return false;
    }
    const Ref<GameObject> root = source->Prototype();
    return root->GetComponentInChildren<IBoardAnimation>(true) || root->GetComponent<PuzzleView>();
}

Bitmap ContactSheet(const std::vector<Bitmap>& thumbnails) {
    const int count = static_cast<int>(thumbnails.size());
    const int columns = std::min(count, kSheetColumns);
    const int rows = (count + columns - 1) / columns;
    const int width = thumbnails[0].Width() + kSheetGap;
    const int height = thumbnails[0].Height() + kSheetGap;
    Bitmap sheet(columns * width, rows * height);
    for (int i = 0; i < count; ++i) {
        sheet.Paste(i % columns * width, (rows - 1 - i / columns) * height, thumbnails[i]);
    }
    return sheet;
}

/// The rooms of the content that have a scene, in the order of their ids; rewarded furniture has no room around it.
std::vector<int64_t> RoomsWithScenes() {
    std::vector<int64_t> rooms;
    for (const auto& [id, room] : App::Context()->expansions) {
        if (room && room->IsBundled() && !room->folder.empty() && !ExpansionMessage::IsRewardedFurniture(id)) {
            rooms.push_back(id);
        }
    }
    std::ranges::sort(rooms);
    return rooms;
}

/// Where a rectangle's own part `local` lies on the screen.
Rect ToScreen(const RectTransform& rect, const Rect& local) {
    const Rect own = rect.GetRect();
    const Rect screen = RectUtility::ScreenBounds(rect);
    if (own.width <= 0 || own.height <= 0) {
        return {};
    }
    const Vec2 scale{screen.width / own.width, screen.height / own.height};
    return {screen.x + (local.x - own.x) * scale.x, screen.y + (local.y - own.y) * scale.y, local.width * scale.x,
            local.height * scale.y};
}

} // namespace

Rect Gallery::InkBounds(Text& label) {
    const TextLayout& layout = label.GetLayout();
    const Rect box = label.GetRectTransform().GetRect();
    std::optional<Rect> ink;
    for (const TextLayout::Line& line : layout.Lines()) {
        const float top = box.YMax() + line.baseline + TextLayout::kAscent * line.size;
        const float bottom = box.YMax() + line.baseline - TextLayout::kDescent * line.size;
        const Rect drawn{box.x + line.left, bottom, line.width, top - bottom};
        ink = ink ? Rect::FromMinMax(glm::min(ink->Min(), drawn.Min()), glm::max(ink->Max(), drawn.Max())) : drawn;
    }
    return ink ? ToScreen(label.GetRectTransform(), *ink) : Rect{};
}

namespace {

/// Whether `inner` pokes out of `outer` along an axis.
bool CutAlong(const Rect& inner, const Rect& outer, int axis) {
    return inner.Min()[axis] < outer.Min()[axis] - kCutTolerance ||
           inner.Max()[axis] > outer.Max()[axis] + kCutTolerance;
}

/// A mask that clips a graphic, and the list whose viewport it is, if any.
struct ClippingMask {
    const RectTransform* area = nullptr;
    bool isList = false;
    /// What a list hides along its scrolling comes into view with a swipe.
    std::array<bool, 2> scrolls{false, false};
};

std::vector<ClippingMask> ClippingMasks(const Graphic& graphic) {
    std::vector<ClippingMask> masks;
    for (Ref<Transform> up = graphic.GetTransform()->Parent(); up; up = up->Parent()) {
        const GameObject& object = *up->GetGameObject();
        if (!object.GetComponent<RectMask>() && !object.GetComponent<Mask>()) {
            continue;
        }
        ClippingMask mask{.area = dynamic_cast<const RectTransform*>(up.Get())};
        // A list sits on its viewport, or on the viewport's parent.
        for (const Ref<Transform>& owner : {up, up->Parent()}) {
            const Ref<ScrollRect> list = owner ? owner->GetGameObject()->GetComponent<ScrollRect>() : nullptr;
            if (list && &list->Viewport() == up.Get()) {
                mask.isList = true;
                mask.scrolls = {list->Horizontal(), list->Vertical()};
            }
        }
        if (mask.area) {
            masks.push_back(mask);
        }
    }
    return masks;
}

/// A note that follows another object stands wherever that object is, and alone it stands anywhere.
bool FollowsAnother(const Graphic& graphic) {
    const Ref<FollowRectTransformUIObject> follower = graphic.GetComponentInParent<FollowRectTransformUIObject>();
    return follower && !follower->TargetTransform();
}

/// What of a label a mask or the screen's edge cuts off, or of a picture the edge of a list that does not scroll that
/// way.
std::optional<std::string> Cut(Graphic& graphic, const Rect& screen) {
    auto* label = dynamic_cast<Text*>(&graphic);
    if (label && label->GetText().empty()) {
        return std::nullopt;
    }
    const Rect drawn = label ? Gallery::InkBounds(*label) : RectUtility::ScreenBounds(graphic.GetRectTransform());
    if (drawn.width <= 0 || drawn.height <= 0) {
        return std::nullopt;
    }
    const std::string what =
        label ? Concat("the text \"", label->GetText(), "\"") : Concat("the picture ", graphic.GetGameObject()->Name());
    const std::vector<ClippingMask> masks = ClippingMasks(graphic);
    std::array<bool, 2> scrolls{false, false};
    for (const ClippingMask& mask : masks) {
        scrolls = {scrolls[0] || mask.scrolls[0], scrolls[1] || mask.scrolls[1]};
    }
    if (label && drawn.Overlaps(screen) && !FollowsAnother(graphic)) {
        for (const int axis : {0, 1}) {
            if (!scrolls[axis] && CutAlong(drawn, screen, axis)) {
                return Concat(what, " is cut by the screen's edge");
            }
        }
    }
    // From the innermost mask out: what a list hides along its scrolling is not drawn, so a mask further out cannot
    // cut it.
    Rect shown = drawn;
    for (const ClippingMask& mask : masks) {
        // Outside a list a mask cuts pictures on purpose: a meter's fill, a film's frame, a page of the map.
        const Rect area = RectUtility::ScreenBounds(*mask.area);
        if (!shown.Overlaps(area)) {
            return std::nullopt;
        }
        if (!label && !mask.isList) {
            continue;
        }
        for (const int axis : {0, 1}) {
            if (!mask.scrolls[axis] && CutAlong(shown, area, axis)) {
                return Concat(what, " is cut by the edge of ", mask.area->GetGameObject()->Name());
            }
        }
        if (mask.isList) {
            Vec2 low = shown.Min();
            Vec2 high = shown.Max();
            for (const int axis : {0, 1}) {
                if (mask.scrolls[axis]) {
                    low[axis] = std::max(low[axis], area.Min()[axis]);
                    high[axis] = std::min(high[axis], area.Max()[axis]);
                }
            }
            shown = Rect::FromMinMax(low, high);
        }
    }
    return std::nullopt;
}

DRIVER_COMMAND("gallery FOLDER [PREFIX]", [](Driver& driver, const Driver::Words& words) {
    if (words.size() > 1 && words[1] == kRoomsPrefix) {
        Gallery::RenderRooms(words[0], driver.Out());
        return;
    }
    Gallery::Render(words[0], words.size() > 1 ? words[1] : "", driver.Out());
});

} // namespace

std::vector<std::string> Gallery::Templates(std::string_view prefix) {
    std::vector<std::string> paths = Assets::List(Template::kKind);
    std::erase_if(paths, [key = ToLower(prefix)](const std::string& path) { return !ToLower(path).starts_with(key); });
    return paths;
}

float Gallery::TitleShrink(Text& label) {
    if (label.GetGameObject()->Name() != kTitleName || label.GetText().empty()) {
        return 1;
    }
    return label.GetLayout().FontSize() / label.Style().LargestFontSize();
}

std::vector<std::string> Gallery::Flaws(const GameObject& shown) {
    std::vector<std::string> flaws;
    for (const Ref<Text>& label : shown.GetComponentsInChildren<Text>()) {
        if (!label->GetText().empty() && !label->FitsBox()) {
            flaws.push_back(Concat("the text \"", label->GetText(), "\" does not fit"));
        }
        if (const float shrink = TitleShrink(*label); shrink < kTitleShrinkFloor) {
            flaws.push_back(Concat("the title \"", label->GetText(), "\" shrinks to ",
                                   static_cast<int>(std::lround(shrink * 100)), "% of its size"));
        }
    }
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (const Ref<Graphic>& graphic : shown.GetComponentsInChildren<Graphic>()) {
        if (graphic->Alpha() < kSolidAlpha) {
            continue;
        }
        if (std::optional<std::string> cut = Cut(*graphic, screen)) {
            flaws.push_back(std::move(*cut));
        }
    }
    for (const Ref<Button>& button : shown.GetComponentsInChildren<Button>()) {
        if (!button->GetComponentInParent<ScrollRect>() &&
            !screen.Contains(Driver::ScreenCentre(*button->GetGameObject()))) {
            flaws.push_back(Concat("the button ", button->GetGameObject()->Name(), " is off the screen"));
        }
    }
    return flaws;
}

std::vector<std::string> Gallery::Inspect(Driver& driver, std::string_view path) {
    if (NeedsPuzzle(path)) {
        driver.Show(kPuzzle);
    }
    const Ref<GameObject> shown = driver.Show(path);
    if (const Ref<Animator> animator = shown ? shown->GetComponent<Animator>() : nullptr) {
        animator->SetTrigger(kEntrance);
    }
    driver.Advance(kSettleSeconds);
    return shown ? Flaws(*shown) : std::vector<std::string>();
}

void Gallery::Render(const Files::Path& folder, std::string_view prefix, std::ostream& out) {
    const std::vector<std::string> paths = Templates(prefix);
    if (paths.empty()) {
        throw DriverError(Concat("no template's path begins with \"", prefix, "\""));
    }
    LaunchOptions options = Engine::Options();
    for (const auto& [shape, name] : {std::pair{DeviceShape::Phone, "phone"}, {DeviceShape::Tablet, "tablet"}}) {
        options.device = shape;
        std::filesystem::create_directories(folder / name);
        std::vector<Bitmap> thumbnails;
        for (const std::string& path : paths) {
            Engine::Shutdown();
            Engine::Start(options);
            Driver driver(out);
            for (const std::string& flaw : Inspect(driver, path)) {
                out << path << " on the " << name << ": " << flaw << '\n';
            }
            driver.Screenshot(folder / name / (ReplaceAll(path, "/", "-") + ".png"));
            thumbnails.push_back(Graphics::CaptureScreen(kThumbnailHeight / Screen::Size().y));
        }
        const Files::Path sheet = folder / Concat(name, ".png");
        if (!Files::Write(sheet, ContactSheet(thumbnails).EncodePng())) {
            throw DriverError(Concat(sheet.string(), " cannot be written"));
        }
    }
}

void Gallery::RenderRooms(const Files::Path& folder, std::ostream& out) {
    LaunchOptions options = Engine::Options();
    for (const auto& [shape, name] : {std::pair{DeviceShape::Phone, "phone"}, {DeviceShape::Tablet, "tablet"}}) {
        options.device = shape;
        // A new player of its own for each shape.
        options.dataFolder = folder / name / "player";
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
        Engine::Shutdown();
        Engine::Start(options);
        Driver driver(out);
        GoHome(driver);
        // The driver's own player reads the opening story on the way home; it would stand in front of every room.
        SkipStoryIfShowing(driver);
        for (const int64_t room : RoomsWithScenes()) {
            driver.Run(Concat("visit ", room));
            driver.Advance(kSettleSeconds);
            driver.Screenshot(folder / name / Concat("room", room, ".png"));
            // The same room decorated, its cells' options taken in turn, to show the options' art.
            int option = 0;
            for (const auto& [id, cell] : App::Context()->GetExpansion(room)->cells) {
                UserCells().SetCellOption(id, option++ % 3 + 1, false);
            }
            HomeController::Instance()->RoomCells().RefreshCells();
            driver.Advance(kSettleSeconds);
            driver.Screenshot(folder / name / Concat("room", room, "-decorated.png"));
        }
        Engine::Shutdown();
        std::filesystem::remove_all(options.dataFolder);
    }
}

} // namespace velmora
