/*
 * Feeds butterflies to letter boxes and checks the flights they report, the clips they play and
 * the area they cover. A feeding changes the level's shared counts first and then tells one box's
 * view, which reports its flight after the delay. The remaining count belongs to the whole level,
 * so using it up through one box also puts the other to sleep.
 */
#include "board/effects/LetterBoxAni.h"

#include "board/ArcadeAssetManager.h"
#include "board/CellTest.h"
#include "engine/render/rig/Rig.h"
#include "support/DrawnBoard.h"

namespace
{
// Two boxes in a level that wants five butterflies.
class LetterBoxAniTest : public CellTest
{
protected:
    LetterBoxAniTest()
    {
        Remaining() = 5;
        ArcadeAssetManager::Instance().SetCurrentLevel(m_Level.get());
        for (int box : {0, 1})
            m_Views.push_back(&Show(*m_Level->GetCellData({0, box}), {box * 114.0f, 0}));
    }

    int& Remaining() { return m_Level->m_ButterflyRemainDic[ButterflyType::Butterfly]; }
    PlanetBody& Body(int box) { return m_Level->m_PlanetBodyDic[PlanetKind::LetterBox][box]; }
    const std::string& ClipOf(int box)
    {
        return m_Views[box]->GetComponentInChildren<LetterBoxAni>()->GetComponentInChildren<Rig>()->ClipName();
    }

    void Feed(int box, int count, float delay)
    {
        Body(box).m_FindNum += count;
        Remaining() -= count;
        m_Views[box]->UpdateLetterBoxState(delay);
    }

    // Member initialisers run before the constructor's body, so the level exists when the boxes
    // are shown and flights are recorded from the start.
    std::unique_ptr<ArcadeCollectHistory> m_Level = DrawnBoard("L L 1 9").Start();
    std::vector<CellItem*> m_Views;
    const Events& m_Flights = Record(EventName::ArcadeCollectButterfly);
};
} // namespace

TEST_F(LetterBoxAniTest, EveryFeedingReachesTheGoalBarHoweverFastTheyCome)
{
    Feed(1, 1, 0.3f);
    Feed(1, 2, 0.3f);
    EXPECT_TRUE(m_Flights.empty());
    RunSeconds(0.5f);
    EXPECT_EQ(ClipOf(1), "out");
    // This feeding comes while the clip of the earlier ones still plays.
    Feed(1, 1, 0);
    RunSeconds(0.9f);

    std::vector<int> counts;
    for (const EventInfo& flight : m_Flights)
    {
        EXPECT_EQ(flight.ValueList[1].As<Vec2>(), m_Views[1]->GetCellPosition());
        counts.push_back(flight.ValueList[2].As<int>());
    }
    // One flight for each feeding, in order, with its own count: the first two are not merged into
    // a 3 although they fall due together.
    EXPECT_EQ(counts, (std::vector{1, 2, 1}));
    EXPECT_EQ(ClipOf(1), "loop");
}

TEST_F(LetterBoxAniTest, TheLastButterfliesPutEveryBoxToSleep)
{
    const Events& finishes = Record(EventName::ArcadeCollectButterflyFinish);
    Feed(0, 5, 2);
    // The finish is reported once and at once, without waiting for the 2 s delay of the flight.
    EXPECT_EQ(finishes.size(), 1u);
    RunSeconds(4);
    EXPECT_EQ(ClipOf(0), "finish_loop");
    EXPECT_EQ(ClipOf(1), "finish_loop");

    Feed(1, 1, 0);
    RunSeconds(0.1f);
    // Only the first feeding flew; one that comes after the goal is met adds no flight.
    EXPECT_EQ(m_Flights.size(), 1u);

    // The boxes that heard of the end in the pool are awake in the next level.
    Remaining() = 5;
    m_Views.push_back(&Show(*m_Level->GetCellData({0, 0})));
    EXPECT_EQ(ClipOf(2), "loop");
}

TEST_F(LetterBoxAniTest, ALargeBoxCoversTheCellsAboveAndLeftOfItsOwn)
{
    Body(0).m_Size = 2;
    const Rect bounds = Show(*m_Level->GetCellData({0, 0})).GetComponentInChildren<LetterBoxAni>()->CanvasBounds();
    // A cell of 110 units around the origin spans -55 to 55. The second cell lies 114 further left
    // and up, which gives -55 - 114 = -169 and 55 + 114 = 169.
    EXPECT_EQ(bounds.min, (Vec2{-169, -55}));
    EXPECT_EQ(bounds.max, (Vec2{55, 169}));
}
