#pragma once

namespace velmora {

/// The player's lifetime mastery.
// TODO(mastery): the quests' pictures, "featureArt/mastery/Mastery_{0}{1}", drawn with the mastery screens
// (UserQuestProgressMessage::TemplatePath).
class MasteryManager {
public:
    static MasteryManager& Instance();

    /// Copies the lifetime counters of the user configuration into the player.
    void SaveServerStats();
};

} // namespace velmora
