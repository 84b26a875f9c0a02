#pragma once

#include "events/tab/EventItemView.h"

#include <string>
#include <vector>

namespace velmora {

class GameObject;
class IEventsTabEvent;
class Image;
class LeaderboardEventMessage;
class RaceManager;
class UserLeaderboardEventMessage;

/// A race's cell in the events tab: the race's time, the player's place, a line on what wins it, a button that reads
/// what a tap will do, and the tap itself, which leads into the race the way its state asks.
class RaceEventItemView : public EventItemView {
    DESCRIBED(RaceEventItemView, EventItemView)
public:
    void OnEnterPressed() override;

    /// The race of this kind that the tab shows while it runs: a joined one whose result is still unseen, else the
    /// running one that ends first.
    static Ptr<LeaderboardEventMessage> ChooseEvent(const RaceManager& race);
    /// The race's scheduled events, as one group for the tab to name the next of.
    static std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingEvents(const RaceManager& race);
    /// The button's text key: what a tap does for a race in the record's state. A race whose result is told by place
    /// offers to open a won result and to view a lost one; the others offer to claim it.
    static std::string ButtonKey(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage* record,
                                 bool resultByPlace);

protected:
    virtual RaceManager& Race() const = 0;
    /// Makes the player's unjoined record where the race keeps one before joining.
    virtual void CreateUserLeaderboardEventMessageIfNeeded(const Ptr<LeaderboardEventMessage>& event) = 0;
    /// Whether the timer keeps counting to the end after the race is over for the player.
    virtual bool CountsDownWhenCompleted(const LeaderboardEventMessage& event) const = 0;
    /// Whether the board that a tap opens leads back to the level's start when it closes, rather than to the tab.
    virtual bool BoardGoesToLevelStart() const { return false; }

    /// Sets up what every race's cell shows; false when the race has gone and the cell with it.
    bool ConfigureRaceCell();

    Ref<FontController> _buttonText;
    Ref<Image> _currencyImage;
    Ptr<LeaderboardEventMessage> _event;

private:
    void SetupTimerText(const LeaderboardEventMessage& event);

    Ref<GameObject> _rankContainer;
    Ref<FontController> _rankText;
    Ref<GameObject> _badge;
};

} // namespace velmora
