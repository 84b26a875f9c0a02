#include "hud/HUDRails.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "home/rooms/FeatureRooms.h"
#include "hud/HUDButtons.h"
#include "hud/HUDCounters.h"
#include "hud/HUDIcons.h"
#include "hud/HUDLayout.h"
#include "hud/HUDView.h"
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
    return (UserRooms().CellCount() > 1 || PlayerLevel() != 1) && !FeatureRooms::HidesBlueprint();
}

} // namespace

// A spotlight on a rail's icon shades only what was drawn before it; the other rail, and the icons made after it on
// its own, would stay bright and stand above it. Lifted over the later rail, it dims and holds them too.
void HUDRails::RaiseSpotlights() {
    const Ref<GameObject>& left = Owner()._leftRail;
    const Ref<GameObject>& right = Owner()._rightRail;
    if (!left || !right) {
        return;
    }
    GameObject& later = left->GetTransform()->SiblingIndex() > right->GetTransform()->SiblingIndex() ? *left : *right;
    for (const Ref<GameObject>& rail : {left, right}) {
        if (SpotlightShade::ShowsBeside(rail->GetTransform(), nullptr)) {
            SpotlightShade::RaiseOver(rail->GetTransform(), later);
        }
    }
}

void HUDRails::AddIconView(const Ref<Component>& icon) {
    if (!icon) {
        return;
    }
    const Ref<Transform> parent = icon->GetTransform()->Parent();
    const std::string rail = parent ? parent->GetGameObject()->Name() : "";
    if (rail == HUDView::kLeftRailName) {
        _leftIconViews.emplace_back(icon.As<IHUDIconView>());
    } else if (rail == HUDView::kRightRailName) {
        _rightIconViews.emplace_back(icon.As<IHUDIconView>());
    }
}

void HUDRails::AddContributedIcons() {
    std::vector<Ref<Component>> headIcons;
    int headsLeft = 0;
    int headsRight = 0;
    for (const auto& item : Contributions<HUDIcons>::All()) {
        const Ref<GameObject> rail = Owner().Rail(item.entry.rightRail);
        const Ref<GameObject> made = rail ? PrefabLoader::InstantiateOnObject(rail, item.entry.templatePath) : nullptr;
        if (!made) {
            Log::Error("HUDView: no rail or no template for the icon of {0}", item.name);
            continue;
        }
        if (item.entry.headOfRail) {
            int& placed = item.entry.rightRail ? headsRight : headsLeft;
            made->GetTransform()->SetSiblingIndex(placed++);
        }
        for (const Ptr<Component>& component : made->Components()) {
            if (const Ref<IHUDIconView> icon = Ref<Component>(component).As<IHUDIconView>()) {
                icon->Refresh(false);
                (item.entry.headOfRail ? headIcons : _contributedIcons).emplace_back(component);
            }
        }
    }
    _contributedIcons.insert(_contributedIcons.end(), headIcons.begin(), headIcons.end());
}

void HUDRails::SetIconsTappable(bool tappable) {
    for (const Ref<Component>& icon : _contributedIcons) {
        if (icon) {
            const Ref<IHUDIconView> view = icon.As<IHUDIconView>();
            const bool spotlit = view && view->IsSpotlit();
            if (view && view->SetTappable(tappable || spotlit)) {
                continue;
            }
            for (const Ref<Button>& button : icon->GetComponentsInChildren<Button>(true)) {
                button->SetEnabled(tappable || spotlit);
            }
        }
    }
}

void HUDRails::UpdateEventHUD() {
    // A feature's panel belongs to its own room, whatever the player's progress elsewhere.
    UpdateFeatureWidgets();
    if (UserRooms().CellCount() == 0 || PlayerLevel() == 0) {
        return;
    }
    Owner().Counters().UpdateEventCurrency();
    Owner().Buttons().UpdateFurnitureSlider();
    if (const Ref<GameObject>& blueprint = Owner()._bluePrintButton) {
        blueprint->SetActive(ShowsBlueprintButton());
    }
    _leftIconViews.clear();
    _rightIconViews.clear();
    // The features' icons come in the order of their keys, those at the heads of the rails last.
    for (const Ref<Component>& icon : _contributedIcons) {
        AddIconView(icon);
    }
    RefreshIconsViews(_leftIconViews, RailCapacity(false));
    RefreshIconsViews(_rightIconViews, RailCapacity(true));
    Owner().Layout().LayOutRails();
}

int HUDRails::RailCapacity(bool rightRail) {
    return !rightRail && App::Config().GetPortraitMode() >= PortraitMode::V2 ? kIconsPerUprightLeftRail : kIconsPerRail;
}

void HUDRails::UpdateFeatureWidgets() {
    const auto& widgets = Contributions<HUDWidgets>::All();
    _featureWidgets.resize(widgets.size());
    for (size_t i = 0; i < widgets.size(); ++i) {
        const HUDWidgets::Entry& entry = widgets[i].entry;
        if (const Ref<AnimatorStateMachineAdapter>& look = Owner()._hudButtonAnimatorAdapter;
            entry.buttonsFlag && look) {
            look->SetBool(entry.buttonsFlag, entry.flagOn && entry.flagOn());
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

std::vector<RectTransform*> HUDRails::ShownIconRects(bool rightRail) const {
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

std::vector<std::string> HUDRails::ShownIcons(bool rightRail) const {
    std::vector<std::string> names;
    for (const RectTransform* rect : ShownIconRects(rightRail)) {
        names.push_back(rect->GetGameObject()->Name());
    }
    return names;
}

} // namespace velmora
