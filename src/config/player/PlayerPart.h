#pragma once

#include "core/collections/HubPart.h"
#include "engine/core/Ptr.h"

namespace velmora {

class AppUser;
class UserStateMessage;
enum class UserFlags : int32_t;

/// What the parts of the player's facade share: the facade that owns them, through which they reach the saved player
/// and one another.
class PlayerPart : public HubPart<AppUser> {
protected:
    explicit PlayerPart(AppUser& owner) : HubPart(owner) {}
    ~PlayerPart() = default;

    /// Null until the player has loaded.
    Ptr<UserStateMessage> User() const;

    /// A field of the saved player, or an empty value when there is none. Defined in `AppUserFields.h`, for the
    /// facade's own sources.
    template <class T>
    T Read(T UserStateMessage::* field) const;
    template <class T>
    void Write(T UserStateMessage::* field, T value);

    bool HasFlag(UserFlags flag) const;
    void SetFlag(UserFlags flag, bool set);
};

} // namespace velmora
