/*
 * Drives buttons, toggles, sliders and dropdowns with simulated fingers and elapsed time, then
 * checks their looks, their geometry and what they report. Widgets are built from markup with the
 * root centred on the origin, so touch points and expected boxes can be worked out from the sizes
 * given. A gesture is a Press, any number of MoveBy and a Release, while Tap does a whole one.
 * Callbacks are connected under the fixture's owner and collect values in a local list, which
 * shows missing and repeated reports alike.
 */
#include "engine/scene/Instantiate.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/Gestures.h"
#include "support/SceneTest.h"

using namespace Gestures;

namespace
{
class WidgetsTest : public SceneTest
{
protected:
    Owner m_Owner;
};
} // namespace

TEST_F(WidgetsTest, AButtonShowsItsStateAndKeepsWhatTheGameSetMeanwhile)
{
    Node& node = Build(R"(<Image class="Button" size="100" pressed-tint="#FF0000" disabled-sprite="ui/button_grey"/>)");
    Image& image = *node.GetComponent<Image>();

    Press({});
    EXPECT_EQ(image.GetColor(), Color::FromRgb(0xFF0000));
    // The game changes the alpha while the tint is showing. Release must bring back the white but
    // keep the new alpha.
    image.SetAlpha(0.5f);
    Release();
    EXPECT_EQ(image.GetColor(), Colors::White.WithAlpha(0.5f));

    Press({});
    image.SetColor(Colors::Black);
    Release();
    EXPECT_EQ(image.GetColor(), Colors::Black);

    // Disabling comes first, so the second round shows that the original sprite returns.
    for (const bool isInteractable : {false, true})
    {
        node.SetInteractable(isInteractable);
        RunFrames();
        EXPECT_EQ(image.GetSprite(), isInteractable ? Sprite() : Sprite::Load("ui/button_grey"));
    }
}

TEST_F(WidgetsTest, AToggleTellsOfEachChangeOnce)
{
    Toggle& toggle = *Build(R"(<Toggle size="100"><Node name="Check"/></Toggle>)").GetComponent<Toggle>();
    std::vector<bool> told;
    toggle.m_Changed.Connect(&m_Owner, [&](bool isOn) { told.push_back(isOn); });
    EXPECT_FALSE(toggle.Find("Check")->IsActive());

    Tap(toggle);
    EXPECT_TRUE(toggle.Find("Check")->IsActive());
    // The tap has already turned it on, so this call changes nothing and must not be reported.
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_EQ(told, (std::vector{true, false}));
}

TEST_F(WidgetsTest, AProgressBarFillsItsTrackWithinTheInsets)
{
    // The insets of 10 leave a track of 200 by 100 around the centre. A value of 5 out of 20 fills
    // a quarter, 50 units from the side where the direction starts. 99 counts as 20 and -1 as 0,
    // which leaves a fill without width.
    const struct
    {
        std::string direction;
        float value;
        Rect fill;
    } cases[] = {
        {"right", 5, {{-100, -50}, {-50, 50}}},   {"left", 5, {{50, -50}, {100, 50}}},
        {"up", 10, {{-100, -50}, {100, 0}}},      {"down", 99, {{-100, -50}, {100, 50}}},
        {"right", -1, {{-100, -50}, {-100, 50}}},
    };
    for (const auto& [direction, value, fill] : cases)
    {
        Node& node = Build(R"(<Slider size="220 120" max="20" value="7" direction=")" + direction +
                           R"("><Image name="Fill" fill="10"/></Slider>)");
        // The value is moved on a clone, so the clone has to drive its own Fill and not the
        // original's.
        Slider& copy = Clone(*node.GetComponent<Slider>(), nullptr);
        copy.ValueTo(value, 0.1f);
        RunSeconds(0.2f);
        EXPECT_EQ(copy.Find("Fill")->CanvasBounds(), fill) << direction << " " << value;
    }
}

TEST_F(WidgetsTest, ASlicedFillNeverGetsShorterThanItsEnds)
{
    Node& bar =
        Build(R"(<Slider size="600 60" value="0.001"><Image name="Fill" sprite="ui/bar_green" fill="0"/></Slider>)");
    // So small a value would make the fill narrower than its two end slices, so their sum is the
    // lower limit.
    const Insets slices = Sprite::Load("ui/bar_green").Slices();
    EXPECT_EQ(bar.Find("Fill")->Width(), slices.left + slices.right);
}

TEST_F(WidgetsTest, ASliderWithAHandleFollowsTheFinger)
{
    Slider& slider = *Build(R"(<Slider size="400 60" max="10" whole="true"><Node name="Handle" size="60"/></Slider>)")
                          .GetComponent<Slider>();
    // The track runs from -200 to 200 with 40 units to a step. At -110 the value is 90 / 40 =
    // 2.25, rounded to 2; at -96 it is 2.6, rounded to 3. Beyond the end it stays at 10, and the
    // height of the finger does not matter.
    Press({-110, 0});
    EXPECT_EQ(slider.Value(), 2);
    MoveBy({14, 0});
    EXPECT_EQ(slider.Value(), 3);
    MoveBy({500, 300});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(CentreOf(*slider.Find("Handle")), (Vec2{200, 0}));
}

TEST_F(WidgetsTest, ADropdownOpensAboveItsSiblingsAndClosesOnAnyTap)
{
    Node& root = Build(R"(<Node>
        <Dropdown name="Kind" size="300 80" options="Ice, Leaf, Box">
          <Text name="Label"/>
          <VerticalLayout name="List" class="ContentFitter" anchor="bottom" pivot="top">
            <Node name="Item" size="300 80"><Text/></Node>
          </VerticalLayout>
        </Dropdown>
        <Button name="Below" size="900 400" pos="0 -300"/>
      </Node>)");
    Dropdown& dropdown = *root.GetComponentInChildren<Dropdown>();
    std::vector<int> told;
    dropdown.m_Changed.Connect(&m_Owner, [&](int value) { told.push_back(value); });
    // The button comes later in the tree and overlaps the list, so a tap on Box would reach it if
    // the open list were not on top.
    root.Find("Below")->GetComponent<Button>()->OnClick(&m_Owner, [] { ADD_FAILURE() << "tapped through the list"; });

    Tap(dropdown);
    Tap(*root.Find("Box"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(root.Find("Label")->GetComponent<Text>()->GetText(), "Box");

    Tap(dropdown);
    // Three options of 80 each: the template item takes no room, and opening again adds no second
    // set.
    EXPECT_EQ(root.Find("List")->Height(), 240);
    // This point is beside the list but on the button. The tap may only close the list.
    Tap(Vec2{400, -300});
    EXPECT_FALSE(dropdown.IsOpen());

    // Option 2 no longer exists, so the choice falls back to 0, and that is reported too.
    dropdown.SetOptions({"Stone"});
    EXPECT_EQ(told, (std::vector{2, 0}));
}
