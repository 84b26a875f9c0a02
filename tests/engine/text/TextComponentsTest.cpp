/*
 * Shows texts and input fields in a small box on a canvas, feeds them typed text, keys and taps,
 * and checks their layout, their content and the pixels on the screen. The helpers step a frame
 * after each thing they do, because layout and input take effect in the frame. Most tests go by
 * the box of 200 by 100 in the corner, whose size explains their widths and heights.
 */
#include "engine/canvas/CanvasTest.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/templates/Template.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/text/WorldText.h"

namespace velmora {
namespace {

class TextComponents : public CanvasTest {
protected:
    /// Puts a box of 200 by 100 pixels in the bottom left corner.
    template <class T>
    Ref<T> Show(std::string_view content) {
        const std::string xml = Concat("<Rect anchor='bottom-left' size='200 100'>", content, "</Rect>");
        const Ref<GameObject> box = Instantiate(Template::FromXml(xml), &Root());
        StepFrames();
        return box->GetComponentInChildren<T>();
    }

    // The two bind attributes hand the hint and the text to the field. The tap in the middle of
    // the box then gives it the focus, without which typed text would not reach it.
    Ref<InputField> ShowFocusedField(std::string_view attributes = {}) {
        const auto field = Show<InputField>(
            Concat("<c:TouchArea/><c:InputField ", attributes, "/>", "<Rect name='Hint' bind='_placeholder'/>",
                   "<Rect bind='_textComponent' anchor='stretch'>", "<c:Text textAlign='left'/></Rect>"));
        Tap({100, 50});
        return field;
    }

    // The whole string arrives in one frame, as a paste or a quick hand would deliver it, so a
    // field may report it as one change.
    static void Type(std::string text) {
        Input::InjectText(std::move(text));
        StepFrames();
    }

    // One frame per key, so that each is handled before the next one comes.
    static void Press(std::initializer_list<Key> keys) {
        for (Key key : keys) {
            Input::InjectKey(key);
            StepFrames();
        }
    }

    // Counts within the box alone, and takes just pixels close to the wanted colour, so blended
    // edges mostly fall out.
    static int PixelsOf(Color wanted) {
        Texture screen(Graphics::CaptureScreen());
        int count = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x)
                count += glm::distance(screen.GetPixel(x, y).ToVec4(), wanted.ToVec4()) < 0.1f;
        }
        return count;
    }
};

// A long word that a line of the box cannot hold is set smaller rather than split; a text whose words fit keeps the
// size asked for.
TEST_F(TextComponents, ASizeThatKeepsWordsWholeShrinksOnlyForAWordTooLongForALine) {
    const auto text = Show<Text>("<Rect anchor='stretch'><c:Text text='Gewinne die Saisonbelohnung!'/></Rect>");
    text->SetFontSizeKeepingWordsWhole(40);
    EXPECT_LT(text->FontSize(), 40);
    EXPECT_LE(text->NarrowestWidth(), 200);
    // The two bounds on the width together pin the size: the longest word must fit in 200 but
    // still fill more than 180 of it.
    EXPECT_GT(text->NarrowestWidth(), 180) << "shrunk no further than the word needs";
    text->SetText("Win the reward!");
    text->SetFontSizeKeepingWordsWhole(40);
    EXPECT_EQ(text->FontSize(), 40);
}

TEST_F(TextComponents, AColumnFollowsItsTextWithoutRasterisingAGlyph) {
    const auto text = Show<Text>("<c:VerticalLayoutGroup/><Rect><c:Text text='one' fontSize='30'/></Rect>");
    // A line at size 30 is 36 high, a factor of 1.2. The longer text breaks into two lines within
    // the 200, hence 72 below.
    EXPECT_NEAR(text->GetRectTransform().Height(), 36, 0.01f);
    text->SetText("one two three four");
    StepFrames();
    EXPECT_NEAR(text->GetRectTransform().Height(), 72, 0.01f);
    EXPECT_TRUE(text->FitsBox());
    // The layout has been measured twice by now, and not one glyph has been put into the atlas for
    // it.
    EXPECT_EQ(GlyphAtlas::Instance().GlyphCount(), 0u);
}

TEST_F(TextComponents, ATextOfAFewLinesAtMostAsksForTheirHeightAndShrinksToHoldMore) {
    const auto text = Show<Text>("<c:VerticalLayoutGroup/><Rect><c:Text text='one two' fontSize='30' maxLines='2' "
                                 "autoSize='true'/></Rect>");
    EXPECT_NEAR(text->GetRectTransform().Height(), 36, 0.01f);
    text->SetText("one two three four");
    StepFrames();
    EXPECT_NEAR(text->GetRectTransform().Height(), 72, 0.01f);
    EXPECT_EQ(text->GetLayout().FontSize(), 30);
    // Two lines are the limit, so the height stays at 72 and the font has to give way instead,
    // where the four words before still fitted at 30.
    text->SetText("one two three four five six seven");
    StepFrames();
    EXPECT_NEAR(text->GetRectTransform().Height(), 72, 0.01f);
    EXPECT_LT(text->GetLayout().FontSize(), 30);
    EXPECT_TRUE(text->FitsBox());
}

