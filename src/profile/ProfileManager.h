#pragma once

#include "core/events/VxEvent.h"
#include "engine/core/Ptr.h"

#include <optional>
#include <string>

namespace velmora {

class Avatar;
class ProfileMessage;

/// Looks after the player's name, avatar and public record. The profile is kept in the saved player from the first
/// time it is asked for, before the first login too, so that a name or an avatar chosen offline stays.
// TODO(profile): the bottom menu's profile tab (BottomMenuScreens): the name entry, then the player's own profile over
// the home, and closing the profile as other tabs open; the profile card and the profile's own tab in the list of
// rooms' layouts that have one (its HomeTabs fill and listShows, ProfileHomeTab.cpp).
// TODO(profile): with a profile of its own and a name, Settings opens ProfileView::Present of the player's own profile
// (SettingsViewController::OpenProfile); a story's name plate shows the player's name (QuestConversationView).
class ProfileManager {
public:
    static ProfileManager& Instance();

    static constexpr int kMinNameLength = 3;
    static constexpr int kMaxNameLength = 15;
    static constexpr char kIntroductionPath[] = "features/profile/ProfileMasteryFTUEView";

    /// Raised by the edit dialog once it has saved.
    VxEvent<> OnProfileUpdated;

    /// The stored profile, made on first use; a fresh unstored one each time while there is no saved player at all.
    Ptr<ProfileMessage> Profile();
    /// The name as shown.
    std::string Name();
    void SetName(const std::string& name);
    /// The player's avatar, framed by the pass they bought last.
    Ptr<Avatar> GetAvatar();
    /// Only an avatar of the content is stored; the default one changes nothing.
    void SetAvatar(const Ptr<Avatar>& avatar);

    /// The player has chosen a name.
    bool IsNameSet();
    /// The player has chosen a name, or the game offers no way to choose one, so that nobody is held back for it.
    bool IsNameReady();
    /// Counts the whole years since the account was made, by the server's clock.
    void CalculateYearsPlayed();
    bool CanShowProfile();

    /// The text that refuses a name, or nothing for a good one.
    std::optional<std::string> CheckName(const std::string& newName) const;
    /// The same for a team's or a profile's description; an empty one is good.
    std::optional<std::string> CheckDescription(const std::string& newDescription) const;

    /// The home's popup step: answers whether it opened something.
    bool ShowPopupsIfNeeded();
    /// Introduces the profile once the player has a name.
    void StartFTUE();

    /// "Player" and the last four digits of the id, or "Player1010" while the id is unknown.
    static std::string DefaultName(int numericUserID);
};

} // namespace velmora
