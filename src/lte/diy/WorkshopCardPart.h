#pragma once

#include "engine/scene/Component.h"
#include "lte/diy/DIYEpisodeCellView.h"

#include <string>
#include <vector>

namespace velmora {

class DIYItemMessage;

/// A feature's part of the workshop's card: a component beside the card in the card's template, holding what the card
/// shows of the feature's furniture. It puts the feature's subjects in the card's row, among the workshop's own by
/// their times, and shows a subject of its own on the card's main area. The card asks its parts in the template's
/// order; a card without one shows the workshop's own subjects only.
class WorkshopCardPart : public Component {
    DESCRIBED(WorkshopCardPart, Component)
public:
    using SetupHandler = DIYEpisodeCellView::SetupHandler;

    /// The part's subjects that run now, and those to come, each set up when the row's order reaches its time.
    virtual void AddRunning(DIYEpisodeCellView& /*card*/, std::vector<SetupHandler>& /*into*/) {}
    virtual void AddComing(DIYEpisodeCellView& /*card*/, std::vector<SetupHandler>& /*into*/) {}
    /// The part's past subject, at the row's end.
    virtual void AddPast(DIYEpisodeCellView& /*card*/) {}
    /// Adds a piece that the player owns and the feature gave, in its place among the player's pieces.
    virtual void AddOwnedPiece(DIYEpisodeCellView& /*card*/, const Ptr<DIYItemMessage>& /*item*/) {}

    /// Hides all of the part, before the card shows a subject.
    virtual void Hide() {}
    /// Shows the card's subject if it is the part's; answers whether it was.
    virtual bool Show(DIYEpisodeCellView& /*card*/) { return false; }
    /// The time left of the part's running subject, as the card counts it down.
    virtual void ShowTimeLeft(const std::string& /*text*/) {}
    /// The piece that the studio's hint points at: one the player owns of the feature's newest season, if any.
    virtual Ptr<DIYItemMessage> StudioHintPiece() const { return nullptr; }
};

} // namespace velmora
