/*
 * Types into a field through the simulated keyboard and pointer, and checks its text, its events
 * and what its label shows. The field takes keys only while it has the focus, which comes from a
 * tap or from Focus. The label may hold just a part of the text, so the tests read the two
 * separately.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"

namespace
{
class InputFieldTest : public SceneTest
{
protected:
    // Two frames are run because the press and the release are delivered in one frame each.
    static void TapAt(Vec2 canvasPoint)
    {
        Pointer::Press(World::Instance().CanvasToScreen(canvasPoint));
        Pointer::Release(World::Instance().CanvasToScreen(canvasPoint));
        RunFrames(2);
    }

    Node& m_Root = Build(R"(<InputField size="300 80" limit="30">
        <Text name="Placeholder" text="Name"/><Text name="Value" fill="0" align="left"/></InputField>)");
    InputField& m_Field = *m_Root.GetComponent<InputField>();
    Text& m_Label = *m_Root.Find("Value")->GetComponent<Text>();
};
} // namespace

TEST_F(InputFieldTest, HasTheKeyboardFromATapUntilEnterATapElsewhereOrItsEnd)
{
    std::string heard;
    m_Field.m_Changed.Connect(&m_Field, [&](const std::string& text) { heard += " changed:" + text; });
    m_Field.m_EditEnded.Connect(&m_Field, [&](const std::string&) { heard += " ended"; });
    m_Field.m_Submitted.Connect(&m_Field, [&](const std::string& text) { heard += " submitted:" + text; });

    // Nobody has the focus yet, so these letters must not turn up in what is heard.
    Keyboard::Type("lost");
    TapAt({0, 0});
    Keyboard::Press(Key::Backspace);
    // The line break is dropped and the rest arrives as one change, "Ada". The Backspace before it
    // had nothing to delete and is not reported.
    Keyboard::Type("Ad\na");
    EXPECT_FALSE(m_Root.Find("Placeholder")->IsActive());
    Keyboard::Press(Key::Enter);
    EXPECT_FALSE(Keyboard::IsWanted());

    // The field's left edge is at -150, so this tap puts the caret before the first letter.
    TapAt({-148, 0});
    Keyboard::Type("X");
    // A tap elsewhere ends the editing but submits nothing, unlike Enter.
    TapAt({0, 500});
    EXPECT_EQ(heard, " changed:Ada ended submitted:Ada changed:XAda ended");

    TapAt({0, 0});
    EXPECT_TRUE(Keyboard::IsWanted());
    m_Root.SetActive(false);
    EXPECT_FALSE(Keyboard::IsWanted());
}

TEST_F(InputFieldTest, EditsWholeLetters)
{
    // Four letters to the user: a Thai one with two marks, an accented e, an emoji and z.
    // Backspace takes the emoji, Delete the Thai letter with its marks, and Right steps over e and
    // its accent together.
    m_Field.SetText("ก\u0E35\u0E48e\u0301😀z");
    m_Field.Focus();
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right})
        Keyboard::Press(key);
    Keyboard::Type("<u>");
    EXPECT_EQ(m_Field.GetText(), "e\u0301<u>z");
    // The typed tag is shown as plain characters and not read as markup.
    EXPECT_EQ(m_Label.Layout().m_Characters, U"e\u0301<u>z");
}

TEST_F(InputFieldTest, KeepsToItsLimitAndShowsThePartAtTheCaret)
{
    m_Field.Focus();
    Keyboard::Type("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // Of the 36 characters, 26 letters and 4 digits fit the limit of 30.
    EXPECT_EQ(m_Field.GetText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_TRUE(m_Label.GetText().ends_with("Z0123"));
    EXPECT_FALSE(m_Label.IsClipped());

    Keyboard::Press(Key::Home);
    EXPECT_TRUE(m_Label.GetText().starts_with("ABC"));
    EXPECT_FALSE(m_Label.IsClipped());
}
