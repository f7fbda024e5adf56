/*
 * Taps, presses and hides the app's buttons and switches on a simulated screen, and checks the
 * clicks, sounds and looks that follow. Time moves only through RunSeconds and RunFrames, so the
 * tests can stop inside a lock, a squash or a slide. MakeButton supplies the plain button and
 * counts its clicks in m_Clicks, while the switch tests build their own nodes and collect the
 * reported states in m_Told.
 */
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/NewSwitchButton.h"
#include "app/ui/SwitchAniButton.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Image.h"
#include "support/Gestures.h"
#include "support/SceneTest.h"

using namespace Gestures;
using Sounds = std::vector<std::string>;

namespace
{
class ButtonsTest : public SceneTest
{
protected:
    // A button in a hidden panel that is itself a button, listened to before it is first shown.
    ButtonTouchEffect& MakeButton(bool isDelayClick = false, std::string_view sound = {})
    {
        Node& panel = Build(
            R"(<Button size="900" active="false"><Image class="ButtonTouchEffect" size="200" scale="2"/></Button>)");
        // The panel lies behind the button, so a tap that also reached the parent would fail the
        // test.
        panel.GetComponent<Button>()->OnClick(&m_Owner, [] { ADD_FAILURE() << "tapped through the button"; });
        auto& button = *panel.GetComponentInChildren<ButtonTouchEffect>();
        // AddListener replaces the listener set before. If both were kept, this one would fail the
        // test at the first tap.
        button.AddListener(&m_Owner, [] { ADD_FAILURE() << "a replaced listener ran"; });
        button.AddListener(
            &m_Owner, [this] { ++m_Clicks; }, isDelayClick, sound);
        panel.SetActive(true);
        return button;
    }

    Owner m_Owner;
    int m_Clicks = 0;
    std::vector<bool> m_Told;
};
} // namespace

TEST_F(ButtonsTest, ASecondTapCountsOnlyAfterTheLock)
{
    const struct
    {
        bool isDelayClick;
        // The pauses lie on either side of the lock: a plain button is still locked after 0.25
        // seconds and free after 0.3, a delayed one still locked after 0.42 and free after 0.48.
        float pause;
        int clicks;
    } cases[] = {{false, 0.25f, 1}, {false, 0.3f, 2}, {true, 0.42f, 1}, {true, 0.48f, 2}};
    for (const auto& [isDelayClick, pause, clicks] : cases)
    {
        m_Clicks = 0;
        const ButtonTouchEffect& button = MakeButton(isDelayClick, isDelayClick ? "dialog_close" : "");
        Tap(button);
        // A delayed click has not been raised yet when the finger lifts.
        EXPECT_EQ(m_Clicks, isDelayClick ? 0 : 1);
        RunSeconds(pause);
        Tap(button);
        RunSeconds(1);
        EXPECT_EQ(m_Clicks, clicks) << pause;
        // Each click that counts plays one sound, and a tap during the lock is silent. An empty
        // sound name stands for "click".
        EXPECT_EQ(AudioDevice::TakePlayed(), Sounds(clicks, isDelayClick ? "dialog_close" : "click"));
    }
}

