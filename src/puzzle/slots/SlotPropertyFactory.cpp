/*
 * Turns a slot property type and its settings into a live component on a new object.
 * SlotPropertyForProtobufMessage picks one of two routes by type: OnNamedObject adds the component
 * itself and hangs the template on it as a look, while FromTemplate expects the component inside
 * the template and fails without it. Both pass on the settings before they report the view as
 * placed. Glass and walls go through helpers that check or adjust the settings first.
 */
#include "puzzle/slots/SlotPropertyFactory.h"

#include "engine/assets/Assets.h"
#include "engine/templates/Template.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/slots/Portals.h"
#include "puzzle/slots/SlotPropertyBreakableReward.h"
#include "puzzle/slots/SlotPropertyBreakableTrap.h"
#include "puzzle/slots/SlotPropertyChain.h"
#include "puzzle/slots/SlotPropertyColorChanger.h"
#include "puzzle/slots/SlotPropertyDropTarget.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "puzzle/slots/SlotPropertyPaint.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/slots/SlotPropertyTrapped.h"
#include "puzzle/slots/SlotPropertyTray.h"
#include "puzzle/slots/SlotPropertyWall.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

/// For a kind that works without its template, which is only its look.
template <class T>
Ref<SlotProperty> OnNamedObject(const char* name, const std::string& templatePath, const Ptr<ProtobufMessage>& msg) {
    // The component exists before the template is asked for, so the property is returned whether
    // or not its look turns up. SetupWithMessage also comes first, so that OnViewPlaced finds the
    // settings whenever the callback runs.
    const Ref<GameObject> object = GameObject::Create(name);
    const Ref<SlotProperty> property = object->AddComponent<T>();
    property->SetupWithMessage(msg);
    PrefabLoader::InstantiateOnObject(object, templatePath,
                                      [property](const Ref<GameObject>&) { property->OnViewPlaced(); });
    return property;
}

/// For a kind whose component is on the root of its template.
template <class T>
Ref<SlotProperty> FromTemplate(const char* templatePath, const Ptr<ProtobufMessage>& msg) {
    const Ptr<Template> source = Assets::Load<Template>(templatePath);
    const Ref<GameObject> object = source ? Instantiate(source) : nullptr;
    const Ref<SlotProperty> property = object ? object->GetComponent<T>() : nullptr;
    // One test covers three failures: no template, no instance, or an instance whose root lacks
    // the component. The instance is destroyed so that no object without a property stays in the
    // scene.
    if (!property) {
        Log::Error("No slot property could be made from {0}", templatePath);
        Destroy(object);
        return nullptr;
    }
    property->SetupWithMessage(msg);
    // The look came with the instance, so the view is reported at once. The order matters:
    // SlotPropertyBreakableTrap, for one, picks its material here from the count in its settings.
    property->OnViewPlaced();
    return property;
}

Ref<SlotProperty> MakeGlass(const Ptr<ProtobufMessage>& msg) {
    // A cleared cell over a keepsake that is still covered elsewhere stays, so that a resumed level keeps its group.
    const auto glass = SettingsCopy<SlotPropertyGlassMessage>(msg);
    // A range test, so it depends on the order of GlassType: a type added between Square and
    // Special would count as lying over a keepsake too.
    const bool overKeepsake = glass->glassType >= GlassType::Square && glass->glassType <= GlassType::Special;
    // Count 0 with type Square is built and stays as a cleared cell; count 0 with a type outside
    // the range gives null, except in Arctic.
    if (glass->count == 0 && !PuzzleConfig::IsArctic() && !overKeepsake) {
        return nullptr;
    }
    // SlotPropertyGlass::TemplatePath holds the same choice of paths, so the two have to change
    // together.
    return FromTemplate<SlotPropertyGlass>(
        PuzzleConfig::IsCollapse() ? "puzzle/blocks/glass/glass" : "puzzle/slots/glass/glass", msg);
}

Ref<SlotProperty> MakeWall(SlotPropertyType type, const Ptr<ProtobufMessage>& msg) {
    // A wall takes its type from its settings, which must agree with the key that it is stored under.
    const auto settings = SettingsCopy<SlotPropertyWallMessage>(msg);
    settings->type = type;
    // The adjusted settings are handed on, not msg, whose type may differ from the key.
    return OnNamedObject<SlotPropertyWall>("Wall", "puzzle/slots/walls/wall", settings);
}

std::string SpecialSlotTemplate(SpecialSlotType type) {
    switch (type) {
    case SpecialSlotType::Plus: return "puzzle/slots/special_slot/special_slot_plus";
    case SpecialSlotType::Cross: return "puzzle/slots/special_slot/special_slot_cross";
    case SpecialSlotType::Rainbow: return "puzzle/slots/special_slot/special_slot_rainbow";
    case SpecialSlotType::Row: return "puzzle/slots/special_slot/special_slot_row";
    case SpecialSlotType::Column: return "puzzle/slots/special_slot/special_slot_column";
    case SpecialSlotType::Bomb: return "puzzle/slots/special_slot/special_slot_bomb";
    case SpecialSlotType::Rocket:
        // The flag is read while the slot is being built, so the level state has to be filled in
        // by then.
        return LevelState().doubleShotRockets ? "puzzle/slots/special_slot/special_slot_doubleshot_rocket"
                                              : "puzzle/slots/special_slot/special_slot_rocket";
    default: return "";
    }
}

} // namespace

Ref<SlotProperty> SlotPropertyFactory::SlotPropertyForProtobufMessage(SlotPropertyType type,
                                                                      const Ptr<ProtobufMessage>& msg) {
    using enum SlotPropertyType;
    switch (type) {
    case DropTarget:
        return OnNamedObject<SlotPropertyDropTarget>("Drop Target", "puzzle/slots/drop_target/drop_target", msg);
    case Glass: return MakeGlass(msg);
    case Trapped:
        return OnNamedObject<SlotPropertyTrapped>(
            "Trapped", PuzzleConfig::IsCollapse() ? "puzzle/blocks/trap/trapped" : "puzzle/slots/trapped/trapped", msg);
    // Both walls share one class and one template; only the type passed on tells them apart.
    case WallRight:
    case WallTop: return MakeWall(type, msg);
    case Chain: return OnNamedObject<SlotPropertyChain>("Chain", "puzzle/slots/lock_and_chain/chain", msg);
    case PortalInlet: return FromTemplate<SlotPropertyPortalInlet>("puzzle/slots/portal/portal_inlet", msg);
    case PortalOutlet: return FromTemplate<SlotPropertyPortalOutlet>("puzzle/slots/portal/portal_outlet", msg);
    case ColorChanger: return FromTemplate<SlotPropertyColorChanger>("puzzle/slots/color_change/color_changer", msg);
    case Tray: return FromTemplate<SlotPropertyTray>("puzzle/slots/tray/tray", msg);
    case BreakableTrap:
        return FromTemplate<SlotPropertyBreakableTrap>("puzzle/slots/breakable_trap/breakable_trap", msg);
    case Special:
        // The settings are read ahead of SetupWithMessage, because the kind of special decides
        // which template to load.
        return OnNamedObject<SlotPropertySpecial>(
            "Special", SpecialSlotTemplate(SettingsCopy<SlotPropertySpecialMessage>(msg)->specialType), msg);
    case Paint: return OnNamedObject<SlotPropertyPaint>("Paint", "puzzle/slots/paint/paint", msg);
    case BreakableReward:
        return FromTemplate<SlotPropertyBreakableReward>("puzzle/slots/breakable_reward/breakable_reward", msg);
    default: return nullptr;
    }
}

} // namespace velmora
