#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class FontController;

/// The quests' button on the home's rail, with a count of the quests waiting to be claimed; it opens the quest list.
class QuestHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(QuestHUDIconView, Component)
public:
    static constexpr char kTemplatePath[] = "features/Quests/QuestHUDIcon";

    int Priority() const override { return Normal; }
    bool Refresh(bool shouldShow) override;
    void OnTap();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();

    Ref<GameObject> _badge;
    Ref<FontController> _badgeNumber;
    bool _shown = false;
};

} // namespace velmora
