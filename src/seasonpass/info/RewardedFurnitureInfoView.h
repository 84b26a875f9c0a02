#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;

/// Shows a piece of furniture that the season pass gives, with one button that places it or acknowledges it.
class RewardedFurnitureInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(RewardedFurnitureInfoView, Component)
public:
    static constexpr const char* kPrefabName = "events/seasonpass/SeasonPassPremiumItemInfoDialog";

    static void Present(int64_t diyItemId, bool canPlace, Action<> buttonCallback);

    void Configure(int64_t diyItemId, bool canPlace, Action<> buttonCallback);
    void ButtonPressed();
    /// The placing form closes without placing; the other acknowledges.
    void Invoke() override;

private:
    Ref<GameObject> _closeButton;
    std::vector<Ref<Image>> _diyRewardImages;
    Ref<FontController> _buttonText;
    Action<> _buttonCallback;
};

} // namespace velmora
