/*
 * Builds layout groups, lets a frame run and compares the places and sizes of their children with
 * worked out values. Places turns a group into one string, so a case can state its whole result in
 * a line. The later tests look at when a layout is done: not while its inputs stay the same, and
 * without a frame through RebuildNow.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"

#include <sstream>

namespace
{
// Each active child as "left,top widthxheight", measured from the group's top left corner.
std::string Places(const Node& group)
{
    std::ostringstream text;
    // The canvas has y upwards, so the distance from the top is taken between the two upper edges.
    const Rect area = group.CanvasBounds();
    for (const Node* child : group.Children())
    {
        const Rect rect = child->CanvasBounds();
        // Asks for the child's own state, so the answer does not depend on the group being active.
        if (child->IsActiveSelf())
            text << "[" << rect.min.x - area.min.x << "," << area.max.y - rect.max.y << " " << rect.Size().x << "x"
                 << rect.Size().y << "]";
    }
    return text.str();
}

using LayoutGroupTest = SceneTest;
} // namespace

TEST_F(LayoutGroupTest, GroupsPlaceTheirChildren)
{
    // The children measure 20, 40 and 10, the last one taking its width from preferred while -1
    // leaves its height alone. In the first case they need 20 + 40 + 10 + 2 * 10 = 90 of 100, so
    // the row starts at 5. In the first grid the largest child sets cells of 40, and two of them
    // with a gap of 20 fill a row.
    const struct
    {
        std::string group;
        const char* places;
    } cases[] = {
        {R"(class="HorizontalLayout" spacing="10")", "[5,40 20x20][35,30 40x40][85,45 10x10]"},
        {R"(class="HorizontalLayout" align="bottom-right" padding="5")", "[25,75 20x20][45,55 40x40][85,85 10x10]"},
        {R"(class="HorizontalLayout" expand="both" spacing="5")", "[0,0 30x100][35,0 30x100][70,0 30x100]"},
        {R"(class="VerticalLayout" align="top-left" reversed="true")", "[0,50 20x20][0,10 40x40][0,0 10x10]"},
        {R"(class="VerticalLayout ContentFitter" padding="1 2 3 4")", "[11,2 20x20][1,22 40x40][16,62 10x10]"},
        {R"(class="GridLayout" align="top-left" spacing="20 5")", "[10,10 20x20][60,0 40x40][15,60 10x10]"},
        {R"(class="GridLayout" cell="30 20" columns="2")", "[20,30 30x20][50,30 30x20][20,50 30x20]"},
    };
    for (const auto& [attributes, places] : cases)
    {
        const Node& group = Build(R"(<Node size="100" )" + attributes + R"(>
            <Node size="20"/> <Node size="99" active="false"/> <Node size="40" pivot="top-right"/>
            <LayoutElement size="77 10" preferred="10 -1"/> </Node>)");
        RunFrames();
        EXPECT_EQ(Places(group), places) << attributes;
    }
}

TEST_F(LayoutGroupTest, IgnoredChildrenStayAndStretchedOnesKeepStretching)
{
    const Node& group = Build(R"(<VerticalLayout size="100" align="top">
        <LayoutElement ignore="true" fill="0"/> <Node fill-x="10 10" size="0 30"/> </VerticalLayout>)");
    RunFrames();
    // The ignored child still fills the group and takes no room in the column. The other is 100 -
    // 10 - 10 = 80 wide.
    EXPECT_EQ(Places(group), "[0,0 100x100][10,0 80x30]");
}

TEST_F(LayoutGroupTest, ATweenIsLeftAloneUntilAnInputChanges)
{
    Node& group =
        Build(R"(<HorizontalLayout size="100 20" align="left"><Node size="20"/><Node size="20"/></HorizontalLayout>)");
    RunFrames();
    // The tween moves the child's centre to 70, so its left edge ends at 60. Neither this move nor
    // the punched scale is an input of the layout, and so both are left alone.
    group.Child(1)->MoveXTo(70, 0.1f);
    group.Child(0)->PunchScale({1, 1}, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(Places(group), "[0,0 20x20][60,0 20x20]");

    // A width is an input, so the group places both children again and the tweened one returns to
    // its row.
    group.Child(0)->SetWidth(30);
    RunFrames();
    EXPECT_EQ(Places(group), "[0,0 30x20][30,0 20x20]");
}

TEST_F(LayoutGroupTest, NestedSizesSettleInOnePassAndAtOnceOnRequest)
{
    Node& column = Build(R"(<VerticalLayout class="ContentFitter" fit="y" size="300 0" control="y" expand="x">
        <VerticalLayout control="y" expand="x" padding="10"><Text name="Words" text="Hi" font-size="40"/></VerticalLayout>
        <Node size="20"/>
      </VerticalLayout>)");
    Text& words = *column.GetComponentInChildren<Text>();
    RunFrames();
    const float oneLine = words.Height();
    // 300 less the padding of 10 on both sides.
    EXPECT_EQ(words.Width(), 280);
    // The 40 are the inner padding above and below and the node of 20.
    EXPECT_FLOAT_EQ(column.Height(), oneLine + 40);

    // RebuildNow has to work on an inactive column and with no frame in between. Widths must
    // settle before heights, as the text wraps at 280 and its height follows from that.
    column.SetActive(false);
    words.SetText("Far too many words for a single line of it");
    Layout::RebuildNow(column);
    EXPECT_GT(words.Height(), 2 * oneLine);
    EXPECT_FLOAT_EQ(column.Height(), words.Height() + 40);
}
