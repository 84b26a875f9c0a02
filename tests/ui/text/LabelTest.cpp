/*
 * Covers what a label shows and how: localisation, the change to a fallback font, emoji, and the
 * effects that type, count, colour or swing its glyphs. The fixture builds a label from template
 * attributes and extra components, remembers its FontController and hands back whichever component
 * the test needs. Most tests then set a text, advance the clock by hand and read the text back,
 * while those about effects look at the vertices of the mesh.
 */
#include "app/localization/LocalizationManager.h"
#include "app/startup/AppHooks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "engine/text/Shadow.h"
#include "engine/text/Text.h"
#include "messages/user/UserStateMessage.h"
#include "support/PlayerFixture.h"
#include "teams/TeamManager.h"
#include "ui/text/AnimatedNumberFontController.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/LocalizableText.h"
#include "ui/text/ScoreEffect.h"
#include "ui/text/effects/GradientEffect.h"
#include "ui/text/effects/TypewriterText.h"
#include "ui/text/fonts/EmojiSpriteSet.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// No font has a private-use character.
constexpr char kUndrawable[] = "\uE123";

class Label : public testing::Test {
protected:
    /// Makes a label in a row, and answers its component of that type.
    template <class T = FontController>
    Ref<T> Make(std::string_view attributes, std::string_view components = {}) {
        // The attributes go on the inner rectangle and the extra components after the
        // FontController, so an effect finds the text parts already present. The outer row has a
        // layout group, which lets a test see the label's width follow its text.
        const auto row = Instantiate(Template::FromXml(Concat("<Rect><c:HorizontalLayoutGroup/><Rect ", attributes,
                                                              "><c:LocalizableText/><c:Text/><c:FontController/>",
                                                              components, "</Rect></Rect>")));
        // Searches inactive objects too, since a test may ask for a label with active='false'. A
        // second call replaces the remembered label.
        label = row->GetComponentInChildren<FontController>(true);
        return label->GetComponent<T>();
    }

    static void Speak(std::string language) {
        // The function stays behind in the manager after this call returns, so it holds its own
        // copy of the language. Changing the source alone does not touch existing labels;
        // RefreshAll makes them read it.
        LocalizationManager::Instance().sources.chosenLanguageCode = [language] { return language; };
        LocalizableText::RefreshAll();
    }

    Ref<FontController> label;
};

TEST_F(Label, AKeyFollowsTheLanguageEvenWhileHidden) {
    // The leading @ marks the text as a key. No arguments are given, so the placeholder {0} stays
    // in the result.
    const auto text = Make<LocalizableText>("text='@TIME:DAYS'");
    EXPECT_EQ(label->GetText(), "{0} days");
    label->SetObjectActive(false);
    Speak("de");
    EXPECT_EQ(label->GetText(), "{0} Tage");
    // A key without a translation leaves the last good text standing.
    text->SetLocalizationKey("NO:SUCH_KEY");
    EXPECT_EQ(label->GetText(), "{0} Tage");
}

TEST_F(Label, ATextSetBeforeItAwakensWinsOverItsKey) {
    // The label is inactive, so its key has not been applied yet. Of the two texts set before it
    // wakes the later one must survive, with a change of colour in between that must not disturb
    // it.
    Make("text='@TIME:DAYS' active='false'")->SetText("earlier");
    label->SetColor(Color::Black());
    label->SetText("early");
    label->SetObjectActive(true);
    EXPECT_EQ(label->RichLabel()->GetText(), "early");
}

