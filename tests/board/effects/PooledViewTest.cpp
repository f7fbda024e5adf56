/*
 * Takes effect views from the asset manager's pool, plays them through simulated time and checks
 * their clips, visibility, drawing order and end. The views hang under a parent node and read
 * their counts from the level that was last made current. Some listen to events, so several cases
 * change the level's data and then trigger the event that makes a view read it. What one use
 * leaves in a view or in the manager must not show in the next, which is why some cases show a
 * view twice or set the level again.
 */
#include "board/ArcadeAssetManager.h"
#include "board/CellTest.h"
#include "board/effects/FireFlyAni.h"
#include "board/effects/FloorAni.h"
#include "board/effects/FrogHeartAni.h"
#include "board/effects/StoneAni.h"
#include "board/effects/TargetNumAni.h"
#include "board/effects/WebAni.h"
#include "engine/render/rig/Rig.h"
#include "engine/ui/Mask.h"
#include "support/DrawnBoard.h"

namespace
{
// Makes a small drawn level current before each test, since the views look up their data there.
class PooledViewTest : public CellTest
{
protected:
    PooledViewTest() { m_Assets.SetCurrentLevel(m_Level.get()); }

    // Dereferences what it finds without a check, so the name must belong to a node with a Rig.
    static Rig& RigOf(const SceneObject& view, std::string_view name) { return *view.Find(name)->GetComponent<Rig>(); }

    std::unique_ptr<ArcadeCollectHistory> m_Level = DrawnBoard("1* 2! 3? 9").Start();
    ArcadeAssetManager& m_Assets = ArcadeAssetManager::Instance();
    Node& m_Parent = *InstantiateText(R"(<Node size="110 110"/>)", nullptr);
};
} // namespace

TEST_F(PooledViewTest, AFireFlyFliesToItsCellAndOnlyThenShowsItsCount)
{
    using Clips = std::vector<std::string>;
    const struct
    {
        FireFlyType type;
        bool isFind;
        const char* rig;
        Clips clips;
    } cases[] = {
        {FireFlyType::Common, false, "m_BatAni", {"take off", "flyloop", "landing", "landingloop"}},
        {FireFlyType::Ice, true, "m_BatAni", {"flyloop", "releaseskill", "landing", "landingloop"}},
        {FireFlyType::SuperIce, false, "m_GhostAni", {"take off", "flyloop", "releaseskill", "landing", "landingloop"}},
    };
    for (const auto& [type, isFind, rig, clips] : cases)
    {
        FireFlyAni& view = m_Assets.UseFireFlyAni(&m_Parent);
        view.UpdateFireFlyCell(type, {1, 2}, isFind, false);
        // A found fire fly sets out three units to the side, any other one unit.
        EXPECT_FLOAT_EQ(std::abs(view.GetPosition().x), isFind ? 3 : 1);

        Clips played;
        // Looks every 0.1 s for 3 s, the first time before any time has passed, and notes a clip
        // only when it differs from the last. The list is thus the order of the clips, however
        // long each one runs.
        for (int step = 0; step < 30; ++step, RunSeconds(0.1f))
        {
            const std::string& clip = RigOf(view, rig).ClipName();
            if (played.empty() || played.back() != clip)
                played.push_back(clip);
            // The count must stay hidden through the whole flight, so this is checked at each look
            // and not just at the end.
            EXPECT_EQ(RigOf(view, "m_ProgressAni").IsActive(), clip == "landingloop");
        }
        EXPECT_EQ(played, clips);
        EXPECT_EQ(view.GetPosition(), Vec2{});
        view.Recycle();
    }
}

TEST_F(PooledViewTest, AFireFlyLosesAStarOnlyWhenItsOwnCountFalls)
{
    m_Level->m_FireFlyPairDic[FireFlyType::Common] = 0;
    FireFlyAni& view = m_Assets.UseFireFlyAni(&m_Parent);
    view.Show(FireFlyType::Common, false, false);
    const Rig& counter = RigOf(view, "m_ProgressAni");
    EventManager& events = EventManager::Instance();

    // Neither of the first two events may cost a star: this one finds the count unchanged, and the
    // next one is for another type although this type's count has risen by then.
    events.TriggerEvent(EventName::FireFlyUpdateProgress, FireFlyType::Common);
    m_Level->m_FireFlyPairDic[FireFlyType::Common] = 1;
    events.TriggerEvent(EventName::FireFlyUpdateProgress, FireFlyType::Ice);
    EXPECT_EQ(counter.ClipName(), "5");
    EXPECT_EQ(counter.ClipName(1), "");

    events.TriggerEvent(EventName::FireFlyUpdateProgress, FireFlyType::Common);
    // A count of 0 shows as 5 and a count of 1 as 4; the loss itself plays on the second track.
    EXPECT_EQ(counter.ClipName(), "4");
    EXPECT_EQ(counter.ClipName(1), "jian1");
}

TEST_F(PooledViewTest, AFireFlysCountIsDrawnOverItInAGuideAndOnTheBoard)
{
    FireFlyAni& view = m_Assets.UseFireFlyAni(&m_Parent);
    // The same view is shown twice, so the second round also proves that the guide's higher orders
    // 6 and 7 are replaced by 1 and 2. In both the counter is one above the creature.
    for (const auto& [isGuide, creature, counter] : {std::tuple{true, 6, 7}, {false, 1, 2}})
    {
        view.Show(FireFlyType::Common, false, isGuide);
        for (const char* rig : {"m_BatAni", "m_GhostAni"})
            EXPECT_EQ(RigOf(view, rig).OwnSorting(), (Sorting{SortingLayer::UI, creature})) << rig << isGuide;
        EXPECT_EQ(RigOf(view, "m_ProgressAni").OwnSorting(), (Sorting{SortingLayer::UI, counter})) << isGuide;
    }
}

