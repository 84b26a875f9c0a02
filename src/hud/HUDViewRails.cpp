#include "hud/HUDView.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "engine/canvas/RectTransform.h"
#include "home/rooms/FeatureRooms.h"
#include "hud/HUDWidgets.h"
#include "hud/IHUDIconView.h"
#include "services/assets/PrefabLoader.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/behaviours/SpotlightShade.h"

namespace velmora {

namespace {

/// How many icons a rail holds before the lowest priorities wait for a place: the new upright layouts leave room for
/// one more on the left rail. The right rail shares its edge with the gem counter's offers and the play button's
/// widgets, and an upright phone has room for no more there than a screen on its side. A rail that holds more than one
/// column's height goes on in a second column inwards (`LayOutRails`).
constexpr int kIconsPerRail = 5;
constexpr int kIconsPerUprightLeftRail = 6;

/// An icon that hides its picture and keeps its object takes no place on its rail.
void TakePlace(const Ref<IHUDIconView>& icon, bool shows) {
    if (const Ref<Component> component = icon.As<Component>()) {
        if (auto* rect = dynamic_cast<RectTransform*>(component->GetTransform());
            rect && rect->IgnoresLayout() == shows) {
            rect->SetIgnoresLayout(!shows);
        }
    }
}

/// Icons with something to collect first, then higher priorities; among equals, the order in which they were offered.
/// A full rail lets the others wait, never one with something to collect: that one shows past the capacity too, so
/// that what a player has earned is always in reach.
void RefreshIconsViews(std::vector<Ref<IHUDIconView>>& icons, int capacity) {
    std::ranges::stable_sort(icons, std::greater(), [](const Ref<IHUDIconView>& icon) {
        return std::pair(icon->HasSomethingToCollect(), icon->Priority());
    });
    int shown = 0;
    for (const Ref<IHUDIconView>& icon : icons) {
        if ((shown < capacity || icon->HasSomethingToCollect()) && icon->Refresh(true)) {
            ++shown;
            TakePlace(icon, true);
        } else {
            // The rewarded video's icon shows whenever a video is ready, past the limit too.
            TakePlace(icon, icon->Refresh(false));
        }
    }
}

bool ShowsBlueprintButton() {
    AppUser& user = App::User();
    return (user.Rooms().CellCount() > 1 || PlayerLevel() != 1) && !FeatureRooms::HidesBlueprint();
}

} // namespace

// A spotlight on a rail's icon shades only what was drawn before it; the other rail, and the icons made after it on
// its own, would stay bright and stand above it. Lifted over the later rail, it dims and holds them too.
void HUDView::LateUpdate() {
    if (!_leftRail || !_rightRail) {
        return;
    }
    GameObject& later = _leftRail->GetTransform()->SiblingIndex() > _rightRail->GetTransform()->SiblingIndex()
                            ? *_leftRail
                            : *_rightRail;
    for (const Ref<GameObject>& rail : {_leftRail, _rightRail}) {
        if (SpotlightShade::ShowsBeside(rail->GetTransform(), nullptr)) {
            SpotlightShade::RaiseOver(rail->GetTransform(), later);
        }
    }
}

template <class T>
void HUDView::AddIconView(const Ref<T>& icon) {
    if (!icon) {
        return;
    }
    const Ref<Transform> parent = icon->GetTransform()->Parent();
    const std::string rail = parent ? parent->GetGameObject()->Name() : "";
    if (rail == kLeftRailName) {
        _leftIconViews.emplace_back(icon.template As<IHUDIconView>());
    } else if (rail == kRightRailName) {
        _rightIconViews.emplace_back(icon.template As<IHUDIconView>());
    }
}

void HUDView::UpdateEventHUD() {
    // A feature's panel belongs to its own room, whatever the player's progress elsewhere.
    UpdateFeatureWidgets();
    AppUser& user = App::User();
    if (user.Rooms().CellCount() == 0 || PlayerLevel() == 0) {
        return;
    }
    UpdateEventCurrency();
    if (_DIYSliderContainer) {
        _DIYSliderContainer->SetActive(FeatureRooms::ShowsFurnitureSlider());
    }
    if (_bluePrintButton) {
        _bluePrintButton->SetActive(ShowsBlueprintButton());
    }
    _leftIconViews.clear();
    _rightIconViews.clear();
    // The features' icons come in the order of their keys, those at the heads of the rails last.
    for (const Ref<Component>& icon : _contributedIcons) {
        AddIconView(icon);
    }
    RefreshIconsViews(_leftIconViews, RailCapacity(false));
    RefreshIconsViews(_rightIconViews, RailCapacity(true));
    LayOutRails();
}

int HUDView::RailCapacity(bool rightRail) {
    return !rightRail && App::Config().GetPortraitMode() >= PortraitMode::V2 ? kIconsPerUprightLeftRail : kIconsPerRail;
}

void HUDView::UpdateFeatureWidgets() {
    const auto& widgets = Contributions<HUDWidgets>::All();
    _featureWidgets.resize(widgets.size());
    for (size_t i = 0; i < widgets.size(); ++i) {
        const HUDWidgets::Entry& entry = widgets[i].entry;
        if (entry.buttonsFlag && _hudButtonAnimatorAdapter) {
            _hudButtonAnimatorAdapter->SetBool(entry.buttonsFlag, entry.flagOn && entry.flagOn());
        }
        Ref<GameObject>& widget = _featureWidgets[i];
        if (!entry.shows || !entry.shows()) {
            Destroy(widget);
            widget = nullptr;
            continue;
        }
        if (!widget) {
            widget = _featureWidgetContainer
                         ? PrefabLoader::InstantiateOnObject(_featureWidgetContainer, entry.templatePath)
                         : nullptr;
            continue;
        }
        for (const Ptr<Component>& component : widget->Components()) {
            if (const Ref<IHUDWidgetView> view = Ref<Component>(component).As<IHUDWidgetView>()) {
                view->RefreshOnUpdate();
            }
        }
    }
}

std::vector<RectTransform*> HUDView::ShownIconRects(bool rightRail) const {
    std::vector<RectTransform*> shown;
    for (const Ref<IHUDIconView>& icon : rightRail ? _rightIconViews : _leftIconViews) {
        // An icon that hides its picture and keeps its object is active and takes no place: it does not show.
        const Ref<Component> component = icon.As<Component>();
        auto* rect = component ? dynamic_cast<RectTransform*>(component->GetTransform()) : nullptr;
        if (rect && component->GetGameObject()->ActiveInHierarchy() && !rect->IgnoresLayout()) {
            shown.push_back(rect);
        }
    }
    return shown;
}

std::vector<std::string> HUDView::ShownIcons(bool rightRail) const {
    std::vector<std::string> names;
    for (const RectTransform* rect : ShownIconRects(rightRail)) {
        names.push_back(rect->GetGameObject()->Name());
    }
    return names;
}

} // namespace velmora
