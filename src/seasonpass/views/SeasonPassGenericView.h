#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;
class RewardListView;
class SeasonPassEventMessage;
class Theme;
class ThemedObject;

/// The season's announcements, one template a kind: a season coming tomorrow, a season begun, what the pass is, and a
/// season over. Each shows the season's name, what it gives and the time left, with one button whose action the
/// caller chooses.
class SeasonPassGenericView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SeasonPassGenericView, Component)
public:
    /// Three pieces of furniture stand side by side; one stands alone.
    static constexpr size_t kMultipleFurniture = 3;
    enum class ViewType { ComingSoon = 0, Available = 1, Info = 2, PremiumItemInfo = 3, Over = 4 };

    static void Present(ViewType viewType, const Ptr<SeasonPassEventMessage>& seasonPassEvent,
                        Action<> actionCallback = {}, const std::string& actionButtonText = "",
                        Action<> dismissCallback = {}, bool showCloseButton = false,
                        bool hideUnderlayImmediately = false, int64_t diyItemIdSingle = 0);

    void Configure(ViewType viewType, const Ptr<SeasonPassEventMessage>& seasonPassEvent, Action<> actionCallback,
                   const std::string& actionButtonText, Action<> dismissCallback, bool showCloseButton,
                   bool hideUnderlayImmediately, bool smallImage, int64_t diyItemIdSingle);
    void ActionButtonPressed();
    void HideDialog();
    void Invoke() override;

private:
    Routine Countdown();

    Ref<ThemedObject> _themedObject;
    Ref<GameObject> _closeButtonContainer;
    Ref<FontController> _eventNameText;
    Ref<FontController> _eventDescriptionText;
    /// The thanks of a season over, which names the season.
    Ref<FontController> _overText;
    Ref<FontController> _timerText;
    std::vector<Ref<GameObject>> _gemRewardContainers;
    Ref<GameObject> _diyRewardContainerSingle;
    std::vector<Ref<Image>> _diyRewardImagesSingle;
    Ref<GameObject> _diyRewardContainerMultiple;
    std::vector<Ref<Image>> _diyRewardImagesMultiple;
    Ref<ThemedObject> _boostsThemedObject;
    Ptr<Theme> _newPuzzleEngineBoostsTheme;
    Ptr<Theme> _oldPuzzleEngineBoostsTheme;
    Ref<GameObject> _finalPremiumRewardContainer;
    Ref<RewardListView> _finalPremiumRewardList;
    Ref<FontController> _actionButtonText;
    /// A badge that says the season runs now; its word is English.
    Ref<GameObject> _nowTextContainer;

    ViewType _viewType = ViewType::Info;
    Ptr<SeasonPassEventMessage> _seasonPassEvent;
    Action<> _actionCallback;
    Action<> _dismissCallback;
    /// The dimming goes at once with the dialog, as another screen takes its place.
    bool _hideUnderlayImmediately = false;
    bool _closed = false;
};

} // namespace velmora
