/*
 * Checks the tweens that nodes and images start on themselves: movement paths, shakes, idle motion
 * and frame animation. The tests either advance the tweens directly or run whole frames, then read
 * the node's position, scale or sprite. Several of them end or destroy the target halfway, to show
 * what happens to a sequence that still refers to it.
 */
#include "engine/core/Random.h"
#include "engine/ui/FrameAnimation.h"
#include "engine/ui/Image.h"
#include "support/SceneTest.h"

using NodeTweenTest = SceneTest;

TEST_F(NodeTweenTest, PathsPassThroughTheirMiddleAndEndExactly)
{
    const struct
    {
        std::function<Tween(Node&)> start;
        Vec2 middle;
        Vec2 end;
    } cases[] = {
        {[](Node& node) {
             return node.JumpTo({200, 0}, 80, 1, 1);
         },
         {100, 80},
         {200, 0}},
        {[](Node& node) {
             return node.LocalBezierTo({{0, 200}, {200, 200}}, 1);
         },
         {50, 150},
         {200, 200}},
        {[](Node& node) { return node.WorldMoveYTo(1, 1); }, {0, 96}, {0, 192}},
        {[](Node& node) {
             return node.PunchPosition({40, 0}, 1, 2);
         },
         {40, 0},
         {0, 0}},
    };
    for (const auto& [start, middle, end] : cases)
    {
        Node& node = Build("<Node active='false'/>");
        // A linear ease makes half the time half the path, whatever ease the method would use by
        // default.
        start(node).Ease(Ease::Linear);
        UpdateTweens(0.5f);
        EXPECT_LT(Distance(node.AnchoredPosition(), middle), 0.01f) << middle.x;
        UpdateTweens(0.5f);
        EXPECT_EQ(node.AnchoredPosition(), end) << middle.x;
    }
}

TEST_F(NodeTweenTest, OverlappingShakesEndWhereTheyBeganAndLeaveTheGamesRandomStreamAlone)
{
    RandomGenerator untouched = Random::Generator();
    Node& node = Build("<Node pos='30 40'/>");
    node.ShakePosition({20, 20}, 0.5f);
    RunSeconds(0.1f);
    EXPECT_GT(Distance(node.AnchoredPosition(), {30, 40}), 10);
    // Starts while the node is displaced by the first shake. Taking that place as home would leave
    // the node off (30, 40) at the end.
    node.ShakePosition({20, 20}, 0.5f);
    RunSeconds(0.6f);
    EXPECT_LT(Distance(node.AnchoredPosition(), {30, 40}), 0.01f);
    EXPECT_EQ(Random::Generator().Bits(), untouched.Bits());
}

TEST_F(NodeTweenTest, KillingATargetsTweensDropsItsStepFromAnothersSequence)
{
    Image& image = *Build("<Image/>").GetComponent<Image>();
    bool isDone = false;
    Scene().Animate().Wait(0.5f).Append(image.GetNode().ScaleTo(2, 0.5f)).Then([&] { isDone = true; });
    image.ColorTo(Colors::Black, 1);
    EXPECT_TRUE(image.IsTweening());

    // This also kills the scale step waiting in the scene's sequence. The sequence skips it and
    // still completes, and the scale stays at 1.
    image.KillTweens();
    EXPECT_FALSE(image.IsTweening());
    RunSeconds(1);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(image.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(image.GetColor(), Colors::White);
}

TEST_F(NodeTweenTest, AnOwnerMayBeDestroyedFromInsideItsOwnSequence)
{
    const Ref<Node> node = Build("<Node/>");
    node->ScaleTo(2, 1).Loops(Tween::Forever).OnUpdate([node] { node->SetRotation(1); });
    // The node goes away during its own sequence, so the fade and the final callback must never be
    // reached.
    node->Animate().Call([node] { node->DestroyNode(); }).Append(node->FadeTo(0, 0.1f)).Then([] { ADD_FAILURE(); });
    RunSeconds(0.5f);
    EXPECT_FALSE(node);
}

TEST_F(NodeTweenTest, IdleMotionRidesOnTweensAndIsTakenBack)
{
    Node& node = Build("<Node class='Idle' bob='10' pulse='0.5' period='4' pos='0 100'/>");
    node.ScaleTo(2, 0.5f);
    node.MoveXTo(50, 0.5f);
    RunSeconds(1);
    // One second is a quarter of the period, where the swing is at its peak: 100 + 10 for y, and 2
    // × 1.5 = 3 for the scale.
    EXPECT_NEAR(node.AnchoredPosition().y, 110, 0.01f);
    EXPECT_NEAR(node.Scale().x, 3, 0.01f);

    node.SetActive(false);
    // Only the idle offset is removed; what the tweens reached stays.
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{50, 100}));
    EXPECT_EQ(node.Scale(), (Vec2{2, 2}));
}

TEST_F(NodeTweenTest, AFlipBookStaysOnItsLastFrame)
{
    Node& node = Build("<Image class='FrameAnimation' frames='fx/dot fx/star fx/ring' fps='2' loop='false'/>");
    int completions = 0;
    node.GetComponent<FrameAnimation>()->m_Completed.Connect(&node, [&] { ++completions; });
    // At two frames a second each picture lasts 0.5 s, so 0.75 s falls in the second one.
    RunSeconds(0.75f);
    EXPECT_EQ(node.GetComponent<Image>()->GetSprite().Name(), "fx/star");
    RunSeconds(2);
    EXPECT_EQ(node.GetComponent<Image>()->GetSprite().Name(), "fx/ring");
    // Staying on the last frame must not report completion again.
    EXPECT_EQ(completions, 1);
}
