#include "pvp/match/views/PVPLeagueBadgeView.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/Shadow.h"
#include "engine/text/Text.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void PVPLeagueBadgeView::Configure(int points) {
    Configure(PVPLeagueSchedule::LeagueOf(points));
}

void PVPLeagueBadgeView::Configure(const std::optional<PVPLeagueInfo>& league) {
    if (!league) {
        _leagueInfo.reset();
        GetGameObject()->SetActive(false);
        return;
    }
    _leagueInfo = league;
    GetGameObject()->SetActive(true);
    LoadSprite(_badgeImage, league->badgeImage);
    SetTextIfNotNull(_leagueNumberText, LocalizationManager::Instance().GetStringForNumber(league->points));
    // Without a look of its own, the league's name takes the league's colour as its outline.
    for (const Ref<FontController>& label : _tmpText) {
        if (const Ref<Text> text = label ? label->RichLabel() : nullptr) {
            TextLook look = text->Look();
            look.outlineColor = league->backupColor;
            text->SetLook(look);
        }
    }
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
