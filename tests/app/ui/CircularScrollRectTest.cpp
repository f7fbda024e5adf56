/*
 * Scrolls long lists in a small viewport and checks that only the slots in sight have views. Make
 * builds a list whose fill callback notes each index in m_Filled; a test then shows, moves or
 * refreshes the list and compares the notes with the views that are active.
 */
#include "app/ui/CircularScrollRect.h"

#include "engine/ui/ScrollView.h"
#include "support/Gestures.h"
#include "support/SceneTest.h"

using Items = std::vector<int>;

namespace
{
// Slots 100 apart in a viewport of 250.
class CircularScrollRectTest : public SceneTest
{
protected:
    CircularScrollRect& Make(const std::string& attributes = "")
    {
        // A cell of 90 and a spacing of 10 make up the 100 from slot to slot.
        Node& node = Build(R"(<ScrollView class="CircularScrollRect" size="250" m_Spacing="10" )" + attributes + R"(>
            <Node name="Content" fill="0"/><Node name="m_CellGameObject" size="90"/></ScrollView>)");
        m_View = node.GetComponent<ScrollView>();
        auto& list = *node.GetComponent<CircularScrollRect>();
        list.Init(&m_Owner, [this](Node&, int index) { m_Filled.push_back(index); });
        return list;
    }

    // Empties the record, so the next check sees only the fills made after this one.
    Items Filled() { return std::exchange(m_Filled, {}); }
    Items Shown() const
    {
        Items shown;
        for (const Node* view : m_View->Content().Children())
            if (view->IsActive())
                shown.push_back(std::stoi(view->Name()));
        // Reused views need not lie in the order of their indices.
        std::ranges::sort(shown);
        return shown;
    }

    Owner m_Owner;
    Ref<ScrollView> m_View;
    Items m_Filled;
};
} // namespace

TEST_F(CircularScrollRectTest, OnlySlotsInSightHaveViews)
{
    const struct
    {
        const char* attributes;
        int count;
        // A vertical list counts this from one, so 11 puts slot 10 first; the horizontal list puts
        // slot 11 first. The 99 is limited to the end of the list, where slots 37 to 39 are in
        // sight.
        int index;
        // Nine items in rows of two need five rows: 500 plus the margins of 60 and 5 gives 565.
        // Content is never smaller than the viewport, so a single item still gives 250.
        Vec2 contentSize;
        Items shown;
    } cases[] = {
        {"", 1, 0, {250, 250}, {0}},
        {"", 40, 1, {250, 4000}, {0, 1, 2}},
        {"", 40, 11, {250, 4000}, {10, 11, 12}},
        {"", 40, 99, {250, 4000}, {37, 38, 39}},
        {R"(m_Row="2" Top="60" Bottom="5")", 9, 0, {250, 565}, {0, 1, 2, 3}},
        {R"(m_Direction="Horizontal")", 40, 11, {4000, 250}, {11, 12, 13}},
    };
    for (const auto& [attributes, count, index, contentSize, shown] : cases)
    {
        Make(attributes).ShowList(count, index);
        RunSeconds(0.5f);
        EXPECT_EQ(m_View->Content().Size(), contentSize) << attributes << index;
        EXPECT_EQ(Shown(), shown) << attributes << index;
        EXPECT_EQ(Filled(), shown) << attributes << index;
    }
}

TEST_F(CircularScrollRectTest, ViewsAreReusedAndRefilled)
{
    CircularScrollRect& list = Make();
    list.ShowList(20);
    const Node* first = list.Find("0");
    list.ShowList(40);
    EXPECT_EQ(list.Find("0"), first);
    list.ShowList(2);
    EXPECT_EQ(Shown(), (Items{0, 1}));

    list.ShowList(40);
    list.SetPosition(21);
    RunFrames();
    EXPECT_EQ(Shown(), (Items{20, 21, 22}));
    // Three views serve all 40 slots, because those that scroll out are used again.
    EXPECT_EQ(m_View->Content().ChildCount(), 3);
    // The viewport is 250 high and centred on zero, so slot 20 touches its top edge at 125.
    EXPECT_EQ(list.Find("20")->CanvasBounds().max.y, 125);

    Filled();
    // Counted from one, 21 is slot 20, the only one of these in sight. Slot 0 exists but has no
    // view, and -1, 0 and 41 are outside the list, so they must be ignored.
    for (const int fromOne : {-1, 0, 1, 21, 41})
        list.UpdateCell(fromOne);
    list.UpdateList();
    EXPECT_EQ(Filled(), (Items{20, 20, 21, 22}));
}

TEST_F(CircularScrollRectTest, AGlideLocksScrollingUntilItArrivesOrIsHidden)
{
    CircularScrollRect& list = Make();
    list.ShowList(40);
    list.TweenMoveToPos(31, 5);
    // The second glide replaces the first. If the first one went on, the list would not stand at
    // slot 10 after one second.
    list.TweenMoveToPos(11, 0.5f);
    // The view is disabled during a glide, so this fling must not carry the list away from its
    // target.
    Gestures::Fling({}, {0, 100});
    EXPECT_FALSE(m_View->IsEnabled());
    RunSeconds(1);
    EXPECT_EQ(Shown(), (Items{10, 11, 12}));
    EXPECT_TRUE(m_View->IsEnabled());

    list.TweenMoveToPos(0, 1);
    // Hiding ends the glide early and must give scrolling back, or the list would stay locked when
    // shown again.
    list.SetActive(false);
    EXPECT_TRUE(m_View->IsEnabled());
}
