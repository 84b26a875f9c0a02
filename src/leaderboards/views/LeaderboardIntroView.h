#pragma once

#include "leaderboards/views/ScoreLeaderboardIntroView.h"

namespace velmora {

class FontController;
class Image;
class Slider;
class Theme;
class ThemedObject;

/// The intro of a legacy board: what it collects, and how far the player's score has come towards joining it, counted
/// up from where the player last saw it.
class LeaderboardIntroView : public ScoreLeaderboardIntroView {
    DESCRIBED(LeaderboardIntroView, ScoreLeaderboardIntroView)
public:
    LeaderboardIntroView() { _callHandlerOnDismiss = true; }

    void Configure() override;
    void HideDialog() override;

    /// The bar's share of the qualify score, 0 when there is nothing to qualify for.
    static float Fraction(int score, int qualifyScore);

protected:
    void Start() override;

private:
    Routine FillProgress();
    void ShowProgress(float fraction, int score, int qualify);

    Ref<GameObject> _ticketCharacterContainer;
    Ref<GameObject> _dropCharacterContainer;
    Ref<GameObject> _colorCharacterContainer;
    Ref<Slider> _progressBar;
    Ref<FontController> _progressText;
    Ref<Image> _scoreImage;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _colorTheme;
    Ptr<Theme> _diyTheme;
};

} // namespace velmora
