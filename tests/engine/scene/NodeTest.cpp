/*
 * Checks the life of nodes and components: hooks, routines, delayed calls, scene changes, pausing
 * and reparenting. A recording component writes each hook and routine step into a diary owned by
 * the fixture, and the tests compare the diary after a chosen number of frames. Time moves only
 * when a test runs frames or ticks the clock, which makes the order of entries exact.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
using Diary = std::vector<std::string>;

class Recorder : public Component
{
public:
    // The diary must be set before any hook can run, since it is used without a check.
    void Note(const std::string& what) { m_Diary->push_back(Name() + ' ' + what); }

    Routine Count(double seconds)
    {
        Note("begin");
        co_await Pause(seconds);
        Note("waited");
        // Resumes after the timed calls of the same frame, which puts "end" last even when
        // everything falls due at once.
        co_await EndOfFrame();
        Note("end");
    }

    Routine DestroySelf()
    {
        co_await NextFrame();
        // Destruction is put off, so the routine may go on using its object up to the next
        // suspension.
        DestroyNode();
        // Deactivating ends the routine, but code already running continues until it next
        // suspends. "still here" is therefore noted and "never" is not.
        SetActive(false);
        Note("still here");
        co_await Pause(0);
        Note("never");
    }

    Diary* m_Diary = nullptr;
    // Runs inside OnDestroy, the last moment at which the component can still act on its children.
    Action m_LastWish;

private:
    static Routine Pause(double seconds) { co_await Wait(seconds); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnDestroy() override
    {
        Note("destroy");
        if (m_LastWish)
            m_LastWish();
    }
};

class NodeTest : public SceneTest
{
protected:
    // Clears the world while the diary still exists, because the destroy hooks write into it.
    void TearDown() override { World::Instance().Clear(); }

    Recorder& AddSleeper(SceneObject& parent, std::string_view name)
    {
        Node& node = parent.AddChild(name);
        // The node sleeps before the component is added, so OnCreate cannot run until the diary is
        // in place.
        node.SetActive(false);
        Recorder& recorder = node.AddComponent<Recorder>();
        recorder.m_Diary = &m_Diary;
        return recorder;
    }

    Recorder& AddRunning(SceneObject& parent, std::string_view name)
    {
        Recorder& recorder = AddSleeper(parent, name);
        recorder.SetActive(true);
        RunFrames();
        // Throws away the entries from starting up, so a test sees only what it causes itself.
        Take();
        return recorder;
    }

    Diary Take() { return std::exchange(m_Diary, {}); }

    Diary m_Diary;
};

void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
}
} // namespace

TEST_F(NodeTest, HooksRunOnceAndInOrder)
{
    Recorder& outer = AddSleeper(Scene(), "outer");
    const Ref<Recorder> inner = AddSleeper(outer, "inner");
    inner->SetActive(true);
    RunFrames();
    // The inner node is active itself, but no hook runs while its parent is inactive.
    EXPECT_THAT(Take(), ElementsAre());

    outer.SetActive(true);
    // Children are created and enabled before their parent.
    EXPECT_THAT(Take(), ElementsAre("inner create", "inner enable", "outer create", "outer enable"));
    RunFrames(2);
    inner->SetActive(false);
    inner->SetActive(true);
    outer.DestroyNode();
    // Toggling repeats enable and disable but not create or first. The destroy leaves no trace yet
    // because it waits for the next frame.
    EXPECT_THAT(Take(), ElementsAre("inner first", "outer first", "inner disable", "inner enable"));
    EXPECT_TRUE(inner);

    RunFrames();
    // Destruction goes the other way, with the parent finished before its child starts.
    EXPECT_THAT(Take(), ElementsAre("outer disable", "outer destroy", "inner disable", "inner destroy"));
    EXPECT_FALSE(inner);
}

TEST_F(NodeTest, AnOwnerCanRescueABorrowedChildAsItGoes)
{
    Recorder& dialog = AddRunning(Scene(), "dialog");
    const Ref<Recorder> badge = AddRunning(dialog, "badge");
    // The parent's OnDestroy runs before its children are destroyed, so moving the badge out at
    // that point saves it.
    dialog.m_LastWish = [badge] { badge->SetParent(nullptr); };

    dialog.DestroyNode();
    RunFrames();

    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->IsLive());
}

TEST_F(NodeTest, RoutinesAndInvokesKeepTheirOrderOverALongFrame)
{
    Recorder& a = AddRunning(Scene(), "a");
    a.Invoke(0.03, [&] { a.Note("late"); });
    a.Invoke(0.02, [&] { a.Note("tie"); });
    const JobHandle routine = a.StartRoutine(a.Count(0.02));
    a.Invoke(0, [&] { a.Note("soon"); });
    a.Invoke(0, [&] { a.Note("stopped"); }).Stop();
    // A routine runs at once up to its first wait, while even a call with no delay waits for a
    // frame.
    EXPECT_THAT(Take(), ElementsAre("a begin"));

    Clock::Tick(1);
    RunFrames();

    // Entries follow their due times, not the order in which they were made. "tie" and the routine
    // are both due at 0.02, so the one requested first goes first.
    EXPECT_THAT(Take(), ElementsAre("a soon", "a tie", "a waited", "a late", "a end"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(NodeTest, DeactivatingEndsRoutinesButNotInvokes)
{
    Recorder& a = AddRunning(Scene(), "a");
    a.StartRoutine(a.Count(0.5));
    a.Invoke(0.5, [&] { a.Note("invoked"); });
    a.SetActive(false);
    // Starting a routine on an inactive node does nothing, so there is no second "begin".
    a.StartRoutine(a.Count(0));

    // The call is due after 0.5 s, which is 30 frames at 60 a second; one frame fewer must not
    // trigger it.
    RunFrames(29);
    EXPECT_THAT(Take(), ElementsAre("a begin", "a disable"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a invoked"));
}

TEST_F(NodeTest, AnOwnerMayDestroyItselfInItsOwnRoutine)
{
    Recorder& a = AddRunning(Scene(), "a");
    a.StartRoutine(a.DestroySelf());
    a.Invoke(0.1, [] { FAIL() << "its owner is gone"; });

    RunSeconds(0.2f);

    EXPECT_THAT(Take(), ElementsAre("a disable", "a still here", "a destroy"));
}

TEST_F(NodeTest, AHeldSceneWaitsAndPersistentNodesOutliveTheChange)
{
    const Ref<Recorder> mortal = AddRunning(Scene(), "mortal");
    const Ref<Recorder> manager = AddRunning(Scene(), "manager");
    manager->MakePersistent();

    const auto load = World::Instance().LoadScene("Empty");
    // A held load may take any number of frames without touching the current scene.
    load->AllowActivation(false);
    RunFrames(3);
    EXPECT_TRUE(mortal);
    load->AllowActivation(true);
    RunFrames();

    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(World::Instance().SceneName(), "Empty");
    EXPECT_FALSE(mortal);
    EXPECT_TRUE(manager);
}

TEST_F(NodeTest, ASceneWhoseLayoutCannotBeBuiltFailsAtOnceAndTheCurrentOneGoesOn)
{
    const TempFolder content;
    // Two root elements are not well-formed XML, so the file is found but cannot be built.
    Files::Write(content.Path() + "/layouts/Scenes/Broken.xml", "<Node/><Node/>");
    Resources::AddFolder(content.Path());
    const Owner listener;
    int changes = 0;
    World::Instance().m_SceneChanged.Connect(&listener, [&changes] { ++changes; });
    const Ref<Recorder> running = AddRunning(Scene(), "running");

    for (const char* name : {"Missing", "Broken"})
    {
        const auto load = World::Instance().LoadScene(name);
        EXPECT_TRUE(load->IsDone() && load->HasFailed()) << name;
        EXPECT_THAT(Log::TakeContentErrors(), ElementsAre(HasSubstr(Format("layouts/Scenes/{0}.xml", name))));
        RunFrames(2);
        EXPECT_TRUE(running) << name;
        EXPECT_EQ(World::Instance().SceneName(), "") << name;
    }
    // A failed load must not announce a change of scene.
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(NodeTest, PauseAndResumeStayPairedWhenTwoSourcesOverlap)
{
    AddRunning(Scene(), "a");
    World& world = World::Instance();

    world.SetPaused("ad", true);
    world.SetPaused("window", true);
    // The window still holds the pause, so lifting the other one resumes nothing.
    world.SetPaused("ad", false);
    EXPECT_THAT(Take(), ElementsAre("a pause"));
    world.SetPaused("window", false);
    // Releasing a source a second time must not send another resume.
    world.SetPaused("window", false);
    EXPECT_THAT(Take(), ElementsAre("a resume"));
}

TEST_F(NodeTest, ReparentingCanKeepThePlaceOnScreen)
{
    Node& root = Build(R"(<Scene>
        <Node name="From" anchor="top" size="400 200" pos="0 -192"><Node name="Item" anchor="right" size="50"/></Node>
        <Node name="To" fill="100" scale="2" rotation="90"/>
    </Scene>)");
    Node& item = *root.Find("Item");
    // There are 192 canvas units to a world unit. The parent's centre is 192 below the top edge,
    // at 960 - 192 = 768, and 768 / 192 = 4.
    ExpectNear(item.WorldPosition(), {200 / 192.0f, 4});
    const Rect before = item.CanvasBounds();

    item.SetParent(root.Find("To"), KeepWorld::Yes);

    ExpectNear(item.CanvasBounds().min, before.min);
    ExpectNear(item.CanvasBounds().max, before.max);
    // The new parent is turned by 90, so the item needs -90 of its own to look unchanged.
    EXPECT_NEAR(item.Rotation(), -90, 1e-3);
}
