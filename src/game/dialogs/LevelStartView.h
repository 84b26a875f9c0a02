#pragma once

#include "core/interfaces/IConfigurable.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class LevelStartViewController;

// TODO(level-dialogs): playing with the extra moves of a rewarded video.
// TODO(events): the chest and streak widgets, the toasters and the tooltips of the coin bonus.
class LevelStartView : public Component,
                       public IConfigurable<Ptr<LevelStartViewController>>,
                       public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LevelStartView, Component)
public:
    void Configure(Ptr<LevelStartViewController> controller) override;
    void LevelStartButtonPressed();
    void CloseButtonPressed();
    void BoostInfoPressed();
    void Invoke() override { CloseButtonPressed(); }

private:
    /// The boosts offered: the level's, the extra moves once owned, less what a tutorial disables.
    std::vector<int> OfferedBoostIds() const;
    void SetupBoostRow();

    Ptr<LevelStartViewController> _controller;
    Ref<GameObject> noBoostsHolder;
    Ref<GameObject> boostsHolder;
    Ref<GameObject> boostsContainer;
    Ref<GameObject> _particle;
    Ref<GameObject> goalsHolder;
    Ref<FontController> _headerText;
    Ref<FontController> _hardHeaderText;
    Ref<FontController> _superHardHeaderText;
    Ref<GameObject> _playButtonContainer;
    Ref<GameObject> _playButtonCoinBonusContainer;
};

} // namespace velmora
