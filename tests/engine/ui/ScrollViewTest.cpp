/*
 * Drags, flings and wheels a view and follows the offset of its content through the frames. The
 * offset is the upward shift of the content: it is 0 at the top and grows as the view scrolls
 * down. Make builds the view and Offset reads the newest one. Elastic views may pass an end and
 * spring back, clamped ones may not, and the tolerances allow for a spring that has nearly
 * settled.
 */
#include "engine/ui/ScrollView.h"

#include "engine/host/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "support/Gestures.h"
#include "support/SceneTest.h"

using namespace Gestures;

namespace
{
// A view 500 high over content 3000 high, so the offset rests from 0 to 2500.
class ScrollViewTest : public SceneTest
{
protected:
    ScrollView& Make(const std::string& attributes = "")
    {
        m_View = Build(R"(<ScrollView size="400 500" )" + attributes + R"(>
                            <Button name="Content" anchor="top" pivot="top" size="400 3000"/>
                          </ScrollView>)")
                     .GetComponent<ScrollView>();
        // Keeps small moves from counting as taps, so that they begin a drag.
        Pointer::SetDragThreshold(1);
        return *m_View;
    }
    float Offset() const { return m_View->Content().AnchoredPosition().y; }

    Ref<ScrollView> m_View;
    Owner m_Owner;
};
} // namespace

TEST_F(ScrollViewTest, ADragOnAChildButtonScrollsAndAFlingCoastsUntilItIsCaught)
{
    ScrollView& view = Make();
    view.Content().GetComponent<Button>()->OnClick(&m_Owner, [] { ADD_FAILURE() << "a drag clicked"; });

    // The first of the ten steps only begins the drag.
    Drag({}, {50, 200});
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 180, 0.1f);
    EXPECT_EQ(view.Content().AnchoredPosition().x, 0);

    Fling({}, {0, 200});
    RunSeconds(0.3f);
    // The finger accounts for no more than 200 of this, so the rest is coasting.
    EXPECT_GT(Offset(), 500);
    Press({});
    const float caught = Offset();
    RunSeconds(1);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, AnElasticEndGivesWayAndSpringsBack)
{
    Make();
    Drag({}, {0, -400});
    // The finger goes 400 past the top, but the content gives way by only a part of that.
    EXPECT_LT(Offset(), -50);
    EXPECT_GT(Offset(), -200);

    // Catches the content while it is still out of range. The next small move must go on from
    // where it is, without a jump.
    Press({});
    MoveBy({0, 4});
    const float caught = Offset();
    MoveBy({0, 1});
    EXPECT_NEAR(Offset(), caught, 1);

    Release();
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 0, 0.06f);
}

TEST_F(ScrollViewTest, APositionOutOfRangeSettlesEvenOverLongFrames)
{
    for (const char* attributes : {R"(elastic="true")", R"(elastic="false")"})
    {
        ScrollView& view = Make(attributes);
        view.Content().SetAnchoredY(4000);
        // Four long frames of 0.33 seconds: a spring that steps too far on each would swing about
        // the end and not settle at 3000 - 500 = 2500.
        for (int frame = 0; frame < 4; ++frame)
            RunFrame(0.33f);
        EXPECT_NEAR(Offset(), 2500, 0.06f) << attributes;

        // The content is now shorter than the view, so the only resting place is 0.
        view.Content().SetHeight(100);
        RunSeconds(1.5f);
        EXPECT_NEAR(Offset(), 0, 0.06f) << attributes;
    }
}

TEST_F(ScrollViewTest, ClampedEndsAndTheWheelNeverOvershoot)
{
    Make(R"(elastic="false")");
    Fling({}, {0, -300});
    EXPECT_EQ(Offset(), 0);
    // Make builds a second view, and the first must not take its input.
    m_View->SetActive(false);

    Make();
    Wheel({}, -1);
    RunSeconds(1);
    EXPECT_GT(Offset(), 100);
    Wheel({}, 9);
    // Looks at each frame on the way, as an overshoot could be gone by the end.
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        ASSERT_GT(Offset(), -0.06f);
    EXPECT_NEAR(Offset(), 0, 0.06f);
}

TEST_F(ScrollViewTest, MovesByCodeAreToldOnceAndNeverFromInsideAListener)
{
    ScrollView& view = Make();
    // Lets the first layout pass before anyone listens, so that only the later moves are told.
    RunFrames();
    std::vector<float> told;
    view.m_Scrolled.Connect(&m_Owner, [&](Vec2 position) {
        told.push_back(position.y);
        // Moves the view from inside the listener. That must be told in a later frame, and setting
        // 0 again then changes nothing, so there is no third call.
        view.SetVerticalPosition(0);
    });

    view.Content().SetAnchoredY(1250);
    RunFrames();
    // 1250 of 2500 is 0.5. The position runs from 1 at the top to 0 at the bottom, which is why it
    // ends at an offset of 2500.
    EXPECT_EQ(told, (std::vector{0.5f}));
    RunFrames(10);
    EXPECT_EQ(told, (std::vector{0.5f, 0.0f}));
    EXPECT_EQ(Offset(), 2500);
}

TEST_F(ScrollViewTest, AGlideArrivesUnlessThePlayerTakesOver)
{
    ScrollView& view = Make();
    view.ScrollTo({0, 0.5f}, 0.2f);
    RunSeconds(0.3f);
    EXPECT_NEAR(Offset(), 1250, 0.01f);

    view.ScrollTo({0, 0}, 3);
    // The drag goes against the glide and must end it: three seconds later the content is still
    // where the finger left it.
    Drag({}, {0, -200});
    const float left = Offset();
    RunSeconds(3);
    EXPECT_NEAR(Offset(), left, 0.1f);
}

TEST_F(ScrollViewTest, DisablingItInMidDragEndsThatDragEvenIfItIsForwarded)
{
    ScrollView& view = Make();
    Press({});
    MoveBy({0, 100}, 10);
    view.SetEnabled(false);
    const float left = Offset();

    // Another component may pass its drag on by calling these directly, and a disabled view must
    // not move for it.
    view.OnBeginDrag({.m_Position = {0, 0}});
    view.OnDrag({.m_Position = {0, 100}});
    // The finger is still down, but the old drag does not resume; the moves after this leave the
    // offset alone.
    view.SetEnabled(true);
    MoveBy({0, 100}, 10);
    Release();
    RunSeconds(1);
    EXPECT_EQ(Offset(), left);
}
