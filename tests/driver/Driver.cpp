/*
 * Steps the engine frame by frame, finds objects in the scenes by name and feeds them input as a
 * player would. Waiting, tapping, dragging and typing all come down to Step, which lets
 * outstanding work end before it runs a frame, so time here is counted in frames and not by the
 * clock. Find walks the active hierarchy anew at each call, and the waits poll it between frames.
 * Launch and UseStage share the flag that tells whether a game or a stage has already been set up.
 */
#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RaisedObject.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"
#include "engine/text/TextBody.h"
#include "ui/views/ViewRoles.h"

#include <charconv>
#include <chrono>
#include <iostream>

namespace velmora {

namespace {

constexpr const char* kFirstScene = "LoginScene";
constexpr const char* kStage = "kit/Stage";
constexpr double kShowSeconds = 0.6;
constexpr double kLongestPendingWork = 60;
constexpr double kWaitToAcceptPresses = 5;

// "kit/Stage(Clone)" answers to "Stage", to "kit/Stage" and to its full name, but not to "age",
// since a shorter name must follow a slash.
bool IsNamed(const GameObject& object, std::string_view name) {
    std::string own = ReplaceAll(object.Name(), "(Clone)", "");
    return own == name || object.Name() == name || own.ends_with(Concat("/", name));
}

// The whole name is tried first, because a template's path holds slashes of its own. Otherwise the
// part after the last slash must name the object, and the rest must match something above it by
// the same rule: "A/B/C" needs a C under a B that is itself under an A.
bool Matches(const GameObject& object, std::string_view name) {
    size_t slash = name.rfind('/');
    if (IsNamed(object, name) || slash == name.npos || !IsNamed(object, name.substr(slash + 1))) {
        return IsNamed(object, name);
    }
    for (const GameObject* above = object.ParentObject(); above; above = above->ParentObject()) {
        if (Matches(*above, name.substr(0, slash))) {
            return true;
        }
    }
    // An object lifted over its siblings is still found under the parent it came from.
    const Ref<RaisedObject> raised = object.GetComponent<RaisedObject>();
    const Ref<Transform> home = raised ? raised->Home() : nullptr;
    // This walk begins at the home itself, which is the parent that the object left, where the one
    // above begins at the present parent.
    for (const GameObject* above = home ? home->GetGameObject() : nullptr; above; above = above->ParentObject()) {
        if (Matches(*above, name.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

void WriteTree(const GameObject& object, int depth, std::string& tree) {
    // An inactive object hides its whole branch, as it does in Find.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    tree += std::string(depth * 2, ' ') + object.Name();
    if (Ref<TextBody> label = object.GetComponent<TextBody>()) {
        // Line breaks are written as \n, so that each object keeps to one line of the tree.
        tree += Concat(" \"", ReplaceAll(label->GetText(), "\n", "\\n"), "\"");
    }
    if (Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        Rect box = RectUtility::ScreenBounds(*rect);
        tree += Format(" [{0:0} {1:0} {2:0} {3:0}]", box.x, box.y, box.width, box.height);
    }
    tree += '\n';
    for (const Ptr<GameObject>& child : object.ChildObjects()) {
        WriteTree(*child, depth + 1, tree);
    }
}

} // namespace

Driver::Driver(std::ostream& out) : _out(out) {}

Driver::Driver() : Driver(std::cout) {}

void Driver::Launch() {
    // The flag is set before the scene is looked for, so a missing first scene is not tried again
    // by later commands.
    if (!std::exchange(_launched, true) && Assets::Exists<SceneTemplate>(kFirstScene)) {
        Scenes::Load(kFirstScene);
        Step();
    }
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // With a count of 2, two frames run while it falls to 0, and the third step throws. The
        // count is cleared before the throw, so that steps after it run on.
        if (_framesBeforeInterrupt && (*_framesBeforeInterrupt)-- <= 0) {
            _framesBeforeInterrupt.reset();
            throw DriverInterrupted("interrupted");
        }
        if (!PendingWork::WaitForAll(kLongestPendingWork)) {
            throw DriverError("a task or request never finished");
        }
        if (!_afterEachFrame) {
            FrameLoop::Step(kFrame);
            continue;
        }
        // The clock starts after the wait for pending work, so the reported time is that of the
        // frame alone.
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::Step(kFrame);
        _afterEachFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Driver::Advance(double seconds) {
    // Rounds to whole frames: 0.6 s is 36 frames, and 0.005 s is none.
    Step(RoundToInt(seconds / kFrame));
}

bool Driver::TryWaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no step, and
    // once more after the last frame. The limit counts stepped time, however long the frames
    // really take.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limitSeconds) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    if (!TryWaitUntil(condition, limitSeconds)) {
        throw DriverError(Concat("waited ", limitSeconds, " s in vain for ", what));
    }
}

Ref<GameObject> Driver::Find(std::string_view name) {
    Ref<GameObject> last;
    auto visit = [&](auto& self, GameObject& object) -> void {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        // A cheap test on the last part of the name spares most objects the full match. Without a
        // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is used.
        if (ContainsText(object.Name(), name.substr(name.rfind('/') + 1)) && Matches(object, name)) {
            // Later matches overwrite earlier ones. Parents are visited before their children, so
            // a child of the same name wins over its parent.
            last = &object;
        }
        for (const Ptr<GameObject>& child : object.ChildObjects()) {
            self(self, *child);
        }
    };
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        visit(visit, *root);
    }
    return last;
}

bool Driver::Matches(const GameObject& object, std::string_view name) {
    return velmora::Matches(object, name);
}

std::string Driver::Texts(std::string_view name) {
    const Ref<GameObject> object = Find(name);
    return object ? Texts(*object) : "-";
}

std::string Driver::Texts(const GameObject& object) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : object.GetComponentsInChildren<Text>()) {
        if (!text->GetText().empty()) {
            texts.push_back(text->GetText());
        }
    }
    return Join(texts, " | ");
}

std::string Driver::Pictures(const GameObject& object) {
    std::vector<std::string> pictures;
    for (const Ref<Image>& image : object.GetComponentsInChildren<Image>()) {
        const Ptr<Sprite>& sprite = image->GetSprite();
        // A plain search rather than a set keeps the sprites in the order of their first use.
        if (sprite && std::ranges::find(pictures, sprite->Name()) == pictures.end()) {
            pictures.push_back(sprite->Name());
        }
    }
    return Join(pictures, ", ");
}

Ref<GameObject> Driver::WaitFor(std::string_view name) {
    WaitUntil([&] { return static_cast<bool>(Find(name)); }, Concat("\"", name, "\" to appear"));
    // No frame runs between the wait's last look and this one, so the object is still there.
    return Find(name);
}

void Driver::WaitGone(std::string_view name) {
    WaitUntil([&] { return !Find(name); }, Concat("\"", name, "\" to go"));
}

Vec2 Driver::ScreenCentre(const GameObject& object) {
    if (Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        return RectUtility::ScreenBounds(*rect).Center();
    }
    // An object without a rectangle stands in the world, so its position is projected through the
    // main camera.
    return RectUtility::WorldToScreenPoint(Camera::Main(), object.GetTransform()->Position());
}

bool Driver::CanBeTapped(const GameObject& object) {
    Ref<GameObject> hit = EventSystem::Current().RaycastFirst(ScreenCentre(object)).gameObject;
    if (!hit) {
        return false;
    }
    Ref<Selectable> control = hit->GetComponentInParent<Selectable>();
    // The press counts as reaching the object when it lands under it, or on a control that the
    // object belongs to: for a button's label, a hit on the button's background will do.
    bool reached = hit->GetTransform()->IsChildOf(object.GetTransform()) ||
                   (control && object.GetTransform()->IsChildOf(control->GetTransform()));
    // A hit without any control above it is accepted as it is; with one, the control must take
    // input.
    return reached && (!control || (control->Enabled() && control->IsInteractable()));
}

void Driver::Tap(std::string_view name) {
    WaitFor(name);
    // A dialog that is still popping up moves its buttons, so the centre must also have come to rest.
    Vec2 centre(-1);
    auto isReady = [&] {
        Ref<GameObject> object = Find(name);
        // The exchange hands over the last look's centre and stores the new one, which the second
        // argument, bound by reference, then reads. A move from (100, 200) to (100, 201) is a
        // distance of 1 and counts as rest. The first look compares with (-1, -1), so it normally
        // fails and a frame passes before the second.
        return object && glm::distance(std::exchange(centre, ScreenCentre(*object)), centre) < 2 &&
               CanBeTapped(*object);
    };
    (void)TryWaitUntil(isReady, kWaitToAcceptPresses);
    // The press goes ahead even if the object never became ready. It is looked up again, since it
    // may have moved or been replaced during the wait.
    TapAt(ScreenCentre(*WaitFor(name)));
}

void Driver::TapAt(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Input::InjectPointerDown(from);
    Step();
    // With 10 frames the pointer moves by tenths and ends on the target. With 0 the loop is
    // skipped, and the press and release of a tap remain, one frame apart.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::InjectPointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Input::InjectPointerUp(to);
    Step(2);
}

void Driver::Type(std::string_view text) {
    Input::InjectText(std::string(text));
    Step(2);
}

void Driver::Back() {
    Input::InjectKey(Key::Escape);
    Step(2);
}

void Driver::Screenshot(const Files::Path& file) {
    if (!Graphics::Screenshot(file)) {
        throw DriverError(Concat(file.string(), " cannot be written"));
    }
}

std::string Driver::Tree() {
    std::string tree;
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        WriteTree(*root, 0, tree);
    }
    return tree;
}

