#pragma once

#include "messages/puzzle/TileMessage.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A box that turns into another tile once it is hit.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyQuestionBox : public TilePropertyWithMessage<TilePropertyQuestionBoxMessage> {
public:
    TilePropertyQuestionBox() : TilePropertyWithMessage(TilePropertyType::QuestionBox) {}

    bool IsOpening() const { return _opening; }
    void MarkForRemoval() { _opening = false; }
    const std::vector<Ptr<TileMessage>>& Tiles() const { return message->tiles; }

private:
    bool _opening = false;
};

} // namespace velmora
