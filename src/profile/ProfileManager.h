#pragma once

#include "engine/core/Ptr.h"
#include "engine/core/Signal.h"

#include <optional>
#include <string>

namespace velmora {

class Avatar;
class ProfileMessage;

/// Looks after the player's name, avatar and public record. The profile is kept in the saved player from the first
/// time it is asked for, before the first login too, so that a name or an avatar chosen offline stays.
class ProfileManager {
public:
    static ProfileManager& Instance();

    static constexpr int kMinNameLength = 3;
    static constexpr int kMaxNameLength = 15;
    static constexpr char kIntroductionPath[] = "features/profile/ProfileMasteryFTUEView";

    /// Raised by the edit dialog once it has saved.
    Signal<> OnProfileUpdated;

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
    /// From the layout of V2_8 on, the player's profile is a screen of its own, which the settings open too. The
    /// layouts before it keep the profile's card on a tab of the list of rooms instead.
    static bool HasProfileScreen();
    /// Whether the list of rooms has the profile's tab now.
    bool ListShowsProfile();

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
