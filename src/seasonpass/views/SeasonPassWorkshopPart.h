#pragma once

#include "lte/diy/WorkshopCardPart.h"
#include "seasonpass/SeasonPassEvent.h"

namespace velmora {

class FontController;
class RewardItemMessage;
class SeasonPassEventMessage;
class ThemedObject;

/// The season pass's part of the workshop's card: the pass's pieces of furniture in the card's row, the running one's,
/// the next one's and the last one's, and on the card's main area a piece of a season with what it takes: the premium
/// pass, more points, a tap to collect it, or the season's end. Its four buttons explain the pass, sell it, start a
/// level for points and collect the piece.
class SeasonPassWorkshopPart : public WorkshopCardPart {
    DESCRIBED(SeasonPassWorkshopPart, WorkshopCardPart)
public:
    static constexpr char kCellPrefabName[] = "events/seasonpass/SeasonPassCollectionCellOptionView";

    void AddRunning(WorkshopCard& card, std::vector<SetupHandler>& into) override;
    void AddComing(WorkshopCard& card, std::vector<SetupHandler>& into) override;
    void AddPast(WorkshopCard& card) override;
    void AddOwnedPiece(WorkshopCard& card, const Ptr<DIYItemMessage>& item) override;
    void Hide() override;
    bool Show(WorkshopCard& card) override;
    void ShowTimeLeft(const std::string& text) override;
    Ptr<DIYItemMessage> StudioHintPiece() const override;

    void PressedSeasonPassInfoButton();
    void PressedSeasonPassActivateButton();
    void PressedSeasonPassPlayButton();
    void PressedSeasonPassClaimButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The card's season, while it shows one.
    Ptr<SeasonPassEventMessage> ActiveSeason() const;
    /// Adds the season's pieces to the row once the row's order reaches `priority`.
    SetupHandler SeasonAt(WorkshopCard& card, const Ptr<SeasonPassEventMessage>& season, int64_t priority);
    void AddSeason(WorkshopCard& card, const Ptr<SeasonPassEventMessage>& season);
    void AddPiece(WorkshopCard& card, const Ptr<DIYItemMessage>& item, const Ptr<SeasonPassEventMessage>& season);
    void Selected(int64_t diyItemId, const Ptr<SeasonPassEventMessage>& season);
    void ReshowAsOwned();
    /// Shows the card's piece again as its season now stands.
    void Reconfigure();
    void HandleSeasonPassPurchased(Ptr<SeasonPassEventMessage> season, SeasonPassEvent::PurchaseType purchaseType);
    void HandleSeasonPassRewardCollected(Ptr<SeasonPassEventMessage> season, int index,
                                         SeasonPassEvent::RewardType rewardType,
                                         std::vector<Ptr<RewardItemMessage>> rewardItems);

    Ref<WorkshopCard> _card;
    Ref<GameObject> _earnTextContainer;
    Ref<GameObject> _claimTextContainer;
    Ref<GameObject> _seasonPassActivateButtonContainer;
    Ref<GameObject> _seasonPassPlayButtonContainer;
    Ref<GameObject> _seasonPassClaimButtonContainer;
    Ref<GameObject> _seasonPassActiveCannotClaimContainer;
    Ref<GameObject> _seasonPassActiveCanClaimContainer;
    Ref<GameObject> _seasonPassActiveLockedContainer;
    Ref<GameObject> _seasonPassExpiredContainer;
    Ref<FontController> _seasonPassActiveTimerText;
    Ref<FontController> _seasonPassActiveCannotClaimBodyText;
    Ref<FontController> _seasonPassActiveClaimBodyText;
    Ref<FontController> _seasonPassActiveLockedBodyText;
    Ref<FontController> _seasonPassExpiredBodyText;
    Ref<ThemedObject> _seasonPassThemedObject;
};

} // namespace velmora