TEST_F(ButtonsTest, ItSquashesAndAlwaysComesBackToItsOwnScale)
{
    ButtonTouchEffect& button = MakeButton();
    Press({});
    RunSeconds(0.3f);
    // The squash is relative to the button's own scale: 0.96 times 2 is 1.92.
    EXPECT_FLOAT_EQ(button.Scale().x, 1.92f);
    Release();
    RunFrames(6);
    // On release it first overshoots to about 1.1 times its scale, then settles at 2.
    EXPECT_NEAR(button.Scale().x, 2.2f, 0.01f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(button.Scale().x, 2);

    Press({});
    RunSeconds(0.1f);
    // Hidden in the middle of the squash, it must not keep the smaller scale.
    button.SetActive(false);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(button.Scale().x, 2);
}

TEST_F(ButtonsTest, ASwitchedOffButtonDoesNothingNotEvenAClickAlreadyOnItsWay)
{
    ButtonTouchEffect& button = MakeButton(true);
    Tap(button);
    // The tap was made while the button still worked, but its delayed click is pending. Switching
    // off the parent must cancel it for good, so switching the parent on again does not bring it
    // back.
    button.Parent()->SetInteractable(false);
    RunSeconds(1);
    button.Parent()->SetInteractable(true);

    button.SetEnable(false);
    Press({});
    RunSeconds(0.3f);
    // A disabled button does not squash either.
    EXPECT_EQ(button.Scale().x, 2);
    Release();
    RunSeconds(1);
    EXPECT_EQ(m_Clicks, 0);

    button.SetEnable(true);
    Tap(button);
    RunSeconds(1);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonsTest, ASlidingSwitchIsLockedOnlyWhileItsKnobMoves)
{
    auto& slide =
        *Build(
             R"(<Image name="m_Backgroud" class="SwitchAniButton" size="200 90" m_BgOn="ui/switch_on" m_BgOff="ui/switch_off">
        <Node name="m_Handler"/><Node name="m_OnMark"/></Image>)")
             .GetComponent<SwitchAniButton>();
    const Node& knob = *slide.Find("m_Handler");
    slide.AddListener(&m_Owner, false, [this](bool isOn) { m_Told.push_back(isOn); });
    EXPECT_EQ(knob.AnchoredPosition().x, -50);

    Tap(slide);
    // This tap comes while the knob is still moving, so it neither reports a state nor plays a
    // sound.
    Tap(slide);
    // During the slide the call changes nothing and returns true, the state set by the tap. Once
    // the knob has arrived, the same call switches off and returns false.
    EXPECT_TRUE(slide.ChangeState(false));
    EXPECT_LT(std::abs(knob.AnchoredPosition().x), 50);
    // The mark appears only when the knob has reached the on side.
    EXPECT_FALSE(slide.Find("m_OnMark")->IsActive());
    RunSeconds(0.2f);
    EXPECT_EQ(knob.AnchoredPosition().x, 50);
    EXPECT_TRUE(slide.Find("m_OnMark")->IsActive());
    EXPECT_EQ(slide.GetComponent<Image>()->GetSprite().Name(), "ui/switch_on");

    EXPECT_FALSE(slide.ChangeState(false));
    // Hiding interrupts the slide back. When shown again, the knob must already stand at its end
    // and the lock must be gone, or the next tap would be lost.
    slide.SetActive(false);
    slide.SetActive(true);
    EXPECT_EQ(knob.AnchoredPosition().x, -50);
    Tap(slide);
    EXPECT_EQ(m_Told, (std::vector{true, false, true}));
    EXPECT_EQ(AudioDevice::TakePlayed(), Sounds(3, "click"));
}

TEST_F(ButtonsTest, AnIconSwitchIsGreyedAndStruckThroughWhileOff)
{
    auto& icon =
        *Build(R"(<NewSwitchButton size="100"><Image name="m_ImgOn"/><Image name="m_ImgOff"/></NewSwitchButton>)")
             .GetComponent<NewSwitchButton>();
    // The true is the starting state, so the strike-through image is hidden at first.
    icon.AddListener(&m_Owner, true, [this](bool isOn) { m_Told.push_back(isOn); });
    EXPECT_FALSE(icon.Find("m_ImgOff")->IsActive());

    Tap(icon);
    EXPECT_TRUE(icon.Find("m_ImgOff")->IsActive());
    EXPECT_EQ(icon.Find("m_ImgOn")->GetComponent<Image>()->GetColor(), Color::FromRgb(0x9F8CAD));
    EXPECT_EQ(m_Told, std::vector{false});
    // Unlike the sliding switch, this one plays no sound.
    EXPECT_EQ(AudioDevice::TakePlayed(), Sounds());
}