TEST_F(PooledViewTest, AFireFlyScrolledOutOfTheBoardIsNotSeen)
{
    Node& viewport = *InstantiateText(R"(<Mask size="400 400"/>)", nullptr);
    FireFlyAni& view = m_Assets.UseFireFlyAni(&viewport);
    view.Show(FireFlyType::Common, false, false);
    // The mask is 400 high and reaches 200 units up and down, so 145 is inside it and 220 outside.
    for (const auto& [y, alpha] : {std::pair{145, 1}, {220, 0}, {-145, 1}, {-220, 0}})
    {
        view.SetAnchoredY(y);
        // The rigs follow the new position only once time has run.
        RunSeconds(0.05f);
        for (const char* rig : {"m_BatAni", "m_ProgressAni"})
            EXPECT_EQ(RigOf(view, rig).Alpha(), alpha) << rig << " " << y;
    }
}

TEST_F(PooledViewTest, FrogsWaitForTheStartButOneShownLaterIsThereAtOnce)
{
    // Each call takes another view from the pool, so earlier frogs stay as they are while later
    // ones are shown.
    const auto frogWith = [this](int plies) -> Rig& {
        FrogHeartAni& view = m_Assets.UseFrogHeartAni(&m_Parent);
        view.Show(IceType::Frog, plies);
        return RigOf(view, "_frogAni");
    };
    const Rig& guard = frogWith(1);
    const Rig& diver = frogWith(0);
    EXPECT_FALSE(guard.IsActive());

    EventManager::Instance().TriggerEvent(EventName::ArcadeStart);
    EXPECT_TRUE(guard.IsActive());
    // A frog without plies is under water, so the start must not bring it up.
    EXPECT_FALSE(diver.IsActive());
    EXPECT_TRUE(frogWith(1).IsActive());
    EXPECT_FALSE(frogWith(0).IsActive());

    // Setting the level again takes back the start, and even a frog with plies waits once more.
    m_Assets.SetCurrentLevel(m_Level.get());
    EXPECT_FALSE(frogWith(1).IsActive());
}

TEST_F(PooledViewTest, AFrogDivesAndComesBackWithItsPlies)
{
    EventManager::Instance().TriggerEvent(EventName::ArcadeStart);
    FrogHeartAni& view = m_Assets.UseFrogHeartAni(&m_Parent);
    view.Show(IceType::Frog, 1);
    const Rig& frog = RigOf(view, "_frogAni");

    // The end of the tap's wobble must not cut the dive short.
    view.Click();
    view.PlayFindAni(0, 0.6f);
    // The dive is delayed by 0.6 s. At 1.1 s it is half a second old and still playing; at 1.3 s
    // it is over and the frog is hidden.
    RunSeconds(1.1f);
    EXPECT_TRUE(frog.IsActive());
    EXPECT_EQ(frog.ClipName(1), "in");
    RunSeconds(0.2f);
    EXPECT_FALSE(frog.IsActive());

    // The same view gets a ply back, so what the dive did to it must be undone.
    view.PlayFindAni(1, 0);
    RunSeconds(1);
    EXPECT_TRUE(frog.IsActive());
    EXPECT_NEAR(frog.BoneTransform("browR").origin.x, 30, 1);
}

TEST_F(PooledViewTest, AFloorHasAPointForEachTakeLeftAndItsDoorEndsOpen)
{
    FloorAni& floor = m_Assets.UseFloorAni(&m_Parent);
    // Counts the active points only, as the others stay in the tree switched off.
    const auto points = [&] { return std::ranges::count_if(floor.Find("_pointsObj")->Children(), &Node::IsActive); };
    floor.Show(FlipType::Floor, 2);
    // There is one point more than the number given: 2 shows three points and 0 shows one.
    EXPECT_EQ(points(), 3);

    floor.UpdateProgress(1);
    // At 0.3 s the door is nearly shut. The next update comes in the middle of that movement, and
    // the door must still end at its full size.
    RunSeconds(0.3f);
    EXPECT_LT(floor.Find("_imgDoor")->Height(), 30);
    floor.UpdateProgress(0);
    EXPECT_EQ(points(), 1);
    RunSeconds(0.7f);
    EXPECT_EQ(floor.Find("_imgDoor")->Size(), (Vec2{78, 78}));
}

TEST_F(PooledViewTest, ViewsThatEndThemselvesReportOnceAndLeaveNothingBehind)
{
    int reports = 0;
    // The callback is bound to the parent node, which outlives the views that report through it.
    const Callback<void()> report{&m_Parent, [&] { ++reports; }};
    m_Assets.UseStoneAni(&m_Parent).PlayBreakAni(0.2f);
    m_Assets.UseWebAni(&m_Parent).PlayFindAni();
    m_Assets.UseFloorAni(&m_Parent).PlayCollectAni(report);
    m_Assets.UseTargetNumAni(&m_Parent).PlayNumberCarnivalAni(3, {1, 1}, report);
    m_Assets.UseTargetNumAni(&m_Parent).PlayNumberCarnivalFallAni(4, {1, 1}, {2, 0}, report);
    TargetNumAni& badge = m_Assets.UseTargetNumAni(&m_Parent);
    badge.PlayFindNumAni(5, {1, 1}, report);

    RunSeconds(1.25f);
    // Six views are playing but only four were given the callback. Three have reported by 1.25 s
    // and the last one does so by 2 s.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(badge.AnchoredPosition(), (Vec2{191, 196}));
    RunSeconds(0.75f);
    EXPECT_EQ(reports, 4);
    // Nobody recycles the views here, so an empty parent means that each one took itself away.
    EXPECT_EQ(m_Parent.ChildCount(), 0);
}
