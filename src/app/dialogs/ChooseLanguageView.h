#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Each button passes its language's number, from 1, and has the checkmark at that place.
class ChooseLanguageView : public Component {
    DESCRIBED(ChooseLanguageView, Component)
public:
    static void Present();
    static int ConvertLanguageCodeToNum(std::string_view code);
    static std::string ConvertNumToLanguageCode(int number);

    void Refresh();
    void PressedButton(int number);

private:
    void SetLanguage(int number);
    void HideDialog();

    std::vector<Ref<GameObject>> languageCheckmarks;
};

} // namespace velmora
