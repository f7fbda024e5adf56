/*
 * Feeds slimes and pots with neighbouring numbers and follows their clips, flying numbers,
 * progress and the event that reports them collected. Each step has two halves in a fixed order:
 * Feed changes the body in the rules, then an update call on the cell plays that change after a
 * delay. The bodies are found through the asset manager, so the fixture gives it the level before
 * it shows the cell.
 */
#include "board/ArcadeAssetManager.h"
#include "board/CellTest.h"
#include "board/effects/PlanetAni.h"
#include "board/effects/WeakSlimeAni.h"
#include "engine/render/rig/Rig.h"
#include "engine/ui/Slider.h"
#include "support/DrawnBoard.h"

namespace
{
// One slime or pot on its cell, with a 1 and a 9 to its right and below.
class BodyViewTest : public CellTest
{
protected:
    void Start(const std::string& token)
    {
        m_Level = DrawnBoard(token + " 1 / 9 3g").Start();
        ArcadeAssetManager::Instance().SetCurrentLevel(m_Level.get());
        // 192 canvas units put the cell at x = 1 in the world, the position expected in the event.
        m_Cell = &Show(*m_Level->GetCellData({0, 0}), {192, 0});
    }

    // The manager gives out the body as const, but a meal has to change it.
    PlanetBody& Body() { return const_cast<PlanetBody&>(*ArcadeAssetManager::Instance().GetPlanetBody({0, 0})); }
    // One meal is two numbers, so a body that needs 2 is full after a single call.
    void Feed() { Body().FindCellData({m_Level->GetCellData({0, 1}), m_Level->GetCellData({1, 0})}); }

    template <class Part>
    Part* PartOfBody()
    {
        // Null once the body has gone back to the pool, which is how the tests see that it has
        // left the cell.
        BodyView* view = m_Cell->GetComponentInChildren<BodyView>();
        return view ? view->GetComponentInChildren<Part>() : nullptr;
    }

    std::unique_ptr<ArcadeCollectHistory> m_Level;
    CellItem* m_Cell = nullptr;
    const Events& m_Collected = Record(EventName::ArcadeCollectPlanet);
};
} // namespace

TEST_F(BodyViewTest, AFullSlimeIsCollectedAfterItsMealAndItsSkill)
{
    // The event must come within 0.1 seconds of the time given. A skill adds two seconds, 3.7
    // against 1.7, and the last case skips it because the level is already complete.
    const struct
    {
        const char* token;
        bool isComplete;
        PlanetKind kind;
        const char* lastClip;
        float seconds;
    } cases[] = {
        {"Y2", false, PlanetKind::planet1, "openmouth", 1.7f},
        {"B2", false, PlanetKind::planet2, "releaseskill_shake", 3.7f},
        {"G2", false, PlanetKind::planet3, "releaseskill_life", 3.7f},
        {"B2", true, PlanetKind::planet2, "openmouth", 1.7f},
    };
    for (const auto& [token, isComplete, kind, lastClip, seconds] : cases)
    {
        SCOPED_TRACE(token);
        // The list keeps the events of earlier cases, so only its growth counts.
        const size_t before = m_Collected.size();
        Start(token);
        Feed();
        m_Cell->UpdatePlanetState(isComplete, 0.3f);
        RunSeconds(seconds - 0.1f);
        EXPECT_EQ(PartOfBody<Rig>()->ClipName(), lastClip);
        EXPECT_EQ(m_Collected.size(), before);

        RunSeconds(0.2f);
        ASSERT_EQ(m_Collected.size(), before + 1);
        EXPECT_EQ(m_Collected.back().ValueList[0].As<PlanetKind>(), kind);
        EXPECT_FLOAT_EQ(m_Collected.back().ValueList[1].As<Vec2>().x, 1);
        EXPECT_FALSE(PartOfBody<Rig>());
        m_Cell->Recycle();
    }
}

