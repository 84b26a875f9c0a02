#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ProfileMessage;

/// Looks after the player's name, avatar and public record.
// TODO(profile): a new profile's name and avatar, and the count of years played.
// TODO(profile): the bottom menu's profile tab (BottomMenuScreens): the name entry, then the player's own profile over
// the home, and closing the profile as other tabs open; the profile card and the profile's own tab in the list of
// rooms' layouts that have one (EpisodeView::ReloadProfile, CanShowProfile).
// TODO(profile): with a profile of its own and a name, Settings opens ProfileView::Present of the player's own profile
// (SettingsViewController::OpenProfile); a story's name plate shows the player's name (QuestConversationView).
class ProfileManager {
public:
    static ProfileManager& Instance();

    Ptr<ProfileMessage> Profile();
    /// The player has chosen a name.
    bool IsNameSet();
    /// The player has chosen a name, or the game offers no way to choose one, so that nobody is held back for it.
    bool IsNameReady();
    void CalculateYearsPlayed();
};

} // namespace velmora
