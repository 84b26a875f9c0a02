/*
 * Fills a name piece that holds a plain text and a season pass style, and keeps just one of the
 * two visible according to a flag the caller works out from the avatar.
 */
#include "pvp/match/views/PVPPlayerName.h"

#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "messages/pvp/PVPMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// A null root, an unfound object or an object without the component all end in null, so callers
// test one result.
Ref<FontController> TextAt(const Ref<GameObject>& root, std::string_view name) {
    const Ref<GameObject> object = root ? FindRecursively(root, name) : nullptr;
    return object ? object->GetComponent<FontController>() : nullptr;
}

} // namespace

PVPPlayerName PVPPlayerName::Find(const Ref<GameObject>& names) {
    PVPPlayerName name;
    name.plain = TextAt(names, "Name");
    // The style's root is kept apart from its text because Show switches the whole root on and
    // off.
    name.seasonPassTextStyle = names ? FindRecursively(names, "PassName") : nullptr;
    if (const Ref<FontController> styled = TextAt(name.seasonPassTextStyle, "Text")) {
        name.seasonPassNames.push_back(styled);
    }
    return name;
}

bool PVPPlayerName::PlayerShowsSeasonPass() {
    const Ptr<Avatar> avatar = Locate<ProfileManager>().GetAvatar();
    return avatar && avatar->ShowSeasonPassBorder();
}

bool PVPPlayerName::OpponentShowsSeasonPass(const PVPOpponentMessage& opponent) {
    const Ptr<Avatar> avatar = Locate<AvatarManager>().GetAvatar(opponent.avatar, opponent.latestPurchasedSeasonId);
    return avatar && avatar->ShowSeasonPassBorder();
}

void PVPPlayerName::Show(const std::string& name, bool seasonPass) const {
    SetActiveIfNotNull(seasonPassTextStyle, seasonPass);
    if (plain) {
        plain->GetGameObject()->SetActive(!seasonPass);
    }
    // The hidden variant keeps its old text; each Show call writes the variant it has just made
    // visible.
    if (!seasonPass) {
        if (plain) {
            plain->SetLiteralText(name);
        }
        return;
    }
    for (const Ref<FontController>& text : seasonPassNames) {
        text->SetLiteralText(name);
    }
}

} // namespace velmora