void Driver::UseStage() {
    // Keeps later commands from loading the first scene over the stage, as Launch now returns at
    // once.
    _launched = true;
    // A main canvas is there when the game runs or an earlier call loaded the stage, so nothing is
    // loaded twice.
    if (!GameObject::FindWithTag("MainCanvas")) {
        Scenes::LoadNow(kStage, LoadSceneMode::Additive);
    }
}

Ref<GameObject> Driver::Show(std::string_view templatePath) {
    Ptr<Template> source = Assets::Load<Template>(templatePath);
    if (!source) {
        throw DriverError(Concat("there is no template \"", templatePath, "\""));
    }
    UseStage();
    bool isFlat = source->Prototype()->GetTransform()->GetType().IsA(RectTransform::StaticType());
    bool hasOwnScreen = source->Prototype()->GetComponent<CanvasScaler>() != nullptr;
    // A flat template needs a canvas above it to be laid out. One with its own scaler brings its
    // canvas along, and one that is not flat belongs in the world, so both become roots.
    Ref<GameObject> shown =
        Instantiate(source, isFlat && !hasOwnScreen ? GameObject::FindWithTag("MainCanvas")->GetTransform() : nullptr);
    if (Ref<ViewShowHideHelper> view = shown->GetComponent<ViewShowHideHelper>()) {
        Ref<ViewRole> role = shown->GetComponent<ViewRole>();
        // The role goes first where there is one; the view is shown directly only without it. The
        // frames that follow give it 0.6 s to come up before the caller gets it.
        role ? role->Show() : view->DoShowView();
        Advance(kShowSeconds);
    }
    Step();
    return shown;
}

void Driver::Quit() {
    Application::Quit();
    WaitUntil(&Application::IsQuitting, "the game to quit");
}

int64_t Driver::Id(const std::string& word) {
    int64_t id = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), id);
    // from_chars stops at the first character that does not fit, so the end is checked too: "12x"
    // is refused, and so are an empty word and a number past 64 bits.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw DriverError(Concat("\"", word, "\" is not a whole number"));
    }
    return id;
}

float Driver::Number(const std::string& word) {
    std::optional<float> number = ParseFloat(word);
    if (!number) {
        throw DriverError(Concat("\"", word, "\" is not a number"));
    }
    return *number;
}

} // namespace velmora
