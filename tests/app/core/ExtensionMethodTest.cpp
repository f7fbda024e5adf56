#include "app/core/ExtensionMethod.h"

#include "app/core/ExtensionMethodDOTween.h"
#include "app/core/ExtensionMethodList.h"
#include "support/SceneTest.h"

#include <set>

using ExtensionMethodTest = SceneTest;

TEST_F(ExtensionMethodTest, ShuffleLeavesNoItemInPlace)
{
    std::set<std::string> orders;
    for (int i = 0; i < 50; ++i)
    {
        std::string items = "123";
        ExtensionMethodList::Shuffle(items);
        orders.insert(items);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"231", "312"}));
}

TEST_F(ExtensionMethodTest, TextsAreOrderedByLengthFirst)
{
    std::vector<std::string> texts = {"ab", "é", "10", "9", "aa"};
    ExtensionMethodList::Sort(texts, false);
    EXPECT_EQ(texts, (std::vector<std::string>{"ab", "aa", "10", "é", "9"}));
    EXPECT_EQ(ExtensionMethodList::Total(texts, true), 12);
}

TEST_F(ExtensionMethodTest, ClearingActiveChildrenSparesAHiddenTemplate)
{
    Scene().AddChild("Template").SetActive(false);
    Scene().AddChild("Row");
    ExtensionMethod::ClearTransformChild(&Scene(), true);
    RunFrames();
    ASSERT_EQ(Scene().ChildCount(), 1);
    EXPECT_EQ(Scene().Child(0)->Name(), "Template");
}

TEST_F(ExtensionMethodTest, AShakeSwingsOutBackByHalfAndComesToRest)
{
    Node& node = Scene().AddChild("Bell");
    node.SetRotation(10);
    ExtensionMethodDOTween::DOShakeAnchorRotation(&node, 2, 40, 0);
    for (const auto& [seconds, degrees] : {std::pair{0.5f, 50}, {1.0f, -10}, {0.5f, 10}})
    {
        RunSeconds(seconds);
        EXPECT_NEAR(node.Rotation(), degrees, 1);
    }
}

TEST_F(ExtensionMethodTest, TurnsAndFlightsFollowTheirPaths)
{
    Node& node = Scene().AddChild("Star");
    node.SetRotation(10);
    ExtensionMethodDOTween::DOLocalRotationZ(&node, 350, 1).Ease(Ease::Linear);
    ExtensionMethodDOTween::DOAnchorBezierPath(&node, {0, 0}, {0, 80}, {80, 80}, {80, 0}, 1).Ease(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(node.Rotation(), 0, 1);
    EXPECT_LT(Distance(node.AnchoredPosition(), {40, 60}), 3);
}
