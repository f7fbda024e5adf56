/*
 * Drives the lesson cards in two ways and reads the outcome from the scene. The first tests show
 * the guide prefab by itself and raise its events directly, while a GuideStart listener keeps the
 * latest on/off value. The others start real levels with the second tutorial still open and tap
 * whatever cells the screen offers at that moment. Cards slide and texts change over time, so a
 * wait has to come before positions, texts or targets are read.
 */
#include "app/core/EventManager.h"
#include "app/definitions/GameEnums.h"
#include "app/storage/PlayerDataModule.h"
#include "board/BoardBase.h"
#include "board/CellItem.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "puzzle/rules/HistoryBase.h"
#include "support/GameTest.h"

namespace
{
class GuideControllerTest : public GameTest
{
protected:
    void SetUp() override
    {
        Play("show Prefab/Game/GuideController");
        // Registered after the prefab is shown, so the flag follows GuideStart events raised from
        // then on, and the last one wins.
        EventManager::Instance().RegisterEvent(EventName::GuideStart, &World::Instance().Root(),
                                               [this](const EventInfo& info) { m_IsInGuide = info.Value.As<bool>(); });
    }

    static void ShowPlayMethod(GuideType type)
    {
        EventManager::Instance().TriggerEvent(EventName::ShowPlayMethodGuide, {type, Vec2(), Vec2{1, 0}});
    }
    static Node& Find(std::string_view name) { return *Screen::NodesNamed(name).at(0); }

    bool m_IsInGuide = false;
};
} // namespace

TEST_F(GuideControllerTest, TheCardLeavesOnlyToComeBackWithAnotherLesson)
{
    ShowPlayMethod(GuideType::SameNear);
    Play("wait 0.5\nsee Equal Numbers");
    const Vec2 inView = Find("m_TipRect").AnchoredPosition();

    // Asking for the lesson that is already up must not move the card: 0.3 seconds later it still
    // stands at exactly the same place.
    ShowPlayMethod(GuideType::SameNear);
    Play("wait 0.3");
    EXPECT_EQ(Find("m_TipRect").AnchoredPosition(), inView);

    // Another lesson sends the card away first. Half a second in it is above its place, and 1.2
    // seconds in it is back with the new text.
    ShowPlayMethod(GuideType::TenNear);
    Play("wait 0.5");
    EXPECT_GT(Find("m_TipRect").AnchoredPosition().y, 0);
    Play("wait 0.7\nsee Make Ten");
    EXPECT_TRUE(m_IsInGuide);
}

TEST_F(GuideControllerTest, TheLastCardHidesItself)
{
    ShowPlayMethod(GuideType::CollectAll);
    // Nobody taps this card. It is still up after 3 seconds, and by 3.6 it has gone and GuideStart
    // has reported false.
    Play("wait 3\nsee Collect Them All");
    EXPECT_TRUE(m_IsInGuide);
    Play("wait 0.6\nabsent m_TipRect");
    EXPECT_FALSE(m_IsInGuide);
}

TEST_F(GuideControllerTest, TheHoleReachesToTheGivenSidesAndTheMessageKeepsClearOfIt)
{
    const struct
    {
        Vec2 cell;
        // A bit set of the sides to reach out to. With no bits the hole ends 2 units out all
        // round. 1 | 8 moves the right and bottom edges out to 116, and 2 | 4 the left and top
        // ones.
        int sides;
        Vec2 offsetMin, offsetMax;
    } cases[] = {
        {{0, 0}, 0, {-2, -2}, {2, 2}},
        {{-2, 2}, 1 | 8, {-2, -116}, {116, 2}},
        {{2, -3.5f}, 2 | 4, {-116, -2}, {2, 116}},
    };
    for (const auto& [cell, sides, offsetMin, offsetMax] : cases)
    {
        SCOPED_TRACE(sides);
        EventManager::Instance().TriggerEvent(EventName::ShowCollectGuide, {GuideType::FireFly, cell, sides});
        Play("wait 0.5\nsee ELF");
        const Node& hole = Find("m_MaskSizeRect");
        EXPECT_EQ(hole.OffsetMin(), offsetMin);
        EXPECT_EQ(hole.OffsetMax(), offsetMax);

        const Rect box = Find("m_MessageBox").CanvasBounds();
        // The message may stand wholly below or wholly above the hole, whichever suits the cell,
        // but may not even touch it.
        EXPECT_TRUE(box.max.y < hole.CanvasBounds().min.y || box.min.y > hole.CanvasBounds().max.y);
        EXPECT_GT(box.min.y, Find("CollectMask").CanvasBounds().min.y);
    }
}

