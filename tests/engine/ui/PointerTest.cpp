/*
 * Sends presses, moves and releases to small trees and checks which nodes hear of them, and in
 * what order. Listeners append what they are told to one string, and Heard hands that string over
 * and empties it, so each check sees only what is new. Touches are delivered over frames, not
 * inside the call that makes them, so frames must run before a result is read. The hit test is
 * also asked directly, without a touch.
 */
#include "engine/ui/Pointer.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "support/Gestures.h"
#include "support/SceneTest.h"

using namespace Gestures;

namespace
{
// Writes down what it is told.
class Listener : public Component, public PointerHandler
{
public:
    PointerKind Handles() const override { return m_Kinds; }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent& event) override { Note(event.m_IsDragging ? "dragged-click" : "click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

    PointerKind m_Kinds = PointerKind::None;
    // Must be set before the first event, as Note writes through it. Listen does so.
    std::string* m_Heard = nullptr;

private:
    // Entries look like "a.down" and are parted by single spaces, which makes the order of events
    // part of each comparison.
    void Note(const char* what) { *m_Heard += (m_Heard->empty() ? "" : " ") + Name() + "." + what; }
};

constexpr PointerKind Taps = PointerKind::Press | PointerKind::Click;

class PointerTest : public SceneTest
{
protected:
    // The node a lies at the centre and b to its right, both inside list, so list can take over
    // what they do not handle.
    PointerTest()
    {
        Build(R"(<Node name="list" size="800 800">
                   <Node name="a" size="200 200"/>
                   <Node name="b" size="200 200" pos="300 0"/>
                 </Node>)");
    }

    void Listen(const char* name, PointerKind kinds)
    {
        Listener& listener = Scene().Find(name)->AddComponent<Listener>();
        listener.m_Kinds = kinds;
        listener.m_Heard = &m_Heard;
    }
    std::string Heard() { return std::exchange(m_Heard, {}); }

    std::string m_Heard;
};

using HitTestTest = SceneTest;
} // namespace

TEST_F(HitTestTest, TheTopmostNodeThatStopsThePointerIsHit)
{
    // Each layout is probed at the centre of the canvas. The floor lies under it there, so a miss
    // gives "floor" and not nothing. With padding, the button spans 35 to 85, and 40 more on the
    // left take it to -5, past the centre. The turned bar would cover the centre if it lay flat,
    // but at 45 degrees its axis passes about 71 away.
    const struct
    {
        const char* what;
        const char* layout;
        bool isHit;
    } cases[] = {
        {"a later sibling", R"(<Blocker name="it" size="50"/>)", true},
        {"a plain picture", R"(<Image name="it" size="50"/>)", false},
        {"a hit target", R"(<Image name="it" size="50" hit="true" alpha="0"/>)", true},
        {"a progress bar", R"(<Slider name="it" size="50"/>)", false},
        {"padding", R"(<Button name="it" size="50" pos="60 0" hit-padding="40 0 0 0"/>)", true},
        {"padding on the other side", R"(<Button name="it" size="50" pos="60 0" hit-padding="0 0 40 0"/>)", false},
        {"turned away", R"(<Blocker name="it" size="300 20" pos="100 0" rotation="45"/>)", false},
        {"shrunk to nothing", R"(<Blocker name="it" size="50" scale="0"/>)", false},
        {"inactive", R"(<Node active="false"><Blocker name="it" size="50"/></Node>)", false},
        {"not blocking", R"(<Node blocks="false"><Blocker name="it" size="50"/></Node>)", false},
        {"a lower order", R"(<Blocker name="it" size="50" layer="UI" order="-1"/>)", false},
        {"a higher layer", R"(<Blocker name="it" size="50" layer="Dialog"/><Blocker size="50"/>)", true},
        {"masked", R"(<Mask size="50" pos="100 0"><Blocker name="it" size="500"/></Mask>)", false},
        {"out of its mask", R"(<Mask size="50" pos="100 0"><Blocker name="it" size="500" layer="UpUI"/></Mask>)", true},
        {"a hole", R"(<HoleMask name="it" class="Button" size="500" target="H"><Node name="H" size="90"/></HoleMask>)",
         false},
        {"beside a hole",
         R"(<HoleMask name="it" size="500" target="H"><Node name="H" size="90" pos="99 0"/></HoleMask>)", true},
    };
    for (const auto& [what, layout, isHit] : cases)
    {
        Node& root = Build(std::string(R"(<Node layer="UI"><Blocker name="floor" size="900"/>)") + layout + "</Node>");
        const Node* hit = Pointer::HitTest(World::Instance().CanvasToScreen({}));
        EXPECT_EQ(hit ? hit->Name() : "", isHit ? "it" : "floor") << what;
        // Otherwise this tree would still be there to be hit in the next case.
        root.SetActive(false);
    }
}

TEST_F(PointerTest, AClickNeedsTheReleaseOnThePressedNode)
{
    Listen("a", Taps | PointerKind::Hover);
    Listen("b", Taps | PointerKind::Hover);

    // The pointer is over b here, yet b hears nothing: entering takes a touch.
    Pointer::Move(World::Instance().CanvasToScreen({300, 0}));
    Tap(Vec2{});
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.click a.exit");

    Drag({}, {300, 0});
    // The release goes to the node that was pressed, even though the pointer has left it, and
    // there is no click.
    EXPECT_EQ(Heard(), "a.enter a.down a.exit b.enter a.up b.exit");

    Press({});
    Pointer::Cancel();
    RunFrames();
    // A cancelled touch still gives up and exit, so a pressed node can return to rest.
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.exit");
}

TEST_F(PointerTest, OnlyAnotherNodesDragCancelsTheClick)
{
    Listen("list", PointerKind::Drag);
    Listen("a", Taps);
    Listen("b", Taps | PointerKind::Drag);
    Pointer::SetDragThreshold(20);

    // A move of 40 is still a tap and one of 42 is a drag. When list takes the drag, a gets its up
    // at once and no click. When b drags itself, its click still comes, marked as dragged.
    const struct
    {
        Vec2 from;
        float distance;
        const char* heard;
    } cases[] = {
        {{0, 0}, 40, "a.down a.up a.click"},
        {{0, 0}, 42, "a.down a.up list.begin list.drag list.end"},
        {{300, 0}, 42, "b.down b.begin b.drag b.up b.dragged-click b.end"},
    };
    for (const auto& [from, distance, heard] : cases)
    {
        Press(from);
        MoveBy({0, distance});
        Release();
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(PointerTest, ANodeThatIsNotInteractableSwallowsTheTap)
{
    Listen("list", Taps);
    Listen("a", Taps);
    Node& button = *Scene().Find("a");
    const Vec2 centre = World::Instance().CanvasToScreen({});
    EXPECT_TRUE(Pointer::ClickTargetAt(centre).m_IsLive);

    Press({});
    // Changed between press and release: the up still arrives, but the click does not.
    button.SetInteractable(false);
    Release();
    EXPECT_EQ(Heard(), "a.down a.up");

    Tap(button);
    // The list behind hears nothing either, so a disabled button does not let taps through.
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Pointer::ClickTargetAt(centre).m_Node, &button);
    EXPECT_FALSE(Pointer::ClickTargetAt(centre).m_IsLive);
}

TEST_F(PointerTest, PollingSeesEveryPhaseOfEvenTheQuickestTap)
{
    // These three calls happen before any frame runs, and each frame then shows just one phase, so
    // none is lost.
    Pointer::Press({10, 10});
    Pointer::Release({10, 10});
    Pointer::Press({20, 20});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary})
    {
        RunFrames();
        EXPECT_EQ(Pointer::Phase(), phase);
        EXPECT_EQ(Pointer::WasReleasedThisFrame(), phase == TouchPhase::Ended);
    }
    MoveBy({2, 0});
    EXPECT_EQ(Pointer::Phase(), TouchPhase::Moved);

    // A press without a release before it ends the old touch first.
    Pointer::Press({30, 30});
    RunFrames();
    EXPECT_EQ(Pointer::Phase(), TouchPhase::Canceled);
    RunFrames();
    // The new touch takes over one frame after the old one was cancelled.
    EXPECT_EQ(Pointer::Position(), (Vec2{30, 30}));
}

TEST_F(PointerTest, ATouchOutlivesTheNodesThatItBeganOn)
{
    Listen("a", Taps | PointerKind::Hover | PointerKind::Drag);
    Press({});
    // The pressed node goes with its parent. The touch must go on without it, and nothing more may
    // be told to it, not even an exit.
    Scene().Find("list")->DestroyNode();
    RunFrames();
    MoveBy({0, 50});
    Release();
    EXPECT_EQ(Heard(), "a.enter a.down");
}
