#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "hud/IHUDIconView.h"

namespace velmora {

class Button;
class FontController;
class Image;

/// The quests' button on the home's rail. It counts the quests that are new or wait to be claimed, looks ticked while
/// one waits, shows the workshop's currency when a quest pays it and counts down to the next quests. The first time,
/// it points itself out: with an arrow, or with a spotlight and a note that the home's tutorial step puts up.
class QuestHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(QuestHUDIconView, Component)
public:
    static constexpr char kTemplatePath[] = "features/Quests/QuestHUDIcon";

    /// The icon of the home's HUD, while there is one.
    static Ref<QuestHUDIconView> Current();

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    bool IsSpotlit() const override;
    void OnTap();

    bool HasTutorialView() const { return bool(_tutorialView); }
    /// Hiding the arrow ends the quests' introduction: it is not shown again.
    void SetShowTutorialArrow(bool show);
    void SetShowTutorialView(bool show);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    void ShowTimer();
    Routine Tick();

    Ref<GameObject> _footer;
    Ref<FontController> _timerText;
    Ref<GameObject> _activeTimerBackground;
    Ref<GameObject> _disabledTimerBackground;
    Ref<GameObject> _notificationBubble;
    Ref<FontController> _notificationText;
    Ref<GameObject> _checkedContainer;
    Ref<Button> _checkedButton;
    Ref<GameObject> _uncheckedContainer;
    Ref<Button> _uncheckedButton;
    Ref<Image> _diyCurrencyIcon;
    Ref<GameObject> _tutorialView;
    Ref<GameObject> _tutorialArrow;
    bool _shown = false;
};

} // namespace velmora
