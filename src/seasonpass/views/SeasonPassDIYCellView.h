#pragma once

#include "lte/diy/WorkshopCardPart.h"

namespace velmora {

class SeasonPassEventMessage;

/// The workshop row's entry of a piece of furniture that a season pass gives, beside the workshop's entry in its
/// template: the piece's thumbnail, and the season's times in place of a furniture event's, with the premium pass that
/// the piece may need.
class SeasonPassDIYCellView : public WorkshopEntryPart {
    DESCRIBED(SeasonPassDIYCellView, WorkshopEntryPart)
public:
    static constexpr char kPrefabName[] = "events/seasonpass/SeasonPassCollectionCellOptionView";

    void Configure(const Ptr<DIYItemMessage>& item, const Ptr<SeasonPassEventMessage>& seasonPassEvent);

    Ptr<ExpansionMessage> Expansion() const override;
    Ref<FontController> EventEndTimerLabel() const override;
    bool IsExpired() const override;
    int64_t EventStartSecondsLeft() const override;
    int64_t EventEndSecondsLeft() const override;
    void Refresh(WorkshopEntry& entry) override;
    void LoadThumbnail(WorkshopEntry& entry) override;

private:
    Ref<GameObject> _seasonPassIneligible;
    Ref<FontController> _seasonPassIneligibleTimerText;

    Ptr<DIYItemMessage> _item;
    Ptr<SeasonPassEventMessage> _seasonPassEvent;
};

} // namespace velmora