TEST_F(BodyViewTest, ASlimeEatsEveryNumberOfMealsThatOverlap)
{
    Start("Y8");
    m_Cell->UpdatePlanetState(false, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(PartOfBody<Rig>()->ClipName(), "loop");

    // The second meal starts 0.2 seconds after the first, while the first is still waiting out its
    // delay of 0.3.
    for (int meal = 0; meal < 2; ++meal)
    {
        Feed();
        m_Cell->UpdatePlanetState(false, 0.3f);
        RunSeconds(0.2f);
    }
    RunSeconds(0.2f);
    // 0.6 seconds after the first meal both are in the air, two numbers each. Children 2 and 3 are
    // from the later meal and are still close to the cells they came from.
    const Node& numbers = *m_Cell->Find("m_NumParent");
    ASSERT_EQ(numbers.ChildCount(), 4);
    EXPECT_EQ(numbers.Child(2)->AnchoredPosition(), (Vec2{114, 2}));
    EXPECT_EQ(numbers.Child(3)->AnchoredPosition(), (Vec2{0, -112}));
    EXPECT_EQ(PartOfBody<Rig>()->ClipName(1), "eyeright");

    RunSeconds(1.5f);
    EXPECT_EQ(numbers.ChildCount(), 0);
    // Two meals of two numbers: none was lost when the second overlapped the first.
    EXPECT_EQ(PartOfBody<Slider>()->Value(), 4);
    EXPECT_EQ(PartOfBody<Rig>()->ClipName(), "loop");
}

TEST_F(BodyViewTest, ATapOpensASlimesBubbleAndAnyOtherTouchClosesIt)
{
    Start("Y8");
    // No update call follows, so the 2 of 2/8 comes from the rules and not from a meal that was
    // played.
    Feed();
    m_Cell->PlanetClick();
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows(*m_Cell, "m_ProgressText"));
    EXPECT_EQ(m_Cell->Find("m_ProgressText")->GetComponent<Text>()->GetText(), "2/8");

    EventManager::Instance().TriggerEvent(EventName::PlanetCloseProgress);
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows(*m_Cell, "m_ProgressText"));
}

TEST_F(BodyViewTest, ASlimeRecycledInItsSkillReportsNothingAndComesBackWhole)
{
    // Without a delay the meal lasts about 1.4 seconds and the skill until 3.4, so one recycling
    // falls into the meal and the other into the skill.
    for (float seconds : {0.6f, 2.0f})
    {
        Start("B2");
        Feed();
        m_Cell->UpdatePlanetState(false, 0);
        RunSeconds(seconds);
        m_Cell->Recycle();

        Start("Y8");
        // Longer than the rest of the old skill, so a report left running would have come by now.
        // The new slime must not inherit a hidden slider or a skill clip.
        RunSeconds(4);
        EXPECT_TRUE(m_Collected.empty());
        EXPECT_EQ(PartOfBody<Rig>()->ClipName(), "loop");
        EXPECT_TRUE(PartOfBody<Slider>()->IsActive());
        // Looks at the pooled views under the manager, where numbers caught in flight could have
        // stayed behind.
        for (PlanetAni* view : ArcadeAssetManager::Instance().GetComponentsInChildren<PlanetAni>())
            EXPECT_EQ(view->Find("m_NumParent")->ChildCount(), 0);
        m_Cell->Recycle();
    }
}

TEST_F(BodyViewTest, APotOpensAFlowerForEachMoveAndBurstsWithTheThird)
{
    Start("P");
    EXPECT_EQ(PartOfBody<Rig>()->ClipName(), "1hua_static");
    for (const std::string clip : {"2hua", "3hua"})
    {
        Feed();
        m_Cell->UpdateSlimeWeakState(0.2f);
        // 0.1 seconds past the delay the opening clip is running; 1.1 seconds later the pot rests
        // in the matching static clip.
        RunSeconds(0.3f);
        EXPECT_EQ(PartOfBody<Rig>()->ClipName(), clip);
        RunSeconds(1.1f);
        EXPECT_EQ(PartOfBody<Rig>()->ClipName(), clip + "_static");
    }
    EXPECT_TRUE(m_Collected.empty());

    Feed();
    m_Cell->UpdateSlimeWeakState(0.2f);
    RunSeconds(0.3f);
    EXPECT_EQ(m_Collected.size(), 1u);
    // The pot is hidden as it bursts but still on the cell. The view goes back to the pool within
    // the next half second, after the burst.
    EXPECT_FALSE(PartOfBody<Rig>()->IsActive());
    RunSeconds(0.5f);
    EXPECT_FALSE(PartOfBody<Rig>());
}
