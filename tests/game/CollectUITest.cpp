/*
 * Loads drawn boards under a goal bar and checks the totals it shows, how they fall and when it
 * lets the level start. Load puts the board on the stage first and then hands its rules to the
 * bar; Start waits out the intro and taps the panel away. After that, taps on cells collect goals,
 * whose fliers change a slot's count when they land. The events the bar raises are kept in
 * m_Events in their order.
 */
#include "game/goals/CollectUI.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/goals/ArcadeTargetItem.h"
#include "support/BoardStage.h"
#include "support/DrawnBoard.h"
#include "support/GameTest.h"

namespace
{
using Texts = std::vector<std::string>;

// The goal bar over the board on its own.
class CollectUITest : public GameTest
{
protected:
    void SetUp() override
    {
        Play("board 9g");
        m_Bar = Instantiate<CollectUI>("Prefab/Game/CollectUI", nullptr);
        for (const char* name : {EventName::UseBoost, EventName::ArcadeStart})
            EventManager::Instance().RegisterEvent(name, m_Bar.Get(), [this](const EventInfo& info) {
                // A plus marks an event that carries a booster. None is chosen in these tests, so
                // the names are expected without it.
                const bool hasBooster = info.Value.As<BoostPropType>() != BoostPropType::None;
                m_Events.push_back(info.Name + (hasBooster ? "+" : ""));
            });
    }

    void Load(
        std::string_view drawing, const std::function<void(ArcadeLevel&)>& amend = [](ArcadeLevel&) {})
    {
        DrawnBoard board(drawing);
        ArcadeLevel& level = board.m_Level;
        level.AddCollectType(CollectType::SpecialCell);
        // A drawing can place a letter box but not say how many butterflies are wanted, so three
        // are asked for.
        if (level.planetDic.contains(PlanetKind::LetterBox))
            level.butterflyDic[ButterflyType::Butterfly] = 3;
        // Runs after the defaults, so that a test can override them, even by emptying the list of
        // goals.
        amend(level);
        BoardStage::Get().Load([&] { return board.Start(); });
        // Cleared before the bar loads, not after, because a level without goals starts by itself
        // and its events must be kept.
        m_Events.clear();
        m_Bar->LoadLevel(BoardStage::Get().Rules());
    }

    // The intro ignores taps, so it is waited out first; the last wait lets the panel leave before
    // cells are tapped.
    void Start() { Play("wait 2\ntap 540 1700\nwait 0.6"); }

    // What each slot shows: "Grass 3", "Elf done".
    Texts Slots() const
    {
        Texts slots;
        for (const ArcadeTargetItem* slot : m_Bar->GetComponentsInChildren<ArcadeTargetItem>())
        {
            const Text& count = *slot->Find("m_Text")->GetComponent<Text>();
            const bool isDone = slot->Find("m_DoneMarkObj")->IsActive();
            if (slot->IsActive())
                slots.push_back(Format("{0} {1}", Goals::TypeOf(slot->GetGoal()), isDone ? "done" : count.GetText()));
        }
        return slots;
    }

    int FlierCount() const
    {
        // Hidden slots are counted too, so a flier left in a slot that the next level does not use
        // is still found.
        int count = 0;
        for (const ArcadeTargetItem* slot : m_Bar->GetComponentsInChildren<ArcadeTargetItem>())
            count += slot->Find("m_CollectParent")->ChildCount();
        return count;
    }

