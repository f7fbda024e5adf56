/*
 * Builds a label from markup, changes it as a game would, and compares what the text engine made
 * of it. Label puts a Text on screen and hands it back. The tests then look at its laid-out lines
 * and glyphs, at its clipped flag, or at pixels, which Ink reduces to one box. Ink needs a black
 * background, because it counts whatever is brighter as text.
 */
#include "engine/ui/Text.h"

#include "engine/core/Global.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Arabic.h"
#include "engine/text/GlyphAtlas.h"
#include "support/PictureTest.h"
#include "support/ReadText.h"

namespace
{
class TextTest : public PictureTest
{
protected:
    using Lines = std::vector<std::string>;

    static Text& Label(const std::string& attributes, std::string_view text)
    {
        Text& label = *Show("<Text " + attributes + "/>").GetComponentInChildren<Text>();
        label.SetText(text);
        return label;
    }

    // The box of the pixels that are not black, in pixels from the centre, y up.
    static Rect Ink()
    {
        const Screenshot shot = Screenshot::Take();
        std::optional<Rect> ink;
        for (int y = 0; y < shot.Size().y; ++y)
        {
            for (int x = 0; x < shot.Size().x; ++x)
            {
                // Screenshot rows run downwards, so y is flipped, and the extra 1 gives the lower
                // edge of the pixel. In a shot 200 high, row 0 covers y from 99 to 100.
                const Vec2 corner{x - shot.Size().x / 2.0f, shot.Size().y / 2.0f - y - 1};
                const Rect pixel{corner, corner + Vec2{1, 1}};
                if (const Color color = shot.At(x, y); color.r + color.g + color.b > 0.5f)
                    ink = pixel.Union(ink.value_or(pixel));
            }
        }
        // A wholly black picture gives a default Rect, which the check for an invisible label
        // relies on being empty.
        return ink.value_or(Rect());
    }
};
} // namespace

TEST_F(TextTest, WrapsWhereEachScriptAllows)
{
    const struct
    {
        const char* text;
        Lines lines;
    } cases[] = {
        {"one two three four", {"one two", "three four"}},
        {"one\r\n\ntwo", {"one", "", "two"}},
        {"あいうえお。かき", {"あいうえ", "お。かき"}}, // no line begins with a full stop
        {"가나다 라마바사", {"가나다", "라마바사"}},
        {"ตัวเลขเหมือนกัน", {"ตัวเลข", "เหมือนกัน"}},
        {"MMMMMMMM", {"MMMMMM", "MM"}},
    };
    for (const auto& [text, lines] : cases)
    {
        // With min-size equal to font-size the text cannot shrink, so a line that is too wide has
        // to wrap.
        const Text& label = Label(R"(size="205 400" font-size="40" min-size="40")", text);
        EXPECT_EQ(LinesOf(label), lines);
        EXPECT_FALSE(label.IsClipped()) << text;
    }
}

TEST_F(TextTest, ShrinksToFitAndOwnsUpWhenItCannot)
{
    Text& label = Label(R"(size="300 60" font-size="60")", "Play");
    EXPECT_EQ(label.Layout().m_FontSize, 60);

    label.SetText("Congratulations");
    EXPECT_LT(label.Layout().m_FontSize, 45);
    // The width must come within 5 of 295 in a box of 300, so the size found is about the largest
    // that fits, not merely a smaller one.
    EXPECT_NEAR(label.Layout().m_Lines.at(0).m_Box.Size().x, 295, 5);
    EXPECT_FALSE(label.IsClipped());

    label.SetText("Congratulations on winning this level");
    // No min-size is given here, and shrinking stops at 30, half the font size asked for. Text
    // that is still too long then counts as clipped until the box grows higher.
    EXPECT_EQ(label.Layout().m_FontSize, 30);
    EXPECT_TRUE(label.IsClipped());
    label.SetHeight(200);
    EXPECT_FALSE(label.IsClipped());

    label.SetText("\U0010FFF0");
    EXPECT_TRUE(label.IsClipped()) << "no font has it";
}

TEST_F(TextTest, WithoutASizeItIsAsLargeAsItsTextAndSoAreItsCopies)
{
    Text& label = Label(R"(pivot="left")", "1");
    Text& copy = Clone(label, label.Parent());
    const float narrow = label.Width();
    copy.SetText("1 000 000 coins");
    EXPECT_GT(copy.Width(), 5 * narrow);
    // The pivot is on the left, so the longer text grows to the right and its line still begins at
    // 0.
    EXPECT_EQ(copy.Layout().m_Lines.at(0).m_Box.min.x, 0);
    EXPECT_FALSE(copy.IsClipped());

    Text& paragraph = Label(R"(fill-x="440 440")", "one two three four");
    const float twoLines = paragraph.Height();
    paragraph.Parent()->SetSizeDelta({400, 0});
    RunFrames();
    // The wider parent leaves room for all four words on one line, so the height halves.
    EXPECT_FLOAT_EQ(paragraph.Height(), twoLines / 2);
}

