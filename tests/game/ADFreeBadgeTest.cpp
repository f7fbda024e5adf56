/*
 * Puts a subscription badge on a video button built from a text template and checks when the
 * button's icon goes, when it comes back and who owns the badge's animation. Setup scripts decide
 * whether the player subscribes, and waits let the animation and deferred work finish. The last
 * test calls a trigger component directly and collects what it reports.
 */
#include "game/ADFreeBadge.h"

#include "board/effects/ADFreePrivilegeAni.h"
#include "board/effects/MultiTrigger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

namespace
{
class ADFreeBadgeTest : public GameTest
{
protected:
    static Node& VideoButton()
    {
        return *InstantiateText(R"(<Use template="VideoButton" label="Free" badge="Badge"/>)", nullptr);
    }

    static ADFreeBadge& BadgeOf(const Node& button) { return *button.GetComponentInChildren<ADFreeBadge>(); }
};

TEST_F(ADFreeBadgeTest, OnlyASubscribersBadgeTakesTheVideoIconAway)
{
    Play("show Kit/Buttons");
    Node& button = VideoButton();
    BadgeOf(button).Show();
    EXPECT_FALSE(BadgeOf(button).IsShown());

    Play("include setup/ad_free_subscriber.play");
    BadgeOf(button).Show();
    BadgeOf(button).Show();
    // Show ran twice, so a second call must find the animation already there and add no other.
    EXPECT_EQ(BadgeOf(button).ChildCount(), 1);
    EXPECT_TRUE(button.Find("Icon")->IsActive());
    Play("wait 2");
    EXPECT_FALSE(button.Find("Icon")->IsActive());
    BadgeOf(button).Hide();
    EXPECT_TRUE(button.Find("Icon")->IsActive());
}

TEST_F(ADFreeBadgeTest, ABadgeGoesBackToThePoolOnce)
{
    Play("include setup/ad_free_subscriber.play\nshow Kit/Buttons");
    Node &first = VideoButton(), &second = VideoButton(), &third = VideoButton();
    BadgeOf(first).Show();
    // Kept to recognise this one animation as it moves from button to button; it would test false
    // if the animation were destroyed.
    const Ref<ADFreePrivilegeAni> badge = first.GetComponentInChildren<ADFreePrivilegeAni>();

    BadgeOf(first).Hide();
    BadgeOf(second).Show();
    // The second button holds the animation by now, so the end of the first must not give it back
    // again and take it from there.
    first.DestroyNode();
    Play("wait 0.1");
    ASSERT_TRUE(second.Contains(*badge));

    // Ending the button that still holds the animation must return it to the pool, not destroy it
    // along with the button.
    second.DestroyNode();
    Play("wait 0.1");
    BadgeOf(third).Show();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(third.Contains(*badge));
}

TEST_F(ADFreeBadgeTest, ATriggerReportsTheLevelOfAMark)
{
    Play("show Kit/Buttons");
    Node& scene = World::Instance().Scene();
    MultiTrigger& trigger = scene.AddChild("Trigger").AddComponent<MultiTrigger>();
    std::vector<int> levels;
    trigger.Init({&trigger, [&](int level) { levels.push_back(level); }});
    for (const char* mark : {"4", "6"})
    {
        trigger.OnTriggerEnter(scene.AddChild(mark));
        trigger.OnTriggerExit(scene.AddChild(mark));
    }
    // Four calls give two reports, 4 and then 3, so a level is not simply the number in the node's
    // name.
    EXPECT_EQ(levels, (std::vector{4, 3}));
}
} // namespace