TEST_F(GameTest, ALessonOfTheSecondTutorialAllowsOnlyItsPairAndStartsAgainAfterQuitting)
{
    Play("include setup/consented.play\nset FirstGuideOver text 1\nset TutorialUser text 0\nplay 0\nwait 0.5");
    const std::vector<Node*> targets = Screen::TapTargets();
    // Two targets mean that the lesson's pair is all that can be tapped. The loop below relies on
    // both being cells.
    ASSERT_EQ(targets.size(), 2u) << Screen::State();
    for (const Node* target : targets)
        m_Driver.TapCell(target->GetComponent<CellItem>()->GetCellData()->m_Pos);
    Play("absent m_TipRect\nuntil m_PauseBtn");
    EXPECT_GT(Screen::Board()->GetHistory()->m_Score, 0);

    // Quitting in the middle of the lessons keeps neither the score nor the step, so the first
    // card is back.
    Play("restart\nplay 0\nwait 0.5\nsee Equal Numbers");
    EXPECT_EQ(Screen::Board()->GetHistory()->m_Score, 0);
}

namespace
{
// Follows the card's pair on a level of the second tutorial, as often as asked.
class SecondTutorialTest : public GameTest
{
protected:
    void Start(int level)
    {
        Play(Format("include setup/consented.play\nset FirstGuideOver text 1\nset TutorialUser text 0\n"
                    "set UnlockedLevelIndex int {0}\nset ArcadeLevelIndex_0 int {0}\nplay 0\nwait 0.5",
                    level));
    }
    void FollowCard()
    {
        // The targets are read afresh for each pair, because the lesson moves on to other cells. A
        // failed ASSERT here leaves this helper but not the test that called it.
        const std::vector<Node*> targets = Screen::TapTargets();
        ASSERT_EQ(targets.size(), 2u) << Screen::State();
        for (const Node* target : targets)
            m_Driver.TapCell(target->GetComponent<CellItem>()->GetCellData()->m_Pos);
        Play("wait 1.5");
    }
};
} // namespace

TEST_F(SecondTutorialTest, TwoDiagonalPairsLeadToTheLessonAcrossTheGaps)
{
    Start(2);
    Play("see Diagonal Pairs");
    FollowCard();
    Play("see Diagonal Pairs");
    FollowCard();
    Play("see Across the Gaps");
    FollowCard();
    Play("absent m_TipRect");
    // The count of pairs taken within a lesson has to be back at zero once the lessons end, or a
    // later lesson would start partly done.
    EXPECT_EQ(PlayerDataModule::Instance().GuideLevelPairNum(), 0);
}

TEST_F(SecondTutorialTest, TwoPairsAroundTheCornerLeadToTheLastCard)
{
    Start(3);
    Play("see Around the Corner");
    FollowCard();
    Play("see Around the Corner");
    FollowCard();
    Play("see Collect Them All\nwait 3\nabsent m_TipRect");
    // The lessons are over, so quitting now keeps the board.
    const int score = Screen::Board()->GetHistory()->m_Score;
    Play("restart\nplay 0");
    EXPECT_EQ(Screen::Board()->GetHistory()->m_Score, score);
}