TEST_F(Label, DowngradesForAMissingGlyphAndUpgradesAgain) {
    Make("fontSize='24.5' fontStyle='upper' color='#F00' outlineWidth='0.1' textAlign='baseline'");
    // Japanese, Arabic and emoji do not force the fallback font; the private-use character below
    // does.
    label->SetText("日本語 مرحبا 😀");
    EXPECT_FALSE(label->HasDowngraded());

    label->SetText(Concat("a<sprite=x> b", kUndrawable));
    ASSERT_TRUE(label->HasDowngraded());
    // The index counts the tag as well: "a" is 0, the ten characters of <sprite=x> are 1 to 10,
    // the space is 11 and "b" is 12, which leaves 13 for the character that cannot be drawn.
    EXPECT_TRUE(test::Logged("Character at index 13 (\\ue123) is missing from font atlas."));
    const Ref<Text> plain = label->ActiveLabel();
    // The plain label takes over the style in its own terms: the sprite tag and the space after it
    // are dropped, the letters are already in capitals, size 24.5 becomes 24, and the baseline
    // alignment becomes Top.
    EXPECT_EQ(label->GetText(), Concat("AB", kUndrawable));
    EXPECT_EQ(plain->FontSize(), 24);
    EXPECT_EQ(plain->Alignment(), TextAlignment::Top);
    EXPECT_EQ(plain->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(plain->GetComponent<Outline>());
    EXPECT_FALSE(label->RichLabel()->Enabled());
    // Layout needs a frame before the hidden rich label takes the width of the plain one that is
    // shown in its place.
    test::StepFrames();
    EXPECT_NEAR(label->RichLabel()->GetRectTransform().Width(), plain->PreferredWidth(), 0.1f);

    // A text that the first font can draw brings the rich label back. The plain one is emptied, so
    // the two are not drawn over each other.
    label->SetText("fine");
    EXPECT_EQ(label->ActiveLabel(), label->RichLabel());
    EXPECT_TRUE(label->RichLabel()->Enabled());
    EXPECT_EQ(plain->GetText(), "");
    EXPECT_FALSE(label->GetComponent<HorizontalLayoutGroup>());
}

TEST_F(Label, ALiteralTextKeepsItsTagsInTheFallbackFont) {
    Make("");
    // Here the tags are part of the text, so they must come back unchanged, and the fallback label
    // must not read them as markup.
    label->SetLiteralText(Concat("<sprite=x> <b>", kUndrawable));
    ASSERT_TRUE(label->HasDowngraded());
    EXPECT_EQ(label->GetText(), Concat("<sprite=x> <b>", kUndrawable));
    EXPECT_FALSE(label->ActiveLabel()->IsRichText());
    EXPECT_TRUE(test::Logged("is missing from font atlas."));
}

TEST_F(Label, AlwaysDowngradeTakesTheLanguagesSizeAndBreakSpaces) {
    Speak("ja");
    Make("alwaysDowngradeFont='true' autosizeCJK='true' downgradeCnKoFontSize='30' downgradeJaFontSize='28'");
    label->SetText("12");
    ASSERT_TRUE(label->HasDowngraded());
    // Both sizes are set, 30 and 28, and the language picks the second.
    EXPECT_EQ(label->ActiveLabel()->FontSize(), 28);
    // Spaces go outside the quotation marks, before the opening one and after the closing one,
    // which gives the line places to break. None is added before the full stop.
    label->SetText("は「あ」です。");
    EXPECT_EQ(label->GetText(), "は 「あ」 です。");
}

TEST_F(Label, EmojiBecomeTagsAndLeftOverJoinersGo) {
    // Emoji come with teams, which the app's hooks ask.
    test::InstallBlankPlayer()->user->level = TeamManager::PreviewLevel;
    InstallAppHooks();
    Make("");
    // The sprite set arrives some frames after the hooks are installed. A text set before that
    // would find no emoji to turn into tags.
    ASSERT_TRUE(test::StepUntil([] { return static_cast<bool>(FontController::EmojiSpriteAsset()); }));
    // The first sequence is known as a whole and becomes one tag with its joiner inside. The
    // second is not: the face gets a tag of its own, and the joiner and the pizza after it are
    // dropped.
    label->SetText("1👩\u200D🍳 😀\u200D🍕!");
    EXPECT_EQ(label->GetText(), "1<sprite emoji=\"1f469-200d-1f373\"> <sprite emoji=\"1f600\">!");
    Make("richText='false'")->SetText("😀");
    EXPECT_EQ(label->GetText(), "😀");

    // The emoji goes, together with the joiner that led to it. The joiner before the "<" and the
    // one at the end of the text are left alone.
    std::string text = "a\u200D😀b\u200D<c\u200D";
    FontController::DeleteUnmatchedEmoji(text);
    EXPECT_EQ(text, "ab\u200D<c\u200D");
}

TEST_F(Label, ACountdownFollowsTheClockThroughAPauseAndEndsOnce) {
    const auto countdown = Make<CountdownLabel>("", "<c:CountdownLabel/>");
    int ends = 0;
    countdown->SetupCountdown(10, nullptr, [&] { ++ends; });
    EXPECT_EQ(label->GetText(), "00:00:10");
    countdown->SetEnabled(false);
    // The disabled label keeps its old text while the clock runs on. On being enabled it has 5.9
    // seconds left, which is rounded up to 6.
    test::Advance(4.1);
    EXPECT_EQ(label->GetText(), "00:00:10");
    countdown->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "00:00:06");
    test::Advance(10);
    EXPECT_EQ(label->GetText(), "00:00:00");
    EXPECT_EQ(ends, 1);

    // No callback is passed this time, yet the count goes up: a countdown of zero ends at once and
    // calls the one from the first setup.
    countdown->SetupCountdown(0);
    EXPECT_EQ(ends, 2);
    // A static text ends the countdown's hold on the label, so the negative duration neither calls
    // back nor writes over it.
    countdown->SetStaticText("over");
    countdown->SetupCountdown(-5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(label->GetText(), "over");
}

TEST_F(Label, ATypewriterShowsWholeCharactersAndHoldsWhilePaused) {
    // The template is XML, so &lt; stands for "<" and the text is é<b>c. The first letter takes
    // two bytes, which must appear together.
    const auto typewriter = Make<TypewriterText>("text='é&lt;b>c'", "<c:TypewriterText canAutoPlay='true'/>");
    bool complete = false;
    typewriter->OnComplete = [&] { complete = true; };
    test::Advance(0.3);
    EXPECT_EQ(label->GetText(), "é");
    typewriter->SetIsPause(true);
    // Two seconds would be enough to finish the text. The pause has to keep them out of the count,
    // so that 0.1 seconds more brings just the next piece, the whole tag.
    test::Advance(2);
    EXPECT_EQ(label->GetText(), "é");
    typewriter->SetIsPause(false);
    test::Advance(0.1);
    EXPECT_EQ(label->GetText(), "é<b>");
    ASSERT_TRUE(test::StepUntil([&] { return complete; }));
    EXPECT_EQ(label->GetText(), "é<b>c");
}

TEST_F(Label, RevealRoundsUpAndCountsNoTags) {
    const auto text = Make<Text>("text='&lt;b>abcde'", "<c:TextReveal _richText='.' _revealPercentage='50'/>");
    // Half of the five letters is 2.5, rounded up to three quads. Had the tag's characters been
    // counted, the number would be higher.
    EXPECT_EQ(text->GetTextMesh().Vertices().size(), 3 * TextMesh::kQuadSize);
}

TEST_F(Label, ANumberSlowerThanOneStepAFrameStillArrives) {
    const auto number = Make<AnimatedNumberFontController>(
        "", "<c:AnimatedNumberFontController _fontController='.' _animationSpeed='2' _step='10'/>");
    // The first call sets the number directly and the second animates towards the new one. At two
    // steps a second of 10 each, 1020 shows 1,010 after 0.53 seconds and reaches 1,000 about half
    // a second later.
    number->SetTextValue(1020, false);
    number->SetTextValue(1000, true);
    test::Advance(0.53);
    EXPECT_EQ(label->GetText(), "1,010");
    test::Advance(1);
    EXPECT_EQ(label->GetText(), "1,000");
}

TEST_F(Label, AScoreEasesUpAndSnaps) {
    Make<ScoreEffect>("", "<c:ScoreEffect/>")->AddScore(2000);
    test::Advance(0.5);
    EXPECT_NE(label->GetText(), "2,000");
    // Easing gets slower towards its end, so the wait is long; the exact text shows that the
    // number lands on the score and does not stop just short of it.
    test::Advance(8);
    EXPECT_EQ(label->GetText(), "2,000");
}

TEST_F(Label, AGradientColoursEachGlyphButSparesTaggedWords) {
    const auto text = Make<Text>("text='a&lt;#00F>b' size='200 50'",
                                 "<c:GradientEffect gradientMode='local' _vertex1='#F00' _vertex2='#0F0'/>");
    const std::vector<Vertex>& vertices = text->GetMesh().vertices;
    // Two letters of four vertices each; the tag makes no quad of its own. In the first letter the
    // upper corners are red and the lower ones green, while vertex 5 belongs to the second letter
    // and keeps the blue of its tag.
    ASSERT_EQ(vertices.size(), 8u);
    for (const Vertex& vertex : std::span(vertices).first(4))
        EXPECT_EQ(vertex.color, (vertex.position.y > 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1}));
    EXPECT_EQ(vertices[5].color, (Color{0, 0, 1, 1}));
}

TEST_F(Label, SwingingGlyphsStayRigid) {
    const auto text = Make<Text>("text='abc' size='200 50'", "<c:TextSwingPlain angleRange='20 20'/>");
    test::Advance(0.05);
    text->GetMesh();
    test::Advance(0.05);
    // A copy of the glyphs before the swing, to set against the mesh that the effect has moved.
    const std::vector<Vertex> still = text->GetTextMesh().Vertices();
    const std::vector<Vertex>& swung = text->GetMesh().vertices;
    for (size_t i = 0; i < still.size(); i += TextMesh::kQuadSize) {
        EXPECT_GT(glm::distance(swung[i].position, still[i].position), 1);
        // The distance between two corners of a glyph must stay the same: the swing may turn and
        // move a letter but not stretch it.
        EXPECT_NEAR(glm::distance(swung[i].position, swung[i + 2].position),
                    glm::distance(still[i].position, still[i + 2].position), 0.01f);
    }
}

} // namespace
} // namespace velmora
