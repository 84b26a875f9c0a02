#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace velmora {

class FontController;
class RectTransform;
class ScrollRect;
class UserQuestProgressMessage;

/// The quest list: the player's quests of the day as rows, each quest chain as a container of pages, and a line that
/// counts down to the next quests. It closes itself once nothing is left to show.
class QuestListView : public Component {
    DESCRIBED(QuestListView, Component)
public:
    static constexpr char kTemplatePath[] = "features/Quests/QuestListDialog";
    static constexpr char kInfoTemplatePath[] = "features/Quests/QuestInfoDialog";
    static constexpr float kFooterSeconds = 0.4f;

    static void CreateAndShow();

    void Configure();
    void OnQuestsUpdated();
    void OnInfoTapped();
    void ScrollToFirstUnclaimed();
    void ScrollToRect(const Ref<RectTransform>& rect);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    using QuestList = std::vector<Ptr<UserQuestProgressMessage>>;

    void UpdateSingleRows(const QuestList& quests);
    void UpdateChainRows(const std::map<int, QuestList>& chains);
    void SortRows();
    Routine UpdateFooter();

    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _contents;
    Ref<GameObject> _footer;
    Ref<FontController> _timerText;
    Ref<GameObject> _infoButtonContainer;
};

} // namespace velmora
