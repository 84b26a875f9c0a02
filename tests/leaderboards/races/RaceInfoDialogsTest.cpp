/*
 * Launches the game afresh in each language, opens the balloon race's information and compares the
 * letter size that its steps ended up with. The sizes are read after half a second, from the
 * laid-out text and not from the label's settings.
 */
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr const char* kLocales[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT",
                                    "ja_JP", "ko_KR", "pt_BR", "zh_CN", "zh_TW"};
constexpr std::string_view kBalloonRaceInfo = "events/3roundstreakrace/3RoundStreakRaceInfoDialog";
// The comparisons after the step loop read sizes[0] to sizes[2], so they have to change along with
// this count.
constexpr int kSteps = 3;

class RaceInfoDialogs : public GameFixture {};

/// A step that its label had to shrink to fit stood out in smaller letters than the steps beside it.
TEST_F(RaceInfoDialogs, TheBalloonRacesStepsShareOneSizeOfLetterInEveryLanguage) {
    for (const char* locale : kLocales) {
        // Names the language in a failure, as the comparisons themselves print only the sizes.
        SCOPED_TRACE(locale);
        LaunchOptions options = DefaultOptions();
        options.locale = locale;
        Launch(options);
        const Ref<GameObject> shown = driver.Show(kBalloonRaceInfo);
        ASSERT_TRUE(shown);
        driver.Advance(0.5);
        std::vector<float> sizes;
        for (int step = 1; step <= kSteps; ++step) {
            const Ref<GameObject> row = Driver::Find(Concat("Steps/Step", step));
            ASSERT_TRUE(row) << "step " << step;
            const Ref<Text> text = row->GetComponentInChildren<Text>();
            ASSERT_TRUE(text) << "step " << step;
            sizes.push_back(text->GetLayout().FontSize());
        }
        EXPECT_EQ(sizes[1], sizes[0]);
        EXPECT_EQ(sizes[2], sizes[0]);
    }
}

} // namespace
} // namespace velmora::test
