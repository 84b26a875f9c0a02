#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

/// Photographs each of the player's rooms, and with `includeLTEs` the content's limited-time rooms, with all cells on
/// option 1, 2 and 3, into the gallery's album "VL Screenshots". A developer's tool.
class ExpansionScreenshotWriter {
public:
    static constexpr char kAlbumFormat[] = "{0} Screenshots";
    static constexpr char kAlbumName[] = "VL";
    static constexpr float kSettleSeconds = 2;
    static constexpr float kPoll = 0.1f;
    static constexpr int kLTEDays = 3;
    static constexpr int kLevel = 20;

    Routine DebugTakeScreenshotAndSave(bool includeLTEs);
    /// "{room}_{option}_{yyyyMMdd}.png".
    static std::string FileName(int64_t expansionId, int option, const std::string& date);
};

} // namespace velmora
