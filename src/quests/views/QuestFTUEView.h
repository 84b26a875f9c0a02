#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FollowRectTransformUIObject;

/// The quests' introduction over the home: a note beside the quests' icon, which stands in a spotlight meanwhile. A
/// tap on either goes on as a tap on the icon does.
class QuestFTUEView : public Component {
    DESCRIBED(QuestFTUEView, Component)
public:
    static constexpr char kTemplatePath[] = "features/Quests/QuestFTUEView";

    /// The note, made over the HUD on first use; null away from the home.
    static Ref<QuestFTUEView> GetQuestFTUE();
    /// Puts the note up or takes it down.
    static void ShowQuestFTUE(bool show);
    static bool IsQuestFTUEActive();
    /// The home's tutorial step: once, on the new puzzle engine, while quests show on the icon.
    static bool ShowQuestFTUEIfNeeded();

    void OnTap();

private:
    Ref<FollowRectTransformUIObject> _pointer;
};

} // namespace velmora
