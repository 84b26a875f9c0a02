#include "driver/DialogWatch.h"

#include "engine/core/Strings.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

/// The dialogs and popups that are no question to the player: the loading screens, the slider that brings the board
/// in, the cover of a scene's change, the figures that float up from a pickup, and the next level's start, which
/// stands where the home would come back in the upright layout and is the player's way on.
constexpr std::array<std::string_view, 5> kOwnWay = {"LoadingFullScreenDialog", "GameStartSlider", "SceneBlocker",
                                                     "FloatingTextIcon", "LevelStartDialogLandscape"};

bool IsAQuestion(const GameObject& view) {
    const std::string& name = view.Name();
    return (view.GetComponent<Dialog>() || view.GetComponent<Popup>()) &&
           std::ranges::none_of(kOwnWay, [&](std::string_view way) { return ContainsText(name, way); });
}

} // namespace

DialogWatch::DialogWatch(Driver& driver) : _driver(driver) {
    _before = _driver.AfterEachFrame([this](double milliseconds) {
        if (_before) {
            _before(milliseconds);
        }
        Look();
    });
    Look();
}

DialogWatch::~DialogWatch() {
    _driver.AfterEachFrame(std::move(_before));
}

std::vector<std::string> DialogWatch::Take(const std::vector<std::string_view>& until) {
    const auto end = std::ranges::find_if(
        _noted, [&](const Noted& noted) { return std::ranges::find(until, noted.name) != until.end(); });
    std::vector<std::string> taken;
    for (auto noted = _noted.begin(); noted != end; ++noted) {
        if (noted->question) {
            taken.push_back(noted->name);
        }
    }
    _noted.erase(_noted.begin(), end == _noted.end() ? end : end + 1);
    return taken;
}

void DialogWatch::Look() {
    // Before the first scene there is no canvas, which is nothing to warn of here.
    const Ref<ViewManager> main = ViewManager::NamedViewManager(ViewManager::MainViewManagerName);
    std::vector<Ref<GameObject>> attached = main ? main->GetAttachedViews() : std::vector<Ref<GameObject>>();
    for (const Ref<GameObject>& view : attached) {
        if (view && std::ranges::find(_attached, view) == _attached.end()) {
            _noted.push_back({ReplaceAll(view->Name(), "(Clone)", ""), IsAQuestion(*view)});
        }
    }
    _attached = std::move(attached);
}

} // namespace velmora
