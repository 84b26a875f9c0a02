#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace velmora {

class Image;

/// Which season's theme a picture shows.
NAMED_ENUM(SeasonPassThemedEventType, ActiveOrRecentlyEnded, Active, RecentlyEnded, Upcoming);

/// Shows a picture of the season's own theme on any template: the season is the running one, the one just ended or
/// the one to come, as the template says, and the picture's name is the template's format filled with the season's
/// theme key. A template therefore serves every season; without a season the template's own picture stays.
class SeasonPassThemedSpriteHelper : public Component {
    DESCRIBED(SeasonPassThemedSpriteHelper, Component)
public:
    using EventType = SeasonPassThemedEventType;

    EventType SeasonShown() const { return _eventType; }

private:
    void OnEnable() override;

    EventType _eventType = EventType::ActiveOrRecentlyEnded;
    Ref<Image> _themedImage;
    std::string _assetNameFormat;
};

} // namespace velmora
