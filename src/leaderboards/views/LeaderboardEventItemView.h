#pragma once

#include "events/tab/EventItemView.h"

namespace velmora {

class Image;
class LeaderboardEventMessage;

/// A legacy board's cell in the events tab: its name, what it collects and how, the player's place, a badge while
/// there is something to claim, and the way into the board.
class LeaderboardEventItemView : public EventItemView {
    DESCRIBED(LeaderboardEventItemView, EventItemView)
public:
    void Configure() override;
    void OnEnterPressed() override;

private:
    /// The look and the body of a board of pieces of one colour.
    void ConfigureColorEvent();
    /// The look and the body of a board of a limited-time room's paint drops.
    void ConfigureDIYEvent();
    void ConfigureGenericEvent();

    Ref<FontController> _titleText;
    Ref<Image> _currencyImage;
    Ref<GameObject> _rankContainer;
    Ref<FontController> _rankText;
    Ref<GameObject> _badge;
    Ref<ThemedObject> themedObject;
    Ptr<Theme> colorEventTheme;
    Ptr<Theme> diyEventTheme;
    Ptr<LeaderboardEventMessage> _event;
};

} // namespace velmora
