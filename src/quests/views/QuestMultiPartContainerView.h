#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace velmora {

class Button;
class RectTransform;
class UserQuestProgressMessage;
struct TouchEventData;

/// The steps of one quest chain in the quest list, a page each, turned by its arrows or by dragging.
class QuestMultiPartContainerView : public Component {
    DESCRIBED(QuestMultiPartContainerView, Component)
public:
    static constexpr char kTemplatePath[] = "features/Quests/QuestRowMultiPartContainerView";
    /// A drag longer than this is a drag, not a tap on an arrow.
    static constexpr float kTapSlop = 10;

    static Ref<QuestMultiPartContainerView> CreateInContainer(std::vector<Ptr<UserQuestProgressMessage>> quests,
                                                              const Ref<GameObject>& container);

    void Configure(std::vector<Ptr<UserQuestProgressMessage>> quests);
    void Refresh();
    void ScrollToIndex(int index, bool immediate);
    void UpdatePosition(float x, bool immediate);
    void SetArrowsEnabled(bool enabled);
    void NextArrowTapped();
    void PrevArrowTapped();

    /// The page that a release comes to rest on, halves going to the even page.
    static int PageAfterDrag(float stripX, float pageWidth);

    int ChainId = 0;
    int ChainCount = 0;
    int SelectedIndex() const { return _selectedIndex; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

    Routine ResetToActiveStep();
    void OnTouchBegin(const TouchEventData& touch);
    void OnTouchMove(const TouchEventData& touch);
    void OnTouchEnd(const TouchEventData& touch);
    /// The touch in the container's own units, or nothing without the UI camera.
    std::optional<float> LocalX(const TouchEventData& touch) const;
    float PageWidth() const;
    bool Dragging() const { return !std::isnan(_touchStartX); }

    Ref<RectTransform> _contents;
    Ref<GameObject> _prevArrowContainer;
    Ref<GameObject> _nextArrowContainer;
    int _selectedIndex = 0;
    float _touchStartX = kNone;
    float _initialPositionX = kNone;
    float _delayedTargetX = kNone;
};

} // namespace velmora
