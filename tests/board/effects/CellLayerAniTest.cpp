/*
 * Drives the ice and grass layers of a cell through simulated time and compares what the view
 * shows with the cell's rule data. A case builds a CellData, shows it as a CellItem, changes the
 * data, asks the view to update, and then runs time to the moments at which the picture must or
 * must not have changed. The update calls don't carry the new state, so the data has to change
 * before them.
 */
#include "board/CellTest.h"
#include "board/effects/IceAni.h"
#include "engine/render/rig/Rig.h"

using IceAniTest = CellTest;
using GrassAniTest = CellTest;

TEST_F(IceAniTest, ShowsThePliesThatTheRulesLeave)
{
    CellData cell({0, 0}, 4);
    cell.SetIceType(IceType::Ice, 5);
    CellItem& view = Show(cell);
    std::string shown = "cell/ice_5";
    for (const auto& [plies, sprite] : {std::pair{1, "cell/ice_4"}, {2, "cell/ice_2"}, {2, ""}})
    {
        // Five plies lose 1, 2 and 2, which leaves 4, 2 and 0; with none left the sprite name is
        // empty.
        cell.RemoveIcePly(plies);
        view.UpdateIceCell(true, 0.5f);
        RunSeconds(0.4f);
        // The update is delayed by 0.5 s, so the old sprite still shows at 0.4 s and the new one
        // at 0.6 s.
        EXPECT_EQ(SpriteOf(view, "m_IceImage"), shown);
        RunSeconds(0.2f);
        // The assignment inside the check makes this sprite the old one of the next round.
        EXPECT_EQ(SpriteOf(view, "m_IceImage"), shown = sprite);
    }
}

TEST_F(IceAniTest, OnlyTheLastPlyOfAGoalIsReported)
{
    const struct
    {
        IceType kind;
        int plies;
        bool isClear;
        bool isReported;
    } cases[] = {
        {IceType::Ice, 1, false, false},         {IceType::Leaf, 1, false, false},  {IceType::Lotus, 1, false, false},
        {IceType::LeafY, 1, false, true},        {IceType::LeafY, 2, false, false}, {IceType::LeafY, 1, true, false},
        {IceType::DirectionIce, 1, false, true},
    };
    const Events& reports = Record(EventName::ArcadeCollectIce);
    for (const auto& [kind, plies, isClear, isReported] : cases)
    {
        CellData cell({0, 0}, 4);
        cell.SetIceType(kind, plies);
        const size_t before = reports.size();
        EXPECT_EQ(Show(cell).GetComponentInChildren<IceAni>()->PlayFindAni(isClear, 0.25f), plies == 1);
        EXPECT_EQ(reports.size() > before, isReported) << EnumName(kind) << plies;
        RunSeconds(0.3f);
    }
    EXPECT_EQ(reports.back().ValueList[0].As<IceType>(), IceType::DirectionIce);
    EXPECT_EQ(reports.back().ValueList[1].As<float>(), 0.25f);
}

TEST_F(IceAniTest, TheNeedlePointsAtTheCellThatUnlocksIt)
{
    for (int number = 1; number <= 8; ++number)
    {
        const auto direction = static_cast<Direction8>(number);
        CellData cell({0, 0}, 4);
        cell.SetIceType(IceType::DirectionIce, 1);
        cell.SetIceDirection(direction);
        const Vec2 tip = Show(cell).Find("m_PointImg")->ToCanvas() * Vec2{-1, 0};
        const Vec2 step = Direction::Direction8ToPos(direction);
        // The tip has length 1 but a diagonal step such as (1, 1) is about 1.41 long, so the tip
        // is stretched to the step's length before they are compared.
        EXPECT_LT(Distance(tip * step.Length(), step), 0.01f) << number;
    }
}

TEST_F(IceAniTest, IceThatGrowsWhileTheLastStillShattersStays)
{
    CellData cell({0, 0}, 4);
    cell.SetIceType(IceType::Ice, 1);
    CellItem& view = Show(cell);
    view.UpdateIceCell(true, 0);
    RunSeconds(0.1f);
    // The new ice comes 0.1 s into the shattering, so the end of that animation must neither clear
    // the sprite nor leave it faded.
    view.UpdateIceCell(false, 1);
    RunSeconds(3.5f);
    EXPECT_EQ(SpriteOf(view, "m_IceImage"), "cell/ice_1");
    EXPECT_EQ(view.Find("m_IceImage")->GetComponent<Image>()->Alpha(), 1);
}

TEST_F(GrassAniTest, GrassThatLandsOnATakenCellBringsItsNumberBack)
{
    CellData cell({0, 0}, 4, true, FindType::Egg);
    CellItem& view = Show(cell);
    cell.CreateGrass(GrassType::Grass);
    view.UpdateGrassCell(1, nullptr, {2, 2}, 0);
    // At 2.5 s the grass is still in flight over the egg; by 4 s both are gone and the number is
    // opaque again.
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows(view, "m_FlyGrassRect"));
    EXPECT_TRUE(Shows(view, "m_EggRect"));

    RunSeconds(1.5f);
    EXPECT_FALSE(Shows(view, "m_FlyGrassRect") || Shows(view, "m_EggRect"));
    EXPECT_LT(std::abs(NumberOf(view).Alpha() - 1), 0.001f);
    EXPECT_EQ(SpriteOf(view, "m_GrassImage"), "cell/grass");
}

TEST_F(GrassAniTest, AnOpenFrogPondCountsItsStepsDown)
{
    CellData cell({0, 0}, 4);
    cell.SetGrassType(GrassType::FrogPond);
    cell.SetIceType(IceType::Frog, 1);
    CellItem& view = Show(cell);
    // Gives the clip of the step counter after an update, or an empty string while the counter is
    // hidden.
    const auto steps = [&] {
        view.UpdateIceCell(true, 0);
        RunSeconds(0.6f);
        return Shows(view, "m_FrogStepAni") ? view.Find("m_FrogStepAni")->GetComponent<Rig>()->ClipName() : "";
    };
    EXPECT_FALSE(Shows(view, "m_FrogStepAni"));
    cell.RemoveIcePly(1);
    EXPECT_EQ(steps(), "two_loop");
    cell.SetIceExtra(1);
    EXPECT_EQ(steps(), "one_loop");
    cell.SetIceExtra(0);
    EXPECT_EQ(steps(), "");
}
