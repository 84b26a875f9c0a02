/*
 * Shows a league's badge, or hides the whole object when there is no league, and tints the
 * league's name to match. Points are first turned into a league, and both ways of configuring end
 * in the overload that takes one. The outline is set at once, while the shadows are coloured
 * either there or in OnEnable, depending on whether the badge is active; the stored league links
 * the two.
 */
#include "pvp/match/views/PVPLeagueBadgeView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Shadow.h"
#include "engine/text/Text.h"
#include "profile/ProfileParts.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

int ShowOnProfile(GameObject& badge, int points) {
    const std::optional<PVPLeagueInfo> league = PVPLeagueSchedule::LeagueOf(points);
    if (const Ref<PVPLeagueBadgeView> view = badge.GetComponent<PVPLeagueBadgeView>()) {
        view->Configure(league);
    }
    // Reports the league's threshold and not the points: with leagues at 100 and 200, 150 points
    // give 100. Without a league it gives 0.
    return league ? league->points : 0;
}

} // namespace

CONTRIBUTE(LeagueBadges, 100, "match league", {.show = &ShowOnProfile});

void PVPLeagueBadgeView::Configure(int points) {
    Configure(PVPLeagueSchedule::LeagueOf(points));
}

void PVPLeagueBadgeView::Configure(const std::optional<PVPLeagueInfo>& league) {
    if (!league) {
        // Forgetting the league keeps a later OnEnable from colouring the shadows for the old one.
        _leagueInfo.reset();
        GetGameObject()->SetActive(false);
        return;
    }
    _leagueInfo = league;
    GetGameObject()->SetActive(true);
    LoadSprite(_badgeImage, league->badgeImage);
    SetTextIfNotNull(_leagueNumberText, Locate<LocalizationManager>().GetStringForNumber(league->points));
    // Without a look of its own, the league's name takes the league's colour as its outline.
    for (const Ref<FontController>& label : _tmpText) {
        if (const Ref<Text> text = label ? label->RichLabel() : nullptr) {
            // The look is read, changed and set back as a whole, so its other settings stay as
            // they were.
            TextLook look = text->Look();
            look.outlineColor = league->backupColor;
            text->SetLook(look);
        }
    }
    // Under an inactive parent the badge is still not active here; OnEnable then colours the
    // shadows once it becomes so.
    if (GetGameObject()->ActiveInHierarchy()) {
        ColourShadows();
    }
}

void PVPLeagueBadgeView::OnEnable() {
    ColourShadows();
}

void PVPLeagueBadgeView::ColourShadows() {
    if (!_leagueInfo) {
        return;
    }
    // The shadows are collected at the first colouring and reused afterwards, so one added under a
    // label later is not picked up.
    if (_backupEffects.empty()) {
        for (const Ref<FontController>& label : _tmpText) {
            if (label) {
                for (const Ref<Shadow>& shadow : label->GetGameObject()->GetComponentsInChildren<Shadow>(true)) {
                    _backupEffects.push_back(shadow);
                }
            }
        }
    }
    for (const Ref<Shadow>& shadow : _backupEffects) {
        if (shadow) {
            shadow->effectColor = _leagueInfo->backupColor;
        }
    }
}

DESCRIBE(PVPLeagueBadgeView) {
    FIELD(_badgeImage);
    OPTIONAL_FIELD(_leagueNumberText);
    OPTIONAL_FIELD(_tmpText);
}

} // namespace velmora