    Ref<CollectUI> m_Bar;
    Texts m_Events;
};

void AskForFives(ArcadeLevel& level)
{
    level.targetNumDic[5] = 4;
}

TEST_F(CollectUITest, ThePanelShowsTheLevelsTotalsInTheBarsOrder)
{
    const struct
    {
        const char* drawing;
        Texts slots;
    } cases[] = {
        {"1g 9g G3 / G3 5 5", {"Grass 12", "SlimeG 2", "Number 4"}},
        {"1ii 2~ S 3o 4l 5 5", {"LeafY 1", "ReverseFloor 1", "Number 4"}},
        {"L 1* 5 5 P", {"Elf 1", "FlowerPot 1", "Butterfly 3", "Number 4"}},
        {"1o 2d Y3 3? 4p 5 5", {"Pond 1", "ElfGhost 1", "SlimeY 1", "DirectionIce 1"}},
    };
    // The last case asks for fives besides its four other goals, yet four slots are expected and
    // the numbers are left out.
    for (const auto& [drawing, slots] : cases)
    {
        Load(drawing, AskForFives);
        EXPECT_EQ(Slots(), slots) << drawing;
        // Fliers need a place to go for each slot shown, and hidden slots must add none.
        EXPECT_EQ(m_Bar->GetTargetPosList().size(), slots.size());
    }
}

TEST_F(CollectUITest, ACountChangesWhenWhatWasCollectedLands)
{
    const struct
    {
        const char* drawing;
        const char* before;
        const char* after;
    } cases[] = {
        {"1g 9g 3g", "Grass 3", "Grass 1"},
        {"1* 9 3 3", "Elf 1", "Elf done"},
        {"1? 9 3 3", "ElfGhost 1", "ElfGhost done"},
        {"1 9 _ Y9 3 3 / Y2", "SlimeY 2", "SlimeY 1"},
        {"1 9 3 3 / L", "Butterfly 3", "Butterfly 1"},
    };
    for (const auto& [drawing, before, after] : cases)
    {
        Load(drawing);
        Start();
        Play("cell 0 0\ncell 0 1");
        // The pair is gone from the board already, but its goals are still in flight and the slot
        // keeps the old count.
        EXPECT_EQ(Slots(), Texts{before});
        Play("wait 6");
        EXPECT_EQ(Slots(), Texts{after});
        EXPECT_EQ(FlierCount(), 0) << drawing;
    }
}

TEST_F(CollectUITest, LeavesAndTargetNumbersAreCounted)
{
    // The pair at columns 0 and 1 stands beside the leaf at column 2 and takes it; the pair at 4
    // and 5 touches no leaf. Each pair takes two of the four fives, so the numbers go from 4 to 2
    // to done.
    Load("5 5 3l 3 5 5 7 7 3l", AskForFives);
    Start();
    Play("cell 0 0\ncell 0 1\nwait 3");
    EXPECT_EQ(Slots(), (Texts{"LeafY 1", "Number 2"}));
    Play("cell 0 4\ncell 0 5\nwait 3");
    EXPECT_EQ(Slots(), (Texts{"LeafY 1", "Number done"}));
    EXPECT_EQ(FlierCount(), 0);
}

TEST_F(CollectUITest, FlightsOfAnEarlierLevelTouchNothingOfTheNext)
{
    Load("5g 5* 3g / L", AskForFives);
    Start();
    // Stops while the fliers are in the air, which the next line makes sure of.
    Play("cell 0 0\ncell 0 1\nwait 0.5");
    ASSERT_GT(FlierCount(), 0);

    Load("1b 2b 3b 4b 6! Y3 5 5", AskForFives);
    const Texts totals = Slots();
    // Gives the old fliers a moment to be removed.
    Play("wait 0.05");
    EXPECT_EQ(FlierCount(), 0);
    // Time enough for any landing that was still due to change the new totals.
    Play("wait 4");
    EXPECT_EQ(Slots(), totals);
}

TEST_F(CollectUITest, ALevelStartsOnceAndNotDuringTheIntro)
{
    Load("1g 9 3g");
    // The early tap is neither obeyed nor remembered: nothing has started when the intro is over.
    Play("wait 0.5\ntap 540 1700\nwait 1.5");
    EXPECT_EQ(m_Events, Texts{});
    // The second tap falls while the panel is already leaving and must not raise UseBoost again.
    // ArcadeStart follows only later.
    Play("tap 540 1700\ntap 540 1700\nwait 0.2");
    EXPECT_EQ(m_Events, Texts{"UseBoost"});
    Play("wait 1");
    EXPECT_EQ(m_Events, (Texts{"UseBoost", "ArcadeStart"}));
}

TEST_F(CollectUITest, ALevelWithoutGoalsStartsByItself)
{
    Load("1 9 3 3", [](ArcadeLevel& level) { level.collectTypeList.clear(); });
    Play("wait 0.1\nabsent m_ShowTargetObj");
    EXPECT_EQ(m_Events, (Texts{"UseBoost", "ArcadeStart"}));
    EXPECT_EQ(Slots(), Texts{});
}

TEST_F(CollectUITest, TheStripOfTimedPropsClosesWithTheLastOfThem)
{
    PlayerDataModule::Instance().AddLimit(LimitPropType::BombLimit, 3);
    PlayerDataModule::Instance().AddLimit(LimitPropType::RocketLimit, 6);
    Load("1g 9 3g");
    // The bomb's 3 seconds are over and the rocket's 6 are not, so the strip stays up for the one
    // prop left. By 7.5 seconds both have ended.
    Play("wait 4.5");
    EXPECT_EQ(m_Bar->Find("m_LimitPropGroup")->Height(), 166);
    Play("wait 3\nabsent m_LimitPropGroup");
}
} // namespace