TEST_F(TextComponents, OutlineAndShadowFollowAQuadThatIsWrittenBack) {
    constexpr Color kFace{1, 0, 0, 1};
    constexpr Color kOutline{0, 1, 0, 1};
    constexpr Color kShadow{0, 0, 1, 1};
    const auto text = Show<Text>("<c:Text text='H H' fontSize='70' color='#F00' outlineWidth='0.06' "
                                 "outlineColor='#0F0' shadowColor='#00F'/>");
    const std::array both{PixelsOf(kFace), PixelsOf(kOutline), PixelsOf(kShadow)};
    // Character 2 is the second H, after the space. Moving its corners to one point makes it
    // vanish, and its outline and shadow must vanish with it although just the text's own quad was
    // written.
    for (Vertex& vertex : text->GetTextMesh().CharacterVertices(2))
        vertex.position = Vec3(0);
    const std::array one{PixelsOf(kFace), PixelsOf(kOutline), PixelsOf(kShadow)};
    for (size_t layer = 0; layer < both.size(); ++layer) {
        // Without this floor a layer that is not drawn at all would pass, since zero is twice
        // zero.
        EXPECT_GT(one[layer], 50);
        EXPECT_NEAR(both[layer], 2 * one[layer], 0.2 * both[layer]);
    }
}

TEST_F(TextComponents, WorldTextIsCentredOnItsObjectAndShrinksIntoItsBox) {
    const auto label = Instantiate(Template::FromXml("<Object pos='3 0 0'><c:WorldText text='1234' autoSize='true' "
                                                     "size='0.6 1' outlineWidth='0.1'/></Object>"));
    DrawList list(Mat4(1));
    label->GetComponent<WorldText>()->Draw(list);
    EXPECT_EQ(list.Batches().size(), 1u);
    // Four characters, drawn once for the outline and once for the face, in a single batch.
    ASSERT_EQ(list.Vertices().size(), 2 * 4 * TextMesh::kQuadSize);
    for (const Vertex& vertex : list.Vertices()) {
        // The box of 0.6 reaches 0.3 to either side of the object at x = 3, and the remaining 0.1
        // leaves room for the outline.
        EXPECT_NEAR(vertex.position.x, 3, 0.4f);
    }
}

TEST_F(TextComponents, AFieldEditsWholeCharactersWithinItsLimit) {
    const auto field = ShowFocusedField("characterLimit='9'");
    Type("<b>👩\u200D🍳cd");
    // The limit of 9 fits a count in UTF-16 units: three for the tag, five for the joined emoji
    // and one for "c", so "d" is refused. The text component counts code points, which makes 7,
    // and shows the tag as plain characters.
    EXPECT_EQ(field->GetText(), "<b>👩\u200D🍳c");
    EXPECT_EQ(field->TextComponent()->CharacterCount(), 7);
    EXPECT_FALSE(GameObject::Find("Hint"));
    // Left steps in front of "c", and one Backspace removes the joined emoji whole. Delete at the
    // start takes "<", leaving "b>c", and the line break typed after "x" is dropped.
    Press({Key::Left, Key::Backspace, Key::Home, Key::Delete});
    Type("x\n");
    EXPECT_EQ(field->GetText(), "xb>c");
    Press({Key::SelectAll, Key::Cut});
    EXPECT_TRUE(GameObject::Find("Hint"));
    Press({Key::Paste, Key::Paste});
    EXPECT_EQ(field->GetText(), "xb>cxb>c");
}

TEST_F(TextComponents, AFieldFiltersReportsAndLetsGoOfTheKeyboard) {
    const auto field = ShowFocusedField();
    // Turns "a" into "A" and refuses everything else by returning a zero character.
    field->onValidateInput = [](const std::string&, int, char32_t typed) { return typed == U'a' ? U'A' : U'\0'; };
    std::string events;
    field->onValueChanged.AddListener([&](std::string value) { events += "[" + value + "]"; });
    field->onSubmit.AddListener([&](std::string value) {
        events += value + "!";
        field->SetText("");
    });
    Type("aba");
    Type("b");
    Press({Key::Enter});
    // "aba" gives one report of "AA"; the refused "b" changes nothing and so reports nothing.
    // Enter submits "AA", and clearing the text in that handler is reported as the empty value.
    EXPECT_EQ(events, "[AA]AA![]");
    // A tap outside the box takes the focus away, so the "a" that follows goes nowhere.
    Tap({300, 300});
    Type("a");
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(TextComponents, AFieldKeepsItsCaretInView) {
    ShowFocusedField();
    Type("a text that is much too long for the box");
    for (Key key : {Key::End, Key::Home}) {
        Press({key});
        const Rect caret = RectUtility::ScreenBounds(*GameObject::Find("Caret")->GetComponent<RectTransform>());
        // The text is wider than the box, so a caret at the true end of it would lie outside. The
        // field has to scroll it to the right edge, and back to the left edge for Home.
        EXPECT_NEAR(caret.Center().x, key == Key::End ? 200 : 0, 3);
    }
}

// A description longer than its box shows its first lines once the field lets go, rather than its middle ones.
TEST_F(TextComponents, AFieldOfSeveralLinesShowsItsFirstLinesWhenItLetsGo) {
    const Ref<InputField> field = ShowFocusedField("lineType='MultiLineNewline'");
    Type("one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
    // Typing left the caret behind the last word, so the box has been following the end of the
    // text until the field lets go here.
    field->DeactivateInputField();
    StepFrames();
    const Ref<Text> text = field->TextComponent();
    const TextLayout& layout = text->GetLayout();
    ASSERT_GT(layout.Lines().size(), 3u);
    EXPECT_NEAR(layout.Lines().front().baseline + layout.Lines().front().size * TextLayout::kAscent, 0, 0.5f)
        << "the first line stands at the top of the box";
}

} // namespace
} // namespace velmora