TEST_F(TextTest, TagsStyleTheirCharactersAndAnythingElseIsText)
{
    Text& label = Label("", "a<color='#ff0000'>b<Size=80>c</Size></color><u>d</u>");
    const std::vector<TextLayout::Glyph> glyphs = label.Layout().m_Glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].m_Color, Color::FromRgb(Red));
    EXPECT_EQ(glyphs[2].m_Color, Color::FromRgb(Red));
    EXPECT_EQ(glyphs[2].m_Size, 80);
    // A glyph without a colour tag has no colour of its own, and after the closing tag the size is
    // back at the default of 40.
    EXPECT_TRUE(glyphs[3].m_IsUnderlined && !glyphs[3].m_Color && glyphs[3].m_Size == 40);

    // A bad colour, a negative size, a closing tag without its opening and an unfinished tag all
    // stay visible, letter for letter.
    for (const char* text : {"1 < 2 > 0", "<color=#12>x", "<size=-5>x", "x</color>", "<color=#ff0000"})
        EXPECT_EQ(LinesOf(Label("", text)), Lines{text});
    EXPECT_EQ(LinesOf(Label(R"(rich="false")", "<u>x</u>")), Lines{"<u>x</u>"});
}

TEST_F(TextTest, OrdersRightToLeftTextOnceAndOnlyOnce)
{
    EXPECT_EQ(OnScreen(Label("", "\u05D0\u05D1 12 ab!")), U"!ab 12 \u05D1\u05D0");
    // The digits around the hyphen stay one run: 2-17 must not turn into 17-2.
    EXPECT_EQ(OnScreen(Label("", "\u0628\u062C 2-17")), U"2-17 \u062C\u0628");

    const std::string visual = Arabic::ToVisual("\u0628\u062C (12)");
    EXPECT_EQ(visual, "(12) \uFE9E\uFE91");
    // The converted text holds joined letter forms already in screen order, so a second pass, or a
    // label given this text, must not turn it round again.
    EXPECT_EQ(Arabic::ToVisual(visual), visual);
    EXPECT_EQ(OnScreen(Label("", visual)), U"(12) \uFE9E\uFE91");
}

TEST_F(TextTest, DigitsSitInTheMiddleAndEffectsReachAsFarAsAsked)
{
    Text& label = Label(R"(size="200 200" font-size="120")", "8");
    const Rect plain = Ink();
    EXPECT_NEAR(plain.Centre().x, 0, 1);
    EXPECT_NEAR(plain.Centre().y, 0, 1);

    label.SetOutline(10, Color::FromRgb(Red));
    label.SetShadow({0, -20}, Color::FromRgb(Blue));
    const Rect outlined = Ink();
    // Ink measures pixels while the label is set in units, two to a pixel here. The outline of 10
    // thus adds 5 at the top, and at the bottom the shadow's 20 adds another 10, making 15.
    EXPECT_NEAR(outlined.max.y, plain.max.y + 5, 1);
    EXPECT_NEAR(outlined.min.y, plain.min.y - 15, 1);
    // These points are in units, hence the doubling. The outline ends 10 below the glyph and the
    // shadow 30 below, so 20 below lies in the shadow alone.
    ExpectColors({{{0, plain.max.y * 2 + 5}, Red}, {{0, plain.min.y * 2 - 20}, Blue}});

    label.SetAlpha(0);
    EXPECT_TRUE(Ink().IsEmpty());
}

TEST_F(TextTest, ScalingDoesNotFloodTheAtlasAndEndsAsCrispAsItBegan)
{
    Text& label = Label(R"(font-size="90" outline="8")", "Level 1234567890");
    const Screenshot before = Screenshot::Take();
    // The scale falls from 2 to 1 in 41 steps. If every step left its own glyphs in the atlas, one
    // page would not hold them.
    for (int frame = 0; frame <= 40; ++frame)
    {
        label.SetScale(2 - frame / 40.0f);
        RunFrames();
        Screenshot::Take();
    }
    EXPECT_EQ(Global<GlyphAtlas>().PageCount(), 1);
    RunFrames();
    EXPECT_TRUE(Screenshot::Take() == before);

    GlyphAtlas& atlas = Global<GlyphAtlas>();
    // Each new size asks for another glyph image until the pages exceed the limit. After the next
    // frame the atlas must be back to one page with the label looking the same.
    for (float size = 300; atlas.PageCount() <= GlyphAtlas::MaxPages; ++size)
        atlas.Glyph(FontId::Latin, label.Layout().m_Glyphs[0].m_Index, {size});
    RunFrames();
    EXPECT_TRUE(Screenshot::Take() == before);
    EXPECT_EQ(atlas.PageCount(), 1);
}

TEST_F(TextTest, EveryScriptHasItsFont)
{
    // A character that no font has also sets the clipped flag, so this finds missing glyphs as
    // well as tight boxes.
    for (const Text* label : Instantiate("Samples/Scripts", nullptr)->GetComponentsInChildren<Text>())
        EXPECT_FALSE(label->IsClipped()) << label->GetText();
}
