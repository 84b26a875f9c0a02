#pragma once

#include "messages/content/CellMessage.h"
#include "messages/content/ContextMessages.h"

namespace velmora {

class ConversationMessage;

NAMED_ENUM(ErrorType, DEFAULT, CELL_COST, LOCALIZATION, NARRATIVE, ASSET_BUNDLE, ASSET_BUNDLE_LEGACY);

/// Finds authoring errors in a context before it is published. It changes nothing, and never stops at a finding.
class ContextValidator {
public:
    struct Report {
        /// By the id of the room, event or season that they concern.
        std::map<int64_t, std::map<ErrorType, std::vector<std::string>>> errors;
        /// Faults in the order of cells; each names its room.
        std::vector<std::string> general;
    };

    static Report ValidateContent(const RemoteContextMessage& context);

    /// A room's cells in the order in which they are built; absent when that added to `errors`.
    static std::optional<std::vector<Ptr<CellMessage>>> sortCells(const ExpansionRoomMessage& r, int64_t expansionID,
                                                                  std::vector<std::string>& errors);
    /// Whether a line names the characters that its speaker needs.
    static bool validateCharacters(const ConversationMessage& cc);
    static bool isLegacyExpansion(int64_t expansionId);

private:
    explicit ContextValidator(const RemoteContextMessage& context) : _context(context) {}

    void addError(int64_t id, std::string message, ErrorType errorType);
    void CheckOverlaps();
    void CheckRooms();
    void CheckBundles(const ExpansionMessage& room, bool isLinked);
    bool CheckRoomText(int64_t roomId, std::string_view keyPattern, std::string_view what);
    void CheckRoomData(int64_t roomId, const ExpansionRoomMessage& room);
    void CheckCosts(int64_t roomId, const ExpansionRoomMessage& room);
    void CheckSeasons();

    const RemoteContextMessage& _context;
    Report _report;
    std::set<int64_t> _translatedRooms;
};

} // namespace velmora
