#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class DIYItemMessage;
class EpisodeView;
class ExpansionMessage;
class FontController;
class Image;
class SeasonPassEventMessage;
class SelectableCellView;

/// The workshop's card as a feature's part of it sees it: the subject that its main area shows, and what the part may
/// have it do to show a piece of the feature's own.
class WorkshopCard : public Interface {
public:
    /// Adds entries to the row; a group runs in ascending priority, a server time.
    struct SetupHandler {
        std::function<void()> setupCallback;
        int64_t priority = 0;
    };

    virtual const Ref<EpisodeView>& View() const = 0;
    virtual const Ptr<SeasonPassEventMessage>& SeasonPass() const = 0;
    virtual int64_t DIYItemId() const = 0;
    virtual Ptr<DIYItemMessage> DIYItem() const = 0;
    /// A piece of the workshop's catalogue; null for an id that it does not hold.
    virtual Ptr<DIYItemMessage> CatalogueItem(int64_t diyItemId) const = 0;

    /// Makes the piece the card's subject, in the room given, within the season if it still waits in one.
    virtual void SetUpGivenPiece(const Ptr<ExpansionMessage>& room, const Ptr<SeasonPassEventMessage>& season,
                                 int64_t diyItemId) = 0;
    virtual void LoadAssetBundle() = 0;
    virtual void RefreshDIYs(bool slowlyScroll) = 0;
    virtual void PopulateRoomSelector() = 0;
    /// Adds an entry to the row of subjects; `shouldSelect` makes it the chosen one.
    virtual void AddDIYCell(const std::string& prefabName,
                            std::function<void(const Ref<SelectableCellView>&)> configure, std::function<void()> select,
                            bool shouldSelect, int64_t subject) = 0;
    /// The main area as for a piece that a feature gives: its premium tag, with the workshop's own buttons hidden.
    virtual void ShowRewardedPiece() = 0;
    /// The piece is the player's, to place.
    virtual void ShowOwnedState() = 0;
    /// The subject starts later: its countdown in place of its information, and the card shows it once it starts.
    virtual void ShowComingSoon(int64_t startTime) = 0;
    /// Counts down the shown subject's time left, and shows the card again once it is over.
    virtual void StartEventEndTimer() = 0;
    /// Points at the piece that the season pass just gave, on the card that shows it.
    virtual void ShowSeasonPassFurnitureCollectTutorial(const std::string& furnitureName) = 0;
};

/// A feature's part of the workshop's card: a component beside the card in the card's template, holding what the card
/// shows of the feature's furniture. It puts the feature's subjects in the card's row, among the workshop's own by
/// their times, and shows a subject of its own on the card's main area. The card asks its parts in the template's
/// order; a card without one shows the workshop's own subjects only.
class WorkshopCardPart : public Component {
    DESCRIBED(WorkshopCardPart, Component)
public:
    using SetupHandler = WorkshopCard::SetupHandler;

    /// The part's subjects that run now, and those to come, each set up when the row's order reaches its time.
    virtual void AddRunning(WorkshopCard& /*card*/, std::vector<SetupHandler>& /*into*/) {}
    virtual void AddComing(WorkshopCard& /*card*/, std::vector<SetupHandler>& /*into*/) {}
    /// The part's past subject, at the row's end.
    virtual void AddPast(WorkshopCard& /*card*/) {}
    /// Adds a piece that the player owns and the feature gave, in its place among the player's pieces.
    virtual void AddOwnedPiece(WorkshopCard& /*card*/, const Ptr<DIYItemMessage>& /*item*/) {}

    /// Hides all of the part, before the card shows a subject.
    virtual void Hide() {}
    /// Shows the card's subject if it is the part's; answers whether it was.
    virtual bool Show(WorkshopCard& /*card*/) { return false; }
    /// The time left of the part's running subject, as the card counts it down.
    virtual void ShowTimeLeft(const std::string& /*text*/) {}
    /// The piece that the studio's hint points at: one the player owns of the feature's newest season, if any.
    virtual Ptr<DIYItemMessage> StudioHintPiece() const { return nullptr; }
};

/// An entry of the card's row as a feature's part of it sees it.
class WorkshopEntry : public Interface {
public:
    enum class Marker { None, ComingSoon, Active, Expired, Done };

    /// Shows that marker alone of the entry's own, and its dot of a new subject or not.
    virtual void ShowMarker(Marker marker, bool isNew) = 0;
    /// Each countdown starts once in the life of the entry, however often it is configured again.
    virtual void StartComingSoonTimerOnce() = 0;
    virtual void StartEventEndTimerOnce() = 0;
    /// The expired image once the subject has run out, when the template has one; else the normal one. Shows it; null
    /// when the template has no thumbnail.
    virtual Ref<Image> ShownThumbnailImage() = 0;
};

/// A feature's part of an entry of the card's row: a component beside the entry in its template, for a subject of the
/// feature's own in place of a furniture event. The entry asks it for its room, its times and its look.
class WorkshopEntryPart : public Component {
    DESCRIBED(WorkshopEntryPart, Component)
public:
    virtual Ptr<ExpansionMessage> Expansion() const { return nullptr; }
    /// The label that counts the subject's time left down; null for the entry's own.
    virtual Ref<FontController> EventEndTimerLabel() const { return nullptr; }
    virtual bool IsExpired() const { return false; }
    virtual int64_t EventStartSecondsLeft() const { return 0; }
    virtual int64_t EventEndSecondsLeft() const { return 0; }
    virtual void Refresh(WorkshopEntry& /*entry*/) {}
    virtual void LoadThumbnail(WorkshopEntry& /*entry*/) {}
};

} // namespace velmora
